#pragma once
// One command bridge per web view, published on its web channel as "bridge". It holds the
// label of its window; every call it receives is refused unless the page on its view is one
// of the application's own pages. Application commands go to the command dispatcher, the
// shell's own operations to the desktop shell; each call is answered once through
// `answered`. Events reach the page through `eventArrived`, for the names it listens to.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include "lib/command_dispatcher.h"

class QWebEnginePage;

namespace tarvo::qt {

class DesktopShell;

class CommandBridge final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString label READ label CONSTANT)
  Q_PROPERTY(bool customTitleBar READ custom_title_bar NOTIFY customTitleBarChanged)

 public:
  CommandBridge(DesktopShell& shell, QString label, QWebEnginePage* page, QObject* parent);

  const QString& label() const { return label_; }
  bool custom_title_bar() const { return custom_title_bar_; }
  void set_custom_title_bar(bool on);

  bool listens(const QString& event) const { return listened_.contains(event); }
  void listen(const QString& event) { listened_.insert(event); }
  void unlisten(const QString& event) { listened_.remove(event); }
  // Called by each new page as its channel connects: it listens afresh.
  Q_INVOKABLE void pageStarted() { listened_.clear(); }
  // Sends the event to the page when it listens for it.
  void deliver(const QString& event, const QString& payload_json);

  // A responder that answers call `id` on this bridge, from any thread.
  Responder responder_for(int id);

  Q_INVOKABLE void invoke(int id, const QString& command, const QString& args_json);
  Q_INVOKABLE void invokeBytes(int id, const QString& command, const QString& base64,
                               const QString& file_name, const QString& file_type);
  Q_INVOKABLE void shell(int id, const QString& operation, const QString& args_json);

 signals:
  void answered(int id, bool ok, const QString& text);
  void eventArrived(const QString& event, const QString& payload);
  void customTitleBarChanged();

 private:
  bool from_app_page() const;

  DesktopShell& shell_;
  QString label_;
  QPointer<QWebEnginePage> page_;
  QSet<QString> listened_;
  bool custom_title_bar_ = false;
};

}  // namespace tarvo::qt
