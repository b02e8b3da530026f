/*
 * Gives the core file dialogs, the opening of addresses and files, and the clipboard through Qt.
 * The calls into Qt's dialogs, desktop services and clipboard are passed to the event-loop thread,
 * and their results come back to the caller as plain values. Checks and picture decoding are done
 * before that step, on the calling thread.
 */
#include "shell/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QUrl>

#include "shell/gui_thread.h"
#include "shell/qt_text.h"

namespace tarvo::qt {
namespace {

std::filesystem::path to_path(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// "Picture (*.png)".
QString filter_text(const platform::FileFilter& filter) {
  // Qt expects the patterns in one pair of brackets with spaces between: "Text" with txt and csv
  // gives "Text (*.txt *.csv)".
  QStringList patterns;
  for (const auto& extension : filter.extensions) patterns << "*." + to_qt(extension);
  return to_qt(filter.name) + " (" + patterns.join(' ') + ")";
}

}  // namespace

std::optional<std::filesystem::path> QtFileDialogs::pick_folder(std::string_view owner_label,
                                                                std::string_view title) {
  // The work captures the arguments by reference and its result is returned here, so the caller
  // has to wait until the dialog is closed.
  return run_on_gui_thread([&]() -> std::optional<std::filesystem::path> {
    // With no window found for the label the dialog opens without a parent. An empty answer means
    // the user cancelled.
    const QString chosen = QFileDialog::getExistingDirectory(find_(owner_label), to_qt(title));
    if (chosen.isEmpty()) return std::nullopt;
    return to_path(chosen);
  });
}

std::vector<std::filesystem::path> QtFileDialogs::pick_files(
    std::string_view owner_label, std::string_view title,
    const std::vector<platform::FileFilter>& filters) {
  return run_on_gui_thread([&] {
    QStringList filter_texts;
    for (const auto& filter : filters) filter_texts << filter_text(filter);
    // Qt separates whole filters with ";;". Cancelling gives an empty list, and so an empty
    // result.
    const QStringList chosen = QFileDialog::getOpenFileNames(find_(owner_label), to_qt(title),
                                                             QString(), filter_texts.join(";;"));
    std::vector<std::filesystem::path> paths;
    for (const QString& path : chosen) paths.push_back(to_path(path));
    return paths;
  });
}

std::optional<std::filesystem::path> QtFileDialogs::save_file(std::string_view owner_label,
                                                              std::string_view title,
                                                              const platform::FileFilter& filter,
                                                              std::string_view proposed_name) {
  return run_on_gui_thread([&]() -> std::optional<std::filesystem::path> {
    const QString chosen = QFileDialog::getSaveFileName(find_(owner_label), to_qt(title),
                                                        to_qt(proposed_name), filter_text(filter));
    // An empty name is a cancelled dialog, which the caller sees as no path and not as an error.
    if (chosen.isEmpty()) return std::nullopt;
    return to_path(chosen);
  });
}

Status QtOpener::open_address(std::string_view address) {
  const QUrl url(to_qt(address), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "mailto")) {
    return fail("the address is not a web page or an e-mail address");
  }
  const bool opened = run_on_gui_thread([&] { return QDesktopServices::openUrl(url); });
  if (!opened) return fail("the system has no program that opens it");
  return {};
}

Status QtOpener::open_path(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error code the check does not throw: a path that cannot be examined is reported as not
  // existing.
  if (!std::filesystem::exists(path, ec)) return fail(path.string() + " does not exist");
  // Building the address from a local path escapes characters that mean something in a URL, so the
  // "#" in "a#1.txt" stays part of the file name.
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
  const bool opened = run_on_gui_thread([&] { return QDesktopServices::openUrl(url); });
  if (!opened) return fail("the system has no program that opens " + path.string());
  return {};
}

Status QtClipboard::set_text(std::string_view text) {
  run_on_gui_thread([&] { QGuiApplication::clipboard()->setText(to_qt(text)); });
  return {};
}

Status QtClipboard::set_png(std::span<const std::uint8_t> png) {
  QImage image;
  // Decoding comes before the clipboard is touched, so bytes that fail to decode leave its content
  // as it was.
  if (!image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"))
    return fail("the picture is not a PNG");
  run_on_gui_thread([&] { QGuiApplication::clipboard()->setImage(image); });
  return {};
}

}  // namespace tarvo::qt
