/*
 * Owns the application's windows, kept in a table by label, and answers the operations their pages
 * call. A call is first checked against the calling window's permissions, then answered here or
 * passed on to the window it names, and each path settles the responder with a result or a
 * refusal. Events from the core arrive through a relay that queues them to the event-loop thread,
 * where they go to the windows' bridges. The main window's place is written when it closes and
 * read when it next opens, and its end also ends the application.
 */
#include "platform/qt/desktop_shell.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "lib/app_context.h"
#include "lib/shell_permissions.h"
#include "lib/window_state.h"
#include "logging/log.h"
#include "platform/qt/app_scheme.h"
#include "platform/qt/command_bridge.h"
#include "platform/qt/shell_window.h"
#include "platform/qt/web_profile.h"

namespace tarvo::qt {
namespace {

constexpr std::string_view SHELL_LOG_TARGET = "tarvo_hud_lib::shell";

// The size is passed along because a string_view need not end with a zero byte.
QString to_qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// An absent key reads as undefined and is written as null, so the answer is always valid JSON
// text. Objects and arrays are written directly, since a QJsonDocument holds only those two.
std::string json_of(const QJsonValue& value) {
  if (value.isUndefined() || value.isNull()) return "null";
  if (value.isObject()) return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
  // A bare value: wrapped in an array and unwrapped, the cheapest exact writer at hand.
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  // Cuts the brackets off again: 1.5 is written as "[1.5]", and the three characters after the
  // first are kept.
  return text.mid(1, text.size() - 2).toStdString();
}

std::string json_bool(bool value) { return value ? "true" : "false"; }

std::string json_string(const QString& text) { return json_of(QJsonValue(text)); }

// Labels and event names: letters, digits and "-", "/", ":", "_".
bool is_plain_name(const QString& name) {
  // Static, so the expression is compiled once. An empty name does not match, which also refuses
  // calls that leave the name out.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/:_-]{1,128}$"));
  return plain.match(name).hasMatch();
}

// An embedded page asked for by a page: a relative path, optionally with a query, that stays
// on the application's own pages.
bool is_relative_page(const QString& page) {
  // Neither ":" nor "/" may come before the query, which rules out full addresses and other
  // folders: "index.html?hud=1" matches, "../index.html" does not. A fragment is refused as well.
  static const QRegularExpression relative(QStringLiteral("^[A-Za-z0-9._-]+\\.html(\\?[^#]*)?$"));
  return relative.match(page).hasMatch();
}

// The emitter given to the core: it queues each event to the event-loop thread, where the
// shell (if still there) delivers it.
class ShellEventRelay final : public EventEmitter {
 public:
  explicit ShellEventRelay(DesktopShell* shell) : shell_(shell) {}
  void emit_all(std::string_view event, std::string payload_json) override {
    // The step runs after this call has returned, so it carries its own copies of the texts; the
    // caller's views may be gone by then.
    post([shell = shell_, event = to_qstring(event), payload = QString::fromStdString(payload_json)] {
      // The pointer is null when the shell was destroyed between queueing and delivery; the event
      // is then dropped.
      if (shell) shell->deliver_all(event, payload);
    });
  }
  void emit_to(std::string_view label, std::string_view event, std::string payload_json) override {
    post([shell = shell_, label = to_qstring(label), event = to_qstring(event), payload = QString::fromStdString(payload_json)] {
      if (shell) shell->deliver_to(label, event, payload);
    });
  }

 private:
  template <typename Work>
  static void post(Work&& work) {
    // Before the application object exists and after it is gone there is no event loop to deliver
    // on, so the event is dropped.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      // Queued even when the caller is already on the event-loop thread, so emitting never runs a
      // delivery inside the caller's own step.
      QMetaObject::invokeMethod(app, std::forward<Work>(work), Qt::QueuedConnection);
    }
  }
  QPointer<DesktopShell> shell_;
};

std::filesystem::path window_state_file(const platform::AppFolders& folders) {
  return folders.config / WINDOW_STATE_FILE;
}

}  // namespace

DesktopShell::DesktopShell(ManagedState& state, CommandDispatcher& dispatcher, platform::AppFolders folders)
    : state_(state), dispatcher_(dispatcher), folders_(std::move(folders)) {
  // Made before the profile, which is handed the handler when it is built.
  scheme_handler_ = new AppSchemeHandler(this);
  profile_ = make_web_profile(folders_.web_profile, scheme_handler_, this);
}

