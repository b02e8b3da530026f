#pragma once
// The named, persistent web profile of every window: local storage and the like are kept in
// the given folder (the engine's default profile keeps nothing), the app scheme serves the
// embedded pages, and the shell's interface is injected into every page.

#include <filesystem>

#include <QObject>

class QWebEngineProfile;
class QWebEngineUrlSchemeHandler;

namespace tarvo::qt {

QWebEngineProfile* make_web_profile(const std::filesystem::path& folder,
                                    QWebEngineUrlSchemeHandler* scheme_handler, QObject* parent);

}  // namespace tarvo::qt
