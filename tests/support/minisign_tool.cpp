/*
 * Runs the minisign program through the shell and hands its files back as text or as base64. The
 * constructor puts key.pub and key.sec into the pair's own folder; each signing then writes the
 * bytes to "package" there, signs that file and reads package.minisig back. A command that fails
 * is recorded as a test failure, and the calling code goes on. Signings of one pair share these
 * file names, so they must run one after another.
 */
#include "support/minisign_tool.h"

#include <sodium.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/text_files.h"

namespace tarvo::testing {
namespace {

std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace

bool minisign_installed() {
  return std::system("minisign -v >/dev/null 2>&1") == 0;
}

std::string base64_of(std::string_view text) {
  // The length counts the terminating zero as well: 3 bytes of text give 4 characters, so 5 here,
  // cut back to 4 below.
  std::string encoded(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(),
                    reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  encoded.resize(encoded.size() - 1);  // the terminating zero
  return encoded;
}

MinisignKeyPair::MinisignKeyPair() {
  // -W leaves the secret key without a password, so the later signings never stop at a prompt.
  const std::string command = "minisign -G -W -f -p " + quoted(folder_ / "key.pub") + " -s " +
                              quoted(folder_ / "key.sec") + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "minisign made no key pair";
}

std::string MinisignKeyPair::public_key_base64() const {
  return base64_of(read_file_bytes(folder_ / "key.pub"));
}

std::string MinisignKeyPair::signature_file(std::string_view bytes,
                                            std::string_view trusted_comment, bool legacy) const {
  const std::filesystem::path file = write_file(folder_ / "package", bytes);
  // The signature of an earlier call goes first, or a failed signing would hand it back as the new
  // one.
  std::filesystem::remove(folder_ / "package.minisig");
  const std::string command = "minisign -S " + std::string(legacy ? "-l " : "") + "-s " +
                              quoted(folder_ / "key.sec") + " -m " + quoted(file) + " -t '" +
                              std::string(trusted_comment) + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "minisign signed nothing";
  return read_file_bytes(folder_ / "package.minisig");
}

std::string MinisignKeyPair::signature_base64(std::string_view bytes,
                                              std::string_view trusted_comment, bool legacy) const {
  return base64_of(signature_file(bytes, trusted_comment, legacy));
}

}  // namespace tarvo::testing
