#pragma once
// The mouse pointer as the cursor follower reads it: where it is on the screen, in physical
// pixels, and whether the primary button (the one the user set as primary, swapped or not)
// is held down. Read from the follower's own thread.

#include <optional>

namespace tarvo::platform {

struct PointerState {
  double x = 0;
  double y = 0;
  bool primary_down = false;
  friend bool operator==(const PointerState&, const PointerState&) = default;
};

class Pointer {
 public:
  virtual ~Pointer() = default;
  // None when the pointer cannot be read.
  virtual std::optional<PointerState> read() = 0;
};

}  // namespace tarvo::platform
