/*
 * Builds one block of results in two stages. The statement builders give every totals query the
 * same six columns, so that read_money_totals can run any of them and add the rows up into a
 * MoneyTotals, split by money key and in total. summarize_results then does no database work: it
 * takes one MoneyTotals for cash, one for tournaments and the tournament rows, picks a cash money
 * kind and a tournament currency, and derives the rates. Amounts of different currencies are never
 * added together, except that tournament rows without a currency are counted with the chosen one.
 */
#include "db/queries/results_summary.h"

#include <algorithm>
#include <vector>

#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto STATISTICS_SUMMARY = json::record<StatisticsSummary>(
    "StatisticsSummary", json::field("hands", &StatisticsSummary::hands),
    json::field("bbPer100", &StatisticsSummary::bb_per_100),
    json::field("chipsWon", &StatisticsSummary::chips_won),
    json::field("cashKind", &StatisticsSummary::cash_kind),
    json::field("flopsSeen", &StatisticsSummary::flops_seen),
    json::field("wonWithoutShowdown", &StatisticsSummary::won_without_showdown),
    json::field("tournaments", &StatisticsSummary::tournaments),
    json::field("tournamentNetCents", &StatisticsSummary::tournament_net_cents),
    json::field("tournamentCurrency", &StatisticsSummary::tournament_currency),
    json::field("roi", &StatisticsSummary::roi),
    json::field("roiLeftOut", &StatisticsSummary::roi_left_out),
    json::field("inTheMoney", &StatisticsSummary::in_the_money));

// The six columns are read by position in read_money_totals, so their order and number must match
// there. A hand whose shown_money is NULL is counted under the key 'play'. The last sum adds up a
// condition that is 0 or 1, which makes it a count of hands.
constexpr std::string_view HANDS_CASH_HEAD =
    "SELECT coalesce(shown_money(currency), 'play'), count(*),\n"
    "            sum(shown_cents(hero_net, currency, day)), sum(hero_net_bb), sum(saw_flop),\n"
    "            sum(saw_flop AND NOT showdown AND hero_collected)\n"
    "         FROM hands";
// Tournament hands put a constant 0 in the net column to keep the six-column shape; their result
// is carried in big blinds alone.
constexpr std::string_view HANDS_TOURNAMENT_HEAD =
    "SELECT 'tournament', count(*), 0, sum(hero_net_bb), sum(saw_flop),\n"
    "            sum(saw_flop AND NOT showdown AND hero_collected)\n"
    "         FROM hands";

// One day's hands are found by their day: left to itself the planner takes the format's
// index and reads every hand of the format.
std::string hands_statement(std::string_view head, std::string_view format,
                            std::string_view condition, std::optional<std::size_t> day_placeholder,
                            std::string_view group) {
  // The condition is spliced in without parentheses after AND, so it must not be empty, and an OR
  // at its top level would reach past the position and format tests.
  std::string sql(head);
  // INDEXED BY is a demand, not a hint: SQLite refuses to prepare the statement when the index
  // hands_day is missing or cannot be used, so renaming that index means changing this line too.
  if (day_placeholder) sql += " INDEXED BY hands_day";
  sql += " WHERE hero_position IS NOT NULL AND format = '";
  sql += format;
  sql += "' AND ";
  sql += condition;
  // The number is that of a value the caller binds: a placeholder of 3 adds " AND day = ?3".
  if (day_placeholder) sql += " AND day = ?" + std::to_string(*day_placeholder);
  // Grouping also settles the empty case: with no matching hands there is no row at all, where a
  // bare aggregate would return one row with NULL sums.
  sql += " GROUP BY ";
  sql += group;
  return sql;
}

// A share of nothing is no value rather than 0: 30 of 120 gives 25, while 0 of 0 gives none.
std::optional<double> percent(double part, double whole) {
  if (whole == 0) return std::nullopt;
  return part / whole * 100;
}

// The keys sorted by count, most first, equal counts keeping their order; the preferred
// key when it is there, else the first.
template <class Key>
std::optional<Key> chosen_key(std::vector<std::pair<Key, std::int64_t>> counted,
                              const std::optional<Key>& preferred) {
  std::stable_sort(counted.begin(), counted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (counted.empty()) return std::nullopt;
  // The preferred key wins however small its count. With eur 120, play 120 and usd 300, a
  // preference for eur gives eur; no preference, or one for gbp, gives usd.
  if (preferred) {
    for (const auto& [key, n] : counted) {
      if (key == *preferred) return key;
    }
  }
  return counted.front().first;
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(StatisticsSummary, STATISTICS_SUMMARY)

Result<MoneyTotals> read_money_totals(const sqlite::Connection& connection, std::string_view sql,
                                      std::span<const BoundValue> values) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, values));
  MoneyTotals totals;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto columns, (statement.get_row<std::string, std::int64_t, std::int64_t,
                                                            double, std::int64_t, std::int64_t>()));
    auto& [key, hands, net, net_bb, flops, won] = columns;
    // A new key starts at zero for both numbers, and rows that share a key add up. Net is kept per
    // key only, because cents of different currencies have no common sum, while big blinds can be
    // totalled across all rows.
    auto& entry = totals.by_money[key];
    entry.first += hands;
    entry.second += net;
    totals.hands += hands;
    totals.net_bb += net_bb;
    totals.flops += flops;
    totals.won_without_showdown += won;
  }
  return totals;
}

