/*
 * Builds the report page: one row per group key, a total, the pending all-ins and the choices of
 * table size and money kind. Hands are folded either from digests or from the rows of the hands
 * table, and both ways give groups split by key, table size and money, which read_report then
 * merges. The choices come from those groups when the scope narrows neither seats nor money, else
 * from the wider short form of the scope. The SQL money functions must be registered before a
 * statement is prepared, and the reads share one transaction.
 */
#include "db/queries/report.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "db/queries/count_reads.h"
#include "db/queries/digest_scope.h"
#include "db/queries/group_keys.h"
#include "db/queries/hand_sums.h"
#include "db/queries/report_groupings.h"
#include "db/queries/report_scope_where.h"
#include "db/row_reads.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

// The quoted names are the JSON keys, apart from the member names: renaming a member leaves the
// output alone, changing a string changes it for its readers.
constexpr auto REPORT_ROW = json::record<ReportRow>(
    "ReportRow", json::field("key", &ReportRow::key), json::field("hands", &ReportRow::hands),
    json::field("net", &ReportRow::net), json::field("netBb", &ReportRow::net_bb),
    json::field("evBb", &ReportRow::ev_bb), json::field("sawFlop", &ReportRow::saw_flop),
    json::field("showdowns", &ReportRow::showdowns),
    json::field("wonAtShowdown", &ReportRow::won_at_showdown));

constexpr auto REPORT_PAGE = json::record<ReportPage>(
    "ReportPage", json::field("rows", &ReportPage::rows), json::field("total", &ReportPage::total),
    json::field("pendingAllIns", &ReportPage::pending_all_ins),
    json::field("tableSizes", &ReportPage::table_sizes),
    json::field("moneyKinds", &ReportPage::money_kinds));

// What the page lists as choices: the table sizes met and the hands of each money kind.
struct ScopeLists {
  std::set<std::int64_t> sizes;
  // The transparent std::less<> lets add look up a string_view without building a string; one is
  // made only for a new kind.
  std::map<std::string, std::uint64_t, std::less<>> money;

  void add(std::int64_t seats, const std::optional<std::string_view>& shown, std::uint64_t hands) {
    sizes.insert(seats);
    // Without a money text, as for tournaments, the table size still counts as a choice but no
    // money kind is added.
    if (!shown) return;
    auto found = money.find(*shown);
    if (found == money.end()) found = money.emplace(std::string(*shown), 0).first;
    found->second += hands;
  }
  // The money kinds by hands, most first; equal counts in the order of the money texts.
  std::vector<MoneyKind> money_kinds() const {
    std::vector<MoneyKind> kinds;
    kinds.reserve(money.size());
    for (const auto& [shown, hands] : money) kinds.push_back({shown, hands});
    // The map yields its texts in byte order and the stable sort keeps that order among equals:
    // EUR 5, USD 9, play 5 becomes USD, EUR, play.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const MoneyKind& a, const MoneyKind& b) { return a.hands > b.hands; });
    return kinds;
  }
};

// SQL text for the shown money of a column, the counterpart of shown_money_of; the two must agree,
// or the choices would differ with the way the hands were read. Outside cash it is NULL, so
// grouping by it leaves one row per table size.
std::string money_column(const ReportScope& scope, std::string_view column) {
  if (scope.game != ReportGame::cash) return "NULL";
  return "coalesce(shown_money(" + std::string(column) + "), 'play')";
}

// What shown_money makes of a cash hand's currency, 'play' without one; none for tournaments.
std::optional<std::string> shown_money_of(const ReportScope& scope,
                                          const std::optional<std::string>& currency,
                                          const std::optional<MoneyView>& money) {
  if (scope.game != ReportGame::cash) return std::nullopt;
  if (!currency) return "play";
  // With a money view, hands of different currencies fall under its display currency: shown in
  // EUR, a USD hand counts as EUR, while a hand without a currency has already become 'play'.
  if (money) return std::string(currency_name(money->display));
  return currency;
}

