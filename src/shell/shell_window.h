#pragma once
// A top-level window of the application with its one web view, labelled "main", "replay",
// "hud" or "overlay-N". A window whose page draws its own title bar has no system frame;
// the shell then moves and resizes it for the page (edges of the view resize it). Files
// dropped on it reach its page as events with their paths, unless the page asked to take
// them as its own drag and drop (until it asks no more, or loads again). A window whose page
// listens for "window:close-requested" closes only when its page lets it, or after 1,500 ms.
// A move of the window reaches its page as "window:moved". A window may keep its page
// running at full pace while it is minimised (no background throttling).

#include <functional>

#include <QPointer>
#include <QString>
#include <QWidget>

class QUrl;
class QWebChannel;
class QWebEngineProfile;

namespace tarvo::qt {

class CommandBridge;
class DesktopShell;
class ShellPage;
class ShellView;

class ShellWindow final : public QWidget {
  Q_OBJECT
 public:
  ShellWindow(DesktopShell& shell, QString label, QWebEngineProfile* profile);
  ~ShellWindow() override;

  const QString& label() const { return label_; }
  CommandBridge& bridge() { return *bridge_; }
  ShellView& view() { return *view_; }

  // The page draws the title bar: the system frame goes.
  void set_custom_title_bar(bool on);
  // Off: the page's timers and animations keep their pace while the window is hidden.
  void set_background_throttling(bool on);
  // Outside addresses the page navigates to that `handler` takes (see ShellPage).
  void set_outside_address_handler(std::function<bool(const QUrl&)> handler);
  // Closes at once, without asking the page.
  void destroy_now();
  // An overlay window: frameless, a tool window kept on top that is shown without being
  // activated and never takes the focus, the window and its page transparent. Called before
  // the native window exists.
  void make_overlay();
  bool overlay() const { return overlay_; }
  // On: dragged files reach the page as its own drag and drop, not as the window's events.
  void set_page_file_drops(bool on);

 signals:
  void focus_gained();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool filter_drag(QEvent* event);
  bool filter_edge(QObject* watched, QEvent* event);
  Qt::Edges edges_at(const QPoint& global) const;

  DesktopShell& shell_;
  QString label_;
  ShellView* view_ = nullptr;
  ShellPage* page_ = nullptr;
  QWebChannel* channel_ = nullptr;
  CommandBridge* bridge_ = nullptr;
  QPointer<QObject> view_child_;
  bool custom_title_bar_ = false;
  bool overlay_ = false;
  bool close_asked_ = false;
  bool closing_ = false;
  bool edge_cursor_ = false;
  bool dragging_files_ = false;
  bool page_file_drops_ = false;
};

}  // namespace tarvo::qt