std::string hands_cash_statement(std::string_view condition,
                                 std::optional<std::size_t> day_placeholder) {
  return hands_statement(HANDS_CASH_HEAD, "cash", condition, day_placeholder, HANDS_MONEY);
}

std::string hands_tournament_statement(std::string_view condition,
                                       std::optional<std::size_t> day_placeholder) {
  return hands_statement(HANDS_TOURNAMENT_HEAD, "tournament", condition, day_placeholder, "format");
}

// Rows of hero_totals already hold sums, so hands are added with sum(hands) where the statements
// over single hands use count(*). The column order is the same, so read_money_totals reads both
// alike.
std::string aggregate_cash_statement(std::string_view condition) {
  return "SELECT money, sum(hands), sum(net), sum(net_bb), sum(flops), "
         "sum(won_without_showdown)\n"
         "                 FROM hero_totals WHERE format = 'cash' AND " +
         std::string(condition) + " GROUP BY money";
}

std::string aggregate_tournament_statement(std::string_view condition) {
  return "SELECT 'tournament', sum(hands), 0, sum(net_bb), sum(flops), "
         "sum(won_without_showdown)\n"
         "             FROM hero_totals WHERE format = 'tournament' AND " +
         std::string(condition) + " GROUP BY format";
}

StatisticsSummary summarize_results(const MoneyTotals& cash, const MoneyTotals& tournament,
                                    std::span<const TournamentResult> rows,
                                    std::optional<Currency> preferred) {
  StatisticsSummary summary;
  const std::int64_t hands = cash.hands + tournament.hands;
  const std::int64_t flops = cash.flops + tournament.flops;
  summary.hands = hands < 0 ? 0 : static_cast<std::uint64_t>(hands);
  // Cash hands only: 12.5 big blinds over 250 hands give 5 per 100. Without cash hands the value
  // stays empty.
  if (cash.hands != 0) summary.bb_per_100 = cash.net_bb / static_cast<double>(cash.hands) * 100;
  summary.flops_seen = percent(static_cast<double>(flops), static_cast<double>(hands));
  // Measured against the flops seen, not against all hands, and over cash and tournaments
  // together.
  summary.won_without_showdown =
      percent(static_cast<double>(cash.won_without_showdown + tournament.won_without_showdown),
              static_cast<double>(flops));

  std::vector<std::pair<std::string, std::int64_t>> kinds;
  kinds.reserve(cash.by_money.size());
  // Each money kind is weighed by its hands (entry.first); the net plays no part in the choice.
  // The map hands the keys over in alphabetical order, which therefore decides between kinds with
  // equal counts.
  for (const auto& [key, entry] : cash.by_money) kinds.emplace_back(key, entry.first);
  std::optional<std::string> preferred_key;
  if (preferred) preferred_key = std::string(currency_name(*preferred));
  summary.cash_kind = chosen_key(std::move(kinds), preferred_key);
  // The key was taken from this same map, so at() finds it.
  if (summary.cash_kind) summary.chips_won = cash.by_money.at(*summary.cash_kind).second;

  std::map<Currency, std::int64_t> per_currency;
  for (const TournamentResult& row : rows) {
    // Rows without a currency have no say in which currency is chosen, though the loop below still
    // counts them.
    if (row.currency) per_currency[*row.currency] += 1;
  }
  const std::optional<Currency> chosen = chosen_key(
      std::vector<std::pair<Currency, std::int64_t>>(per_currency.begin(), per_currency.end()),
      preferred);
  // With no row that names a currency, even a preferred one is not found, and the block falls back
  // to eur.
  const Currency currency = chosen.value_or(Currency::eur);
  summary.tournament_currency = std::string(currency_name(currency));

  std::int64_t cost = 0;
  std::int64_t won = 0;
  std::uint64_t finished = 0;
  std::uint64_t placed = 0;
  for (const TournamentResult& row : rows) {
    if (row.currency && *row.currency != currency) continue;
    const auto prize = static_cast<std::int64_t>(row.prize_cents.value_or(0));
    const auto bounties = static_cast<std::int64_t>(row.bounties_cents);
    summary.tournaments += 1;
    summary.tournament_net_cents +=
        prize + bounties - static_cast<std::int64_t>(row.cost_cents.value_or(0));
    // The net takes a missing cost as 0, but the return on investment leaves such a row out on
    // both sides. Costs of 1000 and 500 with prizes of 3000 and 0, plus a prize of 800 without a
    // cost, give a net of 2300, a return of (3000 - 1500) / 1500 = 100% and one row left out.
    if (row.cost_cents) {
      cost += static_cast<std::int64_t>(*row.cost_cents);
      won += prize + bounties;
    } else {
      summary.roi_left_out += 1;
    }
    if (row.finished) {
      finished += 1;
      // A first place counts even when no prize is stored; any other place needs a prize above 0.
      // Bounties alone do not count as being in the money.
      if (row.place == 1u || (row.prize_cents && *row.prize_cents != 0)) placed += 1;
    }
  }
  if (cost != 0) summary.roi = static_cast<double>(won - cost) / static_cast<double>(cost) * 100;
  summary.in_the_money = percent(static_cast<double>(placed), static_cast<double>(finished));
  return summary;
}

}  // namespace tarvo
