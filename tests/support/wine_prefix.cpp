/*
 * Builds a folder tree laid out as a Wine prefix, with its drive links, and writes registry files
 * into it on request. The constructor makes only folders and links; system.reg and user.reg appear
 * once their write methods are called.
 */
#include "support/wine_prefix.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace tarvo::testing {

namespace fs = std::filesystem;

fs::path make_folder(const fs::path& folder) {
  fs::create_directories(folder);
  return folder;
}

WinePrefix::WinePrefix() {
  make_folder(local());
  make_folder(roaming());
  make_folder(program_files());
  make_folder(program_files_x86());
  make_folder(prefix() / "dosdevices");
  // The relative target is resolved from dosdevices, so "c:" leads to the drive_c beside it.
  fs::create_directory_symlink("../drive_c", prefix() / "dosdevices" / "c:");
  fs::create_directory_symlink("/", prefix() / "dosdevices" / "z:");
}

platform::WineEnvironment WinePrefix::environment() const {
  return platform::WineEnvironment{std::nullopt, home().string(), "me"};
}

// The header comes first, then the sections as given. Each call replaces the whole file, so all
// sections must come in one call.
void WinePrefix::write_system_reg(std::string_view sections) const {
  write_file(prefix() / "system.reg",
             "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n" +
                 std::string(sections));
}

void WinePrefix::write_user_reg(std::string_view sections) const {
  write_file(prefix() / "user.reg",
             "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
             "#arch=win64\n\n" +
                 std::string(sections));
}

}  // namespace tarvo::testing
