#pragma once
// The simulator's page scheme, "tarvosim://localhost/<path>": registered before the
// application object exists, installed on the simulator's web view alone, and served from the
// pages embedded in the executable (lib/simulator_assets.h). The engine of Qt 6.4 takes no
// status from a handler: a path that is not found fails its request.

#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace tarvo::qt {

// Before QApplication is constructed.
void register_simulator_scheme();

// "tarvosim://localhost/sim.html" followed by the query.
QUrl simulator_page_url(const QString& query);

class SimulatorSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};

}  // namespace tarvo::qt
