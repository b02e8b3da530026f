/*
 * Finds out how much of the data derived from the stored hands is behind and makes that part
 * again. rebuild_derived compares the meta versions first, then the recorded zone, then the
 * digests, and runs at most one of FullRebuild, zone_pass and digests_pass. A FullRebuild clears
 * the derived tables, walks the hands in batches that each commit their columns and counters, and
 * keeps the sessions in memory until finish writes them. The versions are stored in that last
 * transaction, so a run that stops halfway still counts as behind at the next call.
 */
#include "db/rebuild/rebuild_derived.h"

#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <date/tz.h>
#include <fmt/format.h>

#include "db/counter_writes.h"
#include "db/digests/digest_store.h"
#include "db/hand_row_values.h"
#include "db/hand_store.h"
#include "db/open_database.h"
#include "db/page_records.h"
#include "db/row_reads.h"
#include "db/sessions.h"
#include "hands/hand_dispatch.h"
#include "json/json.h"
#include "logging/log.h"
#include "stats/counter_deltas.h"
#include "stats/hand_facts.h"
#include "stats/stat_tally.h"

namespace tarvo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Cleared by a full rebuild, in this order.
constexpr std::string_view DERIVED_TABLES[] = {"counters",
                                               "player_totals",
                                               "hero_counters",
                                               "hero_counters_by_day",
                                               "hero_counters_by_quarter",
                                               "hero_totals",
                                               "hero_holdings",
                                               "sessions",
                                               "players_seen",
                                               "player_tournaments"};

// The order on rowid is what makes the rowid of a batch's last hand a valid starting point for the
// next batch.
constexpr std::string_view BATCH_SQL =
    "SELECT rowid, site, raw_text FROM hands WHERE rowid > ?1 ORDER BY rowid "
    "LIMIT ?2";

// json_each gives one row per entry of dealt_in, so a hand with six entries yields six rows; OR
// IGNORE passes over a row that breaks a uniqueness rule of the table. The times come from
// played_at_ms, which rederive rewrites, so this runs after the last batch.
constexpr std::string_view REFILL_HAND_PLAYERS_SQL =
    "DELETE FROM hand_players;\n"
    "INSERT OR IGNORE INTO hand_players (player, dealt_at_ms, site, hand_id)\n"
    "SELECT dealt.value, hands.played_at_ms, hands.site, hands.id\n"
    "FROM hands, json_each(hands.dealt_in) AS dealt\n"
    "ORDER BY 1, 2, 3, 4;";

// The meta keys of the derived data with the versions this build writes, in
// this order.
constexpr std::pair<std::string_view, std::int64_t> BUILD_VERSIONS[] = {
    {"derived", DERIVED_VERSION}, {"stats", STATS_VERSION}, {"summaries", SUMMARIES_VERSION}};

// OR REPLACE lets one statement serve both a key without a row and a key that holds an older
// version.
constexpr std::string_view SET_VERSION_SQL =
    "INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)";

// "UPDATE hands SET played_at_ms = ?1, day = ?2, ... WHERE rowid = ?36".
const std::string& hand_update_sql() {
  // Built on the first call and kept, so every hand of a rebuild is given the same text.
  static const std::string sql = [] {
    std::string text = "UPDATE hands SET ";
    std::string_view columns = HAND_DERIVED_COLUMNS;
    int position = 0;
    while (!columns.empty()) {
      const auto comma = columns.find(", ");
      std::string_view column = columns.substr(0, comma);
      // The last column has no comma after it: find gives npos, substr takes the rest, and the
      // emptied view ends the loop. "a, b" becomes "a = ?1, b = ?2", and the rowid then takes ?3.
      columns = comma == std::string_view::npos ? std::string_view() : columns.substr(comma + 2);
      text += fmt::format("{}{} = ?{}", position == 0 ? "" : ", ", column, position + 1);
      ++position;
    }
    return text + fmt::format(" WHERE rowid = ?{}", position + 1);
  }();
  return sql;
}

std::int64_t elapsed_ms(SteadyClock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
}

