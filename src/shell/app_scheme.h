#pragma once
// The application's page scheme, "tarvo://localhost/<path>": registered Secure and
// LocalAccessAllowed before the application object exists, and served from the pages
// embedded in the executable, never from disk or network. A development build serves its
// pages from the development server instead.

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace tarvo::qt {

// Before QApplication is constructed.
void register_app_scheme();

// Registers a page scheme of the host form ("<name>://localhost/..."), Secure,
// LocalAccessAllowed and CORS-enabled (module scripts are fetched in CORS mode), before
// QApplication is constructed.
void register_page_scheme(const QByteArray& name);

// The address of an embedded page: "index.html?replay=5" gives
// tarvo://localhost/index.html?replay=5 (the development server's address in a development
// build).
QUrl app_page_url(const QString& page);

// Whether an address is one of the application's own pages; nothing else may load in a web
// view or reach the command channel.
bool is_app_address(const QUrl& url);

class AppSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};

}  // namespace tarvo::qt
