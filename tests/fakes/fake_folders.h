/*
 * Serves a folder search with answers the test writes straight into public fields. Each override
 * returns a copy of its field, so a changed field shows in the next call.
 */
#pragma once
// Folders given by hand, for searches on a Windows-like layout (no Wine prefix).

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/folders.h"

namespace tarvo::testing {

struct FakeFolders final : platform::Folders {
  std::vector<std::filesystem::path> program_files_folders;
  // Empty until the test fills them, and an empty one reaches the caller as no folder.
  std::optional<std::filesystem::path> local, roaming, profile_folder, home_folder;

  std::vector<std::filesystem::path> program_files() const override {
    return program_files_folders;
  }
  std::optional<std::filesystem::path> local_app_data() const override { return local; }
  std::optional<std::filesystem::path> roaming_app_data() const override { return roaming; }
  std::optional<std::filesystem::path> profile() const override { return profile_folder; }
  std::optional<std::filesystem::path> home() const override { return home_folder; }
};

}  // namespace tarvo::testing