// The name recorded in "zone": the chosen zone's IANA name, the empty text for
// none.
std::string zone_name(const std::optional<UserZone>& zone) {
  // No choice, the computer's zone and a zone without rules all give the empty text, so going from
  // one of these to another is not seen as a change of zone.
  if (!zone || zone->is_computer_zone() || !zone->rules()) return {};
  return std::string(zone->rules()->name());
}

// A key without a row counts as behind. A higher stored number counts as current: data at
// "derived" 14 is left alone by a build that writes 13.
Result<bool> versions_current(const sqlite::Connection& connection) {
  for (const auto& [key, current] : BUILD_VERSIONS) {
    TARVO_ASSIGN_OR_RETURN(auto stored, read_meta_value(connection, key));
    if (!stored || *stored < current) return false;
  }
  return true;
}

// Works from the stored instants and parses no raw text. The new days and the zone's name are
// committed together, so after a failure the old name is still stored and the next call sees the
// difference again.
Status zone_pass(const sqlite::Connection& connection, const UserZone& zone,
                 std::string_view name) {
  const auto start = SteadyClock::now();
  TARVO_ASSIGN_OR_RETURN(auto transaction, connection.begin());
  TARVO_ASSIGN_OR_RETURN(auto query, connection.prepare("SELECT rowid, played_at_ms FROM hands"));
  // All rows are gathered before the first update, so no open query walks the table while its rows
  // change.
  TARVO_ASSIGN_OR_RETURN(auto hands,
                         sqlite::collect_rows<std::tuple<std::int64_t, std::int64_t>>(query));
  for (const auto& [rowid, played_at_ms] : hands) {
    const LocalTimeParts parts = local_time_parts(played_at_ms, zone);
    TARVO_TRY(connection.execute(
        "UPDATE hands SET day = ?1, hour = ?2, weekday = ?3 WHERE rowid = ?4",
        std::string_view(parts.day), std::int64_t{parts.hour}, std::int64_t{parts.weekday}, rowid));
  }
  TARVO_TRY(store_zone_meta(connection, name));
  TARVO_TRY(remake_hand_digests(connection));
  if (auto s = bump_data_version(connection); !s) return s;
  if (auto s = transaction.commit(); !s) return s;
  logging::event(logging::Level::info, TARGET_REBUILD, "Every hand's day and hour computed again",
                 {{"zone", std::string(name)}, {"ms", std::to_string(elapsed_ms(start))}});
  return {};
}

// The digests alone, when the rest is current but they are not (a database of an older build,
// a table emptied): made from the rows, which stay as they are.
Status digests_pass(const sqlite::Connection& connection) {
  // Asked before the transaction begins, so a call that finds the digests current opens none and
  // logs nothing.
  TARVO_ASSIGN_OR_RETURN(auto current, digests_current(connection));
  if (current) return {};
  const auto start = SteadyClock::now();
  TARVO_ASSIGN_OR_RETURN(auto transaction, connection.begin());
  TARVO_TRY(remake_hand_digests(connection));
  TARVO_TRY(transaction.commit());
  logging::event(logging::Level::info, TARGET_REBUILD, "Every session's hand digests made again",
                 {{"ms", std::to_string(elapsed_ms(start))}});
  return {};
}

// rowid, site, raw_text.
using BatchRow = std::tuple<std::int64_t, std::string, std::string>;

// Good for one run: last_rowid_, done_ and sessions_ carry over from batch to batch and nothing
// resets them. The connection and the emitter are held by reference and must outlive it.
class FullRebuild {
 public:
  FullRebuild(const sqlite::Connection& connection, const UserZone& zone, EventEmitter& events)
      : connection_(connection), clocks_(HandClocks::of(zone)), events_(events) {}

