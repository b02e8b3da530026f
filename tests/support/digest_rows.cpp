/*
 * Turns digests, hands and player totals into sorted lines of text, so that stored data and the
 * same data worked out again compare as plain vectors. The two digest readers share one formatter,
 * so a difference between them comes from the data and not from the layout. The totals go through
 * a generic row printer, fed by two queries with matching columns. The final check runs these
 * comparisons on one connection and reports through gtest.
 */
#include "support/digest_rows.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "db/digests/digest_store.h"
#include "db/row_reads.h"
#include "stats/stats_table.h"

namespace tarvo::testing {
namespace {

// The quotes keep an absent text apart from a stored one: nullopt gives null, while the text null
// gives 'null'.
std::string text_of(const std::optional<std::string_view>& text) {
  return text ? "'" + std::string(*text) + "'" : "null";
}
std::string whole_of(const std::optional<std::int64_t>& value) {
  return value ? std::to_string(*value) : "null";
}
std::string real_of(const std::optional<double>& value) {
  if (!value) return "null";
  char out[40];
  // 17 significant digits are enough to tell any two different finite doubles apart, so 0.1 prints
  // as 0.10000000000000001. The longest such text has 24 characters and fits the buffer.
  std::snprintf(out, sizeof out, "%.17g", *value);
  return out;
}

// Absent fields are written as null rather than left out, so a later field never moves into an
// earlier one's place. The text is copied out of its views, so the line can outlive the row behind
// the hand.
std::string line_of(std::int64_t chunk, const DigestHand& h) {
  std::string line = std::to_string(chunk);
  for (const std::string& part : {text_of(h.site),
                                  text_of(h.format),
                                  text_of(h.day),
                                  text_of(h.currency),
                                  text_of(h.position),
                                  text_of(h.cards),
                                  text_of(h.first_move),
                                  text_of(h.spot),
                                  whole_of(h.id),
                                  whole_of(h.played_at_ms),
                                  whole_of(h.small_blind),
                                  whole_of(h.big_blind),
                                  whole_of(h.hour),
                                  whole_of(h.weekday),
                                  whole_of(h.max_seats),
                                  whole_of(h.net),
                                  whole_of(h.saw_flop),
                                  whole_of(h.showdown),
                                  whole_of(h.all_in),
                                  whole_of(h.vpip),
                                  whole_of(h.pfr),
                                  whole_of(h.aggressive),
                                  whole_of(h.passive),
                                  whole_of(h.habit_could),
                                  whole_of(h.habit_did),
                                  whole_of(h.collected),
                                  whole_of(h.pfr_chance),
                                  whole_of(h.tournament_id),
                                  whole_of(h.preflop_raises),
                                  whole_of(h.cbet),
                                  whole_of(h.flop_ip),
                                  whole_of(h.river_cbet),
                                  whole_of(h.fold_to_xr),
                                  whole_of(h.three_bet),
                                  real_of(h.net_bb),
                                  real_of(h.all_in_ev),
                                  real_of(h.stack_bb)}) {
    line += "|" + part;
  }
  return line;
}

// Neither side of a comparison reads its rows in a promised order, so both are sorted. Duplicates
// stay, so a hand stored twice on one side still shows as a difference.
std::vector<std::string> sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

std::vector<std::string> digest_lines(const sqlite::Connection& connection) {
  std::vector<std::string> lines;
  Status walked = for_each_digest_hand(
      connection, ChunkPick{},
      [&](std::optional<std::int64_t> session, const DigestHand& hand) -> Status {
        // The chunk leads the line, so a hand digested under the wrong session fails the
        // comparison even when its fields are right.
        lines.push_back(line_of(digest_chunk_of(session), hand));
        return {};
      });
  // The message is read only on failure, since a successful status holds no error to ask for.
  EXPECT_TRUE(walked) << (walked ? "" : walked.error().message);
  return sorted(std::move(lines));
}

std::vector<std::string> digest_lines_from_hands(const sqlite::Connection& connection) {
  std::vector<std::string> lines;
  auto statement =
      connection.prepare("SELECT session_id, " + std::string(DIGEST_COLUMNS) + " FROM hands");
  EXPECT_TRUE(statement);
  // EXPECT_TRUE records the failure but does not leave the function, and ASSERT_TRUE cannot be
  // used where a value is returned. This return keeps the statement from being dereferenced.
  if (!statement) return lines;
  Status walked = sqlite::each_row(*statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto session, row.get<std::optional<std::int64_t>>(0));
    // Column 0 is the session id put before DIGEST_COLUMNS in the query, so the hand's own columns
    // start at 1.
    TARVO_ASSIGN_OR_RETURN(auto hand, read_digest_hand(row, 1));
    lines.push_back(line_of(digest_chunk_of(session), hand));
    return {};
  });
  EXPECT_TRUE(walked) << (walked ? "" : walked.error().message);
  return sorted(std::move(lines));
}

