#pragma once
// Key pairs and signatures of the minisign program, for the tests of the update packages'
// checks: each key pair lives in a temporary folder of its own. The texts are given as the
// updater reads them, the base64 of the key file and of the signature file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace tarvo::testing {

// Whether the minisign program can be run.
bool minisign_installed();

// The base64 of a whole text.
std::string base64_of(std::string_view text);

class MinisignKeyPair {
 public:
  MinisignKeyPair();  // a new key pair without a password
  std::string public_key_base64() const;
  // The signature file of the bytes, with the trusted comment: "ED" (the hash signed), or
  // "Ed" with `legacy`. Its file's text, and the base64 of it.
  std::string signature_file(std::string_view bytes, std::string_view trusted_comment = "tested",
                             bool legacy = false) const;
  std::string signature_base64(std::string_view bytes, std::string_view trusted_comment = "tested",
                               bool legacy = false) const;

 private:
  TempFolder folder_;
};

}  // namespace tarvo::testing