  Status run(std::string_view name) {
    const auto start = SteadyClock::now();
    // Refused hands are part of this total and are also counted in done_, so that done can reach
    // total.
    TARVO_ASSIGN_OR_RETURN(
        auto total, sqlite::query_value<std::int64_t>(connection_, "SELECT count(*) FROM hands"));
    total_ = static_cast<std::uint64_t>(total);
    if (auto s = remake(name); !s) {
      // Windows take done equal to total as the end: a failed run must not leave them
      // showing a rebuild. The next start rebuilds again.
      emit_data_rebuilding(events_, total_, total_);
      return s;
    }
    logging::event(logging::Level::info, TARGET_REBUILD,
                   "Everything derived made again from every hand kept",
                   {{"hands", std::to_string(total_)}, {"ms", std::to_string(elapsed_ms(start))}});
    return {};
  }

 private:
  // Each stage commits for itself. With 2500 hands and 1000 to a batch, three batches take 1000,
  // 1000 and 500 hands, and a fourth call reads none and ends the loop.
  Status remake(std::string_view name) {
    if (auto s = clear(); !s) return s;
    while (true) {
      TARVO_ASSIGN_OR_RETURN(auto more, batch());
      if (!more) break;
    }
    return finish(name);
  }

  // The batches add increments to what the tables hold, so figures left from before would be
  // counted twice. The session ids go with the sessions they name; a hand whose text is refused
  // later keeps the NULL set here.
  Status clear() {
    TARVO_ASSIGN_OR_RETURN(auto transaction, connection_.begin());
    for (std::string_view table : DERIVED_TABLES) {
      TARVO_TRY(connection_.execute("DELETE FROM " + std::string(table)));
    }
    TARVO_TRY(connection_.execute("UPDATE hands SET session_id = NULL"));
    TARVO_TRY(forget_hand_digests(connection_));
    return transaction.commit();
  }

  Result<std::vector<BatchRow>> read_batch() {
    TARVO_ASSIGN_OR_RETURN(auto query, connection_.prepare_cached(BATCH_SQL));
    TARVO_TRY(query.bind_all(last_rowid_, REBUILD_BATCH_HANDS));
    return sqlite::collect_rows<std::tuple<std::int64_t, std::string, std::string>>(query);
  }

  // Derives one hand again: its columns, its increments into the batch's deltas
  // and its place in the sessions.
  Status rederive(const BatchRow& row, std::map<std::string, CounterDeltas, std::less<>>& deltas) {
    const auto& [rowid, site_text, raw_text] = row;
    HandResult parsed = parse_stored_hand(raw_text);
    // A refused text is reported and passed over as a success, so one hand does not end the
    // rebuild. Its row keeps the columns it had, and it adds nothing to the counters or the
    // sessions.
    if (!parsed.has_value()) {
      report_stored_hand_refused(raw_text, parsed.error());
      return {};
    }
    const ParsedHand& hand = *parsed;
    PlayerStatsMap stats;
    hand_player_counters(stats, hand);
    HandFacts facts = count_hand_facts(hand, clocks_, stats);
    TARVO_ASSIGN_OR_RETURN(auto values, hand_insert_values(facts));
    TARVO_ASSIGN_OR_RETURN(auto update, connection_.prepare_cached(hand_update_sql()));
    // The one extra parameter is the rowid at the end. The check holds the column count against
    // the placeholders that hand_update_sql made from the column list, so the two must change
    // together.
    if (auto s = update.check_parameter_count(static_cast<int>(HAND_DERIVED_COLUMN_COUNT) + 1); !s)
      return s;
    if (auto s = bind_values(update, 1, values); !s) return s;
    if (auto s = update.bind(static_cast<int>(HAND_DERIVED_COLUMN_COUNT) + 1, rowid); !s) return s;
    TARVO_TRY(update.run());
    // try_emplace leaves an existing entry as it is, so all hands of a site in this batch add up
    // in one set of deltas.
    auto site = deltas.try_emplace(site_text, empty_counter_deltas()).first;
    tally_hand_counters(site->second, hand, facts, stats);
    // Filed in memory only: a hand of a later batch can still widen this session or join it to
    // another, so its row and the hands' session_id wait for finish.
    sessions_.file(site_text, facts, rowid);
    return {};
  }

