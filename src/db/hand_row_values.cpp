/*
 * Turns the facts of one hand into the SQL values of its derived columns and binds such values to
 * a prepared statement. The array is filled by position, so each index must match the name at the
 * same place in HAND_DERIVED_COLUMNS. Absent facts become NULL in some columns and 0 in others, as
 * chosen slot by slot. Both public bind functions run the same loop and differ only in how it
 * hands over texts.
 */
#include "db/hand_row_values.h"

#include <algorithm>
#include <vector>

#include "db/board_keys.h"
#include "json/json.h"
#include "stats/habit_masks.h"
#include "stats/table_positions.h"

namespace tarvo {
namespace {

// Keeps three states apart in the column: NULL for no answer, 0 for no, 1 for yes.
SqlValue optional_flag(const std::optional<bool>& flag) {
  if (!flag) return nullptr;
  return std::int64_t{*flag ? 1 : 0};
}

SqlValue maybe_whole(const std::optional<std::int64_t>& value) {
  if (!value) return nullptr;
  return *value;
}

SqlValue flag(bool value) {
  return std::int64_t{value ? 1 : 0};
}

std::string_view first_move_name(PreflopMove::Kind kind) {
  switch (kind) {
    case PreflopMove::Kind::fold: return "fold";
    case PreflopMove::Kind::check: return "check";
    case PreflopMove::Kind::call: return "call";
    case PreflopMove::Kind::raise: return "raise";
  }
  // Reached only when the kind matches none of the cases above.
  return "raise";
}

}  // namespace

Result<std::string> ser_hand_row(const HandFacts& facts) {
  return json::to_compact(facts.summary);
}

Result<HandRowValues> hand_insert_values(const HandFacts& facts) {
  TARVO_ASSIGN_OR_RETURN(auto summary, ser_hand_row(facts));
  const HeroSummary* hero = facts.hero();
  // Null without a hero, without preflop facts or with an empty move list, so a non-null pointer
  // guarantees that front() below has an element.
  const std::vector<PreflopMove>* moves =
      hero && hero->preflop && !hero->preflop->moves.empty() ? &hero->preflop->moves : nullptr;
  auto any_move = [&](auto&& test) {
    return moves && std::any_of(moves->begin(), moves->end(), test);
  };
  HabitMasks habits = hero ? unpack_street_codes(*hero) : HabitMasks{};
  const HeroStreetFacts& street = facts.street;

  // Each slot starts as NULL, the variant's first alternative, so an index left out below would be
  // stored as NULL without any error.
  HandRowValues v;
  v[0] = facts.played_at_ms;
  v[1] = facts.day;
  v[2] = std::int64_t{facts.hour};
  v[3] = std::int64_t{facts.weekday};
  v[4] = std::string(facts.is_tournament ? "tournament" : "cash");
  v[5] = facts.currency ? SqlValue(std::string(currency_name(*facts.currency))) : SqlValue(nullptr);
  v[6] = std::int64_t{facts.max_seats};
  v[7] = std::int64_t{facts.players};
  v[8] = json::to_compact(facts.dealt_in);
  v[9] = facts.has_hero ? SqlValue(std::string(position_name(facts.position))) : SqlValue(nullptr);
  // Without a hero the net is 0, not NULL, so only a column such as the position tells this from a
  // hand that broke even.
  v[10] = facts.has_hero ? facts.net : std::int64_t{0};
  v[11] = facts.has_hero ? facts.net_bb : 0.0;
  v[12] = flag(facts.has_hero && facts.saw_flop);
  v[13] = flag(facts.has_hero && facts.showdown);
  v[14] = facts.has_hero && facts.hero_cards ? SqlValue(*facts.hero_cards) : SqlValue(nullptr);
  v[15] = facts.tournament ? SqlValue(static_cast<std::int64_t>(facts.tournament->id))
                           : SqlValue(nullptr);
  v[16] = flag(facts.has_hero && facts.all_in_shown);
  v[17] = std::move(summary);
  v[18] = moves ? SqlValue(std::int64_t{hero->preflop->raises}) : SqlValue(nullptr);
  v[19] = moves ? SqlValue(std::string(first_move_name(moves->front().kind))) : SqlValue(nullptr);
  // Looks at all the moves, not just the first: check then call gives "check" in v[19] but 1 here
  // and 0 in v[21].
  v[20] = flag(any_move([](const PreflopMove& m) {
    return m.kind == PreflopMove::Kind::call || m.kind == PreflopMove::Kind::raise;
  }));
  v[21] = flag(any_move([](const PreflopMove& m) { return m.kind == PreflopMove::Kind::raise; }));
  v[22] = street.spot ? SqlValue(std::string(*street.spot)) : SqlValue(nullptr);
  v[23] = street.stack_bb ? SqlValue(*street.stack_bb) : SqlValue(nullptr);
  v[24] = optional_flag(street.cbet);
  v[25] = optional_flag(street.flop_ip);
  v[26] = optional_flag(street.river_cbet);
  v[27] = optional_flag(street.fold_to_xr);
  v[28] = std::int64_t{street.aggressive};
  v[29] = std::int64_t{street.passive};
  v[30] = std::int64_t{habits.could};
  v[31] = std::int64_t{habits.did};
  v[32] = flag(facts.has_hero && facts.net > 0);
  // Tests that an answer exists, not what it is: a pfr of false still gives 1.
  v[33] = flag(hero && hero->pfr.has_value());
  v[34] = hero ? optional_flag(hero->three_bet) : SqlValue(nullptr);
  const BoardKeys board = board_keys(facts.summary.board);
  v[35] = maybe_whole(board.flop_high);
  v[36] = board.flop_suits;
  v[37] = maybe_whole(board.flop_paired);
  v[38] = maybe_whole(board.flop_spread);
  v[39] = maybe_whole(board.turn_rank);
  v[40] = maybe_whole(board.river_rank);
  return v;
}

namespace {

Status bind_each(const sqlite::Statement& statement, int first, std::span<const SqlValue> values,
                 bool borrowed) {
  // With first = 11, the 41 derived values take ?11 to ?51, which leaves ?52 for the session id in
  // the hand insert.
  int index = first;
  for (const SqlValue& value : values) {
    Status bound = std::visit(
        [&](const auto& v) -> Status {
          using V = std::decay_t<decltype(v)>;
          // Only texts have a borrowed form; v refers into the caller's array, so that array must
          // stay unchanged until the statement has run.
          if constexpr (std::is_same_v<V, std::string>) {
            return borrowed ? statement.bind_borrowed(index, v)
                            : statement.bind(index, std::string_view(v));
          } else {
            return statement.bind(index, v);
          }
        },
        value);
    if (!bound) return bound;
    ++index;
  }
  return {};
}

}  // namespace

Status bind_values(const sqlite::Statement& statement, int first,
                   std::span<const SqlValue> values) {
  return bind_each(statement, first, values, false);
}

Status bind_values_borrowed(const sqlite::Statement& statement, int first,
                            std::span<const SqlValue> values) {
  return bind_each(statement, first, values, true);
}

}  // namespace tarvo
