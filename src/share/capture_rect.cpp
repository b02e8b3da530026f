/*
 * Ties the four JSON field names to the members of the rectangle in one table, which both readers,
 * from text and from a parsed value, use.
 */
#include "share/capture_rect.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto RECT =
    json::record<Rect>("Rect", json::field("x", &Rect::x), json::field("y", &Rect::y),
                       json::field("width", &Rect::width), json::field("height", &Rect::height));

}  // namespace

bool json_read(json::TextReader& reader, Rect& value) {
  return RECT.read(reader, value);
}
bool json_read(json::ValueReader& reader, const nlohmann::json& source, Rect& value) {
  return RECT.read(reader, source, value);
}

}  // namespace tarvo
