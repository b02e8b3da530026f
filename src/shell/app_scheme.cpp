/*
 * Turns page names into addresses and answers requests for those addresses from the embedded
 * files. Scheme name and host come from the same constants when an address is built and when it is
 * checked, so the two stay in step. The request handler applies that check first, then looks up
 * the path, and either fails the job or replies with a buffer.
 */
#include "shell/app_scheme.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "lib/app_context.h"
#include "logging/log.h"
#include "shell/embedded_table.h"
#include "shell/shell_log_target.h"

namespace tarvo::qt {
namespace {

QString scheme_name() {
  return QString::fromUtf8(app::PAGE_SCHEME.data(), app::PAGE_SCHEME.size());
}
QString page_host() {
  return QString::fromUtf8(app::PAGE_HOST.data(), app::PAGE_HOST.size());
}

const std::string& release_policy_text() {
  static const std::string text = app::policy_text(app::release_policy());
  return text;
}

}  // namespace

void register_app_scheme() {
  register_page_scheme(scheme_name().toUtf8());
}

void register_page_scheme(const QByteArray& name) {
  QWebEngineUrlScheme scheme(name);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
  // Module scripts are fetched in CORS mode, which needs CorsEnabled on a custom scheme.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                  QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl app_page_url(const QString& page) {
#ifdef TARVO_DEV_PAGES
  return QUrl(QString::fromUtf8(app::DEV_SERVER_ORIGIN.data(), app::DEV_SERVER_ORIGIN.size()) +
              "/" + page);
#else
  return QUrl(scheme_name() + "://" + page_host() + "/" + page);
#endif
}

bool is_app_address(const QUrl& url) {
#ifdef TARVO_DEV_PAGES
  const QUrl dev(QString::fromUtf8(app::DEV_SERVER_ORIGIN.data(), app::DEV_SERVER_ORIGIN.size()));
  if (url.scheme() == dev.scheme() && url.host() == dev.host() && url.port() == dev.port())
    return true;
#endif
  // A port of -1 means the address names none. The host alone would also match an address with a
  // port or a user name, so both are ruled out here.
  return url.scheme() == scheme_name() && url.host() == page_host() && url.port() == -1 &&
         url.userInfo().isEmpty();
}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (job->requestMethod() != "GET" || !is_app_address(url)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  // The path leaves out the query, so "index.html?replay=5" looks up "/index.html"; the query
  // stays with the page.
  const std::string path = url.path(QUrl::FullyDecoded).toStdString();
  auto served = serve_embedded(embedded_files(), path, release_policy_text());
  if (!served) {
    logging::event(logging::Level::warn, SHELL_LOG_TARGET,
                   "A page asked for a file that is not embedded",
                   {{"path", path}, {"reason", served.error().message}});
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The engine reads the buffer after this method has returned, so the job owns it and it goes
  // when the job does. The bytes are copied into it and need not outlive this call.
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray(served->bytes.data(), static_cast<qsizetype>(served->bytes.size())));
  buffer->open(QIODevice::ReadOnly);
  // The engine takes a bare media type; the pages declare their own character set.
  const std::string_view type = served->content_type;
  // "text/html; charset=utf-8" is sent as "text/html"; a type without a semicolon is sent whole.
  job->reply(QByteArray::fromStdString(std::string(type.substr(0, type.find(';')))), buffer);
}

}  // namespace tarvo::qt
