#pragma once
// The desktop shell: the windows by label with their web views, the persistent
// web profile that serves the embedded pages, the command channel to the core,
// the events to the pages and the shell's own operations that pages may call
// (each checked against the calling window's permissions). Lives on the
// event-loop thread.

#include <map>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "lib/app_setup.h"
#include "lib/command_dispatcher.h"
#include "lib/managed_state.h"
#include "platform/app_folders.h"
#include "shell/window_labels.h"

class QWebEngineProfile;

namespace tarvo::qt {

class AppSchemeHandler;
class ShellWindow;

class DesktopShell final : public QObject, public ShellAccess {
  Q_OBJECT
 public:
  DesktopShell(ManagedState& state, CommandDispatcher& dispatcher, platform::AppFolders folders);
  ~DesktopShell() override;

  // Opens the window the configuration describes, at its remembered placement.
  ShellWindow* open_main_window();
  // Opens a window of one of the application's pages, shown by the caller.
  ShellWindow* open_window(const QString& label, const QString& page, const QString& title,
                           int width, int height, int min_width, int min_height);
  // Opens an overlay window over "overlay.html", hidden, with its native window made.
  ShellWindow* open_overlay_window(const QString& label);
  ShellWindow* find_window(const QString& label) const;
  // The open windows' labels, for any thread.
  std::shared_ptr<const WindowLabels> labels() const { return labels_; }
  // The labels of the open windows, in label order.
  QStringList window_labels() const;

  // From the windows' command bridges. An operation is checked against the
  // caller's permissions, then answered from the operation table
  // (shell/shell_operations.h).
  void dispatch_command(const QString& label, std::string command, CommandPayload payload,
                        Responder responder);
  void run_operation(const QString& caller, const QString& operation, const QString& args_json,
                     Responder responder);

  // From the windows.
  void window_closing(ShellWindow& window);
  void window_destroyed(const QString& label);

  // Events to the pages, on the event-loop thread.
  void deliver_all(const QString& event, const QString& payload_json);
  void deliver_to(const QString& label, const QString& event, const QString& payload_json);

  // The emitter the core uses, safe from any thread and after the shell is
  // gone.
  std::shared_ptr<EventEmitter> event_emitter();

  // ShellAccess
  Result<platform::AppFolders> folders() override { return folders_; }
  bool main_window_exists() override;
  Status put_custom_title_bar_on_main() override;

 private:
  ManagedState& state_;
  CommandDispatcher& dispatcher_;
  platform::AppFolders folders_;
  QWebEngineProfile* profile_ = nullptr;
  AppSchemeHandler* scheme_handler_ = nullptr;
  std::map<QString, QPointer<ShellWindow>> windows_;
  std::shared_ptr<WindowLabels> labels_ = std::make_shared<WindowLabels>();
  bool shutting_down_ = false;
};

}  // namespace tarvo::qt
