/*
 * Turns a report scope and the builder's choices into summed rows, by one of two routes that both
 * end in a list of HandGroup. When the digests are current they are folded through C++ predicates;
 * otherwise a SELECT over the hands is run and its rows are folded. Both routes have to pick the
 * same hands and form the same keys, so a change to a condition on one needs its twin on the
 * other. The groups are then merged into the total, the two levels of rows and a tally of table
 * sizes. Sessions are looked up last, because their ids come from the finished rows.
 */
#include "db/queries/report_builder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "db/queries/count_reads.h"
#include "db/queries/digest_scope.h"
#include "db/queries/group_keys.h"
#include "db/queries/report.h"
#include "db/queries/report_groupings.h"
#include "db/queries/report_scope_where.h"
#include "db/row_reads.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {

using enum BuilderSumKind;

namespace {

constexpr auto BUILDER_SESSION =
    json::record<BuilderSession>("BuilderSession", json::field("key", &BuilderSession::key),
                                 json::field("startedMs", &BuilderSession::started_ms),
                                 json::field("endedMs", &BuilderSession::ended_ms));

constexpr auto BUILDER_REPORT =
    json::record<BuilderReport>("BuilderReport", json::field("rows", &BuilderReport::rows),
                                json::field("total", &BuilderReport::total),
                                json::field("pendingAllIns", &BuilderReport::pending_all_ins),
                                json::field("commonestSeats", &BuilderReport::commonest_seats),
                                json::field("sessions", &BuilderReport::sessions));

// The scope's conditions with the positions and the showdown choice pushed after them.
WhereBuilder builder_where(const ReportScope& scope, const BuilderQuery& builder,
                           const QueryClock& clock) {
  // The scope's conditions go in first and the builder's are appended to the same object, so
  // conditions and bound values grow together and stay in step.
  WhereBuilder where = report_scope_conditions(scope, clock);
  if (!builder.positions.empty()) {
    std::string condition = "hands.hero_position IN (";
    for (std::size_t i = 0; i < builder.positions.size(); ++i) {
      if (i > 0) condition += ", ";
      // Each position is bound as a value and only its placeholder goes into the text; two
      // positions give a list of two placeholders.
      condition += where.push_value(builder.positions[i]);
    }
    where.push_condition(condition + ")");
  }
  // Tests whether the option is set, not its value: a choice of "no showdown" still adds a
  // condition, comparing the column with 0.
  if (builder.showdown) where.push_bound("hands.showdown = {}", std::int64_t{*builder.showdown});
  return where;
}

// One row per hand of the scope that has a first key: the keys, the table size, no shown
// money, then the hand's columns.
std::string builder_sql(const BuilderQuery& builder, const WhereBuilder& where) {
  // A second grouping equal to the first counts as none: NULL is selected as the second key, so no
  // inner rows repeat their parents. fold_builder_digests applies the same test.
  const bool second = builder.then && *builder.then != builder.grouping;
  std::vector<ReportGrouping> groupings{builder.grouping};
  if (builder.then) groupings.push_back(*builder.then);
  const std::string k1(grouping_expression(builder.grouping));
  const std::string k2 = second ? std::string(grouping_expression(*builder.then)) : "NULL";
  // The column order is what fold_hands is given to read: first key, second key, table size, shown
  // money, then the sums. The closing IS NOT NULL does here what the null check on k1 does on the
  // digest route.
  return "SELECT " + k1 + ", " + k2 + ", hands.max_seats, NULL,\n" + hand_sum_columns(true) +
         "\nFROM hands " + grouping_joins(groupings) + " WHERE " +
         joined_conditions(where.conditions) + " AND " + k1 + " IS NOT NULL";
}

// Whether the text is "+" or "-" (optional) and decimal digits within the signed 64-bit range.
std::optional<std::int64_t> whole_number_of(std::string_view text) {
  // std::from_chars takes a leading "-" but not a "+", so the plus is cut off by hand. The check
  // after it refuses "+-5", which would otherwise be read as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up. A day key such as "2024-05-01" parses as 2024 and stops at
  // the first "-", so it is refused; so are an empty text and a number out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The builder's groups folded over the scope's digests: the scope, the positions and the
// showdown choice pick the hands, and a hand without a first key is left out.
Result<std::vector<HandGroup>> fold_builder_digests(const sqlite::Connection& connection,
                                                    const ReportScope& scope,
                                                    const BuilderQuery& builder,
                                                    const QueryClock& clock,
                                                    const std::optional<MoneyView>& money) {
  std::vector<ReportGrouping> groupings{builder.grouping};
  if (builder.then) groupings.push_back(*builder.then);
  TARVO_ASSIGN_OR_RETURN(auto facts, read_grouping_facts(connection, groupings));
  const DigestScope full(scope, clock);
  const bool second = builder.then && *builder.then != builder.grouping;
  // The first callback decides whether a hand belongs to the report, the second gives it its keys.
  // Returning false from either leaves the hand out of the sums, and so out of the total too.
  return fold_digest_hands(
      connection, full.pick(),
      [&](const DigestHand& hand) {
        if (!full.takes(hand, money)) return false;
        if (!builder.positions.empty() &&
            std::find(builder.positions.begin(), builder.positions.end(), *hand.position) ==
                builder.positions.end()) {
          return false;
        }
        // With no showdown choice every hand that got this far is kept; otherwise the flag is
        // compared as 0 or 1, as the bound SQL value is.
        return !builder.showdown || hand.showdown == std::int64_t{*builder.showdown};
      },
      [&](const DigestHand& hand, std::optional<std::int64_t> session, KeyView& k1, KeyView& k2) {
        digest_group_key(builder.grouping, hand, session, facts, k1);
        if (k1.kind == sqlite::ColumnKind::null) return false;
        // Without a second level the key stays null, matching the NULL column of the SQL route,
        // and the merge then makes no inner row for it.
        k2.kind = sqlite::ColumnKind::null;
        if (second) digest_group_key(*builder.then, hand, session, facts, k2);
        return true;
      },
      false, money, true);
}

// Looks up the sessions with the given ids, in ascending id order. An id without a session row is
// simply missing from the result, and a repeated id still gives one entry.
Result<std::vector<BuilderSession>> read_sessions_named(const sqlite::Connection& connection,
                                                        const std::vector<std::int64_t>& ids) {
  // The ids travel as one JSON array bound to a single parameter, so {3, 12} becomes "[3,12]". The
  // SQL text is then the same for any number of ids, which lets the cached statement be reused; no
  // ids give "[]" and no rows.
  std::string list = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) list += ',';
    list += std::to_string(ids[i]);
  }
  list += ']';
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached("SELECT id, started_ms, ended_ms FROM sessions WHERE id IN "
                                "(SELECT value FROM json_each(?1)) ORDER BY id"));
  TARVO_TRY(statement.bind_all(list));
  std::vector<BuilderSession> sessions;
  TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto values, (row.get_row<std::int64_t, std::int64_t, std::int64_t>()));
    sessions.push_back(
        {std::to_string(std::get<0>(values)), std::get<1>(values), std::get<2>(values)});
    return {};
  }));
  return sessions;
}

}  // namespace

