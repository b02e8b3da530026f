#pragma once
// What an overlay shows: its `OverlayState`, built from its record, the current settings,
// the players' statistics and the table's HUD template, sent as "overlay:state" when it
// changed; the parts of its table that other windows cover, sent as "overlay:covered" in page
// units; which table a window follows; the followed tables of the overlay status.
//
// The pushes of one record are serialised by its push lock, so of two pushes the one that
// built its state last is the one whose state is stored and sent last.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "overlay/history_table.h"
#include "overlay/overlay.h"
#include "overlay/overlay_state.h"
#include "overlay/tournament_info.h"

namespace tarvo {

inline constexpr std::string_view OVERLAY_STATE_EVENT = "overlay:state";
inline constexpr std::string_view OVERLAY_COVERED_EVENT = "overlay:covered";

// The state of a table from what the data source answered.
OverlayState build_overlay_state(const HistoryTable& table, const OverlaySections& sections,
                                 const PlayerStats& stats,
                                 std::optional<std::uint8_t> client_hero_seat,
                                 std::optional<nlohmann::json> hud);

// None when the label is no overlay's or no record has its number.
std::optional<OverlayState> overlay_state_for_window(OverlayShared& overlay,
                                                     std::string_view label);

// Builds the state of overlay n and sends it when it differs from the last one sent.
void push_overlay_state(OverlayShared& overlay, std::uint32_t n);

// Sends overlay n the covered areas of its table, in page units.
void push_covered_areas(OverlayShared& overlay, std::uint32_t n);

// Every record's state pushed again (after a change of the settings or of the stored hands).
void refresh_all_overlays(OverlayShared& overlay);

// A copy of the table the window follows.
std::optional<HistoryTable> followed_table_of_window(OverlayShared& overlay,
                                                     std::string_view label);

// The view of one followed table in the overlay status.
TournamentInfo followed_table_view(const HistoryTable& table);

// The tables that are not waiting, in the order of the overlay status.
std::vector<TournamentInfo> followed_tables(OverlayShared& overlay);

}  // namespace tarvo
