/*
 * Answers the simulator page's requests from files embedded in the executable. The scheme has to
 * be registered before the application object exists; from then on the handler gets one job per
 * request, looks its path up together with the page policy's text, and either replies with the
 * bytes or fails the job.
 */
#include "shell/simulator_scheme.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

#include "lib/app_context.h"
#include "lib/simulator_assets.h"
#include "shell/app_scheme.h"
#include "shell/embedded_table.h"

namespace tarvo::qt {
namespace {

QByteArray simulator_scheme_name() {
  return QByteArray(SIMULATOR_SCHEME.data(), static_cast<qsizetype>(SIMULATOR_SCHEME.size()));
}

const std::string& simulator_policy_text() {
  static const std::string text = app::policy_text(app::release_policy());
  return text;
}

}  // namespace

void register_simulator_scheme() {
  register_page_scheme(simulator_scheme_name());
}

QUrl simulator_page_url(const QString& query) {
  return QUrl(QString::fromLatin1(simulator_scheme_name()) + "://localhost" +
              QString::fromUtf8(SIMULATOR_PAGE.data(), SIMULATOR_PAGE.size()) + query);
}

void SimulatorSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  if (job->requestMethod() != "GET") {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  // Percent-decoded and without the query: "/a%20b?x=1" is looked up as "/a b".
  const std::string path = job->requestUrl().path(QUrl::FullyDecoded).toStdString();
  SimulatorAsset asset = serve_simulator_asset(embedded_files(), path, simulator_policy_text());
  if (asset.status != 200) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The engine reads the buffer after this method has returned, so the job is its parent and the
  // bytes are copied out of `asset`.
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray(asset.bytes.data(), static_cast<qsizetype>(asset.bytes.size())));
  buffer->open(QIODevice::ReadOnly);
  // Only the part before ';' is passed on: "text/html; charset=utf-8" becomes "text/html", and a
  // type without ';' stays whole.
  const std::string_view type = asset.content_type;
  job->reply(QByteArray::fromStdString(std::string(type.substr(0, type.find(';')))), buffer);
}

}  // namespace tarvo::qt