DesktopShell::~DesktopShell() {
  // Every page goes before the profile it lives in. The windows are taken out of the table
  // first: a window that goes tells the shell, which must not touch the table then.
  shutting_down_ = true;
  auto windows = std::exchange(windows_, {});
  for (auto& [label, window] : windows) {
    // An entry can outlive its window, in which case its pointer is already null.
    if (window) delete window.data();
  }
  delete profile_;
}

// Each call gives a new relay. It may outlive the shell, since it holds only a pointer that clears
// itself.
std::shared_ptr<EventEmitter> DesktopShell::event_emitter() { return std::make_shared<ShellEventRelay>(this); }

// Null both for an unknown label and for an entry whose window has already been deleted.
ShellWindow* DesktopShell::find_window(const QString& label) const {
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.data();
}

// Builds the window without showing it; the callers do that once size and place are settled. A
// size below the minimum is raised: a width of 300 with a minimum of 400 opens at 400. The label
// must be free, because an existing entry would be overwritten without closing its window.
ShellWindow* DesktopShell::open_window(const QString& label, const QString& page, const QString& title, int width,
                                       int height, int min_width, int min_height) {
  auto* window = new ShellWindow(*this, label, profile_);
  // Entered before the page starts to load, because run_operation looks its caller up in this
  // table and refuses one it cannot find.
  windows_[label] = window;
  window->setWindowTitle(title);
  window->setMinimumSize(min_width, min_height);
  window->resize(std::max(width, min_width), std::max(height, min_height));
  window->view().setUrl(app_page_url(page));
  if (label == "main") {
    // With the shell as the context object, the connection ends when the shell does.
    QObject::connect(window, &ShellWindow::focus_gained, this, [this] { handle_main_focus_gained(state_); });
  }
  return window;
}

ShellWindow* DesktopShell::open_main_window() {
  const app::WindowDescription& main = app::main_window();
  ShellWindow* window = open_window(to_qstring(main.label), to_qstring(main.page), to_qstring(main.title), main.width, main.height,
                                    main.min_width, main.min_height);
  const auto placement = read_window_placement(window_state_file(folders_), main.label);
  if (placement) {
    // The stored size is held to the present minimum, which may differ from the one in force when
    // it was written.
    window->resize(std::max(placement->width, main.min_width), std::max(placement->height, main.min_height));
    window->move(placement->x, placement->y);
  }
  // The normal size and place are set before maximizing, so that leaving the maximized state has
  // somewhere to return to.
  if (placement && placement->maximized) {
    window->showMaximized();
  } else {
    window->show();
  }
  return window;
}

bool DesktopShell::main_window_exists() { return find_window(QStringLiteral("main")) != nullptr; }

