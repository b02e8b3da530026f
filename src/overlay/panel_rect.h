#pragma once
// A HUD panel's rectangle in the overlay page's coordinates: the page reports its panels with
// it (`panels` of `overlay_panels`) and the core sends the covered parts of a table as a list
// of them ("overlay:covered"). No value is range-checked; a number that is not finite is
// written as null.

#include <string>

#include "json/fwd.h"

namespace tarvo {

struct PanelRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  friend bool operator==(const PanelRect&, const PanelRect&) = default;
};
TARVO_JSON_HOOKS(PanelRect);

// As log lines show it: "PanelRect { left: 10.0, top: 20.5, width: 100.0, height: 40.0 }".
std::string describe_panel_rect(const PanelRect& rect);

}  // namespace tarvo
