/*
 * Turns an overlay's record into what its page is told. A state push finds the followed table by
 * window label, asks the stats source and the template choices for the rest, assembles an
 * OverlayState and emits it only if it differs from the one stored in the record. Covered areas
 * are converted from screen pixels to page units and emitted without such a comparison. Labels,
 * tables and rectangles are copied out inside the record callbacks, and the queries and emits come
 * after those return.
 */
#include "overlay/overlay_push.h"

#include <algorithm>
#include <mutex>

#include "json/json.h"
#include "logging/log.h"
#include "overlay/followed_tables_order.h"
#include "overlay/hud_template_choice.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/panel_rect.h"

namespace tarvo {
namespace {

// Looks up by site, then by table size, so a seat chosen for one size does not apply to another.
// None when either level has no entry.
std::optional<std::uint8_t> preferred_screen_seat(const OverlaySettings& overlay,
                                                  const HistoryTable& table) {
  const auto site = overlay.hero_seats.find(table.site);
  if (site == overlay.hero_seats.end()) return std::nullopt;
  const auto seat = site->second.find(table.table_size);
  if (seat == site->second.end()) return std::nullopt;
  return seat->second;
}

// The same two-level lookup as for the preferred seat; a missing site or size gives empty
// positions.
SeatPositions table_positions(const OverlaySettings& overlay, const HistoryTable& table) {
  const auto site = overlay.positions.find(table.site);
  if (site == overlay.positions.end()) return {};
  const auto size = site->second.find(table.table_size);
  if (size == site->second.end()) return {};
  return size->second;
}

std::string describe_covered(const std::vector<PanelRect>& rects) {
  std::string text = "[";
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (i > 0) text.append(", ");
    text.append(describe_panel_rect(rects[i]));
  }
  text.append("]");
  return text;
}

// The table's name and its number within a tournament, as the overlay status shows them.
void split_tournament_name(const HistoryTable& table, TournamentInfo& view) {
  const std::string& name = table.name;
  if (!table.in_tournament) {
    view.name = name;
    return;
  }
  // The last '#' decides, and the name ends at the first '(' before it: "Sunday (x) #12" gives
  // table "#12" and name "Sunday".
  if (const auto hash = name.rfind('#'); hash != std::string::npos) {
    view.table = "#" + name.substr(hash + 1);
    std::string_view before(name.data(), hash);
    if (const auto paren = before.find('('); paren != std::string_view::npos) {
      before = before.substr(0, paren);
    }
    constexpr std::string_view SPACES = " \t\r\n\f\v";
    const auto first = before.find_first_not_of(SPACES);
    // When only whitespace precedes the '#' or '(', the name keeps its default. Without this check
    // substr would get npos and throw.
    if (first != std::string_view::npos) {
      before = before.substr(first, before.find_last_not_of(SPACES) - first + 1);
      view.name = std::string(before);
    }
    return;
  }
  // With tournament id 987654, "987654 12" gives table "12" and no name. If the part before the
  // last space is not exactly the id, the whole text becomes the name.
  if (const auto space = name.rfind(' ');
      space != std::string::npos && table.tournament_id &&
      name.substr(0, space) == std::to_string(*table.tournament_id)) {
    view.table = name.substr(space + 1);
    return;
  }
  view.name = name;
}

}  // namespace

// Works from its arguments alone and touches no record, so it needs no lock.
OverlayState build_overlay_state(const HistoryTable& table, const OverlaySections& sections,
                                 const PlayerStats& stats,
                                 std::optional<std::uint8_t> client_hero_seat,
                                 std::optional<nlohmann::json> hud) {
  const OverlaySettings& settings = sections.overlay;
  OverlayState state;
  state.site = table.site;
  state.table = table.name;
  state.table_size = table.table_size;
  state.hero_seat = table.hero_seat;
  state.hero_screen_seat = preferred_screen_seat(settings, table);
  // Screen places count from 0: a table of 6 accepts 0 to 5, and a 6 is left out.
  if (client_hero_seat && *client_hero_seat < table.table_size) {
    state.client_hero_screen_seat = client_hero_seat;
  }
  state.seats.reserve(table.players.size());
  for (const TablePlayer& player : table.players) {
    SeatCounters seat{.seat = player.seat, .player = player.player, .counters = std::nullopt};
    // A player without statistics still gets a seat entry, with no counters.
    if (const auto found = stats.find(player.player); found != stats.end()) {
      seat.counters = found->second;
    }
    state.seats.push_back(std::move(seat));
  }
  state.positions = table_positions(settings, table);
  state.panel_size = settings.panel_size;
  state.bar_at = settings.bar_at;
  state.table_only_positions = settings.table_only_positions;
  state.hud = std::move(hud);
  state.waiting = table.waiting;
  state.simulated = table.simulated;
  state.lab = false;
  return state;
}

