/*
 * Replaces a file's whole content, making its parent folders first.
 */
#include "support/text_files.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tarvo::testing {

std::filesystem::path write_file(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Catches a failed open too, as the stream stays in its failed state through the write.
  if (!out) throw std::runtime_error("could not write " + file.string());
  return file;
}

}  // namespace tarvo::testing
