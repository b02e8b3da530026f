/*
 * Decides which addresses a web page may load, refuses new windows and passes console messages to
 * the log.
 */
#include "shell/shell_page.h"

#include "logging/log.h"
#include "shell/app_scheme.h"
#include "shell/shell_log_target.h"

namespace tarvo::qt {
namespace {}  // namespace

// Frames inside a page are held to the same rule as the page itself.
bool ShellPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/,
                                        bool /*is_main_frame*/) {
  if (is_app_address(url)) return true;
  if (outside_address_handler_ && outside_address_handler_(url)) return false;
  // User info and query are cut from the logged address, as they can carry credentials.
  logging::event(
      logging::Level::warn, SHELL_LOG_TARGET, "An outside address was kept out of a window",
      {{"address", url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString()}});
  return false;
}

// Null makes the web engine drop the request.
QWebEnginePage* ShellPage::createWindow(WebWindowType /*type*/) {
  return nullptr;
}

void ShellPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/,
                                         const QString& message, int line, const QString& source) {
  // Tested first to spare the string conversions.
  if (!logging::enabled(logging::Level::debug, "tarvo_hud_lib::shell::console")) return;
  logging::event(logging::Level::debug, "tarvo_hud_lib::shell::console", message.toStdString(),
                 {{"source", source.toStdString()}, {"line", std::to_string(line)}});
}

}  // namespace tarvo::qt
