/*
 * Answers the shell operations that a page calls by name, from a table that pairs each name with a
 * handler. answer_operation looks the name up and passes on the shell, the calling window, the
 * JSON arguments and the responder. Handlers come in layers: the templates check the event name,
 * find the target window or limit who may drive it, and the function inside does the work. Answers
 * are JSON text, null where there is nothing to tell. The handlers touch widgets, so they must run
 * on the event-loop thread.
 */
#include "shell/shell_operations.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWindow>

#include "lib/app_context.h"
#include "lib/shell_permissions.h"
#include "shell/command_bridge.h"
#include "shell/desktop_shell.h"
#include "shell/qt_text.h"
#include "shell/shell_window.h"

namespace tarvo::qt {
namespace {

// A QJsonDocument holds only an object or an array at its top, so other kinds take the detour
// below. An undefined value, such as a payload the page left out, becomes null, which keeps the
// text valid JSON.
std::string json_of(const QJsonValue& value) {
  if (value.isUndefined() || value.isNull()) return "null";
  if (value.isObject())
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
  if (value.isArray())
    return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
  // A bare value: wrapped in an array and unwrapped, the cheapest exact writer at hand.
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  // Drops the brackets: 1.5 is written as [1.5], five bytes, and mid(1, 3) leaves 1.5.
  return text.mid(1, text.size() - 2).toStdString();
}

std::string json_bool(bool value) {
  return value ? "true" : "false";
}

std::string json_string(const QString& text) {
  return json_of(QJsonValue(text));
}

// Labels and event names: letters, digits and "-", "/", ":", "_".
bool is_plain_name(const QString& name) {
  // An empty name, which is also what a missing argument reads as, does not match; chat:new/1
  // does.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/:_-]{1,128}$"));
  return plain.match(name).hasMatch();
}

// An embedded page asked for by a page: a relative path, optionally with a query, that stays
// on the application's own pages.
bool is_relative_page(const QString& page) {
  // The part before the query has no slash or colon, so neither sub/a.html nor app:a.html matches,
  // while a.html?tab=2 does.
  static const QRegularExpression relative(QStringLiteral("^[A-Za-z0-9._-]+\\.html(\\?[^#]*)?$"));
  return relative.match(page).hasMatch();
}

// Application facts.

void app_identifier(DesktopShell&, ShellWindow&, const QJsonObject&, Responder& responder) {
  responder.resolve(json_string(to_qt(app::IDENTIFIER)));
}

void app_name(DesktopShell&, ShellWindow&, const QJsonObject&, Responder& responder) {
  responder.resolve(json_string(to_qt(app::PRODUCT_NAME)));
}

void app_version(DesktopShell&, ShellWindow&, const QJsonObject&, Responder& responder) {
  responder.resolve(json_string(to_qt(app::VERSION)));
}

// Nothing to show on this system: the snap-layout flyout is another platform's.
void show_snap_overlay(DesktopShell&, ShellWindow&, const QJsonObject&, Responder& responder) {
  responder.resolve("null");
}

// Events: the call names its event in "event", which must be a plain name.

using EventHandler = void (*)(DesktopShell& shell, ShellWindow& caller, const QString& event,
                              const QJsonObject& args);

// Makes a table handler out of an event function. The name is checked here before the function
// runs, and the function gets no responder, so the call is answered exactly once.
template <EventHandler handler>
void on_event(DesktopShell& shell, ShellWindow& caller, const QJsonObject& args,
              Responder& responder) {
  const QString event = args.value("event").toString();
  if (!is_plain_name(event)) return responder.reject("the event name is not valid");
  handler(shell, caller, event, args);
  responder.resolve("null");
}

void listen(DesktopShell&, ShellWindow& caller, const QString& event, const QJsonObject&) {
  caller.bridge().listen(event);
}

void unlisten(DesktopShell&, ShellWindow& caller, const QString& event, const QJsonObject&) {
  caller.bridge().unlisten(event);
}

void emit_to_all(DesktopShell& shell, ShellWindow&, const QString& event, const QJsonObject& args) {
  shell.deliver_all(event, QString::fromStdString(json_of(args.value("payload"))));
}

void emit_to_target(DesktopShell& shell, ShellWindow&, const QString& event,
                    const QJsonObject& args) {
  shell.deliver_to(args.value("target").toString(), event,
                   QString::fromStdString(json_of(args.value("payload"))));
}

// Windows.

void get_all_windows(DesktopShell& shell, ShellWindow&, const QJsonObject&, Responder& responder) {
  responder.resolve(json_of(QJsonArray::fromStringList(shell.window_labels())));
}

void create_webview_window(DesktopShell& shell, ShellWindow&, const QJsonObject& args,
                           Responder& responder) {
  const QString label = args.value("label").toString();
  const QString page = args.value("url").toString();
  // The label and page are tested before the window is made, so these refusals leave no
  // half-opened window. The label must be free because later calls address the window by it.
  if (!is_plain_name(label))
    return responder.reject("Could not open the window: its label is not valid");
  if (shell.find_window(label)) {
    return responder.reject("Could not open the window: a window labelled " + label.toStdString() +
                            " is open already");
  }
  if (!is_relative_page(page)) {
    return responder.reject(
        "Could not open the window: only the application's own pages open in its windows");
  }
  // toInt gives the default for anything that is not a whole number, so a width of 640.5 opens at
  // 800, like a missing one.
  const int width = args.value("width").toInt(800);
  const int height = args.value("height").toInt(600);
  ShellWindow* window =
      shell.open_window(label, page, args.value("title").toString(to_qt(app::PRODUCT_NAME)), width,
                        height, args.value("minWidth").toInt(0), args.value("minHeight").toInt(0));
  // Without decorations the page draws the title bar; without background throttling it keeps
  // its pace while the window is hidden.
  if (!args.value("decorations").toBool(true)) window->set_custom_title_bar(true);
  window->set_background_throttling(args.value("backgroundThrottling").toBool(true));
  // Shown only after the title bar and throttling are set, so the window first appears with them
  // in place.
  if (args.value("fullscreen").toBool()) {
    window->showFullScreen();
  } else {
    window->show();
  }
  if (args.value("focus").toBool(true)) {
    window->raise();
    window->activateWindow();
  }
  responder.resolve("null");
}

// The window the call names in "label", the caller by default (the permission checked was the
// caller's); null, with the call refused, when no such window is open.
ShellWindow* named_window(DesktopShell& shell, ShellWindow& caller, const QJsonObject& args,
                          Responder& responder) {
  // A label that is present but not a string reads as empty text; it does not fall back to the
  // caller.
  const QString label = args.contains("label") ? args.value("label").toString() : caller.label();
  ShellWindow* target = shell.find_window(label);
  if (!target) responder.reject("there is no window labelled " + label.toStdString());
  return target;
}

// An operation on the window the call names.
using WindowHandler = void (*)(ShellWindow& window, const QJsonObject& args, Responder& responder);

template <WindowHandler handler>
void on_named_window(DesktopShell& shell, ShellWindow& caller, const QJsonObject& args,
                     Responder& responder) {
  // Null means named_window has refused the call already, so nothing more may be answered here.
  if (ShellWindow* target = named_window(shell, caller, args, responder))
    handler(*target, args, responder);
}

// An operation on a window itself (its frame, title, focus, stacking, its end): the main
// window may drive any window's, another window only its own.
template <WindowHandler handler>
void on_own_frame(DesktopShell& shell, ShellWindow& caller, const QJsonObject& args,
                  Responder& responder) {
  // A window other than main may still name itself: from notes, the label notes passes and main is
  // refused. The refusal comes before the lookup, so it does not depend on whether the other
  // window is open.
  if (caller.label() != "main" && args.contains("label") &&
      args.value("label").toString() != caller.label()) {
    return responder.reject("only the main window drives another window's frame");
  }
  on_named_window<handler>(shell, caller, args, responder);
}

// The getter is a template argument, so a bool state of QWidget gets a function that fits the
// table without a handler written for it.
template <bool (QWidget::*state)() const>
void answer_state(ShellWindow& window, const QJsonObject&, Responder& responder) {
  responder.resolve(json_bool((window.*state)()));
}

void title(ShellWindow& window, const QJsonObject&, Responder& responder) {
  responder.resolve(json_string(window.windowTitle()));
}

void scale_factor(ShellWindow& window, const QJsonObject&, Responder& responder) {
  responder.resolve(json_of(QJsonValue(window.devicePixelRatioF())));
}

void inner_size(ShellWindow& window, const QJsonObject&, Responder& responder) {
  // Qt measures widgets in device-independent pixels, while the answer is in device pixels: at a
  // scale of 1.25, 801 by 600 becomes 1001 by 750.
  const double scale = window.devicePixelRatioF();
  responder.resolve(json_of(QJsonObject{{"width", qRound(window.width() * scale)},
                                        {"height", qRound(window.height() * scale)}}));
}

void outer_position(ShellWindow& window, const QJsonObject&, Responder& responder) {
  const double scale = window.devicePixelRatioF();
  // frameGeometry includes the frame around the window, which geometry leaves out. At a scale of
  // 1.5 a corner at -100, 40 is answered as -150, 60.
  const QPoint at = window.frameGeometry().topLeft();
  responder.resolve(
      json_of(QJsonObject{{"x", qRound(at.x() * scale)}, {"y", qRound(at.y() * scale)}}));
}

void minimize(ShellWindow& window, const QJsonObject&, Responder& responder) {
  window.showMinimized();
  responder.resolve("null");
}

void unminimize(ShellWindow& window, const QJsonObject&, Responder& responder) {
  // Only the minimized bit is cleared, so a window that is also maximized or full screen returns
  // to that state. The show that follows also brings up a hidden window.
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  responder.resolve("null");
}

void toggle_maximize(ShellWindow& window, const QJsonObject&, Responder& responder) {
  if (window.isMaximized()) {
    window.showNormal();
  } else {
    window.showMaximized();
  }
  responder.resolve("null");
}

void close_window(ShellWindow& window, const QJsonObject&, Responder& responder) {
  // The window gets a close event and may ignore it. The answer is null either way and does not
  // tell the page whether the window went.
  window.close();
  responder.resolve("null");
}

void destroy_window(ShellWindow& window, const QJsonObject&, Responder& responder) {
  window.destroy_now();
  responder.resolve("null");
}

void start_dragging(ShellWindow& window, const QJsonObject&, Responder& responder) {
  // The handle is null until the native window exists; before that no move starts, and the call is
  // still resolved.
  if (QWindow* handle = window.windowHandle()) handle->startSystemMove();
  responder.resolve("null");
}

void set_focus(ShellWindow& window, const QJsonObject&, Responder& responder) {
  window.show();
  window.raise();
  window.activateWindow();
  responder.resolve("null");
}

void set_fullscreen(ShellWindow& window, const QJsonObject& args, Responder& responder) {
  // Turning it off acts only on a full-screen window, since showNormal would otherwise undo a
  // maximized state or show a hidden window.
  if (args.value("fullscreen").toBool()) {
    window.showFullScreen();
  } else if (window.isFullScreen()) {
    window.showNormal();
  }
  responder.resolve("null");
}

void set_title(ShellWindow& window, const QJsonObject& args, Responder& responder) {
  window.setWindowTitle(args.value("title").toString());
  responder.resolve("null");
}

void set_always_on_top(ShellWindow& window, const QJsonObject& args, Responder& responder) {
  // Changing a window flag makes Qt hide the window, so its visibility is read first and restored
  // afterwards; a hidden window stays hidden.
  const bool visible = window.isVisible();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, args.value("alwaysOnTop").toBool());
  if (visible) window.show();
  responder.resolve("null");
}

void set_page_file_drops(ShellWindow& window, const QJsonObject& args, Responder& responder) {
  window.set_page_file_drops(args.value("on").toBool());
  responder.resolve("null");
}

// Sorted by name.
constexpr OperationEntry OPERATIONS[] = {
    {"app:identifier", &app_identifier},
    {"app:name", &app_name},
    {"app:version", &app_version},
    {"decorum:show_snap_overlay", &show_snap_overlay},
    {"event:emit", &on_event<emit_to_all>},
    {"event:emit_to", &on_event<emit_to_target>},
    {"event:listen", &on_event<listen>},
    {"event:unlisten", &on_event<unlisten>},
    {"webview:create_webview_window", &create_webview_window},
    {"window:close", &on_own_frame<close_window>},
    {"window:destroy", &on_own_frame<destroy_window>},
    {"window:get_all_windows", &get_all_windows},
    {"window:inner_size", &on_named_window<inner_size>},
    {"window:internal_toggle_maximize", &on_own_frame<toggle_maximize>},
    {"window:is_focused", &on_named_window<answer_state<&QWidget::isActiveWindow>>},
    {"window:is_fullscreen", &on_named_window<answer_state<&QWidget::isFullScreen>>},
    {"window:is_maximized", &on_named_window<answer_state<&QWidget::isMaximized>>},
    {"window:is_minimized", &on_named_window<answer_state<&QWidget::isMinimized>>},
    {"window:is_visible", &on_named_window<answer_state<&QWidget::isVisible>>},
    {"window:minimize", &on_own_frame<minimize>},
    {"window:outer_position", &on_named_window<outer_position>},
    {"window:scale_factor", &on_named_window<scale_factor>},
    {"window:set_always_on_top", &on_own_frame<set_always_on_top>},
    {"window:set_focus", &on_own_frame<set_focus>},
    {"window:set_fullscreen", &on_named_window<set_fullscreen>},
    {"window:set_page_file_drops", &on_own_frame<set_page_file_drops>},
    {"window:set_title", &on_own_frame<set_title>},
    {"window:start_dragging", &on_own_frame<start_dragging>},
    {"window:title", &on_named_window<title>},
    {"window:toggle_maximize", &on_own_frame<toggle_maximize>},
    {"window:unminimize", &on_named_window<unminimize>},
};

// greater_equal also catches equal neighbours, so a name listed twice stops the build just as a
// misplaced row does. The binary search in find_operation depends on this order.
static_assert(std::ranges::adjacent_find(OPERATIONS, std::ranges::greater_equal{},
                                         &OperationEntry::name) == std::end(OPERATIONS),
              "the operation table is kept sorted by name");

// A row no window may call could never run.
constexpr bool every_row_is_granted() {
  return std::ranges::all_of(OPERATIONS, [](const OperationEntry& entry) {
    // Evaluated by the compiler, so a new row needs its entry in the catalogue before the code
    // builds.
    const ShellOperation* operation = find_shell_operation(entry.name);
    return operation && operation->granted_to != NO_WINDOW;
  });
}
static_assert(every_row_is_granted(),
              "every operation of the table is one the catalogue grants to some window");

}  // namespace

// lower_bound gives the first row not below the name, so the name must still be compared:
// window:foo lands on window:get_all_windows and yields null, and a name after the last row
// reaches the end.
const OperationEntry* find_operation(std::string_view name) {
  const auto it = std::ranges::lower_bound(OPERATIONS, name, {}, &OperationEntry::name);
  if (it == std::end(OPERATIONS) || it->name != name) return nullptr;
  return &*it;
}

void answer_operation(DesktopShell& shell, ShellWindow& caller, std::string_view name,
                      const QJsonObject& args, Responder& responder) {
  if (const OperationEntry* entry = find_operation(name))
    return entry->handler(shell, caller, args, responder);
  // Reached only by a name without a row. For a window operation a missing target is reported
  // first, by named_window, and the return keeps the call from being refused twice; otherwise the
  // general sentence below is the answer.
  if (name.starts_with("window:") && !named_window(shell, caller, args, responder)) return;
  responder.reject(not_allowed_sentence(name));
}

}  // namespace tarvo::qt
