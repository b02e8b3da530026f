#pragma once
// File dialogs that answer from a script instead of asking the user: the end-to-end checks
// start the application with TARVO_HUD_SCRIPTED_DIALOGS naming a JSON file that holds a list
// of answers, each a list of path texts (an empty list: the user cancels). Each dialog takes
// the first answer and writes the rest back; with none left it is cancelled. Every dialog
// asked is appended, one JSON object a line, to the file's name with ".asked" added:
// {"kind":"folder"|"folders"|"files"|"save","owner":..,"title":..,"start":<text or null>}.
// Nothing else turns this on.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/file_dialogs.h"

namespace tarvo::qt {

inline constexpr char SCRIPTED_DIALOGS_VARIABLE[] = "TARVO_HUD_SCRIPTED_DIALOGS";

class ScriptedDialogs final : public platform::FileDialogs {
 public:
  explicit ScriptedDialogs(std::filesystem::path script) : script_(std::move(script)) {}

  std::optional<std::filesystem::path> pick_folder(std::string_view owner_label,
                                                   std::string_view title) override;
  std::vector<std::filesystem::path> pick_folders(
      std::string_view owner_label, std::string_view title,
      const std::optional<std::filesystem::path>& start) override;
  std::vector<std::filesystem::path> pick_files(
      std::string_view owner_label, std::string_view title,
      const std::vector<platform::FileFilter>& filters,
      const std::optional<std::filesystem::path>& start) override;
  std::optional<std::filesystem::path> save_file(std::string_view owner_label,
                                                 std::string_view title,
                                                 const platform::FileFilter& filter,
                                                 std::string_view proposed_name) override;

 private:
  std::vector<std::filesystem::path> next(std::string_view kind, std::string_view owner,
                                          std::string_view title,
                                          const std::optional<std::filesystem::path>& start);

  const std::filesystem::path script_;
  std::mutex mutex_;
};

// The scripted dialogs when the environment names a script, else none.
std::shared_ptr<platform::FileDialogs> scripted_dialogs_from_environment();

}  // namespace tarvo::qt
