/*
 * Carries calls from one page to the shell and answers and events back to it. Each of the three
 * call methods makes its responder first, so that a refusal also reaches the page under the call's
 * number, then checks the page's address, then hands the call on with the bridge's own label. The
 * page cannot choose that label, which later decides what the caller may do.
 */
#include "shell/command_bridge.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWebEnginePage>

#include "shell/app_scheme.h"
#include "shell/desktop_shell.h"

namespace tarvo::qt {

CommandBridge::CommandBridge(DesktopShell& shell, QString label, QWebEnginePage* page,
                             QObject* parent)
    : QObject(parent), shell_(shell), label_(std::move(label)), page_(page) {}

// An unchanged value stops here, so the page's callbacks run for real changes only.
void CommandBridge::set_custom_title_bar(bool on) {
  if (custom_title_bar_ == on) return;
  custom_title_bar_ = on;
  emit customTitleBarChanged();
}

void CommandBridge::deliver(const QString& event, const QString& payload_json) {
  if (listens(event)) emit eventArrived(event, payload_json);
}

// The address is read again at every call, since the view may have moved to another page. A page
// that is already gone counts as refused.
bool CommandBridge::from_app_page() const {
  return page_ && is_app_address(page_->url());
}

Responder CommandBridge::responder_for(int id) {
  QPointer<CommandBridge> self(this);
  return Responder([self, id](CommandAnswer answer) {
    // Answers may come from a worker thread: the page is answered on the event-loop thread,
    // where the bridge is found again, or found gone with its window.
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to queue on, so the answer is dropped.
    if (!app) return;
    // The application is the context object because the bridge may be destroyed before the queued
    // work runs.
    QMetaObject::invokeMethod(
        app,
        [self, id, ok = answer.ok, text = QString::fromStdString(answer.text)] {
          if (self) emit self->answered(id, ok, text);
        },
        Qt::QueuedConnection);
  });
}

void CommandBridge::invoke(int id, const QString& command, const QString& args_json) {
  Responder responder = responder_for(id);
  if (!from_app_page()) return responder.reject(not_allowed_sentence(command.toStdString()));
  shell_.dispatch_command(label_, command.toStdString(), CommandPayload(args_json.toStdString()),
                          std::move(responder));
}

void CommandBridge::invokeBytes(int id, const QString& command, const QString& base64,
                                const QString& file_name, const QString& file_type) {
  Responder responder = responder_for(id);
  if (!from_app_page()) return responder.reject(not_allowed_sentence(command.toStdString()));
  // Base64 text is plain ASCII, so the Latin-1 conversion loses nothing.
  const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
  RawBody body;
  body.bytes.assign(bytes.begin(), bytes.end());
  // The page's script sends an empty string for a name or type it was not given; the body's field
  // is then left untouched.
  if (!file_name.isEmpty()) body.file_name = file_name.toStdString();
  if (!file_type.isEmpty()) body.file_type = file_type.toStdString();
  shell_.dispatch_command(label_, command.toStdString(), CommandPayload(std::move(body)),
                          std::move(responder));
}

void CommandBridge::shell(int id, const QString& operation, const QString& args_json) {
  Responder responder = responder_for(id);
  if (!from_app_page()) return responder.reject(not_allowed_sentence(operation.toStdString()));
  shell_.run_operation(label_, operation, args_json, std::move(responder));
}

}  // namespace tarvo::qt
