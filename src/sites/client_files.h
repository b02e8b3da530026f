#pragma once
// Reading the poker clients' own files, which the clients may be writing or deleting at the
// same time: any failure is absence.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvo {

// The file's bytes, at most `limit` of them; none when it cannot be opened or read.
std::optional<std::string> read_client_file(const std::filesystem::path& path,
                                            std::size_t limit = static_cast<std::size_t>(-1));

// The whole file as UTF-8 text, invalid sequences replaced.
std::optional<std::string> read_client_text(const std::filesystem::path& path);

// The first 65,536 bytes as UTF-8 text, invalid sequences replaced.
std::optional<std::string> read_file_head(const std::filesystem::path& path);

}  // namespace tarvo