// The column table drives the output: its entry i names the field and says whether slot i is read
// from `whole` or from `real`. The order of the fields is therefore the order of BUILDER_COLUMNS.
TARVO_JSON_WRITER(BuilderRow) {
  writer.begin_object();
  writer.plain_key("key");
  writer.string(value.key);
  writer.plain_key("parent");
  if (value.parent) {
    writer.string(*value.parent);
  } else {
    writer.null();
  }
  for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
    writer.plain_key(BUILDER_COLUMNS[i].field);
    switch (BUILDER_COLUMNS[i].kind) {
      case count: writer.u64(unsigned_count(value.whole[i])); break;
      case amount: writer.i64(value.whole[i]); break;
      case real: writer.f64(value.real[i]); break;
    }
  }
  writer.end_object();
}

TARVO_JSON_DEFINE_WRITER(BuilderSession, BUILDER_SESSION)
TARVO_JSON_DEFINE_WRITER(BuilderReport, BUILDER_REPORT)

Result<BuilderRow> read_builder_row(const sqlite::Statement& statement, int first) {
  BuilderRow row;
  for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
    const int column = first + static_cast<int>(i);
    if (BUILDER_COLUMNS[i].kind == real) {
      TARVO_ASSIGN_OR_RETURN(auto value, statement.get<std::optional<double>>(column));
      row.real[i] = value.value_or(0);
    } else {
      TARVO_ASSIGN_OR_RETURN(auto value, statement.get<std::optional<std::int64_t>>(column));
      row.whole[i] = value.value_or(0);
      // Counts are written out as unsigned, so a negative one is brought up to 0 here; amounts
      // keep their sign.
      if (BUILDER_COLUMNS[i].kind == count && row.whole[i] < 0) row.whole[i] = 0;
    }
  }
  return row;
}