// The lists over the short form, read apart when the scope narrows the seats or the money.
Status read_short_lists(const sqlite::Connection& connection, const ReportScope& scope,
                        const QueryClock& clock, ScopeLists& lists) {
  const WhereBuilder where = report_scope_short_form(scope, clock);
  // The callback below reads these three columns by position, so their order must change together
  // with its indexes.
  const std::string sql = "SELECT max_seats, " + money_column(scope, "currency") +
                          " AS money, count(*) FROM hands WHERE " +
                          joined_conditions(where.conditions) + " GROUP BY max_seats, money";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, where.params));
  return sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto seats, row.get<std::int64_t>(0));
    TARVO_ASSIGN_OR_RETURN(auto shown, row.get<std::optional<std::string>>(1));
    TARVO_ASSIGN_OR_RETURN(auto hands, row.get<std::int64_t>(2));
    lists.add(seats, shown, unsigned_count(hands));
    return {};
  });
}

// The report's groups folded over the scope's rows (when the digests are not complete).
Result<std::vector<HandGroup>> fold_report_rows(const sqlite::Connection& connection,
                                                const ReportScope& scope, ReportGrouping grouping,
                                                const QueryClock& clock,
                                                const std::optional<MoneyView>& money) {
  const WhereBuilder where = report_scope_conditions(scope, clock);
  const ReportGrouping only[] = {grouping};
  // The second key is a constant NULL because a report has one key. Nothing is grouped in SQL
  // here: fold_hands does the summing while it steps through the rows.
  const std::string sql = "SELECT " + std::string(grouping_expression(grouping)) +
                          ", NULL, hands.max_seats, " +
                          (scope.game == ReportGame::cash ? "hands.currency" : "NULL") + ",\n" +
                          hand_sum_columns(false) + "\nFROM hands " + grouping_joins(only) +
                          " WHERE " + joined_conditions(where.conditions);
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, where.params));
  return fold_hands(statement, money, false);
}

// The same groups over the scope's digests; with `lists`, the lists too, from the same pass
// over the short form's hands.
Result<std::vector<HandGroup>> fold_report_digests(const sqlite::Connection& connection,
                                                   const ReportScope& scope,
                                                   ReportGrouping grouping, const QueryClock& clock,
                                                   const std::optional<MoneyView>& money,
                                                   ScopeLists* lists) {
  const ReportGrouping only[] = {grouping};
  TARVO_ASSIGN_OR_RETURN(auto facts, read_grouping_facts(connection, only));
  const DigestScope full(scope, clock);
  const DigestScope short_form(scope, clock, true);
  const bool cash = scope.game == ReportGame::cash;
  // With lists, the short form's pick has to be read, since hands outside the full scope still
  // count as choices; without them, the full scope's own pick is enough.
  return fold_digest_hands(
      connection, lists ? short_form.pick() : full.pick(),
      [&](const DigestHand& hand) {
        // This test also counts, so it must run once per hand, and the lists are filled before the
        // full scope decides. With the scope at 6 seats, a 9-seat hand the short form takes adds 9
        // to the sizes, then is kept out of the sums.
        if (lists) {
          if (!short_form.takes(hand, money)) return false;
          std::optional<std::string_view> shown;
          if (cash) shown = shown_money_key(hand.currency, money);
          lists->add(hand.max_seats, shown, 1);
        }
        return full.takes(hand, money);
      },
      [&](const DigestHand& hand, std::optional<std::int64_t> session, KeyView& first,
          KeyView& second) {
        digest_group_key(grouping, hand, session, facts, first);
        // The report has no second key; null here matches the NULL column that fold_report_rows
        // selects.
        second.kind = sqlite::ColumnKind::null;
        return true;
      },
      cash, money, false);
}

