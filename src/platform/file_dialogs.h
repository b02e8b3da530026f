#pragma once
// Native file dialogs, for the commands that let the user choose a folder or files or where to
// save. Each call blocks its caller until the user answers; cancelling is an answer (none or
// an empty list). Callable from any thread; the dialog runs on the event-loop thread, owned by
// the window with the given label.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::platform {

struct FileFilter {
  std::string name;                     // "Picture"
  std::vector<std::string> extensions;  // {"png"}
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::filesystem::path> pick_folder(std::string_view owner_label,
                                                           std::string_view title) = 0;
  virtual std::vector<std::filesystem::path> pick_files(std::string_view owner_label,
                                                        std::string_view title,
                                                        const std::vector<FileFilter>& filters) = 0;
  virtual std::optional<std::filesystem::path> save_file(std::string_view owner_label,
                                                         std::string_view title,
                                                         const FileFilter& filter,
                                                         std::string_view proposed_name) = 0;
};

}  // namespace tarvo::platform
