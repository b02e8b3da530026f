#include "app/run_app.h"

#include <qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <xcb/xcb.h>

#include "lib/app_context.h"
#include "lib/app_setup.h"
#include "lib/command_core.h"
#include "lib/managed_state.h"
#include "lib/update_state.h"
#include "logging/set_up_logging.h"
#include "platform/app_folders.h"
#include "platform/clock.h"
#include "platform/linux/inotify_watch.h"
#include "platform/linux/pidfd_processes.h"
#include "platform/linux/proc_processes.h"
#include "platform/linux/wine_folders.h"
#include "platform/linux/wine_registry.h"
#include "platform/linux/x11_overlay_native.h"
#include "platform/linux/x11_pointer.h"
#include "platform/linux/x11_window_table.h"
#include "shell/app_scheme.h"
#include "shell/desktop_services.h"
#include "shell/desktop_shell.h"
#include "shell/page_grabber.h"
#include "shell/scripted_dialogs.h"
#include "shell/shell_overlay_host.h"
#include "shell/shell_view.h"
#include "shell/shell_window.h"

namespace tarvo {
namespace {

int fatal(const std::string& description) {
  std::fprintf(stderr, "error while running Tarvo HUD: %s\n", description.c_str());
  return 1;
}

// Leaves the application through the event loop, so that the exit handler runs.
class QtAppExit final : public AppExit {
 public:
  void exit_app() override {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  }
};

// Where the shell holds no X11 connection (another platform plugin), no overlay window has
// native steps.
class NoOverlayNative final : public platform::OverlayNative {
 public:
  Status set_click_through(std::uint64_t, bool) override { return none(); }
  Status prepare(std::uint64_t) override { return none(); }
  Status keep_on_top(std::uint64_t) override { return none(); }
  Status take_keyboard(std::uint64_t) override { return none(); }
  Status give_keyboard(std::uint64_t, std::optional<std::uint64_t>) override { return none(); }
  bool compositing() override { return true; }
  Status cut_to(std::uint64_t, std::optional<std::span<const platform::PhysicalRect>>) override {
    return none();
  }
  Status place(std::uint64_t, std::optional<platform::PhysicalPoint>,
               std::optional<platform::PhysicalSize>) override {
    return {};
  }

 private:
  static Status none() { return fail("the window shell runs without an X11 display"); }
};

// The native overlay steps over the shell's own X11 connection.
std::shared_ptr<platform::OverlayNative> overlay_native() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::make_shared<NoOverlayNative>();
  // The screen Qt connected to: the one the display name gives.
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) != 0) std::free(host);
  return std::make_shared<platform::X11OverlayNative>(x11->connection(), screen);
}

