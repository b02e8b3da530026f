#pragma once
// The hero's results in one block of the statistics page (all time, today, the period):
// hands, big blinds per 100 cash hands, the money won in one cash money kind, flops seen,
// flops won without showdown and the tournament figures. The totals statements that feed a
// block, and `summarize_results`, which turns their cash and tournament totals and the
// tournament rows into the block.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/result.h"
#include "core/types.h"
#include "db/queries/tournaments.h"
#include "db/queries/where_builder.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

// What one totals statement adds up: per money key (hands, net in its cents or chips), and
// the hands, net in big blinds, flops and flops won without showdown of every row.
struct MoneyTotals {
  std::map<std::string, std::pair<std::int64_t, std::int64_t>> by_money;
  std::int64_t hands = 0;
  double net_bb = 0;
  std::int64_t flops = 0;
  std::int64_t won_without_showdown = 0;

  friend bool operator==(const MoneyTotals&, const MoneyTotals&) = default;
};

struct StatisticsSummary {
  std::uint64_t hands = 0;
  std::optional<double> bb_per_100;
  std::int64_t chips_won = 0;
  std::optional<std::string> cash_kind;
  std::optional<double> flops_seen;
  std::optional<double> won_without_showdown;
  std::uint64_t tournaments = 0;
  std::int64_t tournament_net_cents = 0;
  std::string tournament_currency = "eur";
  std::optional<double> roi;
  std::uint64_t roi_left_out = 0;
  std::optional<double> in_the_money;

  friend bool operator==(const StatisticsSummary&, const StatisticsSummary&) = default;
};
TARVO_JSON_WRITER(StatisticsSummary);

// Runs a totals statement (six columns: money key, hands, net, net in big blinds, flops, won
// without showdown) with the values bound and adds its rows up.
Result<MoneyTotals> read_money_totals(const sqlite::Connection& connection, std::string_view sql,
                                      std::span<const BoundValue> values);

// The statements over the hands, converted per hand into the display currency: the scope's
// condition, then, with `day_placeholder`, " AND day = ?N".
std::string hands_cash_statement(std::string_view condition,
                                 std::optional<std::size_t> day_placeholder);
std::string hands_tournament_statement(std::string_view condition,
                                       std::optional<std::size_t> day_placeholder);
// The statements over `hero_totals`, unconverted.
std::string aggregate_cash_statement(std::string_view condition);
std::string aggregate_tournament_statement(std::string_view condition);

// The block: cash figures from `cash` and `tournament`, the cash money kind (the preferred
// currency when played, else the kind of most hands), and the tournament figures of the rows
// in the chosen tournament currency (rows without a currency count too). Cannot fail; a zero
// divisor gives none.
StatisticsSummary summarize_results(const MoneyTotals& cash, const MoneyTotals& tournament,
                                    std::span<const TournamentResult> rows,
                                    std::optional<Currency> preferred);

}  // namespace tarvo
