#pragma once
// The table simulator's window: a top-level window titled like a poker client's table whose
// client area is one web view, kept in the 792:546 proportion (when more than a pixel off)
// and at least 474 × 327. It carries out the `SimulatorCommand`s other threads queue to its
// event loop, one at a time in the order sent; closing it deletes its window list and ends
// the process's event loop with status 0.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include <QSize>
#include <QWidget>

#include "table_sim/simulator_console.h"
#include "table_sim/simulator_options.h"
#include "table_sim/simulator_steps.h"

class QWebEngineProfile;
class QWebEngineView;

namespace tarvo::qt {

class SimulatorWindow final : public QWidget {
  Q_OBJECT
 public:
  struct Settings {
    QString title;
    double width = table_sim::DEFAULT_WIDTH;    // the drawing area's, logical pixels
    std::optional<table_sim::LogicalPoint> at;  // the outer top-left corner
    std::filesystem::path windows_file;
  };
  SimulatorWindow(Settings settings, QWebEngineProfile* profile, const QUrl& page,
                  table_sim::Console& console);
  ~SimulatorWindow() override;

  void carry_out(const table_sim::SimulatorCommand& command);
  // Once the event loop runs: the keyboard focus, the window brought to the front when it is
  // shown and not the active one.
  void take_focus();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void print_drawing_area(const table_sim::SimulatorCommand& command);

  Settings settings_;
  table_sim::Console& console_;
  QWebEngineView* view_ = nullptr;
  // The size the last proportion correction asked for, until the window manager answers it.
  std::optional<QSize> asked_;
};

// Queues commands to the window's event loop from any thread; once closed (the loop has
// ended) every send fails.
class QueuedCommands final : public table_sim::CommandSender {
 public:
  explicit QueuedCommands(SimulatorWindow* window) : window_(window) {}
  bool send(table_sim::SimulatorCommand command) override;
  void close();

 private:
  std::mutex mutex_;
  SimulatorWindow* window_;  // guarded by mutex_; null once closed, before the window goes
};

}  // namespace tarvo::qt
