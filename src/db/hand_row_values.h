#pragma once
// The 41 derived columns of a `hands` row, from a hand's facts: the values the hand store
// binds in its insert and the rebuild in its update, in one fixed column order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/result.h"
#include "db/sqlite_connection.h"
#include "stats/hand_facts.h"

namespace tarvo {

// A value bound to a statement: NULL, an integer, a real or a text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

inline constexpr std::size_t HAND_DERIVED_COLUMN_COUNT = 41;

// The derived columns in binding order, joined by ", ".
inline constexpr std::string_view HAND_DERIVED_COLUMNS =
    "played_at_ms, day, hour, weekday, format, currency, max_seats, players, dealt_in, "
    "hero_position, hero_net, hero_net_bb, saw_flop, showdown, hero_cards, tournament_id, "
    "hero_all_in, summary, hero_preflop_raises, hero_first_move, hero_vpip, hero_pfr, hero_spot, "
    "hero_stack_bb, hero_cbet, hero_flop_ip, hero_river_cbet, hero_fold_to_xr, hero_aggressive, "
    "hero_passive, hero_habit_could, hero_habit_did, hero_collected, hero_pfr_chance, "
    "hero_three_bet, flop_high, flop_suits, flop_paired, flop_spread, turn_rank, river_rank";

using HandRowValues = std::array<SqlValue, HAND_DERIVED_COLUMN_COUNT>;

// The values in HAND_DERIVED_COLUMNS order; fails only when the summary or the dealt-in list
// cannot be written as JSON.
Result<HandRowValues> hand_insert_values(const HandFacts& facts);

// The hand's summary as the JSON text of the `summary` column.
Result<std::string> ser_hand_row(const HandFacts& facts);

// Binds the values to ?first, ?first+1, ...
Status bind_values(const sqlite::Statement& statement, int first, std::span<const SqlValue> values);
// The same without copying the texts, which must outlive the statement's run.
Status bind_values_borrowed(const sqlite::Statement& statement, int first,
                            std::span<const SqlValue> values);

}  // namespace tarvo
