#pragma once
// The sums of the report and the report builder, folded in C++ from one pass over the hands
// of a scope instead of aggregated by the database: the 38 sums of a builder row (the
// report's seven are among them), the per-hand columns a pass selects after its four key
// columns (first key, second key, table size, shown money), what one hand adds to each sum
// with the meaning the sum has in SQL (a NULL is neither a chance nor an action), the net
// converted hand by hand as shown_cents converts it, and the groups of equal keys.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "db/money_functions.h"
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

// Adds the current row's hand to a group's sums.
class HandSums {
 public:
  HandSums(const std::optional<MoneyView>& money, bool with_habits)
      : shown_(money), with_habits_(with_habits) {}

  // The hand whose columns start at `first` (as hand_sum_columns lays them out); answers
  // whether its all-in EV is still to be worked out. A column of another type fails.
  Result<bool> add(const sqlite::Statement& statement, int first, BuilderRow& row);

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
  std::vector<HandGroup>& groups() { return groups_; }

 private:
  std::vector<HandGroup> groups_;
  std::unordered_map<std::string, std::size_t> index_;
  std::string probe_;
};

// Steps the bound pass to its end, adding every hand to its group; then every count of a
// group below 0 reads as 0, as a count summed by the database would.
Result<std::vector<HandGroup>> fold_hands(const sqlite::Statement& statement,
                                          const std::optional<MoneyView>& money, bool with_habits);

}  // namespace tarvo
