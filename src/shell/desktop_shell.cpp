/*
 * Owns the application's windows and the web profile their pages share, and is the meeting point
 * of pages and core. Windows are kept in a table by label, with a list of labels changed beside
 * it. Commands and shell operations come in from a window's bridge with its label and go to the
 * dispatcher or the operation handler; events travel the other way, queued by the relay to the
 * event-loop thread and delivered through the table. The main window has extra duties: its place
 * is kept when it closes, and its end stops the application.
 */
#include "shell/desktop_shell.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include "lib/app_context.h"
#include "lib/error_sentence.h"
#include "lib/shell_permissions.h"
#include "lib/support_mail.h"
#include "lib/window_state.h"
#include "logging/log.h"
#include "platform/opener.h"
#include "shell/app_scheme.h"
#include "shell/command_bridge.h"
#include "shell/qt_text.h"
#include "shell/shell_log_target.h"
#include "shell/shell_operations.h"
#include "shell/shell_view.h"
#include "shell/shell_window.h"
#include "shell/web_profile.h"

namespace tarvo::qt {
namespace {

// The emitter given to the core: it queues each event to the event-loop thread,
// where the shell (if still there) delivers it.
class ShellEventRelay final : public EventEmitter {
 public:
  explicit ShellEventRelay(DesktopShell* shell) : shell_(shell) {}
  void emit_all(std::string_view event, std::string payload_json) override {
    // Event name and payload are copied into Qt strings before queuing, because the views may be
    // gone when the work runs. The shell pointer becomes null with the shell, and the event is
    // then dropped.
    post([shell = shell_, event = to_qt(event), payload = QString::fromStdString(payload_json)] {
      if (shell) shell->deliver_all(event, payload);
    });
  }
  void emit_to(std::string_view label, std::string_view event, std::string payload_json) override {
    post([shell = shell_, label = to_qt(label), event = to_qt(event),
          payload = QString::fromStdString(payload_json)] {
      if (shell) shell->deliver_to(label, event, payload);
    });
  }

 private:
  template <typename Work>
  static void post(Work&& work) {
    // Before the application object exists, or after it has gone, events are dropped.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(app, std::forward<Work>(work), Qt::QueuedConnection);
    }
  }
  QPointer<DesktopShell> shell_;
};

// A mail link of the main window's page to the support address goes to the system's mail
// program through the opener, as the idea e-mail does; every other outside address stays out.
bool open_support_mail(ManagedState& state, const QUrl& url) {
  // The encoded text is both what is checked and what is opened, so the two cannot differ.
  const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
  // False tells the caller that the link was not handled here.
  if (!is_support_mail_link(address)) return false;
  const auto opener = state.find<platform::Opener>();
  if (!opener) {
    log_failure("Could not open an e-mail", "the application has no opener");
  } else if (auto opened = opener->open_address(address); !opened) {
    log_failure("Could not open an e-mail", opened.error());
  }
  // The link counts as handled even when opening failed; the failure is only logged.
  return true;
}

std::filesystem::path window_state_file(const platform::AppFolders& folders) {
  return folders.config / WINDOW_STATE_FILE;
}

}  // namespace

DesktopShell::DesktopShell(ManagedState& state, CommandDispatcher& dispatcher,
                           platform::AppFolders folders)
    : state_(state), dispatcher_(dispatcher), folders_(std::move(folders)) {
  // The handler is made first because the profile is created with it.
  scheme_handler_ = new AppSchemeHandler(this);
  profile_ = make_web_profile(folders_.web_profile, scheme_handler_, this);
}

DesktopShell::~DesktopShell() {
  // Every page goes before the profile it lives in. The windows are taken out
  // of the table first: a window that goes tells the shell, which must not
  // touch the table then.
  shutting_down_ = true;
  labels_->clear();
  // From here on the shell's table is empty, so a lookup made while the windows go finds nothing.
  auto windows = std::exchange(windows_, {});
  for (auto& [label, window] : windows) {
    // Deleted at once and not by a queued deletion, which would run only after the profile below
    // had gone. A null entry is a window already destroyed.
    if (window) delete window.data();
  }
  delete profile_;
}

std::shared_ptr<EventEmitter> DesktopShell::event_emitter() {
  return std::make_shared<ShellEventRelay>(this);
}

// Null stands both for an unknown label and for an entry whose window has already been destroyed.
ShellWindow* DesktopShell::find_window(const QString& label) const {
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.data();
}

QStringList DesktopShell::window_labels() const {
  QStringList labels;
  for (const auto& [label, window] : windows_) {
    if (window) labels.append(label);
  }
  return labels;
}

// The label must be free: the table holds one window for each label, and window_destroyed removes
// entries by label alone. The window is not shown here, so the caller can still place it first.
ShellWindow* DesktopShell::open_window(const QString& label, const QString& page,
                                       const QString& title, int width, int height, int min_width,
                                       int min_height) {
  auto* window = new ShellWindow(*this, label, profile_);
  // Entered before the page is loaded, because run_operation turns a call away when it cannot find
  // the caller's window in the table.
  windows_[label] = window;
  labels_->add(label.toStdString());
  window->setWindowTitle(title);
  window->setMinimumSize(min_width, min_height);
  // A size below the minimum is raised to it, each side by itself: 300 by 900 with a minimum of
  // 400 by 500 opens as 400 by 900.
  window->resize(std::max(width, min_width), std::max(height, min_height));
  window->view().setUrl(app_page_url(page));
  if (label == "main") {
    QObject::connect(window, &ShellWindow::focus_gained, this,
                     [this] { handle_main_focus_gained(state_); });
    window->set_outside_address_handler(
        [this](const QUrl& url) { return open_support_mail(state_, url); });
  }
  return window;
}

