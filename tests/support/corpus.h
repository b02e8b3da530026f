#pragma once
// Where the real hand histories lie, when this machine has them: $TARVO_CORPUS_DIR, else
// ../shared/corpus/hh beside the checkout, else /work/shared/corpus/hh. Tests that read it
// call GTEST_SKIP() with a message when it is absent.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {

std::optional<std::filesystem::path> corpus_dir();

// The regular files under `folder` (recursively), sorted by path.
std::vector<std::filesystem::path> files_under(const std::filesystem::path& folder);

std::string read_file_bytes(const std::filesystem::path& path);

}  // namespace tarvo::testing
