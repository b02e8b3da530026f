#pragma once
// The web page of every window: only the application's own pages load in it; outside links
// and new windows that a page asks for are kept out, and its console goes to the debug log.
// A window may be given a handler that takes some outside addresses itself (the main
// window's mail links to support, handed to the system): those are kept out of the page too.

#include <functional>

#include <QWebEnginePage>

namespace tarvo::qt {

class ShellPage final : public QWebEnginePage {
  Q_OBJECT
 public:
  using QWebEnginePage::QWebEnginePage;
  // True when the handler took the address (it is then not logged as kept out).
  using OutsideAddressHandler = std::function<bool(const QUrl&)>;
  void set_outside_address_handler(OutsideAddressHandler handler) {
    outside_address_handler_ = std::move(handler);
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;

 private:
  OutsideAddressHandler outside_address_handler_;
};

}  // namespace tarvo::qt