ShellWindow* DesktopShell::open_overlay_window(const QString& label) {
  auto* window = new ShellWindow(*this, label, profile_);
  windows_[label] = window;
  labels_->add(label.toStdString());
  window->make_overlay();
  window->setWindowTitle(QStringLiteral("Tarvo HUD overlay"));
  window->view().setUrl(app_page_url(QStringLiteral("overlay.html")));
  // Asking for the handle makes Qt create the native window now, although it has not been shown.
  // It comes after make_overlay so that the overlay's setup is already in place.
  window->winId();
  return window;
}

ShellWindow* DesktopShell::open_main_window() {
  const app::WindowDescription& main = app::main_window();
  // The kept size is the window's first size: a window made at the default size and resized
  // before it is shown can still reach the window manager at the default one.
  const auto placement = read_window_placement(window_state_file(folders_), main.label);
  ShellWindow* window =
      open_window(to_qt(main.label), to_qt(main.page), to_qt(main.title),
                  placement ? placement->width : main.width,
                  placement ? placement->height : main.height, main.min_width, main.min_height);
  // Without a kept place no position is set, and the window system chooses one.
  if (placement) window->move(placement->x, placement->y);
  // Size and position were set before this, so a window that opens maximized has its kept place to
  // go back to.
  if (placement && placement->maximized) {
    window->showMaximized();
  } else {
    window->show();
  }
  return window;
}

bool DesktopShell::main_window_exists() {
  return find_window(QStringLiteral("main")) != nullptr;
}

// An error is returned when the main window is not open; nothing is stored for a later one.
Status DesktopShell::put_custom_title_bar_on_main() {
  ShellWindow* main = find_window(QStringLiteral("main"));
  if (!main) return fail("the main window is not open");
  // Both states are read before the frame changes, since the window is hidden afterwards. A window
  // that was not visible stays hidden.
  const bool visible = main->isVisible();
  const bool maximized = main->isMaximized();
  main->set_custom_title_bar(true);
  // Changing the frame hides a shown window; it comes back as it was.
  if (visible) {
    if (maximized) {
      main->showMaximized();
    } else {
      main->show();
    }
  }
  return {};
}

void DesktopShell::window_closing(ShellWindow& window) {
  if (window.label() != "main") return;
  // For a maximized or full-screen window the size to keep is the one it returns to, not that of
  // the screen.
  const QRect normal =
      window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
  // move() at the next start sets the corner of the frame, while geometry() starts inside it, so
  // an ordinary window keeps pos(). With a frame 10 wide at the left and 30 high at the top, a
  // page area at 110, 130 is kept as 100, 100; keeping 110, 130 would shift the window by 10 and
  // 30 at every start.
  const QPoint frame =
      window.isMaximized() || window.isFullScreen() ? normal.topLeft() : window.pos();
  const WindowPlacement placement{frame.x(), frame.y(), normal.width(), normal.height(),
                                  window.isMaximized()};
  // A failed write is logged and does not hold up the closing.
  if (auto written = write_window_placement(window_state_file(folders_), "main", placement);
      !written) {
    logging::event(logging::Level::warn, SHELL_LOG_TARGET, "Could not keep the main window's place",
                   {{"reason", written.error().message}});
  }
}

void DesktopShell::window_destroyed(const QString& label) {
  // The destructor has already emptied the table and the labels, and the application is ending
  // anyway.
  if (shutting_down_) return;
  windows_.erase(label);
  labels_->remove(label.toStdString());
  // Closing the main window ends the application, whatever else is open.
  if (label == "main") QCoreApplication::exit(0);
}

// Each bridge drops an event its page does not listen to, so sending to all windows costs the
// others nothing.
void DesktopShell::deliver_all(const QString& event, const QString& payload_json) {
  for (auto& [label, window] : windows_) {
    if (window) window->bridge().deliver(event, payload_json);
  }
}

void DesktopShell::deliver_to(const QString& label, const QString& event,
                              const QString& payload_json) {
  // An event for a window that is not open is dropped without an error.
  if (ShellWindow* window = find_window(label)) window->bridge().deliver(event, payload_json);
}

void DesktopShell::dispatch_command(const QString& label, std::string command,
                                    CommandPayload payload, Responder responder) {
  dispatcher_.dispatch(label.toStdString(), std::move(command), std::move(payload),
                       std::move(responder));
}

void DesktopShell::run_operation(const QString& caller, const QString& operation,
                                 const QString& args_json, Responder responder) {
  const std::string key = operation.toStdString();
  // Permission depends on the calling window's label as well as the operation, and is checked
  // before the arguments are parsed.
  if (!shell_permits(caller.toStdString(), key)) return responder.reject(not_allowed_sentence(key));
  // Text that is not a JSON object gives an empty object here, so the operation sees its arguments
  // as missing.
  const QJsonObject args = QJsonDocument::fromJson(args_json.toUtf8()).object();
  ShellWindow* self = find_window(caller);
  if (!self) return responder.reject("the calling window is closing");
  answer_operation(*this, *self, key, args, responder);
}

}  // namespace tarvo::qt
