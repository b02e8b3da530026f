// Verifying an update package's minisign signature as it streams in: a 100 MiB package of
// random bytes, signed here with a fresh key in minisign's "ED" form (the BLAKE2b-512 hash
// signed), fed to the verifier in 64 KiB pieces. Prints MB/s, the best of several runs.
//   update_verify [runs] [MiB]   (default 5 runs of 100 MiB)

#include <sodium.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "update/minisign.h"

namespace {

// sodium_base64_encoded_len counts the terminating NUL that sodium_bin2base64 writes, so the
// string is sized with it and its last character dropped afterwards: 3 bytes need a buffer of 5
// and give a text of 4.
std::string base64(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();
  return text;
}

std::string base64(const std::string& text) {
  return base64(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that is no number, and max lifts that and negative values to 1, so at
  // least one run sets best_s.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::size_t mib =
      argc > 2 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[2]))) : 100;
  if (sodium_init() < 0) return 1;
  std::vector<std::uint8_t> package(mib << 20);
  randombytes_buf(package.data(), package.size());

  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key{};
  crypto_sign_keypair(public_key.data(), secret_key.data());
  const std::array<unsigned char, 8> key_id = {1, 2, 3, 4, 5, 6, 7, 8};

  // Before encoding, the key line is 42 bytes: 2 for the algorithm, 8 for the key id and 32 for
  // the public key. The signature line below must carry the same key id.
  std::string key_line = "Ed";
  key_line.append(key_id.begin(), key_id.end());
  key_line.append(public_key.begin(), public_key.end());
  const std::string key_file = "untrusted comment: benchmark key\n" + base64(key_line) + "\n";

  std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
  crypto_generichash(hash.data(), hash.size(), package.data(), package.size(), nullptr, 0);
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  crypto_sign_detached(signature.data(), nullptr, hash.data(), hash.size(), secret_key.data());
  const std::string trusted = "timestamp:0\tfile:package";
  // The second signature covers the 64 bytes of the first followed by the trusted comment without
  // its "trusted comment: " prefix, which ties that comment to this package signature.
  std::string covered(signature.begin(), signature.end());
  covered += trusted;
  std::array<unsigned char, crypto_sign_BYTES> global{};
  crypto_sign_detached(global.data(), nullptr,
                       reinterpret_cast<const unsigned char*>(covered.data()), covered.size(),
                       secret_key.data());
  std::string signature_line = "ED";
  signature_line.append(key_id.begin(), key_id.end());
  signature_line.append(signature.begin(), signature.end());
  const std::string signature_file = "untrusted comment: benchmark signature\n" +
                                     base64(signature_line) + "\ntrusted comment: " + trusted +
                                     "\n" + base64(global.data(), global.size()) + "\n";

  // The key text and the signature text are each encoded once more as a whole, so their inner
  // lines are base64 within base64.
  auto key = tarvo::read_minisign_key(base64(key_file));
  if (!key) {
    std::fprintf(stderr, "%s\n", key.error().message.c_str());
    return 1;
  }
  constexpr std::size_t PIECE = 64 << 10;
  double best_s = 1e300;
  for (int run = 0; run < runs; ++run) {
    // The clock runs from reading the signature to the final check, so both count along with the
    // hashing of the pieces.
    const auto start = std::chrono::steady_clock::now();
    auto verifier = tarvo::PackageVerifier::start(*key, base64(signature_file));
    if (!verifier) {
      std::fprintf(stderr, "%s\n", verifier.error().message.c_str());
      return 1;
    }
    for (std::size_t at = 0; at < package.size(); at += PIECE)
      verifier->add({package.data() + at, std::min(PIECE, package.size() - at)});
    if (auto verified = verifier->finish(); !verified) {
      std::fprintf(stderr, "%s\n", verified.error().message.c_str());
      return 1;
    }
    const auto stop = std::chrono::steady_clock::now();
    best_s = std::min(best_s, std::chrono::duration<double>(stop - start).count());
  }
  // The size is printed in MiB but the speed in units of 1,000,000 bytes: 100 MiB in 100 ms prints
  // as 1049 MB/s.
  std::printf("verified %zu MiB in %.1f ms: %.0f MB/s\n", mib, best_s * 1e3,
              static_cast<double>(package.size()) / best_s / 1e6);
  return 0;
}
