#pragma once
// The report: the hands of a report scope split by one grouping, each group's sums (hands,
// net in the display currency, net and EV in big blinds, flops, showdowns, showdowns won),
// a total over every hand of the scope (also those without a group key), the all-ins whose
// EV is still to be worked out, and the table sizes and money kinds the page offers, which
// ignore the scope's seats and money. One pass over the scope's hand digests (over its rows
// while the digests are not complete, then at most one more for the lists), summed in C++,
// inside one read transaction: rows, total and lists describe one set of hands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "db/money_functions.h"
#include "db/queries/money_kinds.h"
#include "db/queries/query_clock.h"
#include "db/query_enums.h"
#include "db/report_scopes.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct ReportRow {
  std::string key;  // the group key as text; "total" for the total
  std::uint64_t hands = 0;
  std::int64_t net = 0;  // in shown cents (tournaments: chips as stored)
  double net_bb = 0;
  double ev_bb = 0;
  std::uint64_t saw_flop = 0;
  std::uint64_t showdowns = 0;
  std::uint64_t won_at_showdown = 0;

  friend bool operator==(const ReportRow&, const ReportRow&) = default;
};

struct ReportPage {
  std::vector<ReportRow> rows;  // in the database's order of the group keys
  ReportRow total{.key = "total"};
  std::uint64_t pending_all_ins = 0;
  std::vector<std::int64_t> table_sizes;  // ascending
  std::vector<MoneyKind> money_kinds;     // most hands first

  friend bool operator==(const ReportPage&, const ReportPage&) = default;
};
TARVO_JSON_WRITER(ReportRow);
TARVO_JSON_WRITER(ReportPage);

// The sums of every group, in this order: hands, net, netBb, evBb, sawFlop, showdowns,
// wonAtShowdown.
inline constexpr std::string_view REPORT_SUMS =
    "count(*), sum(shown_cents(hands.hero_net, hands.currency, hands.day)), "
    "sum(hands.hero_net_bb),\n"
    "sum(CASE WHEN hands.big_blind > 0 THEN coalesce(hands.hero_all_in_ev, hands.hero_net) * 1.0 "
    "/ hands.big_blind ELSE 0 END),\n"
    "sum(hands.saw_flop), sum(hands.showdown), sum(hands.showdown AND hands.hero_collected)";

// A hand whose all-in EV the page is still to work out (never one of Winamax).
inline constexpr std::string_view PENDING_ALL_IN =
    "(hands.hero_all_in = 1 AND hands.hero_all_in_ev IS NULL AND hands.site <> 'winamax')";

// The seven sums of a result row of the database's own grouping from column `first` on, by their
// reading rules (the count an integer, net and the three counts optional integers, the big blinds
// optional reals; NULL gives 0; another type fails).
Result<ReportRow> read_report_row(const sqlite::Statement& statement, int first, std::string key);

Result<ReportPage> read_report(const sqlite::Connection& connection, const ReportScope& scope,
                               ReportGrouping grouping, const QueryClock& clock,
                               const std::optional<MoneyView>& money);

}  // namespace tarvo