std::optional<OverlayState> overlay_state_for_window(OverlayShared& overlay,
                                                     std::string_view label) {
  const auto table = followed_table_of_window(overlay, label);
  if (!table) return std::nullopt;
  StatsSource& source = overlay.stats();
  OverlaySections sections = source.overlay_settings();
  std::vector<std::string> names;
  names.reserve(table->players.size());
  for (const TablePlayer& player : table->players) names.push_back(player.player);
  // A known tournament id selects that tournament's statistics. A tournament table without an id
  // takes the other branch, which is still told that it is a tournament.
  const PlayerStats stats =
      table->tournament_id
          ? source.tournament_stats(table->simulated, table->site, *table->tournament_id, names)
          : source.seat_stats(table->simulated, table->site, names, table->in_tournament);
  const auto client_seat =
      source.client_hero_seat(table->simulated, table->site, table->table_size);
  std::optional<nlohmann::json> hud = overlay.with_templates(
      [&](TemplateChoices& choices) { return hud_for_table(choices, *table, sections.hud); });
  return build_overlay_state(*table, sections, stats, client_seat, std::move(hud));
}

void push_overlay_state(OverlayShared& overlay, std::uint32_t n) {
  // The lock is copied out and taken only after the callback, because it must not be taken while
  // the records lock is held. The shared pointer keeps the mutex alive if the record is erased
  // meanwhile.
  std::shared_ptr<std::mutex> push;
  std::string label;
  if (!overlay.with_record(n, [&](const OverlayRecord& record) {
        push = record.push;
        label = record.label;
      }))
    return;
  // Build, compare, store and send under the record's push lock: a push that started
  // earlier but built its state later cannot overtake this one.
  std::lock_guard serialised(*push);
  // The table is read again under the push lock, so a push that had to wait builds from the record
  // as it is now.
  auto state = overlay_state_for_window(overlay, label);
  if (!state) return;
  bool changed = false;
  const bool found = overlay.with_record(n, [&](OverlayRecord& record) {
    // A record opened again under the number has a push lock of its own.
    if (record.push != push) return;
    // The first push of a record has no last state and so always counts as changed.
    changed = !record.last_state || !(*record.last_state == *state);
    record.last_state = *state;
  });
  if (!found || !changed) return;
  // Emitted after the records callback but still under the push lock, which keeps the sending
  // order equal to the storing order.
  overlay.events().emit_to(label, OVERLAY_STATE_EVENT, json::to_compact(*state));
}

void push_covered_areas(OverlayShared& overlay, std::uint32_t n) {
  std::vector<PanelRect> rects;
  std::string label;
  if (!overlay.with_record(n, [&](const OverlayRecord& record) {
        rects.reserve(record.covered.size());
        for (const WindowRect& area : record.covered) {
          // Shifts the origin to the table's frame, then divides by the scale: x 500 with the
          // frame at 300 and scale 2 gives left 100. Nothing is clipped here, so an area starting
          // left of the frame gets a negative left.
          rects.push_back(PanelRect{.left = (area.x - record.frame.x) / record.scale,
                                    .top = (area.y - record.frame.y) / record.scale,
                                    .width = area.width / record.scale,
                                    .height = area.height / record.scale});
        }
        label = record.label;
      }))
    return;
  // The check spares building the text when debug logging is off.
  if (logging::enabled(logging::Level::debug, OVERLAY_WINDOWS_TARGET)) {
    logging::event(logging::Level::debug, OVERLAY_WINDOWS_TARGET,
                   "Overlay told where its table is covered",
                   {logging::number("overlay", n), {"covered", describe_covered(rects)}});
  }
  overlay.events().emit_to(label, OVERLAY_COVERED_EVENT, json::to_compact(rects));
}

void refresh_all_overlays(OverlayShared& overlay) {
  // The numbers are collected first because each push enters the records itself and takes a push
  // lock. A record closed in between is simply not found by its push.
  const std::vector<std::uint32_t> numbers = overlay.with_records([](const auto& records) {
    std::vector<std::uint32_t> all;
    all.reserve(records.size());
    for (const auto& [number, record] : records) all.push_back(number);
    return all;
  });
  for (std::uint32_t n : numbers) push_overlay_state(overlay, n);
}

std::optional<HistoryTable> followed_table_of_window(OverlayShared& overlay,
                                                     std::string_view label) {
  const auto n = overlay_label_number(label);
  if (!n) return std::nullopt;
  std::optional<HistoryTable> table;
  overlay.with_record(*n, [&](const OverlayRecord& record) { table = record.table; });
  return table;
}

TournamentInfo followed_table_view(const HistoryTable& table) {
  TournamentInfo view;
  view.site = table.site;
  split_tournament_name(table, view);
  view.tournament_id = table.tournament_id;
  view.buy_in = table.buy_in;
  view.level = table.level;
  view.small_blind = table.small_blind;
  view.big_blind = table.big_blind;
  view.currency = table.currency;
  // Capped before the narrowing cast: 300 players would otherwise wrap to 44.
  view.players = static_cast<std::uint8_t>(std::min<std::size_t>(table.players.size(), 255));
  view.max_seats = table.table_size;
  view.hero_stack = table.hero_stack;
  return view;
}

std::vector<TournamentInfo> followed_tables(OverlayShared& overlay) {
  // Views are built and sorted within one callback, so the list comes from a single look at the
  // records.
  return overlay.with_records([](const auto& records) {
    std::vector<TournamentInfo> views;
    for (const auto& [number, record] : records) {
      if (!record.table.waiting) views.push_back(followed_table_view(record.table));
    }
    sort_followed_tables(views);
    return views;
  });
}

}  // namespace tarvo