// The shell's own states, registered before the set-up hook runs.
void manage_shell_states(ManagedState& state, qt::DesktopShell& shell,
                         const std::shared_ptr<qt::ShellOverlayHost>& overlay_host,
                         const std::shared_ptr<platform::OverlayNative>& native) {
  state.manage<platform::OverlayNative>(native);
  state.manage<platform::OverlayHost>(overlay_host);
  state.manage<EventEmitter>(shell.event_emitter());
  auto find = [&shell](std::string_view label) -> QWidget* {
    return shell.find_window(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
  };
  // The end-to-end checks script the dialogs; users always get the real ones.
  if (auto scripted = qt::scripted_dialogs_from_environment()) {
    state.manage<platform::FileDialogs>(std::move(scripted));
  } else {
    state.manage<platform::FileDialogs>(std::make_shared<qt::QtFileDialogs>(find));
  }
  state.manage<platform::Opener>(std::make_shared<qt::QtOpener>());
  state.manage<platform::Clipboard>(std::make_shared<qt::QtClipboard>());
  state.manage<AppExit>(std::make_shared<QtAppExit>());
  state.manage<PagePictures>(
      std::make_shared<qt::QtPagePictures>([&shell](std::string_view label) -> QWebEngineView* {
        qt::ShellWindow* window = shell.find_window(
            QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
        return window ? &window->view() : nullptr;
      }));
}

// What the core's background work uses of the system: the folder watch, the process list
// and the poker clients' folders and registry in the Wine prefix.
void manage_platform_states(ManagedState& state) {
  state.manage<platform::FsWatch>(std::make_shared<platform::InotifyFsWatch>());
  state.manage<platform::Processes>(std::make_shared<platform::ProcProcesses>());
  state.manage<platform::ChildProcesses>(std::make_shared<platform::PidfdChildProcesses>());
  auto folders = std::make_shared<platform::WineFolders>(platform::process_wine_environment());
  state.manage<platform::Registry>(std::make_shared<platform::WineRegistry>(folders->prefix()));
  state.manage<platform::Folders>(std::move(folders));
  // The table tracking and the cursor follower, each on connections of their own.
  state.manage<platform::WindowTable>(std::make_shared<platform::X11WindowTable>());
  state.manage<platform::WindowEvents>(std::make_shared<platform::X11WindowEvents>());
  state.manage<platform::Pointer>(std::make_shared<platform::X11Pointer>());
  state.manage<platform::Clock>(std::make_shared<platform::SystemClock>());
}

// The core's events: the shell makes the emitter that delivers them, and the shell needs the
// dispatcher first. The shell's emitter is put in before the first call is served; it stays
// safe to use after the shell has gone (events for a gone shell are dropped).
class ShellEvents final : public EventEmitter {
 public:
  void connect(std::shared_ptr<EventEmitter> shell_emitter) { target_ = std::move(shell_emitter); }
  void emit_all(std::string_view event, std::string payload_json) override {
    if (target_) target_->emit_all(event, std::move(payload_json));
  }
  void emit_to(std::string_view window_label, std::string_view event,
               std::string payload_json) override {
    if (target_) target_->emit_to(window_label, event, std::move(payload_json));
  }

 private:
  std::shared_ptr<EventEmitter> target_;
};

std::shared_ptr<void> start_logging(const std::filesystem::path& log_folder,
                                    std::shared_ptr<logging::ReportLayer> reports) {
  return logging::set_up_logging(log_folder, std::move(reports));
}

}  // namespace

int run_app(int argc, char** argv) {
  auto folders = platform::resolve_app_folders(app::IDENTIFIER, platform::process_environment());
  if (!folders) return fatal(folders.error().message);

  qt::register_app_scheme();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  QApplication::setApplicationName(
      QString::fromUtf8(app::PRODUCT_NAME.data(), app::PRODUCT_NAME.size()));
  QApplication::setApplicationVersion(QString::fromUtf8(app::VERSION.data(), app::VERSION.size()));
  QApplication::setDesktopFileName(
      QString::fromUtf8(app::IDENTIFIER.data(), app::IDENTIFIER.size()));
  // Overlay and replay windows may outlive a closed window; only the main window's end quits.
  QApplication::setQuitOnLastWindowClosed(false);

  ManagedState state;
  ShellEvents events;
  // Declared after the state and the emitter: at exit it waits for the running tasks, which
  // use both, before they go.
  CommandCore dispatcher(state, events);
  int exit_code = 0;
  {
    qt::DesktopShell shell(state, dispatcher, *folders);
    events.connect(shell.event_emitter());
    const std::shared_ptr<platform::OverlayNative> native = overlay_native();
    const auto overlay_host = std::make_shared<qt::ShellOverlayHost>(shell, native);
    manage_shell_states(state, shell, overlay_host, native);
    manage_platform_states(state);
    // The threads that use the windows are stopped and joined by the exit handler; the host
    // refuses them first, so that none of them waits on the event loop meanwhile.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&state, overlay_host] {
      overlay_host->close_for_exit();
      handle_exit(state);
    });

    shell.open_main_window();
    if (auto set_up = setup_app(shell, state, start_logging); !set_up) {
      std::fprintf(stderr, "Tarvo HUD could not start: %s\n", set_up.error().message.c_str());
      return 1;
    }
    exit_code = QApplication::exec();
  }
  return exit_code;
}

}  // namespace tarvo
