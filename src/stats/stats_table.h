#pragma once
// The 43 statistics every counters row holds, each as a count of events and a total of
// chances, and the column lists, bound values and sums built from that one table. Every
// counters table, statement and record follows the order of STATS.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/fwd.h"

namespace tarvo {

// One statistic of one player: how often the event happened over how often the player had
// the chance. Its value is count / total, none when total is 0.
struct CountTotal {
  std::uint32_t count = 0;
  std::uint32_t total = 0;

  friend bool operator==(const CountTotal&, const CountTotal&) = default;
};

// One player's statistics: hands dealt in, then one pair per entry of STATS, in its order.
struct Stats {
  std::uint32_t hands = 0;
  CountTotal vpip, pfr, three_bet, fold_to_three_bet, cbet, fold_to_cbet, af, wtsd, wsd, four_bet,
      fold_to_four_bet, squeeze, limp, steal, fold_to_steal, check_raise, wwsf, af_flop, af_turn,
      af_river, turn_cbet, fold_to_turn_cbet, vpip_ep, vpip_mp, vpip_co, vpip_btn, vpip_sb, vpip_bb,
      pfr_ep, pfr_mp, pfr_co, pfr_btn, pfr_sb, pfr_bb, steal_co, steal_btn, steal_sb,
      fold_to_steal_btn, fold_to_steal_sb, cbet_ip, cbet_oop, fold_to_cbet_ip, fold_to_cbet_oop;

  friend bool operator==(const Stats&, const Stats&) = default;
};

struct StatEntry {
  std::string_view column;    // stem of the counters columns: vpip -> vpip_count, vpip_total
  std::string_view json_key;  // key of the statistic in JSON objects
  CountTotal Stats::* field;
};

inline constexpr std::size_t STAT_COUNT = 43;

inline constexpr std::array<StatEntry, STAT_COUNT> STATS = {{
    {"vpip", "vpip", &Stats::vpip},
    {"pfr", "pfr", &Stats::pfr},
    {"three_bet", "threeBet", &Stats::three_bet},
    {"fold_to_three_bet", "foldToThreeBet", &Stats::fold_to_three_bet},
    {"cbet", "cbet", &Stats::cbet},
    {"fold_to_cbet", "foldToCbet", &Stats::fold_to_cbet},
    {"af", "af", &Stats::af},
    {"wtsd", "wtsd", &Stats::wtsd},
    {"wsd", "wsd", &Stats::wsd},
    {"four_bet", "fourBet", &Stats::four_bet},
    {"fold_to_four_bet", "foldToFourBet", &Stats::fold_to_four_bet},
    {"squeeze", "squeeze", &Stats::squeeze},
    {"limp", "limp", &Stats::limp},
    {"steal", "steal", &Stats::steal},
    {"fold_to_steal", "foldToSteal", &Stats::fold_to_steal},
    {"check_raise", "checkRaise", &Stats::check_raise},
    {"wwsf", "wwsf", &Stats::wwsf},
    {"af_flop", "afFlop", &Stats::af_flop},
    {"af_turn", "afTurn", &Stats::af_turn},
    {"af_river", "afRiver", &Stats::af_river},
    {"turn_cbet", "turnCbet", &Stats::turn_cbet},
    {"fold_to_turn_cbet", "foldToTurnCbet", &Stats::fold_to_turn_cbet},
    {"vpip_ep", "vpipEp", &Stats::vpip_ep},
    {"vpip_mp", "vpipMp", &Stats::vpip_mp},
    {"vpip_co", "vpipCo", &Stats::vpip_co},
    {"vpip_btn", "vpipBtn", &Stats::vpip_btn},
    {"vpip_sb", "vpipSb", &Stats::vpip_sb},
    {"vpip_bb", "vpipBb", &Stats::vpip_bb},
    {"pfr_ep", "pfrEp", &Stats::pfr_ep},
    {"pfr_mp", "pfrMp", &Stats::pfr_mp},
    {"pfr_co", "pfrCo", &Stats::pfr_co},
    {"pfr_btn", "pfrBtn", &Stats::pfr_btn},
    {"pfr_sb", "pfrSb", &Stats::pfr_sb},
    {"pfr_bb", "pfrBb", &Stats::pfr_bb},
    {"steal_co", "stealCo", &Stats::steal_co},
    {"steal_btn", "stealBtn", &Stats::steal_btn},
    {"steal_sb", "stealSb", &Stats::steal_sb},
    {"fold_to_steal_btn", "foldToStealBtn", &Stats::fold_to_steal_btn},
    {"fold_to_steal_sb", "foldToStealSb", &Stats::fold_to_steal_sb},
    {"cbet_ip", "cbetIp", &Stats::cbet_ip},
    {"cbet_oop", "cbetOop", &Stats::cbet_oop},
    {"fold_to_cbet_ip", "foldToCbetIp", &Stats::fold_to_cbet_ip},
    {"fold_to_cbet_oop", "foldToCbetOop", &Stats::fold_to_cbet_oop},
}};

// `hands`, then a count and a total column per statistic.
inline constexpr std::size_t COUNTER_COLUMN_COUNT = 1 + 2 * STAT_COUNT;

// "hands, vpip_count, vpip_total, ..., fold_to_cbet_oop_total".
std::string stat_columns();
// "hands = hands + excluded.hands, vpip_count = vpip_count + excluded.vpip_count, ...": the
// SET clause of an upsert that adds the inserted numbers to the stored row.
std::string counter_upsert_sets();
// "coalesce(sum(hands), 0), coalesce(sum(vpip_count), 0), ...": sums counters rows.
std::string counter_sum_columns();

// The 87 values in column order, each widened to 64 bits and multiplied by `factor` (+1 to
// add a stored hand, -1 to take it out again).
std::array<std::int64_t, COUNTER_COLUMN_COUNT> counter_column_values(const Stats& stats,
                                                                     std::int64_t factor);

// The 87 numbers of a counters row, column order, as read back: negative becomes 0, then
// the low 32 bits are kept.
Stats stats_from_column_values(const std::array<std::int64_t, COUNTER_COLUMN_COUNT>& values);

// Adds every field of `more` into `into` (32-bit unsigned, wrapping).
void add_stat_counters(Stats& into, const Stats& more);

// {"count", "total"}.
TARVO_JSON_WRITER(CountTotal);
// {"hands", then one {"count", "total"} per statistic under its JSON key, in STATS order}.
TARVO_JSON_WRITER(Stats);

}  // namespace tarvo
