#pragma once
// The shell's own operations that pages call ("app:version", "event:listen",
// "window:minimize", "webview:create_webview_window", ...), answered from one table: each row
// is the operation's name and its handler. The name is the operation's key in the permission
// catalogue (lib/shell_permissions.h), the one place that says which windows may call it; a
// row whose key the catalogue does not know, or grants to no window, does not compile.
// Everything here runs on the event-loop thread.

#include <string_view>

#include "lib/command_dispatcher.h"

class QJsonObject;

namespace tarvo::qt {

class DesktopShell;
class ShellWindow;

// One operation's body: the shell, the calling window, the call's arguments object and the
// responder, which it settles once.
using OperationHandler = void (*)(DesktopShell& shell, ShellWindow& caller, const QJsonObject& args,
                                  Responder& responder);

struct OperationEntry {
  std::string_view name;
  OperationHandler handler = nullptr;
};

// The row of the operation `name` (exact bytes), or null for one this shell does not provide.
const OperationEntry* find_operation(std::string_view name);

// Answers a call of the operation `name` that the caller's permissions allow. An operation
// the catalogue grants but this shell does not provide (menus, tray icons, images, paths, some
// window queries) is refused like one the window may not call; a window operation's refusal
// waits until the window it names is found, as for the provided ones.
void answer_operation(DesktopShell& shell, ShellWindow& caller, std::string_view name,
                      const QJsonObject& args, Responder& responder);

}  // namespace tarvo::qt
