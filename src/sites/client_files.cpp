/*
 * Reads a file in blocks of at most 65,536 bytes up to a limit; the two text readers build on that
 * and differ only in the limit they pass.
 */
#include "sites/client_files.h"

#include <algorithm>
#include <fstream>

#include "core/utf8_text.h"

namespace tarvo {

std::optional<std::string> read_client_file(const std::filesystem::path& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < limit) {
    // With a limit of 100,000 the first read asks for 65,536 bytes and the second for 34,464.
    const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
    in.read(buffer, static_cast<std::streamsize>(want));
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Tested before the end of file: a read error drops everything, while a short last block only
    // ends the loop and is kept.
    if (in.bad()) return std::nullopt;
    if (!in) break;
  }
  return bytes;
}

std::optional<std::string> read_client_text(const std::filesystem::path& path) {
  auto bytes = read_client_file(path);
  if (!bytes) return std::nullopt;
  return lossy_utf8(*bytes);
}

std::optional<std::string> read_file_head(const std::filesystem::path& path) {
  // The cut can fall inside a multi-byte character, whose leading bytes are then replaced as
  // invalid.
  auto bytes = read_client_file(path, 65536);
  if (!bytes) return std::nullopt;
  return lossy_utf8(*bytes);
}

}  // namespace tarvo
