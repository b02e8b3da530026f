#include "db/rebuild/rebuild_derived.h"

#include <date/tz.h>
#include <fmt/format.h>

#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "db/counter_deltas.h"
#include "db/counter_writes.h"
#include "db/hand_facts.h"
#include "db/hand_row_values.h"
#include "db/hand_store.h"
#include "db/open_database.h"
#include "db/page_records.h"
#include "db/row_reads.h"
#include "db/sessions.h"
#include "db/stat_tally.h"
#include "hands/hand_dispatch.h"
#include "json/json.h"
#include "logging/log.h"

namespace tarvo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Cleared by a full rebuild, in this order.
constexpr std::string_view DERIVED_TABLES[] = {
    "counters",         "hero_counters",  "hero_counters_by_day", "hero_counters_by_quarter",
    "hero_totals",      "hero_holdings",  "sessions",             "players_seen",
    "player_tournaments"};

constexpr std::string_view BATCH_SQL =
    "SELECT rowid, site, raw_text FROM hands WHERE rowid > ?1 ORDER BY rowid LIMIT ?2";

constexpr std::string_view REFILL_HAND_PLAYERS_SQL =
    "DELETE FROM hand_players;\n"
    "INSERT OR IGNORE INTO hand_players (player, dealt_at_ms, site, hand_id)\n"
    "SELECT dealt.value, hands.played_at_ms, hands.site, hands.id\n"
    "FROM hands, json_each(hands.dealt_in) AS dealt\n"
    "ORDER BY 1, 2, 3, 4;";

// The meta keys of the derived data with the versions this build writes, in this order.
constexpr std::pair<std::string_view, std::int64_t> BUILD_VERSIONS[] = {
    {"derived", DERIVED_VERSION}, {"stats", STATS_VERSION}, {"summaries", SUMMARIES_VERSION}};

constexpr std::string_view SET_VERSION_SQL = "INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)";

