#pragma once
// Pictures of a window's page: the desktop shell draws a rectangle of the page the window
// with that label shows and gives it as a PNG file. Callable from any thread but the
// event-loop thread, where the drawing happens.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "share/capture_rect.h"

namespace tarvo {

// The PNG bytes, none when the page gave no picture, or an error sentence ("The webview did
// not draw the picture in time").
using PagePicture = Result<std::optional<std::vector<std::uint8_t>>>;

class PagePictures {
 public:
  virtual ~PagePictures() = default;
  // `area` in the page's CSS pixels from the top-left corner of its visible area.
  virtual PagePicture capture(std::string_view window_label, const Rect& area) = 0;
};

}  // namespace tarvo
