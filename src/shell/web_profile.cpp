/*
 * Builds the web profile that pages are created on: where it stores data, what page scripts may
 * do, which handler answers the app scheme, and which scripts run ahead of a page's own. All of it
 * is set before the profile is returned, so it holds from the first page loaded. With
 * TARVO_DEV_PAGES defined, a second script adds the development policy to each page.
 */
#include "shell/web_profile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "lib/app_context.h"
#include "shell/bridge_script.h"

namespace tarvo::qt {
namespace {

QString to_qt(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

QWebEngineScript injected_script(const QString& name, const QString& source) {
  QWebEngineScript script;
  script.setName(name);
  script.setSourceCode(source);
  // Creation time puts the script ahead of the page's own, and the main world lets the page see
  // what it defines; frames inside the page do not get it.
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

#ifdef TARVO_DEV_PAGES
// The development server's pages get the development policy the same way the embedded ones
// get theirs: as a meta tag ahead of their scripts.
QString development_policy_script() {
  // The JSON step escapes quotes and backslashes, so the policy cannot end the literal early: the
  // array ["a 'b'"] loses its first and last byte and leaves "a 'b'" with its double quotes.
  const QString policy = QString::fromStdString(app::policy_text(app::development_policy()));
  // The policy as a JavaScript string literal: a JSON array of it, brackets dropped.
  const QByteArray quoted = QJsonDocument(QJsonArray{policy}).toJson(QJsonDocument::Compact);
  // At document creation there may be no head yet, hence the fallback to the root element.
  return "(() => { const meta = document.createElement('meta'); meta.httpEquiv = "
         "'Content-Security-Policy';"
         " meta.content = " +
         QString::fromUtf8(quoted.mid(1, quoted.size() - 2)) +
         "; (document.head || document.documentElement).prepend(meta); })();";
}
#endif

}  // namespace

QWebEngineProfile* make_web_profile(const std::filesystem::path& folder,
                                    QWebEngineUrlSchemeHandler* scheme_handler, QObject* parent) {
  // A profile built with a storage name keeps its data on disk. `parent` deletes it, and the pages
  // using it must be gone by then.
  auto* profile = new QWebEngineProfile(
      QString::fromUtf8(app::IDENTIFIER.data(), app::IDENTIFIER.size()), parent);
  profile->setPersistentStoragePath(to_qt(folder / "storage"));
  profile->setCachePath(to_qt(folder / "cache"));
  // Only the HTTP cache is held in memory; local storage still goes to the persistent path.
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile->setSpellCheckEnabled(false);
  // The profile does not take ownership of the handler: the caller keeps it alive as long as pages
  // may send requests.
  profile->installUrlSchemeHandler(QByteArray(app::PAGE_SCHEME.data(), app::PAGE_SCHEME.size()),
                                   scheme_handler);

  QWebEngineSettings* settings = profile->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, true);

  // Scripts in the profile's collection run in every page made on it, so no window has to add them
  // itself.
  profile->scripts()->insert(injected_script(QStringLiteral("tarvo-shell"), bridge_script()));
#ifdef TARVO_DEV_PAGES
  profile->scripts()->insert(
      injected_script(QStringLiteral("tarvo-dev-policy"), development_policy_script()));
#endif
  return profile;
}

}  // namespace tarvo::qt
