/*
 * Describes how an overlay's state and its seats are written as JSON. Each table pairs keys with
 * members, and the macros at the end define the writers from them.
 */
#include "overlay/overlay_state.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SEAT_COUNTERS = json::record<SeatCounters>(
    "SeatCounters", json::field("seat", &SeatCounters::seat),
    json::field("player", &SeatCounters::player), json::field("counters", &SeatCounters::counters));

// A member added to OverlayState needs a field here as well: the defaulted comparison would notice
// its change and cause a push, but the page would not receive the value.
constexpr auto OVERLAY_STATE = json::record<OverlayState>(
    "OverlayState", json::field("site", &OverlayState::site),
    json::field("table", &OverlayState::table), json::field("tableSize", &OverlayState::table_size),
    json::field("heroSeat", &OverlayState::hero_seat),
    json::field("heroScreenSeat", &OverlayState::hero_screen_seat),
    json::field("clientHeroScreenSeat", &OverlayState::client_hero_screen_seat),
    json::field("seats", &OverlayState::seats), json::field("positions", &OverlayState::positions),
    json::field("panelSize", &OverlayState::panel_size),
    json::field("barAt", &OverlayState::bar_at),
    json::field("tableOnlyPositions", &OverlayState::table_only_positions),
    json::field("hud", &OverlayState::hud), json::field("waiting", &OverlayState::waiting),
    json::field("simulated", &OverlayState::simulated), json::field("lab", &OverlayState::lab));

}  // namespace

TARVO_JSON_DEFINE_WRITER(SeatCounters, SEAT_COUNTERS)
TARVO_JSON_DEFINE_WRITER(OverlayState, OVERLAY_STATE)

}  // namespace tarvo
