#pragma once
// The poker clients' folders on Linux: one Wine prefix, $WINEPREFIX, else ~/.wine. Inside it
// the Windows user's folders are drive_c/users/<user>/AppData/Local and .../Roaming, the
// profile drive_c/users/<user>, and the program files drive_c/Program Files (x86) and
// drive_c/Program Files.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/folders.h"

namespace tarvo::platform {

// What the prefix is found from; tests build it by hand.
struct WineEnvironment {
  std::optional<std::string> wine_prefix;  // $WINEPREFIX
  std::optional<std::string> home;         // $HOME, else the account's home folder
  std::optional<std::string> user;         // $USER, else the account's name
};

// The environment of this process.
WineEnvironment process_wine_environment();

// $WINEPREFIX when it is an absolute path, else ~/.wine; none without either.
std::optional<std::filesystem::path> wine_prefix_folder(const WineEnvironment& env);

class WineFolders final : public Folders {
 public:
  explicit WineFolders(WineEnvironment env);

  std::vector<std::filesystem::path> program_files() const override;
  std::optional<std::filesystem::path> local_app_data() const override;
  std::optional<std::filesystem::path> roaming_app_data() const override;
  std::optional<std::filesystem::path> profile() const override;
  std::optional<std::filesystem::path> home() const override;

  const std::optional<std::filesystem::path>& prefix() const { return prefix_; }

 private:
  std::optional<std::filesystem::path> home_;
  std::optional<std::filesystem::path> prefix_;
  std::optional<std::filesystem::path> profile_;
};

}  // namespace tarvo::platform
