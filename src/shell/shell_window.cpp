/*
 * Builds a window around one web view and turns window happenings into events for its page. The
 * constructor links view, page, web channel and command bridge, and the bridge delivers each event
 * as a name with a JSON text. Since the view's inner widget receives the mouse and drags, an event
 * filter follows that widget and offers its events first to the drag handling, then to the edge
 * resizing; what neither takes goes on to the page. Closing passes through closeEvent, where the
 * closing flag decides whether the page is asked first.
 */
#include "shell/shell_window.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWindow>

#include "shell/command_bridge.h"
#include "shell/desktop_shell.h"
#include "shell/shell_page.h"
#include "shell/shell_view.h"

namespace tarvo::qt {
namespace {

// How long a page may take over its close request before the window closes anyway.
constexpr int CLOSE_REQUEST_LIMIT_MS = 1500;
// The band along the edges of a frameless window that resizes it.
constexpr int RESIZE_BAND = 5;

QString json_text(const QJsonObject& object) {
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Only local files count: a dragged web link is skipped, and missing data gives an empty list,
// which filter_drag reads as nothing to take.
QJsonArray local_paths(const QMimeData* mime) {
  QJsonArray paths;
  if (!mime || !mime->hasUrls()) return paths;
  for (const QUrl& url : mime->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  return paths;
}

// Relative to the widget that received the drag, in logical pixels.
QJsonObject position_of(const QPointF& point) {
  return QJsonObject{{"x", point.x()}, {"y", point.y()}};
}

}  // namespace

ShellWindow::ShellWindow(DesktopShell& shell, QString label, QWebEngineProfile* profile)
    : shell_(shell), label_(std::move(label)) {
  // Closing also frees the window, so pointers to it must be guarded or dropped by then.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Qt parents own the chain: the window owns the view, the view its page and the page its
  // channel. The profile is only borrowed and must outlive the page.
  view_ = new ShellView(this);
  page_ = new ShellPage(profile, view_);
  view_->setPage(page_);
  channel_ = new QWebChannel(page_);
  bridge_ = new CommandBridge(shell_, label_, page_, this);
  // Registered before the page gets the channel, so a page never connects to one that lacks the
  // bridge.
  channel_->registerObject(QStringLiteral("bridge"), bridge_);
  page_->setWebChannel(channel_);
  layout->addWidget(view_);
  view_->installEventFilter(this);
  // A page that loads again has not asked for the drops yet.
  connect(page_, &QWebEnginePage::loadStarted, this, [this] { set_page_file_drops(false); });
  // An inner widget that already exists was added before the filter was installed, so its
  // ChildAdded event was missed and it is picked up here.
  if (QWidget* proxy = view_->focusProxy()) {
    view_child_ = proxy;
    proxy->installEventFilter(this);
  }
}

// Only the label is passed, because the window is already being taken apart.
ShellWindow::~ShellWindow() {
  shell_.window_destroyed(label_);
}

void ShellWindow::set_custom_title_bar(bool on) {
  custom_title_bar_ = on;
  // Qt hides a visible widget when its window flags change, so call this before showing the window
  // or show it again afterwards.
  setWindowFlag(Qt::FramelessWindowHint, on);
  bridge_->set_custom_title_bar(on);
}

void ShellWindow::set_background_throttling(bool on) {
  view_->keep_pace_when_hidden(!on);
}

void ShellWindow::set_outside_address_handler(std::function<bool(const QUrl&)> handler) {
  page_->set_outside_address_handler(std::move(handler));
}

void ShellWindow::destroy_now() {
  // The flag must be set before close(), which calls closeEvent at once; otherwise a listening
  // page would be asked.
  closing_ = true;
  close();
}

void ShellWindow::make_overlay() {
  overlay_ = true;
  // This replaces all earlier window flags, unlike the single flag set for a custom title bar.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Window, view and page must all be transparent; an opaque one would cover what lies behind.
  view_->setAttribute(Qt::WA_TranslucentBackground);
  page_->setBackgroundColor(Qt::transparent);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
  if (!closing_ && bridge_->listens(QStringLiteral("window:close-requested"))) {
    event->ignore();
    // Further close attempts during the wait are ignored without a second event or timer.
    if (!close_asked_) {
      close_asked_ = true;
      bridge_->deliver(QStringLiteral("window:close-requested"), QStringLiteral("null"));
      // The window is the timer's context, so a window destroyed earlier cancels it.
      QTimer::singleShot(CLOSE_REQUEST_LIMIT_MS, this, [this] { destroy_now(); });
    }
    return;
  }
  closing_ = true;
  // The shell hears of the closing while the window is still whole; window_destroyed follows from
  // the destructor.
  shell_.window_closing(*this);
  event->accept();
}

void ShellWindow::changeEvent(QEvent* event) {
  // This event arrives on losing activation as well, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit focus_gained();
  QWidget::changeEvent(event);
}

void ShellWindow::moveEvent(QMoveEvent* event) {
  // An overlay follows its table: the page closes what a press elsewhere would close.
  bridge_->deliver(QStringLiteral("window:moved"), QStringLiteral("null"));
  QWidget::moveEvent(event);
}

bool ShellWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::ChildAdded) {
    // The view's drawing widget arrives with the page; drops and edge presses land on it.
    auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
    if (child && child != view_child_) {
      // A newer inner widget replaces the old one. The old one may keep its filter, but its events
      // no longer match view_child_ and pass through.
      view_child_ = child;
      child->installEventFilter(this);
    }
  }
  if (watched == view_child_) {
    if (filter_drag(event)) return true;
    if (filter_edge(watched, event)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Switching this off leaves a drag in progress alone; it only affects the next DragEnter.
void ShellWindow::set_page_file_drops(bool on) {
  page_file_drops_ = on;
  // A drag the window held ends for the page's events; the next one is the page's.
  if (on && dragging_files_) {
    dragging_files_ = false;
    bridge_->deliver(QStringLiteral("window:drag-leave"), QStringLiteral("null"));
  }
}

// DragEnter decides who owns the whole drag. If the window takes it, dragging_files_ is set and
// the later events are taken too; otherwise they all return false and reach the page.
bool ShellWindow::filter_drag(QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter: {
      if (page_file_drops_) return false;
      auto* drag = static_cast<QDragEnterEvent*>(event);
      const QJsonArray paths = local_paths(drag->mimeData());
      // Dragged text or links carry no local file and stay with the page.
      if (paths.isEmpty()) return false;
      dragging_files_ = true;
      drag->acceptProposedAction();
      bridge_->deliver(QStringLiteral("window:drag-enter"),
                       json_text({{"paths", paths}, {"position", position_of(drag->position())}}));
      return true;
    }
    case QEvent::DragMove: {
      if (!dragging_files_) return false;
      auto* drag = static_cast<QDragMoveEvent*>(event);
      drag->acceptProposedAction();
      bridge_->deliver(QStringLiteral("window:drag-over"),
                       json_text({{"position", position_of(drag->position())}}));
      return true;
    }
    case QEvent::DragLeave:
      if (!dragging_files_) return false;
      dragging_files_ = false;
      bridge_->deliver(QStringLiteral("window:drag-leave"), QStringLiteral("null"));
      return true;
    case QEvent::Drop: {
      if (!dragging_files_) return false;
      // A drop ends the drag by itself, with no drag-leave event; the paths are read again from
      // the drop.
      dragging_files_ = false;
      auto* drop = static_cast<QDropEvent*>(event);
      drop->acceptProposedAction();
      bridge_->deliver(QStringLiteral("window:drag-drop"),
                       json_text({{"paths", local_paths(drop->mimeData())},
                                  {"position", position_of(drop->position())}}));
      return true;
    }
    default: return false;
  }
}

// In a window 800 wide, x from 0 to 4 is the left edge and 795 to 799 the right. A corner sets two
// edges, and an empty result means the inside.
Qt::Edges ShellWindow::edges_at(const QPoint& global) const {
  const QPoint at = mapFromGlobal(global);
  Qt::Edges edges;
  if (at.x() < RESIZE_BAND) edges |= Qt::LeftEdge;
  if (at.x() >= width() - RESIZE_BAND) edges |= Qt::RightEdge;
  if (at.y() < RESIZE_BAND) edges |= Qt::TopEdge;
  if (at.y() >= height() - RESIZE_BAND) edges |= Qt::BottomEdge;
  return edges;
}

bool ShellWindow::filter_edge(QObject* watched, QEvent* event) {
  // A maximised or full-screen window has no edges to pull.
  if (!custom_title_bar_ || isMaximized() || isFullScreen()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  if (event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    // With a button held, the page may be in a drag of its own, so the cursor is left alone.
    if (move->buttons() != Qt::NoButton) return false;
    const Qt::Edges edges = edges_at(move->globalPosition().toPoint());
    if (edges) {
      const bool diagonal =
          (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
      Qt::CursorShape shape =
          (edges & (Qt::LeftEdge | Qt::RightEdge)) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
      if (diagonal) {
        // Top-left and bottom-right share one diagonal, top-right and bottom-left the other.
        const bool left = edges.testFlag(Qt::LeftEdge);
        const bool top = edges.testFlag(Qt::TopEdge);
        // In an 800 by 600 window, the point 2, 3 has left and top both true, giving the first
        // diagonal; 797, 3 has only top, giving the other.
        shape = left == top ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
      }
      widget->setCursor(shape);
      edge_cursor_ = true;
    } else if (edge_cursor_) {
      widget->unsetCursor();
      edge_cursor_ = false;
    }
    // Moves are never swallowed; the page sees them even over the band.
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton) return false;
    const Qt::Edges edges = edges_at(press->globalPosition().toPoint());
    if (!edges || !windowHandle()) return false;
    // The system runs the resize from here. The press is swallowed so that the page does not treat
    // it as a click.
    windowHandle()->startSystemResize(edges);
    return true;
  }
  return false;
}

}  // namespace tarvo::qt
