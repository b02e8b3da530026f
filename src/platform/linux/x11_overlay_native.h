#pragma once
// The native overlay steps on X11, over a connection the caller owns (the window shell's own,
// used on its thread only): input and bounding shapes (SHAPE), the window manager's hints and
// states, and its client messages (EWMH), sent as a pager would (source 2) so that they are
// obeyed without the user's last input time.

#include <xcb/xcb.h>

#include "platform/overlay_native.h"

namespace tarvo::platform {

class X11OverlayNative final : public OverlayNative {
 public:
  X11OverlayNative(xcb_connection_t* connection, int screen);

  Status set_click_through(std::uint64_t window, bool on) override;
  Status prepare(std::uint64_t window) override;
  Status keep_on_top(std::uint64_t window) override;
  Status take_keyboard(std::uint64_t window) override;
  Status give_keyboard(std::uint64_t window, std::optional<std::uint64_t> table) override;
  bool compositing() override;
  Status cut_to(std::uint64_t window,
                std::optional<std::span<const PhysicalRect>> visible) override;
  Status place(std::uint64_t window, std::optional<PhysicalPoint> at,
               std::optional<PhysicalSize> size) override;

 private:
  Status set_input_hint(xcb_window_t window, bool input);
  void send_to_root(xcb_window_t window, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1,
                    std::uint32_t d2);
  Status flushed(xcb_void_cookie_t checked);

  xcb_connection_t* c_;
  xcb_window_t root_;
  xcb_atom_t net_wm_state_;
  xcb_atom_t above_;
  xcb_atom_t skip_taskbar_;
  xcb_atom_t skip_pager_;
  xcb_atom_t user_time_;
  xcb_atom_t active_window_;
  xcb_atom_t restack_window_;
  xcb_atom_t compositor_;
};

}  // namespace tarvo::platform
