#pragma once
// Writes small ZIP archives for the tests of the import.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {

struct ZipEntry {
  enum class Kind { deflate, store, bzip2, lzma, encrypted, folder };
  std::string name;
  std::string data;
  Kind kind = Kind::deflate;
};

// Writes the entries in order (the archive's directory order); throws when libzip fails. An
// LZMA entry this libzip cannot compress is written stored, its headers then naming LZMA.
void write_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// Whether this libzip can write entries of that kind.
bool zip_can_write(ZipEntry::Kind kind);

}  // namespace tarvo::testing
