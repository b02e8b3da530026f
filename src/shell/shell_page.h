#pragma once
// The web page of every window: only the application's own pages load in it; outside links
// and new windows that a page asks for are kept out, and its console goes to the debug log.

#include <QWebEnginePage>

namespace tarvo::qt {

class ShellPage final : public QWebEnginePage {
  Q_OBJECT
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;
};

}  // namespace tarvo::qt
