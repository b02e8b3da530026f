#pragma once
// A Wine prefix built in a fresh temporary folder for a test: the user "me" with its
// AppData folders, both program-files folders, and helpers to add folders, files and the
// registry files. Removed with everything in it when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/linux/wine_folders.h"
#include "platform/linux/wine_registry.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo::testing {

// Creates the folder and those above it; answers it.
std::filesystem::path make_folder(const std::filesystem::path& folder);

class WinePrefix {
 public:
  WinePrefix();

  const std::filesystem::path& home() const { return temp_.path(); }
  std::filesystem::path prefix() const { return home() / ".wine"; }
  std::filesystem::path drive_c() const { return prefix() / "drive_c"; }
  std::filesystem::path profile() const { return drive_c() / "users" / "me"; }
  std::filesystem::path local() const { return profile() / "AppData" / "Local"; }
  std::filesystem::path roaming() const { return profile() / "AppData" / "Roaming"; }
  std::filesystem::path program_files() const { return drive_c() / "Program Files"; }
  std::filesystem::path program_files_x86() const { return drive_c() / "Program Files (x86)"; }

  // The environment of a user "me" whose home is the temporary folder (no $WINEPREFIX).
  platform::WineEnvironment environment() const;
  platform::WineFolders folders() const { return platform::WineFolders(environment()); }
  platform::WineRegistry registry() const { return platform::WineRegistry(prefix()); }

  // Writes system.reg or user.reg with these sections (each "[key]" line and its values),
  // after Wine's own header lines.
  void write_system_reg(std::string_view sections) const;
  void write_user_reg(std::string_view sections) const;

 private:
  TempFolder temp_;
};

}  // namespace tarvo::testing
