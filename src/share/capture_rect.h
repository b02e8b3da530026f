#pragma once
// The area of the calling window's page that a table picture or video captures (`rect` of
// `share_table_picture`, `start_table_video` and `table_video_header`), in CSS pixels of the
// page's visible area. Any numbers are taken: negative, zero and fractional ones too.

#include "json/fwd.h"

namespace tarvo {

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};
TARVO_JSON_READERS(Rect);

}  // namespace tarvo