// Works on a main window that is hidden as well as on a shown one; a hidden one stays hidden.
Status DesktopShell::put_custom_title_bar_on_main() {
  ShellWindow* main = find_window(QStringLiteral("main"));
  if (!main) return fail("the main window is not open");
  // Both states are read before the frame changes, since afterwards they no longer tell how the
  // window was.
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

// Keeps the place of the main window only; other windows open at the size they are asked for.
void DesktopShell::window_closing(ShellWindow& window) {
  if (window.label() != "main") return;
  // A maximized or full-screen window is remembered by its normal size, so that the screen-filling
  // size does not become the normal one at the next start.
  const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
  // pos() includes the window's frame, as move() expects when the place is restored; the corner of
  // geometry() would shift the window by the frame at each start.
  const QPoint frame = window.isMaximized() || window.isFullScreen() ? normal.topLeft() : window.pos();
  const WindowPlacement placement{frame.x(), frame.y(), normal.width(), normal.height(), window.isMaximized()};
  // A failed write is only logged, so it does not stop the window from closing.
  if (auto written = write_window_placement(window_state_file(folders_), "main", placement); !written) {
    logging::event(logging::Level::warn, SHELL_LOG_TARGET, "Could not keep the main window's place",
                   {{"reason", written.error().message}});
  }
}

void DesktopShell::window_destroyed(const QString& label) {
  if (shutting_down_) return;
  windows_.erase(label);
  // Closing the main window ends the application, whatever else is open.
  if (label == "main") QCoreApplication::exit(0);
}

// Walks the table itself, so a delivery must not open or close a window before it returns.
void DesktopShell::deliver_all(const QString& event, const QString& payload_json) {
  for (auto& [label, window] : windows_) {
    if (window) window->bridge().deliver(event, payload_json);
  }
}

// An event for a label that no window has is dropped without an error.
void DesktopShell::deliver_to(const QString& label, const QString& event, const QString& payload_json) {
  if (ShellWindow* window = find_window(label)) window->bridge().deliver(event, payload_json);
}

// The responder is moved along with the command, so the answer is now up to the dispatcher.
void DesktopShell::dispatch_command(const QString& label, std::string command, CommandPayload payload,
                                    Responder responder) {
  dispatcher_.dispatch(label.toStdString(), std::move(command), std::move(payload), std::move(responder));
}

void DesktopShell::run_operation(const QString& caller, const QString& operation, const QString& args_json,
                                 Responder responder) {
  const std::string key = operation.toStdString();
  // The permission is checked first, so a refused caller learns nothing about arguments or
  // windows.
  if (!shell_permits(caller.toStdString(), key)) return responder.reject(not_allowed_sentence(key));
  // Text that is not a JSON object gives an empty one; the arguments then read as absent and take
  // their defaults below.
  const QJsonObject args = QJsonDocument::fromJson(args_json.toUtf8()).object();
  // The window can be gone by the time its call is handled.
  ShellWindow* self = find_window(caller);
  if (!self) return responder.reject("the calling window is closing");

  if (operation == "app:version") return responder.resolve(json_string(to_qstring(app::VERSION)));
  if (operation == "app:name") return responder.resolve(json_string(to_qstring(app::PRODUCT_NAME)));
  if (operation == "app:identifier") return responder.resolve(json_string(to_qstring(app::IDENTIFIER)));

  if (operation.startsWith("event:")) {
    const QString event = args.value("event").toString();
    if (!is_plain_name(event)) return responder.reject("the event name is not valid");
    if (operation == "event:listen") {
      self->bridge().listen(event);
    } else if (operation == "event:unlisten") {
      self->bridge().unlisten(event);
    } else if (operation == "event:emit") {
      // Reaches every open window, the sender included.
      deliver_all(event, QString::fromStdString(json_of(args.value("payload"))));
    } else if (operation == "event:emit_to") {
      // This still resolves when the target does not exist, since deliver_to reports nothing back.
      deliver_to(args.value("target").toString(), event, QString::fromStdString(json_of(args.value("payload"))));
    } else {
      return responder.reject(not_allowed_sentence(key));
    }
    return responder.resolve("null");
  }

  if (operation == "window:get_all_windows") {
    QJsonArray labels;
    for (const auto& [label, window] : windows_) {
      if (window) labels.append(label);
    }
    return responder.resolve(json_of(labels));
  }
  if (operation == "webview:create_webview_window") return create_webview_window(args, responder);
  // Nothing to show on this system: the snap-layout flyout is another platform's.
  if (operation == "decorum:show_snap_overlay") return responder.resolve("null");

  if (operation.startsWith("window:")) {
    // The operation acts on the window named in the call, the caller by default; the check
    // above was of the caller.
    const QString label = args.contains("label") ? args.value("label").toString() : caller;
    // A label that is given but is not a string reads as empty; it does not fall back to the
    // caller.
    ShellWindow* target = find_window(label);
    if (!target) return responder.reject("there is no window labelled " + label.toStdString());
    return run_window_operation(*target, operation, args, responder);
  }
  // Granted in the permission lists but not provided by this shell (menus, tray icons,
  // images, paths): refused like any operation the window may not call.
  responder.reject(not_allowed_sentence(key));
}

// Questions answer and return at once. Changes run through the second chain and share the single
// "null" answer at its end, so a new change needs no answer of its own.
void DesktopShell::run_window_operation(ShellWindow& target, const QString& operation, const QJsonObject& args,
                                        Responder& responder) {
  // Qt measures in logical pixels while the pages are answered in physical ones: a width of 800 at
  // a ratio of 1.25 is reported as 1000.
  const double scale = target.devicePixelRatioF();
  if (operation == "window:is_maximized") return responder.resolve(json_bool(target.isMaximized()));
  if (operation == "window:is_minimized") return responder.resolve(json_bool(target.isMinimized()));
  if (operation == "window:is_fullscreen") return responder.resolve(json_bool(target.isFullScreen()));
  if (operation == "window:is_focused") return responder.resolve(json_bool(target.isActiveWindow()));
  if (operation == "window:is_visible") return responder.resolve(json_bool(target.isVisible()));
  if (operation == "window:title") return responder.resolve(json_string(target.windowTitle()));
  if (operation == "window:scale_factor") return responder.resolve(json_of(QJsonValue(scale)));
  if (operation == "window:inner_size") {
    return responder.resolve(json_of(QJsonObject{{"width", qRound(target.width() * scale)},
                                                 {"height", qRound(target.height() * scale)}}));
  }
  if (operation == "window:outer_position") {
    // The outer position counts the window's frame, whereas the inner size above leaves it out.
    const QPoint at = target.frameGeometry().topLeft();
    return responder.resolve(json_of(QJsonObject{{"x", qRound(at.x() * scale)}, {"y", qRound(at.y() * scale)}}));
  }
  if (operation == "window:minimize") {
    target.showMinimized();
  } else if (operation == "window:unminimize") {
    // Clears only the minimized bit, so a window that was maximized before comes back maximized.
    if (target.isMinimized()) target.setWindowState(target.windowState() & ~Qt::WindowMinimized);
    target.show();
  } else if (operation == "window:toggle_maximize" || operation == "window:internal_toggle_maximize") {
    if (target.isMaximized()) {
      target.showNormal();
    } else {
      target.showMaximized();
    }
  } else if (operation == "window:close") {
    // Sends a close event that the window can still handle; the call resolves without telling
    // whether the window really closed.
    target.close();
  } else if (operation == "window:destroy") {
    target.destroy_now();
  } else if (operation == "window:start_dragging") {
    // There is no handle until the native window has been created; the drag is then skipped and
    // the call still resolves.
    if (QWindow* handle = target.windowHandle()) handle->startSystemMove();
  } else if (operation == "window:set_focus") {
    // Shown first, because a hidden window cannot be raised or made active.
    target.show();
    target.raise();
    target.activateWindow();
  } else if (operation == "window:set_fullscreen") {
    if (args.value("fullscreen").toBool()) {
      // Only a full-screen window is restored. Without this test, turning full screen off would
      // also shrink a maximized window.
      target.showFullScreen();
    } else if (target.isFullScreen()) {
      target.showNormal();
    }
  } else if (operation == "window:set_title") {
    target.setWindowTitle(args.value("title").toString());
  } else if (operation == "window:set_always_on_top") {
    // Changing a window flag hides a shown window in Qt, so its visibility is read before and
    // restored after; a hidden window stays hidden.
    const bool visible = target.isVisible();
    target.setWindowFlag(Qt::WindowStaysOnTopHint, args.value("alwaysOnTop").toBool());
    if (visible) target.show();
  } else {
    return responder.reject(not_allowed_sentence(operation.toStdString()));
  }
  responder.resolve("null");
}

// Every check comes before the window is built, so a refused call leaves nothing behind. The label
// must be unused, because open_window would replace the table's entry for it.
void DesktopShell::create_webview_window(const QJsonObject& args, Responder& responder) {
  const QString label = args.value("label").toString();
  const QString page = args.value("url").toString();
  if (!is_plain_name(label)) return responder.reject("Could not open the window: its label is not valid");
  if (find_window(label)) return responder.reject("Could not open the window: a window labelled " +
                                                  label.toStdString() + " is open already");
  if (!is_relative_page(page)) {
    return responder.reject("Could not open the window: only the application's own pages open in its windows");
  }
  // The defaults also apply when a value is not a whole number; open_window then raises the size
  // to the minimum if needed.
  const int width = args.value("width").toInt(800);
  const int height = args.value("height").toInt(600);
  ShellWindow* window =
      open_window(label, page, args.value("title").toString(to_qstring(app::PRODUCT_NAME)), width, height,
                  args.value("minWidth").toInt(0), args.value("minHeight").toInt(0));
  if (args.value("fullscreen").toBool()) {
    window->showFullScreen();
  } else {
    window->show();
  }
  // A new window takes the focus unless the page passes false.
  if (args.value("focus").toBool(true)) {
    window->raise();
    window->activateWindow();
  }
  // Resolves once the window is shown; its page may still be loading.
  responder.resolve("null");
}

}  // namespace tarvo::qt
