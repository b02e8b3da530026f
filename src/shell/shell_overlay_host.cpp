/*
 * Carries out window operations asked for by label and answers with a value or a failure text. A
 * typical operation hands a short step to on_window, which looks the window up inside on_ui; on_ui
 * runs the step in place on the event-loop thread, or queues it there and blocks the caller until
 * the answer arrives. run_on_ui queues without waiting, and has_window does not touch the event
 * loop. The mutex guards the closing flag and the answers handed between threads, and is never
 * held while a step runs. Once set, the closing flag stays set.
 */
#include "shell/shell_overlay_host.h"

#include <cmath>
#include <optional>

#include <QCoreApplication>
#include <QCursor>
#include <QScreen>
#include <QThread>
#include <QWebEngineView>
#include <QWindow>

#include "shell/desktop_shell.h"
#include "shell/qt_text.h"
#include "shell/shell_view.h"
#include "shell/shell_window.h"

namespace tarvo::qt {
namespace {

constexpr std::string_view CLOSING = "the application is closing";

// False also when no application object exists; callers then find the null instance themselves and
// fail instead of queueing.
bool on_event_loop_thread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

// The native window's ratio is preferred, but there is none until that window has been created, so
// the widget's own ratio stands in. A ratio that is not positive becomes 1.0, which keeps
// logical() from dividing by zero.
double ratio_of(const ShellWindow& window) {
  const QWindow* handle = window.windowHandle();
  const double ratio = handle != nullptr ? handle->devicePixelRatio() : window.devicePixelRatioF();
  return ratio > 0 ? ratio : 1.0;
}

// Rounds to the nearest whole pixel, so a round trip can be off by one: at ratio 1.5, 1000
// physical becomes 667 logical (666.67), and 667 turns back into 1001 (1000.5). That is why
// overlays are also placed natively with the unconverted numbers.
int logical(double physical, double ratio) {
  return static_cast<int>(std::lround(physical / ratio));
}

std::int32_t physical(int logical_value, double ratio) {
  return static_cast<std::int32_t>(std::lround(logical_value * ratio));
}

platform::PhysicalSize physical_size(const QSize& size, double ratio) {
  // A negative length is raised to 0 before the cast; as an unsigned number, -1 would become
  // 4294967295.
  return {static_cast<std::uint32_t>(std::max(0, physical(size.width(), ratio))),
          static_cast<std::uint32_t>(std::max(0, physical(size.height(), ratio)))};
}

}  // namespace

// The label set is shared, so has_window can read it without going through the shell object, which
// is held only by a pointer that turns null when the shell is destroyed.
ShellOverlayHost::ShellOverlayHost(DesktopShell& shell,
                                   std::shared_ptr<platform::OverlayNative> native)
    : shell_(&shell), labels_(shell.labels()), native_(std::move(native)) {}

void ShellOverlayHost::close_for_exit() {
  {
    // The flag changes under the mutex so that a caller between testing it and falling asleep in
    // on_ui cannot miss the wake-up that follows.
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  answered_.notify_all();
}

// Runs the work on the event-loop thread and returns its result, blocking a caller from another
// thread. Such a caller must not hold a lock that the event-loop thread may need, or both would
// wait for each other.
template <typename T>
Result<T> ShellOverlayHost::on_ui(std::function<Result<T>()> work) {
  {
    // The lock ends with this block: the work may call back into the host, and the mutex is not
    // recursive.
    std::lock_guard lock(mutex_);
    if (closing_) return fail(std::string(CLOSING));
  }
  // Queueing from the event-loop thread and then waiting would block the very loop that has to run
  // the work.
  if (on_event_loop_thread()) return work();
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return fail(std::string(CLOSING));
  // The answer is shared with the queued work, which may run after the caller gave up.
  auto answer = std::make_shared<std::optional<Result<T>>>();
  QMetaObject::invokeMethod(
      app,
      [this, answer, work = std::move(work)] {
        {
          // Tested again because closing may have begun while the work sat in the queue. Its
          // caller is woken by close_for_exit, so nothing needs to be stored here.
          std::lock_guard lock(mutex_);
          if (closing_) return;
        }
        Result<T> result = work();
        {
          std::lock_guard lock(mutex_);
          answer->emplace(std::move(result));
        }
        answered_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(mutex_);
  // All waiting callers share one condition variable, so each wake-up reaches every one of them
  // and each looks only at its own answer, or at closing.
  answered_.wait(lock, [&] { return answer->has_value() || closing_; });
  // An answer that arrived before closing is still returned; only a missing one turns into the
  // closing failure.
  if (!answer->has_value()) return fail(std::string(CLOSING));
  return std::move(**answer);
}

template <typename T>
Result<T> ShellOverlayHost::on_window(std::string_view label,
                                      std::function<Result<T>(ShellWindow&)> work) {
  // The label is copied into a QString because the queued work may outlive the caller's text. The
  // lookup happens inside the work, on the event-loop thread, so the window found cannot go away
  // between lookup and use.
  return on_ui<T>([this, name = to_qt(label), work = std::move(work)]() -> Result<T> {
    ShellWindow* window = shell_ ? shell_->find_window(name) : nullptr;
    if (window == nullptr) return fail(std::string(platform::WINDOW_NOT_FOUND));
    return work(*window);
  });
}

Status ShellOverlayHost::open_overlay_window(std::string_view label) {
  return on_ui<void>([this, name = to_qt(label)]() -> Status {
    if (!shell_) return fail(std::string(CLOSING));
    // Test and opening run in one step on the event-loop thread, so two callers asking for the
    // same label cannot both pass the test.
    if (shell_->find_window(name) != nullptr) return fail("a window with that label is open");
    shell_->open_overlay_window(name);
    return {};
  });
}

Status ShellOverlayHost::open_page_window(const platform::PageWindow& page) {
  return on_ui<void>([this, page]() -> Status {
    if (!shell_) return fail(std::string(CLOSING));
    const QString label = to_qt(page.label);
    if (shell_->find_window(label) != nullptr) return fail("a window with that label is open");
    shell_->open_window(label, to_qt(page.page), to_qt(page.title),
                        static_cast<int>(page.inner_width), static_cast<int>(page.inner_height),
                        static_cast<int>(page.min_inner_width),
                        static_cast<int>(page.min_inner_height));
    return {};
  });
}

bool ShellOverlayHost::has_window(std::string_view label) {
  {
    std::lock_guard lock(mutex_);
    if (closing_) return false;
  }
  return labels_->contains(label);
}

Result<std::uint64_t> ShellOverlayHost::native_window(std::string_view label) {
  return on_window<std::uint64_t>(label, [](ShellWindow& window) -> Result<std::uint64_t> {
    // Asking for winId makes Qt create the native window if the widget has none yet.
    return static_cast<std::uint64_t>(window.winId());
  });
}

// Success means the step ran or was queued, not that it has finished: a queued step is still
// dropped without notice if closing begins first. On the event-loop thread the step has run by the
// time this returns.
Status ShellOverlayHost::run_on_ui(std::function<void()> step) {
  {
    std::lock_guard lock(mutex_);
    if (closing_) return fail(std::string(CLOSING));
  }
  if (on_event_loop_thread()) {
    step();
    return {};
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return fail(std::string(CLOSING));
  QMetaObject::invokeMethod(
      app,
      [this, step = std::move(step)] {
        {
          std::lock_guard lock(mutex_);
          if (closing_) return;
        }
        step();
      },
      Qt::QueuedConnection);
  return {};
}

Result<double> ShellOverlayHost::scale_factor(std::string_view label) {
  return on_window<double>(label,
                           [](ShellWindow& window) -> Result<double> { return ratio_of(window); });
}

Result<platform::PhysicalPoint> ShellOverlayHost::outer_position(std::string_view label) {
  return on_window<platform::PhysicalPoint>(
      label, [](ShellWindow& window) -> Result<platform::PhysicalPoint> {
        const double ratio = ratio_of(window);
        // The frame geometry includes the system frame, and move() also places the frame's corner,
        // so this value and set_outer_position speak of the same point.
        const QPoint at = window.frameGeometry().topLeft();
        return platform::PhysicalPoint{physical(at.x(), ratio), physical(at.y(), ratio)};
      });
}

Result<platform::PhysicalSize> ShellOverlayHost::outer_size(std::string_view label) {
  return on_window<platform::PhysicalSize>(
      label, [](ShellWindow& window) -> Result<platform::PhysicalSize> {
        return physical_size(window.frameGeometry().size(), ratio_of(window));
      });
}

Result<platform::PhysicalSize> ShellOverlayHost::inner_size(std::string_view label) {
  return on_window<platform::PhysicalSize>(
      label, [](ShellWindow& window) -> Result<platform::PhysicalSize> {
        return physical_size(window.size(), ratio_of(window));
      });
}

Status ShellOverlayHost::set_inner_size(std::string_view label, platform::PhysicalSize size) {
  return on_window<void>(label, [this, size](ShellWindow& window) -> Status {
    const double ratio = ratio_of(window);
    // Each side is at least 1 logical pixel, since a small physical size can round to 0: 1 at
    // ratio 2.5 gives 0.4. The native placement below gets the size as it was asked for.
    window.resize(std::max(1, logical(size.width, ratio)),
                  std::max(1, logical(size.height, ratio)));
    if (window.overlay()) {
      return native_->place(static_cast<std::uint64_t>(window.winId()), std::nullopt, size);
    }
    return {};
  });
}

Status ShellOverlayHost::set_outer_position(std::string_view label, platform::PhysicalPoint at) {
  return on_window<void>(label, [this, at](ShellWindow& window) -> Status {
    const double ratio = ratio_of(window);
    window.move(logical(at.x, ratio), logical(at.y, ratio));
    if (window.overlay()) {
      return native_->place(static_cast<std::uint64_t>(window.winId()), at, std::nullopt);
    }
    return {};
  });
}

Result<double> ShellOverlayHost::place_window(std::string_view label, platform::PhysicalPoint at,
                                              platform::PhysicalSize size) {
  // One trip to the event-loop thread covers both steps, so no other queued work runs between
  // them. The ratio is read once, before anything changes, and the returned value is the one used
  // for the conversions.
  return on_window<double>(label, [this, at, size](ShellWindow& window) -> Result<double> {
    // The same steps as `set_inner_size` then `set_outer_position`, in that order.
    const double ratio = ratio_of(window);
    const auto native = static_cast<std::uint64_t>(window.winId());
    window.resize(std::max(1, logical(size.width, ratio)),
                  std::max(1, logical(size.height, ratio)));
    if (window.overlay()) TARVO_TRY(native_->place(native, std::nullopt, size));
    window.move(logical(at.x, ratio), logical(at.y, ratio));
    if (window.overlay()) TARVO_TRY(native_->place(native, at, std::nullopt));
    return ratio;
  });
}

Result<std::optional<platform::MonitorArea>> ShellOverlayHost::current_monitor(
    std::string_view label) {
  return on_window<std::optional<platform::MonitorArea>>(
      label, [](ShellWindow& window) -> Result<std::optional<platform::MonitorArea>> {
        const QScreen* screen = window.screen();
        // A window without a screen is a success with an empty value, not a failure.
        if (screen == nullptr) return std::nullopt;
        const double ratio = ratio_of(window);
        // The available area leaves out space the system reserves, such as a taskbar. It is scaled
        // with the window's ratio: a width of 1280 at 1.5 is reported as 1920.
        const QRect area = screen->availableGeometry();
        return platform::MonitorArea{
            {physical(area.x(), ratio), physical(area.y(), ratio), physical(area.width(), ratio),
             physical(area.height(), ratio)},
            ratio};
      });
}

Status ShellOverlayHost::show(std::string_view label) {
  return on_window<void>(label, [](ShellWindow& window) -> Status {
    window.show();
    return {};
  });
}

Status ShellOverlayHost::hide(std::string_view label) {
  return on_window<void>(label, [](ShellWindow& window) -> Status {
    window.hide();
    return {};
  });
}

Status ShellOverlayHost::unminimize(std::string_view label) {
  return on_window<void>(label, [](ShellWindow& window) -> Status {
    // Only the minimised bit is cleared, so a window that was maximised before stays maximised.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    return {};
  });
}

Status ShellOverlayHost::center(std::string_view label) {
  return on_window<void>(label, [](ShellWindow& window) -> Status {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return fail(std::string(platform::WINDOW_NOT_FOUND));
    // Centres the whole frame, in logical pixels throughout. A 400 by 300 frame in a 1920 by 1040
    // area at the origin lands at 760, 370.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
    return {};
  });
}

Status ShellOverlayHost::focus(std::string_view label) {
  return on_window<void>(label, [](ShellWindow& window) -> Status {
    window.raise();
    window.activateWindow();
    return {};
  });
}

Status ShellOverlayHost::set_cursor(std::string_view label, platform::MouseCursor cursor) {
  return on_window<void>(label, [cursor](ShellWindow& window) -> Status {
    const Qt::CursorShape shape =
        cursor == platform::MouseCursor::resize_left_right ? Qt::SizeHorCursor : Qt::ArrowCursor;
    // The web view's focus proxy is the child widget that covers it and receives the mouse, so the
    // cursor must be set there; the view itself serves while there is no such child.
    QWidget* target = window.view().focusProxy();
    (target != nullptr ? target : &window.view())->setCursor(shape);
    return {};
  });
}

Status ShellOverlayHost::close(std::string_view label) {
  return on_window<void>(label, [](ShellWindow& window) -> Status {
    // The close is queued, so the caller has its answer before the window goes and may still find
    // the label for a moment. The guarded pointer covers a window destroyed in the meantime.
    // destroy_now skips the page's say in closing.
    QPointer<ShellWindow> going(&window);
    QMetaObject::invokeMethod(
        &window,
        [going] {
          if (going) going->destroy_now();
        },
        Qt::QueuedConnection);
    return {};
  });
}

}  // namespace tarvo::qt
