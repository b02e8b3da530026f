#pragma once
// The window shell's operations for the overlays and the HUD editor window, over the shell's
// windows by label. Every operation runs on the event-loop thread: at once when called there,
// else carried there and waited for; only `has_window` reads the shell's thread-safe set of
// labels instead. Sizes and places are physical pixels, converted with the
// window's device pixel ratio; an overlay is then placed natively to the exact pixel. Once
// `close_for_exit` ran, operations fail at once and queued ones are dropped, so no thread
// that the exit waits for can wait on the event loop.

#include <condition_variable>
#include <memory>
#include <mutex>

#include <QPointer>

#include "platform/overlay_host.h"
#include "platform/overlay_native.h"
#include "shell/window_labels.h"

namespace tarvo::qt {

class DesktopShell;
class ShellWindow;

class ShellOverlayHost final : public platform::OverlayHost {
 public:
  ShellOverlayHost(DesktopShell& shell, std::shared_ptr<platform::OverlayNative> native);

  // At exit, before the threads that use the host are joined.
  void close_for_exit();

  Status open_overlay_window(std::string_view label) override;
  Status open_page_window(const platform::PageWindow& window) override;
  bool has_window(std::string_view label) override;
  Result<std::uint64_t> native_window(std::string_view label) override;
  Status run_on_ui(std::function<void()> step) override;
  Result<double> scale_factor(std::string_view label) override;
  Result<platform::PhysicalPoint> outer_position(std::string_view label) override;
  Result<platform::PhysicalSize> outer_size(std::string_view label) override;
  Result<platform::PhysicalSize> inner_size(std::string_view label) override;
  Status set_inner_size(std::string_view label, platform::PhysicalSize size) override;
  Status set_outer_position(std::string_view label, platform::PhysicalPoint at) override;
  Result<double> place_window(std::string_view label, platform::PhysicalPoint at,
                              platform::PhysicalSize size) override;
  Result<std::optional<platform::MonitorArea>> current_monitor(std::string_view label) override;
  Status show(std::string_view label) override;
  Status hide(std::string_view label) override;
  Status unminimize(std::string_view label) override;
  Status center(std::string_view label) override;
  Status focus(std::string_view label) override;
  Status set_cursor(std::string_view label, platform::MouseCursor cursor) override;
  Status close(std::string_view label) override;

 private:
  template <typename T>
  Result<T> on_ui(std::function<Result<T>()> work);
  template <typename T>
  Result<T> on_window(std::string_view label, std::function<Result<T>(ShellWindow&)> work);

  QPointer<DesktopShell> shell_;
  std::shared_ptr<const WindowLabels> labels_;
  std::shared_ptr<platform::OverlayNative> native_;
  std::mutex mutex_;
  std::condition_variable answered_;
  bool closing_ = false;  // guarded by mutex_
};

}  // namespace tarvo::qt
