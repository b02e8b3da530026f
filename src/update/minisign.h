#pragma once
// minisign signatures of update packages. The key and the signature come as the base64 text
// of the minisign public-key file and of the signature file. The key id of the signature
// must be the key's; an "ED" signature signs the BLAKE2b-512 hash of the package, an "Ed"
// one the package itself; and the global signature over the signature and its trusted
// comment must verify too. The package is checked as it streams in.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace tarvo {

struct MinisignKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> public_key{};
};

// The key from the base64 text of its file, or why it does not read.
Result<MinisignKey> read_minisign_key(std::string_view file_base64);

class PackageVerifier {
 public:
  PackageVerifier(PackageVerifier&&) noexcept;
  PackageVerifier& operator=(PackageVerifier&&) noexcept;
  ~PackageVerifier();

  // Reads the signature (the base64 text of its file) against the key; fails when it does
  // not read, names another key, or its global signature does not verify.
  static Result<PackageVerifier> start(const MinisignKey& key, std::string_view signature_base64);

  void add(std::span<const std::uint8_t> piece);
  // Whether the package whose pieces were added is the one signed.
  Status finish();

 private:
  struct State;
  explicit PackageVerifier(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace tarvo
