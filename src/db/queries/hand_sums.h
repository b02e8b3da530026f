#pragma once
// The sums of the report and the report builder, folded in C++ from one pass over the hands
// of a scope (their digests, or their rows) instead of aggregated by the database: the 38
// sums of a builder row (the report's seven are among them), the per-hand columns a pass over
// rows selects after its four key columns (first key, second key, table size, shown money),
// what one hand adds to each sum with the meaning the sum has in SQL (a NULL is neither a
// chance nor an action), the net converted hand by hand as shown_cents converts it, and the
// groups of equal keys.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "db/digests/digest_store.h"
#include "db/money_functions.h"
#include "db/queries/digest_scope.h"
#include "db/queries/group_keys.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// How a sum is read and written: a count (never below 0), a signed amount, a real.
enum class BuilderSumKind : std::uint8_t { count, amount, real };

struct BuilderColumn {
  std::string_view field;       // the JSON name
  std::string_view expression;  // the sum in SQL, over the builder's common-table alias h
  BuilderSumKind kind;
};

inline constexpr std::size_t BUILDER_SUM_COUNT = 38;
extern const std::array<BuilderColumn, BUILDER_SUM_COUNT> BUILDER_COLUMNS;

// Where the report's sums stand among them.
namespace sum_index {
inline constexpr std::size_t hands = 0, net = 1, net_bb = 2, ev_bb = 3, saw_flop = 6, showdowns = 7,
                             won_at_showdown = 8;
}

struct BuilderRow {
  std::string key{};
  std::optional<std::string> parent{};  // the first key of a second-level row
  // By column of BUILDER_COLUMNS: counts and amounts in `whole`, reals in `real`; the other
  // array holds 0 there.
  std::array<std::int64_t, BUILDER_SUM_COUNT> whole{};
  std::array<double, BUILDER_SUM_COUNT> real{};

  friend bool operator==(const BuilderRow&, const BuilderRow&) = default;
};

// Adds every sum of `added` to `sum` (amounts held at the ends of their range); key and
// parent stay.
void add_builder_row(BuilderRow& sum, const BuilderRow& added);

// The columns of a pass after its four key columns: the report's ten, then the builder's
// fourteen when asked for.
std::string hand_sum_columns(bool with_habits);

// What one hand adds to the sums, as its row's columns give it (a NULL as none).
struct HandSumValues {
  std::int64_t stored_net = 0;
  std::optional<Currency> from;         // a currency among the four
  std::optional<std::string_view> day;  // read when `from` is there
  double net_bb = 0;
  std::int64_t big_blind = 0;
  std::optional<double> all_in_ev;
  std::int64_t saw_flop = 0;
  std::int64_t showdown = 0;
  std::int64_t collected = 0;
  bool awaiting = false;  // an all-in whose EV is still to be worked out
  // The builder's.
  std::optional<std::int64_t> raises;
  std::optional<std::string_view> first_move;
  std::optional<std::int64_t> blind;  // hero_position IN ('sb', 'bb')
  std::int64_t vpip = 0;
  std::int64_t pfr = 0;
  std::optional<std::string_view> spot;
  std::optional<std::int64_t> cbet;
  std::optional<std::int64_t> ip;
  std::optional<std::int64_t> river_cbet;
  std::optional<std::int64_t> fold_to_xr;
  std::int64_t aggressive = 0;
  std::int64_t passive = 0;
  std::int64_t pfr_chance = 0;
  std::optional<std::int64_t> three_bet;
};

// The values of a digested hand.
HandSumValues hand_sum_values(const DigestHand& hand);

// Adds a hand to a group's sums.
class HandSums {
 public:
  HandSums(const std::optional<MoneyView>& money, bool with_habits)
      : shown_(money), with_habits_(with_habits) {}

  // The hand whose columns start at `first` (as hand_sum_columns lays them out); answers
  // whether its all-in EV is still to be worked out. A column of another type fails.
  Result<bool> add(const sqlite::Statement& statement, int first, BuilderRow& row);
  void add(const HandSumValues& hand, BuilderRow& row);

 private:
  ShownCents shown_;
  bool with_habits_;
};

// One group of a pass: equal first key, second key, table size and shown money.
struct HandGroup {
  std::optional<GroupKey> first;
  std::optional<GroupKey> second;
  std::int64_t seats = 0;
  std::optional<std::string> money;
  BuilderRow sums;
  std::uint64_t awaiting = 0;
};

// The groups of a pass in the order first met, found by their four key columns.
class HandGroups {
 public:
  // The group of the current row (columns 0 to 3), made when new. The table size must be
  // an integer.
  Result<HandGroup*> group_of(const sqlite::Statement& statement);
  // The group of these keys, made when new.
  HandGroup* group_of(const KeyView& first, const KeyView& second, std::int64_t seats,
                      const std::optional<std::string_view>& money);
  std::vector<HandGroup>& groups() { return groups_; }

 private:
  std::vector<HandGroup> groups_;
  std::unordered_map<std::string, std::size_t> index_;
  std::string probe_;
  std::string last_probe_;  // the keys of the group found last, and where it is
  std::size_t last_ = 0;
};

// Every count of the groups below 0 reads as 0, as a count summed by the database would.
void clamp_group_counts(std::vector<HandGroup>& groups);

// Steps the bound pass to its end, adding every hand to its group; then every count of a
// group below 0 reads as 0, as a count summed by the database would.
Result<std::vector<HandGroup>> fold_hands(const sqlite::Statement& statement,
                                          const std::optional<MoneyView>& money, bool with_habits);

// The same over the digests of the picked chunks: `takes` (hand) picks the hands, `keys`
// (hand, session, first, second) sets a hand's two keys and answers whether it is counted;
// with `with_money` the groups are kept apart by the hand's stored currency.
template <typename Takes, typename Keys>
Result<std::vector<HandGroup>> fold_digest_hands(const sqlite::Connection& connection,
                                                 const ChunkPick& pick, Takes&& takes, Keys&& keys,
                                                 bool with_money,
                                                 const std::optional<MoneyView>& money,
                                                 bool with_habits) {
  HandSums sums(money, with_habits);
  HandGroups groups;
  KeyView first;
  KeyView second;
  TARVO_TRY(for_each_digest_hand(
      connection, pick,
      [&](std::optional<std::int64_t> session, const DigestHand& hand) -> Status {
        if (!takes(hand) || !keys(hand, session, first, second)) return {};
        HandGroup* group = groups.group_of(first, second, hand.max_seats,
                                           with_money ? hand.currency : std::nullopt);
        const HandSumValues values = hand_sum_values(hand);
        sums.add(values, group->sums);
        group->awaiting += values.awaiting ? 1 : 0;
        return {};
      },
      with_habits));
  std::vector<HandGroup> folded = std::move(groups.groups());
  clamp_group_counts(folded);
  return folded;
}

}  // namespace tarvo