// The sums of the report among a builder row's.
ReportRow report_row_of(const BuilderRow& sums) {
  // The key stays unset, for the caller to fill in: a group's text or "total".
  ReportRow row;
  row.hands = unsigned_count(sums.whole[sum_index::hands]);
  row.net = sums.whole[sum_index::net];
  row.net_bb = sums.real[sum_index::net_bb];
  row.ev_bb = sums.real[sum_index::ev_bb];
  row.saw_flop = unsigned_count(sums.whole[sum_index::saw_flop]);
  row.showdowns = unsigned_count(sums.whole[sum_index::showdowns]);
  row.won_at_showdown = unsigned_count(sums.whole[sum_index::won_at_showdown]);
  return row;
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(ReportRow, REPORT_ROW)
TARVO_JSON_DEFINE_WRITER(ReportPage, REPORT_PAGE)

Result<ReportRow> read_report_row(const sqlite::Statement& statement, int first, std::string key) {
  // Reads seven neighbouring columns starting at `first`, in the order of the gets below: with
  // first = 2, hands is column 2 and won is column 8. Only hands must be non-null, since SQL's
  // count gives 0 over no rows where sum gives NULL; the other six turn NULL into 0.
  ReportRow row;
  row.key = std::move(key);
  TARVO_ASSIGN_OR_RETURN(auto hands, statement.get<std::int64_t>(first));
  TARVO_ASSIGN_OR_RETURN(auto net, statement.get<std::optional<std::int64_t>>(first + 1));
  TARVO_ASSIGN_OR_RETURN(auto net_bb, statement.get<std::optional<double>>(first + 2));
  TARVO_ASSIGN_OR_RETURN(auto ev_bb, statement.get<std::optional<double>>(first + 3));
  TARVO_ASSIGN_OR_RETURN(auto flops, statement.get<std::optional<std::int64_t>>(first + 4));
  TARVO_ASSIGN_OR_RETURN(auto showdowns, statement.get<std::optional<std::int64_t>>(first + 5));
  TARVO_ASSIGN_OR_RETURN(auto won, statement.get<std::optional<std::int64_t>>(first + 6));
  row.hands = unsigned_count(hands);
  row.net = net.value_or(0);
  row.net_bb = net_bb.value_or(0);
  row.ev_bb = ev_bb.value_or(0);
  row.saw_flop = unsigned_count(flops.value_or(0));
  row.showdowns = unsigned_count(showdowns.value_or(0));
  row.won_at_showdown = unsigned_count(won.value_or(0));
  return row;
}

// One pass over the scope's hands, summed in C++ by (key, table size, shown money), gives
// the rows, the total (hands without a key included), the pending all-ins and, when the
// scope narrows neither seats nor money, the lists too; otherwise the lists come from one
// short-form pass.
Result<ReportPage> read_report(const sqlite::Connection& connection, const ReportScope& scope,
                               ReportGrouping grouping, const QueryClock& clock,
                               const std::optional<MoneyView>& money) {
  // Comes before the reads because money_column puts shown_money into SQL, and SQLite refuses to
  // prepare a statement that names an unknown function.
  TARVO_TRY(register_money_functions(connection, money));
  // The digest check, the fold and the lists must see one state of the database; otherwise a write
  // in between could outdate the digests just found current, or make the choices disagree with the
  // sums.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  TARVO_ASSIGN_OR_RETURN(const bool digested, digests_current(connection));
  // Under a narrowed scope the groups hold just the chosen seats or money, so lists made from them
  // would offer no other choice.
  const bool lists_apart = scope.seats.has_value() || scope.money.has_value();
  ScopeLists lists;
  TARVO_ASSIGN_OR_RETURN(auto groups,
                         digested ? fold_report_digests(connection, scope, grouping, clock, money,
                                                        lists_apart ? &lists : nullptr)
                                  : fold_report_rows(connection, scope, grouping, clock, money));
  ReportPage page;
  std::map<GroupKey, BuilderRow, GroupKeyLess> rows;
  BuilderRow total;
  for (const HandGroup& group : groups) {
    page.pending_all_ins += group.awaiting;
    add_builder_row(total, group.sums);
    // Here the groups cover all the choices, and each adds its whole hand count at once.
    if (!lists_apart) {
      lists.add(group.seats, shown_money_of(scope, group.money, money),
                unsigned_count(group.sums.whole[sum_index::hands]));
    }
    // One key can come in several groups, split by table size and money: 40 hands at 6 seats and
    // 10 at 9 make one row of 50. Hands without a key got into the total above but get no row, so
    // the rows may add up to less than the total.
    if (group.first) add_builder_row(rows[*group.first], group.sums);
  }
  // The digest fold has already filled the lists in its own pass; running this as well would count
  // those hands twice.
  if (lists_apart && !digested) TARVO_TRY(read_short_lists(connection, scope, clock, lists));
  TARVO_TRY(snapshot.commit());

  page.rows.reserve(rows.size());
  // The rows come out in the order of GroupKeyLess, by key and not by the text written for it.
  for (const auto& [key, sums] : rows) {
    page.rows.push_back(report_row_of(sums));
    page.rows.back().key = group_key_text(key);
  }
  page.total = report_row_of(total);
  page.total.key = "total";
  page.table_sizes.assign(lists.sizes.begin(), lists.sizes.end());
  page.money_kinds = lists.money_kinds();
  return page;
}

}  // namespace tarvo
