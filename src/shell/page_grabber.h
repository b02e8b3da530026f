#pragma once
// Pictures of a window's page for the sharing commands: the web view of the window with that
// label draws the rectangle on the event-loop thread, in device pixels, and the picture is
// encoded as PNG. The caller waits at most 10 seconds.

#include <functional>
#include <string_view>

#include "share/page_pictures.h"

class QWebEngineView;

namespace tarvo::qt {

// The web view of the window with that label, or null; called on the event-loop thread.
using ViewFinder = std::function<QWebEngineView*(std::string_view label)>;

class QtPagePictures final : public PagePictures {
 public:
  explicit QtPagePictures(ViewFinder find) : find_(std::move(find)) {}
  PagePicture capture(std::string_view window_label, const Rect& area) override;

 private:
  ViewFinder find_;
};

}  // namespace tarvo::qt
