/*
 * Gives a panel rectangle its two written forms: JSON, through a record that ties each key to its
 * member, and a one-line text for the log.
 */
#include "overlay/panel_rect.h"

#include "json/number_text.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto PANEL_RECT = json::record<PanelRect>(
    "PanelRect", json::field("left", &PanelRect::left), json::field("top", &PanelRect::top),
    json::field("width", &PanelRect::width), json::field("height", &PanelRect::height));

void append_number(std::string& out, double value) {
  // NaN alone differs from itself. An infinity minus itself is NaN, so unequal to 0, while a
  // finite number gives 0 and reaches the float writer.
  if (value != value) {
    out.append("NaN");
  } else if (value - value != 0) {
    out.append(value > 0 ? "inf" : "-inf");
  } else {
    json::append_float(out, value);
  }
}

}  // namespace

TARVO_JSON_DEFINE_HOOKS(PanelRect, PANEL_RECT)

std::string describe_panel_rect(const PanelRect& rect) {
  std::string text = "PanelRect { left: ";
  append_number(text, rect.left);
  text.append(", top: ");
  append_number(text, rect.top);
  text.append(", width: ");
  append_number(text, rect.width);
  text.append(", height: ");
  append_number(text, rect.height);
  text.append(" }");
  return text;
}

}  // namespace tarvo
