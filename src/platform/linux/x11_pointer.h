#pragma once
// The pointer on X11, read on a connection of its own: the root window's pointer query gives
// the place and the logical buttons, so button 1 is the primary button also when the user
// swapped the buttons.

#include <optional>
#include <string>

#include <xcb/xcb.h>

#include "platform/pointer.h"

namespace tarvo::platform {

class X11Pointer final : public Pointer {
 public:
  // `display`: a display name; none: the environment's DISPLAY.
  explicit X11Pointer(const std::optional<std::string>& display = std::nullopt);
  ~X11Pointer() override;
  X11Pointer(const X11Pointer&) = delete;
  X11Pointer& operator=(const X11Pointer&) = delete;

  std::optional<PointerState> read() override;

 private:
  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};

}  // namespace tarvo::platform
