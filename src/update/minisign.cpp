/*
 * Decodes minisign keys and signatures and checks a package against them with libsodium. Both
 * files are base64 twice over: the whole text is decoded first, then the payload lines inside it.
 * A verifier comes only from start, which settles everything that needs no package bytes: the
 * format, the key id and the global signature. The pieces then go through add in package order,
 * and finish gives the verdict on them. Between those calls the private state holds either a
 * running hash or the collected package.
 */
#include "update/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// Two algorithm letters, the 8-byte key id and the 32-byte public key, 42 bytes in all. A
// signature has the same head before its 64 bytes.
constexpr std::size_t KEY_BYTES = 2 + 8 + 32;
constexpr std::size_t SIGNATURE_BYTES = 2 + 8 + 64;
constexpr std::string_view TRUSTED_PREFIX = "trusted comment: ";

// sodium_init answers 0 on the first start, 1 when the library already runs and -1 on failure, so
// anything from 0 up counts as ready. The result is kept, so a failed start is not tried again.
bool sodium_ready() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = sodium_init() >= 0; });
  return ready;
}

Result<std::vector<std::uint8_t>> from_base64(std::string_view text, std::string_view what) {
  // An upper bound, cut to the true length below: the 56 characters of a 42-byte key get 45 bytes.
  // The extra 3 cover a last group of fewer than four characters.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium stops at the first character outside the alphabet and still
  // reports success. Comparing the end with the text's own end is what refuses trailing
  // characters, a line break included.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                        &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return fail(std::string(what) + " is not base64");
  }
  bytes.resize(length);
  return bytes;
}

// The lines of a key or signature file.
std::vector<std::string_view> lines_of(const std::vector<std::uint8_t>& file) {
  // The views own no text, so callers keep the decoded file alive while they use them.
  std::vector<std::string_view> lines;
  LineSplitter splitter({reinterpret_cast<const char*>(file.data()), file.size()});
  while (auto line = splitter.next()) lines.push_back(*line);
  return lines;
}

}  // namespace

struct PackageVerifier::State {
  // Chosen from the signature's letters: true sends the pieces into hash, false into whole.
  bool prehashed = true;
  MinisignKey key;
  std::array<std::uint8_t, 64> signature{};
  std::vector<std::uint8_t> whole;  // an "Ed" signature's package
  crypto_generichash_state hash{};
};

Result<MinisignKey> read_minisign_key(std::string_view file_base64) {
  if (!sodium_ready()) return fail("the signature library could not start");
  TARVO_ASSIGN_OR_RETURN(const auto file, from_base64(file_base64, "the update key"));
  const auto lines = lines_of(file);
  // The first line is a comment and is not looked at; the key is the second.
  if (lines.size() < 2) return fail("the update key is not a minisign public key");
  TARVO_ASSIGN_OR_RETURN(const auto key, from_base64(trim(lines[1]), "the update key"));
  if (key.size() != KEY_BYTES || key[0] != 'E' || key[1] != 'd')
    return fail("the update key is not a minisign public key");
  MinisignKey read;
  // Bytes 0 and 1 are the letters, 2 to 9 the key id and 10 to 41 the key.
  std::copy_n(key.begin() + 2, 8, read.key_id.begin());
  std::copy_n(key.begin() + 10, 32, read.public_key.begin());
  return read;
}

PackageVerifier::PackageVerifier(std::unique_ptr<State> state) : state_(std::move(state)) {}
// The moves and the destructor are defaulted here because unique_ptr needs the complete State to
// destroy it. A moved-from verifier holds a null state, which add and finish would dereference.
PackageVerifier::PackageVerifier(PackageVerifier&&) noexcept = default;
PackageVerifier& PackageVerifier::operator=(PackageVerifier&&) noexcept = default;
PackageVerifier::~PackageVerifier() = default;

Result<PackageVerifier> PackageVerifier::start(const MinisignKey& key,
                                               std::string_view signature_base64) {
  if (!sodium_ready()) return fail("the signature library could not start");
  TARVO_ASSIGN_OR_RETURN(const auto file, from_base64(signature_base64, "the signature"));
  const auto lines = lines_of(file);
  // Expects four lines: a comment, the signature, the trusted comment and the global signature.
  if (lines.size() < 4 || !lines[2].starts_with(TRUSTED_PREFIX))
    return fail("the signature is not a minisign signature");
  TARVO_ASSIGN_OR_RETURN(const auto signature, from_base64(trim(lines[1]), "the signature"));
  TARVO_ASSIGN_OR_RETURN(const auto global, from_base64(trim(lines[3]), "the global signature"));
  if (signature.size() != SIGNATURE_BYTES || global.size() != crypto_sign_BYTES)
    return fail("the signature is not a minisign signature");
  const bool prehashed = signature[0] == 'E' && signature[1] == 'D';
  if (!prehashed && !(signature[0] == 'E' && signature[1] == 'd'))
    return fail("the signature uses an unknown algorithm");
  if (!std::equal(key.key_id.begin(), key.key_id.end(), signature.begin() + 2))
    return fail("the package was signed with another key");

  // The global signature covers the signature and the trusted comment.
  const std::string_view trusted = lines[2].substr(TRUSTED_PREFIX.size());
  // Starts at byte 10, after the letters and the key id. The 64 signature bytes are followed by
  // the comment without its prefix, so a comment text of 20 bytes makes 84 covered bytes.
  std::vector<std::uint8_t> covered(signature.begin() + 10, signature.end());
  covered.insert(covered.end(), trusted.begin(), trusted.end());
  if (crypto_sign_verify_detached(global.data(), covered.data(), covered.size(),
                                  key.public_key.data()) != 0)
    return fail("the signature's trusted comment does not verify");

  auto state = std::make_unique<State>();
  state->prehashed = prehashed;
  state->key = key;
  std::copy_n(signature.begin() + 10, 64, state->signature.begin());
  // Unkeyed, with the longest output of 64 bytes; finish must ask for the same length, or the hash
  // would differ.
  if (prehashed) crypto_generichash_init(&state->hash, nullptr, 0, crypto_generichash_BYTES_MAX);
  return PackageVerifier(std::move(state));
}

void PackageVerifier::add(std::span<const std::uint8_t> piece) {
  if (state_->prehashed) {
    crypto_generichash_update(&state_->hash, piece.data(), piece.size());
  } else {
    // The signature is over the package itself and the check takes it as one block, so the pieces
    // are gathered in memory.
    state_->whole.insert(state_->whole.end(), piece.begin(), piece.end());
  }
}

// Call it once, after the last piece: taking the final hash ends the hash state.
Status PackageVerifier::finish() {
  int verified = -1;
  if (state_->prehashed) {
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash_final(&state_->hash, hash.data(), hash.size());
    verified = crypto_sign_verify_detached(state_->signature.data(), hash.data(), hash.size(),
                                           state_->key.public_key.data());
  } else {
    verified = crypto_sign_verify_detached(state_->signature.data(), state_->whole.data(),
                                           state_->whole.size(), state_->key.public_key.data());
  }
  if (verified != 0) return fail("the package's signature does not verify");
  return {};
}

}  // namespace tarvo
