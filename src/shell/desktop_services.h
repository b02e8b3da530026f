#pragma once
// The Qt implementations of the file dialogs, the opener and the clipboard.

#include <functional>
#include <string_view>

#include <QWidget>

#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/opener.h"

namespace tarvo::qt {

// Finds the window that owns a dialog by its label; null when no such window is open.
using WindowFinder = std::function<QWidget*(std::string_view label)>;

class QtFileDialogs final : public platform::FileDialogs {
 public:
  explicit QtFileDialogs(WindowFinder find) : find_(std::move(find)) {}
  std::optional<std::filesystem::path> pick_folder(std::string_view owner_label,
                                                   std::string_view title) override;
  std::vector<std::filesystem::path> pick_files(
      std::string_view owner_label, std::string_view title,
      const std::vector<platform::FileFilter>& filters) override;
  std::optional<std::filesystem::path> save_file(std::string_view owner_label,
                                                 std::string_view title,
                                                 const platform::FileFilter& filter,
                                                 std::string_view proposed_name) override;

 private:
  WindowFinder find_;
};

class QtOpener final : public platform::Opener {
 public:
  Status open_address(std::string_view address) override;
  Status open_path(const std::filesystem::path& path) override;
};

class QtClipboard final : public platform::Clipboard {
 public:
  Status set_text(std::string_view text) override;
  Status set_png(std::span<const std::uint8_t> png) override;
};

}  // namespace tarvo::qt
