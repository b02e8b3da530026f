#pragma once
// Whole files written by tests (read them back with `read_file_bytes`, support/corpus.h).

#include <filesystem>
#include <string_view>

namespace tarvo::testing {

// Writes `bytes` as the whole content of `file`, creating the folders above it; answers the
// file. Throws when it cannot.
std::filesystem::path write_file(const std::filesystem::path& file, std::string_view bytes = {});

}  // namespace tarvo::testing
