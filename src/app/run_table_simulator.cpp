/*
 * Runs the table simulator as a Qt process of its own: a web view shows the table page while
 * background threads write hands and move the window or keep it in front. Options are read and
 * prepared before any Qt object exists, so a refused command line ends with its own status and
 * opens no window. The console, the clock and the prepared simulator are locals that the threads
 * hold by reference, so the threads are stopped before these go. A followed application, when
 * there is one, can end the process from outside this sequence.
 */
#include "app/run_table_simulator.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <fmt/format.h>

#include "lib/simulator_assets.h"
#include "platform/clock.h"
#include "platform/linux/pidfd_processes.h"
#include "platform/wake_channel.h"
#include "shell/simulator_scheme.h"
#include "shell/simulator_window.h"
#include "table_sim/app_follow.h"
#include "table_sim/hand_writer.h"
#include "table_sim/simulator_console.h"
#include "table_sim/simulator_start.h"
#include "table_sim/window_list.h"

namespace tarvo {
namespace {

using table_sim::Console;

// Nothing when the variable is unset; a variable set to an empty text still gives a value. The
// text is copied out of the environment.
std::optional<std::string> folder_variable() {
  const char* value = std::getenv(std::string(table_sim::FOLDER_VARIABLE).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

QString to_qt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The web view's own profile in "<folder>/webview": no command channel, no injected script,
// the "tarvosim" scheme unless another page is loaded.
QWebEngineProfile* simulator_profile(const std::filesystem::path& folder, bool own_page,
                                     QObject* parent) {
  // Owned by the parent, so the caller never deletes it.
  auto* profile = new QWebEngineProfile(QStringLiteral("tarvo-hud-simulator"), parent);
  profile->setPersistentStoragePath(to_qt((folder / "webview" / "storage").string()));
  profile->setCachePath(to_qt((folder / "webview" / "cache").string()));
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile->setSpellCheckEnabled(false);
  QWebEngineSettings* settings = profile->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  if (own_page) {
    // A profile does not take ownership of its handlers; as a child of the profile, this one is
    // deleted with it.
    profile->installUrlSchemeHandler(
        QByteArray(SIMULATOR_SCHEME.data(), static_cast<qsizetype>(SIMULATOR_SCHEME.size())),
        new qt::SimulatorSchemeHandler(profile));
  }
  return profile;
}

// The end of the followed application ends this process at once.
[[noreturn]] void end_now() {
  // _exit runs no exit handlers or destructors and flushes no streams, so buffered output is
  // written out first.
  std::fflush(nullptr);
  ::_exit(0);
}

}  // namespace

int run_table_simulator(int argc, char** argv) {
  table_sim::ProcessConsole console;
  // Skips the program name and the "--table-sim" argument: with argc 4 the last two remain, with
  // argc 2 or less the range is empty.
  const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
  auto options = table_sim::read_simulator_options(arguments, folder_variable());
  if (!options) {
    console.err(options.error().message);
    return options.error().status;
  }
  platform::PidfdChildProcesses processes;
  platform::SystemClock clock;
  std::unique_ptr<platform::WakeThread> app_watch;
  auto prepared = table_sim::prepare_simulator(
      std::move(*options), static_cast<std::uint32_t>(::getpid()), [&](std::uint32_t app) {
        // Set only if the preparation calls back with a process to follow; otherwise app_watch
        // stays null, hence the test at the end.
        app_watch = table_sim::follow_app_process(app, processes, console, clock, end_now);
      });
  if (!prepared) {
    console.err(prepared.error().message);
    return prepared.error().status;
  }
  // The options were moved into the preparation, so from here on they are read from its result.
  const table_sim::PreparedSimulator& simulator = *prepared;
  const table_sim::SimulatorOptions& chosen = simulator.options;

  // Qt is given no argument of ours: it would take some for its own.
  qt::register_simulator_scheme();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // QApplication keeps references to both, so they must outlive it and are declared before it.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication application(qt_argc, qt_argv);
  QApplication::setApplicationName(QStringLiteral("Tarvo HUD table simulator"));

  QWebEngineProfile* profile = simulator_profile(chosen.folder, !chosen.page, &application);
  const QUrl page = chosen.page ? QUrl(to_qt(*chosen.page + simulator.page_query))
                                : qt::simulator_page_url(to_qt(simulator.page_query));
  auto window = std::make_unique<qt::SimulatorWindow>(
      qt::SimulatorWindow::Settings{to_qt(simulator.title), chosen.width, chosen.at,
                                    simulator.windows_file},
      profile, page, console);
  window->show();
  // A failed write is reported, but the simulator goes on.
  if (const std::error_code error = table_sim::write_window_list(
          simulator.windows_file, static_cast<std::uint64_t>(window->winId()), simulator.title)) {
    console.err(
        fmt::format("cannot write {}: {}", simulator.windows_file.string(), error.message()));
  }
  console.out(table_sim::playing_line(simulator));

  // Declared before the mover thread, which uses it until stopped.
  qt::QueuedCommands commands(window.get());
  platform::WakeThread writer;
  table_sim::started_or_stop(console, "hand-writer",
                             writer.start("hand-writer", [&](platform::WakeChannel& channel) {
                               table_sim::write_hand_file(simulator.hand_file, simulator.hands,
                                                          chosen.every, console, clock, channel);
                             }));
  platform::WakeThread mover;
  if (chosen.wander) {
    table_sim::started_or_stop(console, "wander",
                               mover.start("wander", [&](platform::WakeChannel& channel) {
                                 table_sim::play_wander_steps(commands, clock, channel);
                               }));
  } else {
    table_sim::started_or_stop(console, "keep-in-front",
                               mover.start("keep-in-front", [&](platform::WakeChannel& channel) {
                                 table_sim::keep_window_in_front(commands, clock, channel);
                               }));
  }
  // A zero timer fires once the event loop runs, so the focus is asked for after start-up; with
  // the window as context, the call is dropped if the window goes first.
  QTimer::singleShot(0, window.get(), [&window] { window->take_focus(); });

  const int status = QApplication::exec();
  // After exec() returns, this thread no longer serves queued events, so the commands are closed
  // before the thread that issues them is stopped.
  commands.close();
  mover.stop();
  writer.stop();
  if (app_watch) app_watch->stop();
  // The page must go before its profile, which the application deletes.
  window.reset();
  return status;
}

}  // namespace tarvo