  // One batch in a transaction of its own; false when no hand was left.
  Result<bool> batch() {
    TARVO_ASSIGN_OR_RETURN(auto transaction, connection_.begin());
    TARVO_ASSIGN_OR_RETURN(auto rows, read_batch());
    if (rows.empty()) {
      TARVO_TRY(transaction.commit());
      return false;
    }
    std::map<std::string, CounterDeltas, std::less<>> deltas;
    for (const BatchRow& row : rows) {
      // Set before the hand is derived, so that a refused hand is passed as well and not read
      // again by the next batch.
      last_rowid_ = std::get<0>(row);
      TARVO_TRY(rederive(row, deltas));
    }
    // Applied in the transaction that holds the hands' new columns, so a batch's counters and
    // columns are kept or dropped together.
    for (const auto& [site, site_deltas] : deltas) {
      TARVO_TRY(apply_counter_deltas(connection_, site_deltas, site, +1));
    }
    TARVO_TRY(transaction.commit());
    // Counted after the commit, so that no event reports hands that were rolled back.
    done_ += rows.size();
    emit_data_rebuilding(events_, done_, total_);
    return true;
  }

  // write_all must come before the digests are made, because it gives the hands the session_id
  // that ties them to their session.
  Status finish(std::string_view name) {
    TARVO_ASSIGN_OR_RETURN(auto transaction, connection_.begin());
    if (auto s = sessions_.write_all(connection_); !s) return s;
    for (const auto& [key, value] : BUILD_VERSIONS) {
      TARVO_TRY(connection_.execute(SET_VERSION_SQL, key, value));
    }
    TARVO_TRY(store_zone_meta(connection_, name));
    if (auto s = connection_.execute_batch(REFILL_HAND_PLAYERS_SQL); !s) return s;
    TARVO_TRY(remake_hand_digests(connection_));
    if (auto s = bump_data_version(connection_); !s) return s;
    return transaction.commit();
  }

  const sqlite::Connection& connection_;
  const HandClocks clocks_;
  EventEmitter& events_;
  SessionsInMemory sessions_;
  std::int64_t last_rowid_ = 0;
  std::uint64_t done_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace

Result<std::optional<std::int64_t>> read_meta_value(const sqlite::Connection& connection,
                                                    std::string_view key) {
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare_cached("SELECT value FROM meta WHERE key = ?1"));
  TARVO_TRY(statement.bind_all(key));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  // The empty inner value lets versions_current tell a missing row from a read that failed.
  if (!row) return std::optional<std::int64_t>{};
  TARVO_ASSIGN_OR_RETURN(auto value, statement.get<std::int64_t>(0));
  return std::optional<std::int64_t>{value};
}

void emit_data_rebuilding(EventEmitter& events, std::uint64_t done, std::uint64_t total) {
  events.emit_all(DATA_REBUILDING_EVENT, json::to_compact(DoneTotal{done, total}));
}

Result<bool> rebuild_derived(const sqlite::Connection& connection,
                             const std::optional<UserZone>& zone, EventEmitter& events) {
  const std::string name = zone_name(zone);
  const UserZone user = zone ? *zone : UserZone::computer(ComputerZone::from_system());
  TARVO_ASSIGN_OR_RETURN(auto current, versions_current(connection));
  if (!current) {
    FullRebuild rebuild(connection, user, events);
    TARVO_TRY(rebuild.run(name));
    return true;
  }
  // Reached only with current versions, since a full rebuild computes the local times and stores
  // the zone itself. Without a stored name there is nothing to compare, and no zone pass runs.
  TARVO_ASSIGN_OR_RETURN(auto stored, sqlite::query_row<std::string>(
                                          connection, "SELECT value FROM meta WHERE key = ?1",
                                          std::string_view("zone")));
  if (stored && *stored != name) {
    TARVO_TRY(zone_pass(connection, user, name));
    return true;
  }
  // The answer is false even if the digests were made again, as the rows behind them are the same.
  TARVO_TRY(digests_pass(connection));
  return false;
}

DbResult<bool> db_rebuild_derived(Database& db, const std::optional<UserZone>& zone,
                                  EventEmitter& events) {
  return db.write([&](const sqlite::Connection& c) { return rebuild_derived(c, zone, events); });
}

}  // namespace tarvo
