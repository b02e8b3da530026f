#pragma once
// The habits page: how often the hero took each of the 19 habits when its spot came up, with
// the results of taking it, per position and over the chosen positions, for one game in one
// period, and the same counts in a recent and an earlier stretch of days. One pass over the
// hero's hands (their digests, or their rows while the digests are not complete), added up
// in fixed records of ten positions of 19 habits; bits above the 19 habits are passed over.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "db/money_functions.h"
#include "db/queries/money_kinds.h"
#include "db/queries/query_clock.h"
#include "db/report_scopes.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"
#include "stats/habit_names.h"

namespace tarvo {

struct HabitSpot {
  std::string spot;
  std::uint64_t could = 0;
  std::uint64_t did = 0;
  double net_bb = 0;
  double net_bb_squares = 0;
  double ev_bb = 0;
  std::uint64_t earlier_could = 0;
  std::uint64_t earlier_did = 0;
  std::uint64_t recent_could = 0;
  std::uint64_t recent_did = 0;

  friend bool operator==(const HabitSpot&, const HabitSpot&) = default;
};

struct HabitSeat {
  std::string position;
  std::uint64_t hands = 0;
  std::vector<HabitSpot> spots;  // one per habit, in HABIT_NAMES order

  friend bool operator==(const HabitSeat&, const HabitSeat&) = default;
};

struct HabitsPage {
  std::uint64_t hands = 0;
  std::vector<HabitSpot> spots;
  std::vector<HabitSeat> seats;  // positions with hands in the period, in table order
  std::optional<std::uint8_t> commonest_seats;
  std::uint64_t pending_all_ins = 0;
  std::vector<MoneyKind> money_kinds;  // cash only

  friend bool operator==(const HabitsPage&, const HabitsPage&) = default;
};
TARVO_JSON_WRITER(HabitSpot);
TARVO_JSON_WRITER(HabitSeat);
TARVO_JSON_WRITER(HabitsPage);

Result<HabitsPage> read_habits(const sqlite::Connection& connection, const HabitsScope& scope,
                               const std::optional<HabitStretches>& stretches,
                               const QueryClock& clock, const std::optional<MoneyView>& money);

}  // namespace tarvo