std::optional<std::int64_t> commonest_seats(
    const std::vector<std::pair<std::int64_t, std::uint64_t>>& tally) {
  std::optional<std::int64_t> best;
  std::uint64_t most = 0;
  for (const auto& [seats, hands] : tally) {
    // The first size is taken whatever its count; a later one needs strictly more hands. For sizes
    // 2, 6 and 9 with 10, 40 and 40 hands the answer is 6, which relies on the tally being in
    // ascending order.
    if (!best || hands > most) {
      best = seats;
      most = hands;
    }
  }
  return best;
}

// Reads the keys of both levels, since the session grouping may be the first or the second one.
// Keys that are not whole numbers are passed over without an error.
std::vector<std::int64_t> session_ids_of(const std::vector<BuilderRow>& rows) {
  std::vector<std::int64_t> ids;
  for (const BuilderRow& row : rows) {
    if (const auto id = whole_number_of(row.key)) ids.push_back(*id);
  }
  return ids;
}

Result<BuilderReport> read_report_builder(const sqlite::Connection& connection,
                                          const ReportScope& scope, const BuilderQuery& builder,
                                          const QueryClock& clock,
                                          const std::optional<MoneyView>& money) {
  // Has to come before any statement is prepared: the scope's money condition calls shown_money,
  // which SQLite must already know at that point.
  TARVO_TRY(register_money_functions(connection, money));
  // The transaction opens before the digests are checked, so the answer still holds when the hands
  // and the sessions are read.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  TARVO_ASSIGN_OR_RETURN(const bool digested, digests_current(connection));
  std::vector<HandGroup> groups;
  if (digested) {
    TARVO_ASSIGN_OR_RETURN(groups, fold_builder_digests(connection, scope, builder, clock, money));
  } else {
    const WhereBuilder where = builder_where(scope, builder, clock);
    TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(builder_sql(builder, where)));
    TARVO_TRY(bind_values(statement, where.params));
    TARVO_ASSIGN_OR_RETURN(groups, fold_hands(statement, money, true));
  }

  BuilderReport report;
  std::map<std::int64_t, std::uint64_t> by_seats;
  std::map<std::string, BuilderRow> first_level;
  std::map<std::pair<std::string, std::string>, BuilderRow> second_level;
  // Groups are split by table size as well, so one first key can come up several times and its row
  // adds them up. Groups of 10 hands at 2 seats and 30 at 6 seats under one key give a row of 40
  // hands and a tally of 2: 10, 6: 30.
  for (const HandGroup& group : groups) {
    const std::string k1 = group.first ? group_key_text(*group.first) : std::string();
    report.pending_all_ins += group.awaiting;
    add_builder_row(report.total, group.sums);
    by_seats[group.seats] += unsigned_count(group.sums.whole[sum_index::hands]);
    auto [first, fresh] = first_level.try_emplace(k1);
    if (fresh) first->second.key = k1;
    add_builder_row(first->second, group.sums);
    // A hand without a second key still counts in its first-level row and in the total, so the
    // inner rows of a parent can add up to less than the parent. The pair of keys keeps equal
    // second keys under different parents apart.
    if (group.second) {
      std::string k2 = group_key_text(*group.second);
      auto [inner, new_inner] = second_level.try_emplace({k1, k2});
      if (new_inner) {
        inner->second.key = std::move(k2);
        inner->second.parent = k1;
      }
      add_builder_row(inner->second, group.sums);
    }
  }

  report.rows.reserve(first_level.size() + second_level.size());
  // The maps order keys as text, so "10" comes before "6". All first-level rows precede all inner
  // ones, which find their parent by its key and not by their place.
  for (auto& [key, row] : first_level) report.rows.push_back(std::move(row));
  for (auto& [keys, row] : second_level) report.rows.push_back(std::move(row));
  report.commonest_seats = commonest_seats({by_seats.begin(), by_seats.end()});
  if (builder.grouping == ReportGrouping::session || builder.then == ReportGrouping::session) {
    TARVO_ASSIGN_OR_RETURN(report.sessions,
                           read_sessions_named(connection, session_ids_of(report.rows)));
  }
  TARVO_TRY(snapshot.commit());
  return report;
}

}  // namespace tarvo
