// The update packages' signature check with signatures of the minisign program: both kinds
// verify, streamed in pieces; a table of tampered ones is refused.

#include "update/minisign.h"

#include <string>

#include <gtest/gtest.h>

#include "support/minisign_tool.h"

namespace tarvo {
namespace {

using testing::base64_of;

Status verify(std::string_view key_base64, std::string_view signature_base64,
              std::string_view package, std::size_t piece = 7) {
  TARVO_ASSIGN_OR_RETURN(const MinisignKey key, read_minisign_key(key_base64));
  TARVO_ASSIGN_OR_RETURN(PackageVerifier verifier, PackageVerifier::start(key, signature_base64));
  for (std::size_t at = 0; at < package.size(); at += piece) {
    const std::string_view part = package.substr(at, piece);
    verifier.add({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()});
  }
  return verifier.finish();
}

// The signature file with line `index` (from 0) replaced.
std::string with_line(const std::string& file, std::size_t index, const std::string& line) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t end = file.find('\n', at);
    lines.push_back(file.substr(at, end - at));
    at = end == std::string::npos ? file.size() : end + 1;
  }
  lines[index] = line;
  std::string joined;
  for (const std::string& one : lines) joined += one + "\n";
  return joined;
}

class Minisign : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::minisign_installed()) GTEST_SKIP() << "minisign is not installed";
  }
};

TEST_F(Minisign, SignaturesOfBothKindsVerify) {
  testing::MinisignKeyPair keys;
  const std::string package = "#!/bin/sh\necho new version\n" + std::string(5000, 'p');
  for (bool legacy : {false, true}) {
    const std::string signature = keys.signature_base64(package, "tested", legacy);
    EXPECT_TRUE(verify(keys.public_key_base64(), signature, package)) << legacy;
    EXPECT_TRUE(verify(keys.public_key_base64(), signature, package, 4096)) << legacy;
  }
}

TEST_F(Minisign, TamperedSignaturesAreRefused) {
  testing::MinisignKeyPair keys;
  testing::MinisignKeyPair other_keys;
  const std::string package = "the package's bytes";
  const std::string file = keys.signature_file(package, "tested");
  std::string other_byte = package;
  other_byte[3] ^= 1;
  const std::string global = file.substr(file.rfind('\n', file.size() - 2) + 1);
  std::string flipped_global = global;
  flipped_global[5] = flipped_global[5] == 'A' ? 'B' : 'A';

  struct Case {
    const char* what;
    std::string key;
    std::string signature;
    std::string package;
  };
  const std::string key = keys.public_key_base64();
  const Case cases[] = {
      {"a package byte", key, base64_of(file), other_byte},
      {"a longer package", key, base64_of(file), package + "x"},
      {"the trusted comment", key, base64_of(with_line(file, 2, "trusted comment: altered")),
       package},
      {"the global signature", key, base64_of(with_line(file, 3, flipped_global)), package},
      {"another key", other_keys.public_key_base64(), base64_of(file), package},
      {"a signature that is no base64", key, "!!not base64!!", package},
      {"a key that is no base64", "@@", base64_of(file), package},
      {"a signature of two lines", key,
       base64_of(file.substr(0, file.find('\n', file.find('\n') + 1))), package},
  };
  for (const Case& c : cases) EXPECT_FALSE(verify(c.key, c.signature, c.package)) << c.what;
}

}  // namespace
}  // namespace tarvo
