#pragma once
// The user's folders that poker clients write into: Windows' known folders (Local AppData,
// Roaming AppData, Profile) and the program-files folders ("ProgramFiles(x86)", then
// "ProgramFiles"). On Linux the clients run under Wine, so these lie inside the Wine prefix
// (platform/linux/wine_folders.h). The user's home is given too: a hand-history folder that
// holds it holds far more than hand histories.

#include <filesystem>
#include <optional>
#include <vector>

namespace tarvo::platform {

class Folders {
 public:
  virtual ~Folders() = default;

  // "ProgramFiles(x86)" then "ProgramFiles", in that order, those this system has (no
  // existence test).
  virtual std::vector<std::filesystem::path> program_files() const = 0;
  virtual std::optional<std::filesystem::path> local_app_data() const = 0;
  virtual std::optional<std::filesystem::path> roaming_app_data() const = 0;
  // The Windows user's profile folder.
  virtual std::optional<std::filesystem::path> profile() const = 0;
  // The user's own home folder on this system (on Windows the profile again).
  virtual std::optional<std::filesystem::path> home() const = 0;
};

}  // namespace tarvo::platform