namespace {

// Each row of `sql` as "|column|column...", sorted.
std::vector<std::string> row_lines(const sqlite::Connection& connection, const std::string& sql) {
  std::vector<std::string> lines;
  auto statement = connection.prepare(sql);
  EXPECT_TRUE(statement);
  if (!statement) return lines;
  const int columns = statement->column_count();
  (void)sqlite::each_row(*statement, [&](const sqlite::Statement& row) -> Status {
    std::string line;
    // Columns are joined by position, so two queries compare properly only when they select the
    // same things in the same order.
    for (int i = 0; i < columns; ++i) line += "|" + std::string(row.text_in_place(i));
    lines.push_back(std::move(line));
    return {};
  });
  return sorted(std::move(lines));
}

}  // namespace

std::vector<std::string> player_total_lines(const sqlite::Connection& connection) {
  return row_lines(connection, "SELECT site, player, " + stat_columns() + " FROM player_totals");
}

std::vector<std::string> player_total_lines_from_counters(const sqlite::Connection& connection) {
  // Grouping gives one line for each site and player, the same grain as player_totals. A totals
  // row whose player has no counters left therefore shows up as an extra line.
  return row_lines(connection, "SELECT site, player, " + counter_sum_columns() +
                                   " FROM counters GROUP BY site, player");
}

void expect_derived_totals_match(const sqlite::Connection& connection) {
  auto current = digests_current(connection);
  // A fatal check, because the next line dereferences the result; the function returns void, which
  // ASSERT_TRUE needs.
  ASSERT_TRUE(current);
  EXPECT_TRUE(*current) << "the hand digests are not complete";
  EXPECT_EQ(digest_lines(connection), digest_lines_from_hands(connection));
  // Each chunk's head: its hands, its first and last time, its kinds, as its hands give them.
  auto heads = connection.prepare(
      "SELECT d.session_id, d.hands, d.first_ms, d.last_ms, d.kinds, count(h.id), "
      "min(h.played_at_ms), max(h.played_at_ms) FROM hand_digests AS d LEFT JOIN hands AS h "
      "ON coalesce(h.session_id, 0) = d.session_id GROUP BY d.session_id");
  // Hands without a session are matched to chunk 0 by the coalesce. The left join keeps a head
  // that has no hands, and count(h.id) skips nulls, so a head claiming 2 hands when none are left
  // compares 2 with 0 and fails.
  ASSERT_TRUE(heads);
  (void)sqlite::each_row(*heads, [&](const sqlite::Statement& row) -> Status {
    const auto chunk = row.get<std::int64_t>(0).value_or(-1);
    // The two fallbacks differ on purpose: if neither value can be read, -1 is compared with -2
    // and the check fails instead of passing on two missing values. The time checks below work the
    // same way.
    EXPECT_EQ(row.get<std::int64_t>(1).value_or(-1), row.get<std::int64_t>(5).value_or(-2))
        << "hands of chunk " << chunk;
    EXPECT_EQ(row.get<std::int64_t>(2).value_or(-1), row.get<std::int64_t>(6).value_or(-2))
        << "first hand of chunk " << chunk;
    EXPECT_EQ(row.get<std::int64_t>(3).value_or(-1), row.get<std::int64_t>(7).value_or(-2))
        << "last hand of chunk " << chunk;
    return {};
  });
  EXPECT_EQ(player_total_lines(connection), player_total_lines_from_counters(connection));
}

}  // namespace tarvo::testing
