/*
 * Pairs each JSON key of the overlay status answer with the OverlaySource member it is written
 * from, and defines the type's writer from that table.
 */
#include "overlay/overlay_source.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto OVERLAY_SOURCE = json::record<OverlaySource>(
    "OverlaySource", json::field("tables", &OverlaySource::tables),
    json::field("canReadTitles", &OverlaySource::can_read_titles),
    json::field("simulated", &OverlaySource::simulated), json::field("open", &OverlaySource::open),
    json::field("winamaxPlayground", &OverlaySource::winamax_playground));

}  // namespace

TARVO_JSON_DEFINE_WRITER(OverlaySource, OVERLAY_SOURCE)

}  // namespace tarvo