// "UPDATE hands SET played_at_ms = ?1, day = ?2, ... WHERE rowid = ?36".
const std::string& hand_update_sql() {
  static const std::string sql = [] {
    std::string text = "UPDATE hands SET ";
    std::string_view columns = HAND_DERIVED_COLUMNS;
    int position = 0;
    while (!columns.empty()) {
      const auto comma = columns.find(", ");
      std::string_view column = columns.substr(0, comma);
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

// The name recorded in "zone": the chosen zone's IANA name, the empty text for none.
std::string zone_name(const std::optional<UserZone>& zone) {
  if (!zone || zone->is_computer_zone() || !zone->rules()) return {};
  return std::string(zone->rules()->name());
}

Result<bool> versions_current(const sqlite::Connection& connection) {
  for (const auto& [key, current] : BUILD_VERSIONS) {
    auto stored = read_meta_value(connection, key);
    if (!stored) return std::unexpected(stored.error());
    if (!*stored || **stored < current) return false;
  }
  return true;
}

Status zone_pass(const sqlite::Connection& connection, const UserZone& zone, std::string_view name) {
  const auto start = SteadyClock::now();
  auto transaction = connection.begin();
  if (!transaction) return std::unexpected(transaction.error());
  auto query = connection.prepare("SELECT rowid, played_at_ms FROM hands");
  if (!query) return std::unexpected(query.error());
  auto hands = sqlite::collect_rows<std::tuple<std::int64_t, std::int64_t>>(*query);
  if (!hands) return std::unexpected(hands.error());
  for (const auto& [rowid, played_at_ms] : *hands) {
    const LocalTimeParts parts = local_time_parts(played_at_ms, zone);
    auto ran = connection.execute("UPDATE hands SET day = ?1, hour = ?2, weekday = ?3 WHERE rowid = ?4",
                                  std::string_view(parts.day), std::int64_t{parts.hour},
                                  std::int64_t{parts.weekday}, rowid);
    if (!ran) return std::unexpected(ran.error());
  }
  if (auto s = store_zone_meta(connection, name); !s) return std::unexpected(s.error());
  if (auto s = bump_data_version(connection); !s) return s;
  if (auto s = transaction->commit(); !s) return s;
  logging::event(logging::Level::info, TARGET_REBUILD, "Every hand's day and hour computed again",
                 {{"zone", std::string(name)}, {"ms", std::to_string(elapsed_ms(start))}});
  return {};
}

// rowid, site, raw_text.
using BatchRow = std::tuple<std::int64_t, std::string, std::string>;

class FullRebuild {
 public:
  FullRebuild(const sqlite::Connection& connection, const UserZone& zone, EventEmitter& events)
      : connection_(connection), clocks_(HandClocks::of(zone)), events_(events) {}

  Status run(std::string_view name) {
    const auto start = SteadyClock::now();
    auto total = sqlite::query_value<std::int64_t>(connection_, "SELECT count(*) FROM hands");
    if (!total) return std::unexpected(total.error());
    total_ = static_cast<std::uint64_t>(*total);
    if (auto s = clear(); !s) return s;
    while (true) {
      auto more = batch();
      if (!more) return std::unexpected(more.error());
      if (!*more) break;
    }
    if (auto s = finish(name); !s) return s;
    logging::event(logging::Level::info, TARGET_REBUILD,
                   "Everything derived made again from every hand kept",
                   {{"hands", std::to_string(total_)}, {"ms", std::to_string(elapsed_ms(start))}});
    return {};
  }

 private:
  Status clear() {
    auto transaction = connection_.begin();
    if (!transaction) return std::unexpected(transaction.error());
    for (std::string_view table : DERIVED_TABLES) {
      auto ran = connection_.execute("DELETE FROM " + std::string(table));
      if (!ran) return std::unexpected(ran.error());
    }
    if (auto ran = connection_.execute("UPDATE hands SET session_id = NULL"); !ran) {
      return std::unexpected(ran.error());
    }
    return transaction->commit();
  }

  Result<std::vector<BatchRow>> read_batch() {
    auto query = connection_.prepare_cached(BATCH_SQL);
    if (!query) return std::unexpected(query.error());
    if (auto s = query->bind_all(last_rowid_, REBUILD_BATCH_HANDS); !s) return std::unexpected(s.error());
    return sqlite::collect_rows<std::tuple<std::int64_t, std::string, std::string>>(*query);
  }

  // Derives one hand again: its columns, its increments into the batch's deltas and its
  // place in the sessions.
  Status rederive(const BatchRow& row, std::map<std::string, CounterDeltas, std::less<>>& deltas) {
    const auto& [rowid, site_text, raw_text] = row;
    HandResult parsed = parse_stored_hand(raw_text);
    if (!parsed.parsed()) {
      report_stored_hand_refused(raw_text, parsed.refusal());
      return {};
    }
    const ParsedHand& hand = parsed.hand();
    PlayerStatsMap stats;
    hand_player_counters(stats, hand);
    HandFacts facts = count_hand_facts(hand, clocks_, stats);
    auto values = hand_insert_values(facts);
    if (!values) return std::unexpected(values.error());
    auto update = connection_.prepare_cached(hand_update_sql());
    if (!update) return std::unexpected(update.error());
    if (auto s = update->check_parameter_count(static_cast<int>(HAND_DERIVED_COLUMN_COUNT) + 1); !s) return s;
    if (auto s = bind_values(*update, 1, *values); !s) return s;
    if (auto s = update->bind(static_cast<int>(HAND_DERIVED_COLUMN_COUNT) + 1, rowid); !s) return s;
    if (auto ran = update->run(); !ran) return std::unexpected(ran.error());
    auto site = deltas.try_emplace(site_text, empty_counter_deltas()).first;
    tally_hand_counters(site->second, hand, facts, stats);
    sessions_.file(site_text, facts, rowid);
    return {};
  }

  // One batch in a transaction of its own; false when no hand was left.
  Result<bool> batch() {
    auto transaction = connection_.begin();
    if (!transaction) return std::unexpected(transaction.error());
    auto rows = read_batch();
    if (!rows) return std::unexpected(rows.error());
    if (rows->empty()) {
      if (auto s = transaction->commit(); !s) return std::unexpected(s.error());
      return false;
    }
    std::map<std::string, CounterDeltas, std::less<>> deltas;
    for (const BatchRow& row : *rows) {
      last_rowid_ = std::get<0>(row);
      if (auto s = rederive(row, deltas); !s) return std::unexpected(s.error());
    }
    for (const auto& [site, site_deltas] : deltas) {
      if (auto s = apply_counter_deltas(connection_, site_deltas, site, +1); !s) {
        return std::unexpected(s.error());
      }
    }
    if (auto s = transaction->commit(); !s) return std::unexpected(s.error());
    done_ += rows->size();
    emit_data_rebuilding(events_, done_, total_);
    return true;
  }

  Status finish(std::string_view name) {
    auto transaction = connection_.begin();
    if (!transaction) return std::unexpected(transaction.error());
    if (auto s = sessions_.write_all(connection_); !s) return s;
    for (const auto& [key, value] : BUILD_VERSIONS) {
      if (auto ran = connection_.execute(SET_VERSION_SQL, key, value); !ran) return std::unexpected(ran.error());
    }
    if (auto s = store_zone_meta(connection_, name); !s) return std::unexpected(s.error());
    if (auto s = connection_.execute_batch(REFILL_HAND_PLAYERS_SQL); !s) return s;
    if (auto s = bump_data_version(connection_); !s) return s;
    return transaction->commit();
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
  auto statement = connection.prepare("SELECT value FROM meta WHERE key = ?1");
  if (!statement) return std::unexpected(statement.error());
  if (auto s = statement->bind_all(key); !s) return std::unexpected(s.error());
  auto row = statement->step();
  if (!row) return std::unexpected(row.error());
  if (!*row) return std::optional<std::int64_t>{};
  auto value = statement->get<std::int64_t>(0);
  if (!value) return std::unexpected(value.error());
  return std::optional<std::int64_t>{*value};
}

void emit_data_rebuilding(EventEmitter& events, std::uint64_t done, std::uint64_t total) {
  events.emit_all(DATA_REBUILDING_EVENT, json::to_compact(DoneTotal{done, total}));
}

Result<bool> rebuild_derived(const sqlite::Connection& connection, const std::optional<UserZone>& zone,
                             EventEmitter& events) {
  const std::string name = zone_name(zone);
  const UserZone user = zone ? *zone : UserZone::computer(ComputerZone::from_system());
  auto current = versions_current(connection);
  if (!current) return std::unexpected(current.error());
  if (!*current) {
    FullRebuild rebuild(connection, user, events);
    if (auto s = rebuild.run(name); !s) return std::unexpected(s.error());
    return true;
  }
  auto stored = sqlite::query_row<std::string>(connection, "SELECT value FROM meta WHERE key = ?1",
                                               std::string_view("zone"));
  if (!stored) return std::unexpected(stored.error());
  if (!*stored || **stored == name) return false;
  if (auto s = zone_pass(connection, user, name); !s) return std::unexpected(s.error());
  return true;
}

DbResult<bool> db_rebuild_derived(Database& db, const std::optional<UserZone>& zone,
                                  EventEmitter& events) {
  return db.write([&](const sqlite::Connection& c) { return rebuild_derived(c, zone, events); });
}

}  // namespace tarvo
