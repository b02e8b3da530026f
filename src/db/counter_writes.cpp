/*
 * Adds a batch of summed counters, times a sign, to one site's tables. apply_counter_deltas runs
 * the table writers in turn, stops at the first failure, then deletes emptied rows after a removal
 * or moves the last-seen times after a store. The statements take their keys first and the amounts
 * after them, matched by position. Player totals are folded from the player rows, and the hero's
 * day and all-time rows from the quarter rows. No transaction is opened here, so undoing a partial
 * write falls to the caller.
 */
#include "db/counter_writes.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "db/row_reads.h"
#include "db/stats_row.h"
#include "stats/table_positions.h"

namespace tarvo {
namespace {

// Numbered parameters, both ends included: (1, 3) gives "?1, ?2, ?3", and a `last` below `first`
// gives an empty string.
std::string placeholders(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) {
    if (i != first) out += ", ";
    out += fmt::format("?{}", i);
  }
  return out;
}

// The upsert of a counters table keyed by `keys` (their count is `key_count`), one line.
std::string stats_upsert_sql(std::string_view table, std::string_view keys, int key_count) {
  // `keys` is both the leading columns and the conflict target, so the table needs a primary key
  // or unique index on those columns. `key_count` must equal the number of names in it, or values
  // and columns no longer match in number and SQLite refuses the statement.
  return fmt::format("INSERT INTO {} ({}, {}) VALUES ({}) ON CONFLICT ({}) DO UPDATE SET {}", table,
                     keys, stat_columns(),
                     placeholders(1, key_count + static_cast<int>(COUNTER_COLUMN_COUNT)), keys,
                     counter_upsert_sets());
}

// Built on the first call, then reused. Four keys take ?1 to ?4, so the counters start at ?5, the
// position write_player_counters passes on.
const std::string& counters_sql() {
  static const std::string sql = fmt::format(
      "INSERT INTO counters (site, format, max_seats, player, {}) VALUES (?1, ?2, ?3, ?4, {})\n"
      "             ON CONFLICT (site, format, max_seats, player) DO UPDATE SET {}",
      stat_columns(), placeholders(5, 4 + static_cast<int>(COUNTER_COLUMN_COUNT)),
      counter_upsert_sets());
  return sql;
}

const std::string& hero_counters_sql() {
  static const std::string sql =
      stats_upsert_sql("hero_counters", "site, format, max_seats, money, position", 5);
  return sql;
}

// The period is the sixth key, after the five that bind_hero_key fills, so upsert_hero_period can
// bind this table and the quarter one alike.
const std::string& hero_counters_by_day_sql() {
  static const std::string sql = stats_upsert_sql(
      "hero_counters_by_day", "site, format, max_seats, money, position, utc_day", 6);
  return sql;
}

const std::string& hero_counters_by_quarter_sql() {
  static const std::string sql = stats_upsert_sql(
      "hero_counters_by_quarter", "site, format, max_seats, money, position, quarter", 6);
  return sql;
}

const std::string& player_totals_sql() {
  static const std::string sql = stats_upsert_sql("player_totals", "site, player", 2);
  return sql;
}

// Parameters 1 to 5 are bind_hero_key's, 6 to 12 the signed amounts. In the update a bare name is
// the stored value and excluded the offered one: 10 stored hands and -3 offered leave 7.
constexpr std::string_view HERO_TOTALS_SQL =
    "INSERT INTO hero_totals (site, format, max_seats, money, position, hands, net, net_bb, flops, "
    "showdowns, won_without_showdown, won_at_showdown) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
    "?10, ?11, ?12) ON CONFLICT (site, format, max_seats, money, position) DO UPDATE SET hands = "
    "hands + excluded.hands, net = net + excluded.net, net_bb = net_bb + excluded.net_bb, flops = "
    "flops + excluded.flops, showdowns = showdowns + excluded.showdowns, won_without_showdown = "
    "won_without_showdown + excluded.won_without_showdown, won_at_showdown = won_at_showdown + "
    "excluded.won_at_showdown";

// The key has neither max_seats nor money, so amounts that differ only in those add up in one row.
constexpr std::string_view HERO_HOLDINGS_SQL =
    "INSERT INTO hero_holdings (site, format, position, hero_cards, dealt, net_bb, won) VALUES "
    "(?1, "
    "?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (site, format, position, hero_cards) DO UPDATE SET dealt "
    "= "
    "dealt + excluded.dealt, net_bb = net_bb + excluded.net_bb, won = won + excluded.won";

constexpr std::string_view PLAYER_TOURNAMENTS_SQL =
    "INSERT INTO player_tournaments (site, player, tournament_id, hands) VALUES (?1, ?2, ?3, ?4) "
    "ON "
    "CONFLICT (site, player, tournament_id) DO UPDATE SET hands = hands + excluded.hands";

// A new player gets a row at once; a known one changes only for a strictly later time, so storing
// older hands does not move it back. The zone changes along with its time.
constexpr std::string_view PLAYERS_SEEN_SQL =
    "INSERT INTO players_seen (site, player, played_at, zone) VALUES (?1, ?2, ?3, ?4)\n"
    "ON CONFLICT (site, player) DO UPDATE SET played_at = excluded.played_at, zone = "
    "excluded.zone\n"
    "WHERE excluded.played_at > players_seen.played_at";

// These words are part of the stored keys: with another spelling, upserts would no longer meet the
// existing rows.
std::string_view format_text(bool tournament) {
  return tournament ? "tournament" : "cash";
}

// Binds the 87 counter values after `first - 1` key parameters and runs the statement.
Status bind_stats_and_run(const sqlite::Statement& statement, int first, const Stats& stats,
                          int sign) {
  // The sign goes in here, so callers pass plain sums. The order must be that of stat_columns(),
  // as parameters are matched by position alone.
  auto values = counter_column_values(stats, sign);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (auto s = statement.bind(first + static_cast<int>(i), values[i]); !s) return s;
  }
  TARVO_TRY(statement.run());
  return {};
}

Status bind_hero_key(const sqlite::Statement& statement, std::string_view site,
                     const HeroKey& key) {
  // The braces run the five binds from left to right before the loop looks at a result; the first
  // failure is returned.
  for (auto s :
       {statement.bind(1, site), statement.bind(2, format_text(key.tournament)),
        statement.bind(3, std::int64_t{key.max_seats}), statement.bind(4, money_name(key.money)),
        statement.bind(5, position_name(key.position))}) {
    if (!s) return s;
  }
  return {};
}

// Writes a row per hero key and period through one cached statement. Every parameter is bound
// again on each pass, so nothing carries over from the row before.
Status upsert_hero_period(const sqlite::Connection& connection, const std::string& sql,
                          std::string_view site, const HeroPeriodStats& rows, int sign) {
  if (rows.empty()) return {};
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(sql));
  for (const auto& [key, stats] : rows) {
    if (auto s = bind_hero_key(statement, site, key.hero); !s) return s;
    if (auto s = statement.bind(6, key.period); !s) return s;
    if (auto s = bind_stats_and_run(statement, 7, stats, sign); !s) return s;
  }
  return {};
}

// Rounds down where C++ rounds toward zero; `b` must not be 0. -1 / 96 truncates to 0, but the
// remainder and differing signs take one off, giving -1. -96 / 96 has no remainder and stays -1.
std::int64_t floor_divide(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Adds (or, with sign -1, takes) a player's counters to the player's totals over every
// format and table size.
Status add_player_totals(const sqlite::Connection& connection, std::string_view site,
                         std::string_view player, const Stats& stats, int sign) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(player_totals_sql()));
  TARVO_TRY(statement.bind(1, site));
  TARVO_TRY(statement.bind(2, player));
  return bind_stats_and_run(statement, 3, stats, sign);
}

Status write_player_counters(const sqlite::Connection& connection, const CounterDeltas& deltas,
                             std::string_view site, int sign) {
  if (deltas.players.empty()) return {};
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(counters_sql()));
  // Gathers a player's stats over formats and table sizes, for one totals write per player. The
  // keys are views of names inside `deltas`, which must stay unchanged meanwhile.
  std::unordered_map<std::string_view, Stats> totals;
  for (const auto& [key, players] : deltas.players) {
    for (const auto& [player, stats] : players) {
      for (auto s : {statement.bind(1, site), statement.bind(2, format_text(key.tournament)),
                     statement.bind(3, std::int64_t{key.max_seats}),
                     statement.bind(4, std::string_view(player))}) {
        if (!s) return s;
      }
      if (auto s = bind_stats_and_run(statement, 5, stats, sign); !s) return s;
      // Summed without the sign, which add_player_totals applies later; applying it twice would
      // turn a removal into an addition.
      add_stat_counters(totals[player], stats);
    }
  }
  for (const auto& [player, stats] : totals) {
    TARVO_TRY(add_player_totals(connection, site, player, stats, sign));
  }
  return {};
}

// The counters rows a removal leaves at no hands go, and with them what they still held of
// their players' totals; a player left without counters rows leaves the totals.
Status delete_emptied_counters(const sqlite::Connection& connection, const CounterDeltas& deltas,
                               std::string_view site) {
  // Looks at the whole site, not just at the keys in `deltas`. The rows are read in full before
  // they are deleted, because other counters may be left at zero hands.
  TARVO_ASSIGN_OR_RETURN(auto emptied,
                         connection.prepare("SELECT player, " + stat_columns() +
                                            " FROM counters WHERE site = ?1 AND hands = 0"));
  TARVO_TRY(emptied.bind_all(site));
  std::vector<std::pair<std::string, Stats>> rows;
  TARVO_TRY(sqlite::each_row(emptied, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto player, row.get<std::string>(0));
    TARVO_ASSIGN_OR_RETURN(auto stats, read_stats_row(row, 1));
    rows.emplace_back(std::move(player), stats);
    return {};
  }));
  // Keeps player_totals equal to the sum of the counters rows: if a row goes with 0 hands but 2
  // left in another counter, the totals must lose that 2 as well.
  for (const auto& [player, stats] : rows) {
    TARVO_TRY(add_player_totals(connection, site, player, stats, -1));
  }
  TARVO_TRY(connection.execute("DELETE FROM counters WHERE site = ?1 AND hands = 0", site));
  // A set, since a player may be in several rows and in the deltas too. Its views point into
  // `rows` and `deltas`, which both outlive it.
  std::set<std::string_view> touched;
  for (const auto& [player, stats] : rows) touched.insert(player);
  for (const auto& [key, players] : deltas.players) {
    for (const auto& [player, stats] : players) touched.insert(player);
  }
  // Must follow the delete from counters, or NOT EXISTS would still find the emptied rows. A
  // player with a row left under another format or table size keeps the totals.
  for (std::string_view player : touched) {
    TARVO_TRY(connection.execute(
        "DELETE FROM player_totals WHERE site = ?1 AND player = ?2 AND NOT EXISTS "
        "(SELECT 1 FROM counters WHERE site = ?1 AND player = ?2)",
        site, player));
  }
  return {};
}

// The all-time, day and quarter tables are all fed from the quarter rows, so one batch adds the
// same amounts to each.
Status write_hero_counters(const sqlite::Connection& connection, const CounterDeltas& deltas,
                           std::string_view site, int sign) {
  if (deltas.hero_quarters.empty()) return {};
  HeroPeriodStats by_day;
  std::unordered_map<HeroKey, Stats, CounterKeyHash> all_time;
  for (const auto& [key, stats] : deltas.hero_quarters) {
    // 96 quarters make a day: period 100 falls on day 1, and period -1 on day -1 thanks to the
    // rounding down.
    add_stat_counters(by_day[HeroPeriodKey{key.hero, floor_divide(key.period, 96)}], stats);
    add_stat_counters(all_time[key.hero], stats);
  }
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(hero_counters_sql()));
  for (const auto& [key, stats] : all_time) {
    if (auto s = bind_hero_key(statement, site, key); !s) return s;
    if (auto s = bind_stats_and_run(statement, 6, stats, sign); !s) return s;
  }
  if (auto s = upsert_hero_counters_by_day(connection, site, by_day, sign); !s) return s;
  return upsert_hero_counters_by_quarter(connection, site, deltas.hero_quarters, sign);
}

Status write_hero_totals(const sqlite::Connection& connection, const CounterDeltas& deltas,
                         std::string_view site, int sign) {
  if (deltas.hero_totals.empty()) return {};
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(HERO_TOTALS_SQL));
  // Counts are cast to this signed type before the product, so 3 hands at sign -1 become -3 rather
  // than wrapping.
  const std::int64_t f = sign;
  for (const auto& [key, t] : deltas.hero_totals) {
    if (auto s = bind_hero_key(statement, site, key); !s) return s;
    for (auto s :
         {statement.bind(6, f * static_cast<std::int64_t>(t.hands)), statement.bind(7, f * t.net),
          statement.bind(8, static_cast<double>(f) * t.net_bb),
          statement.bind(9, f * static_cast<std::int64_t>(t.flops)),
          statement.bind(10, f * static_cast<std::int64_t>(t.showdowns)),
          statement.bind(11, f * static_cast<std::int64_t>(t.won_without_showdown)),
          statement.bind(12, f * static_cast<std::int64_t>(t.won_at_showdown))}) {
      if (!s) return s;
    }
    TARVO_TRY(statement.run());
  }
  return {};
}

Status write_hero_holdings(const sqlite::Connection& connection, const CounterDeltas& deltas,
                           std::string_view site, int sign) {
  if (deltas.hero_holdings.empty()) return {};
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(HERO_HOLDINGS_SQL));
  const std::int64_t f = sign;
  for (const auto& [key, h] : deltas.hero_holdings) {
    TARVO_TRY(statement.bind_all(
        site, format_text(key.tournament), position_name(key.position),
        std::string_view(key.hero_cards), f * static_cast<std::int64_t>(h.dealt),
        static_cast<double>(f) * h.net_bb, f * static_cast<std::int64_t>(h.won)));
    TARVO_TRY(statement.run());
  }
  return {};
}

Status write_player_tournaments(const sqlite::Connection& connection, const CounterDeltas& deltas,
                                std::string_view site, int sign) {
  for (const auto& [key, hands] : deltas.player_tournaments) {
    TARVO_TRY(
        connection.execute(PLAYER_TOURNAMENTS_SQL, site, std::string_view(key.first), key.second,
                           static_cast<std::int64_t>(sign) * static_cast<std::int64_t>(hands)));
  }
  return {};
}

// Runs after the negative amounts are written, since only then do the emptied rows stand at zero.
Status delete_emptied_rows(const sqlite::Connection& connection, const CounterDeltas& deltas,
                           std::string_view site) {
  TARVO_TRY(delete_emptied_counters(connection, deltas, site));
  // The tests use the hand counts, not net_bb, whose floating-point sum need not return to exactly
  // zero.
  for (std::string_view sql : {
           "DELETE FROM hero_counters WHERE site = ?1 AND hands = 0",
           "DELETE FROM hero_counters_by_day WHERE site = ?1 AND hands = 0",
           "DELETE FROM hero_counters_by_quarter WHERE site = ?1 AND hands = 0",
           "DELETE FROM hero_totals WHERE site = ?1 AND hands = 0",
           "DELETE FROM hero_holdings WHERE site = ?1 AND dealt = 0",
           "DELETE FROM player_tournaments WHERE site = ?1 AND hands <= 0",
       }) {
    TARVO_TRY(connection.execute(sql, site));
  }
  return {};
}

Status write_players_seen(const sqlite::Connection& connection, const CounterDeltas& deltas,
                          std::string_view site) {
  for (const auto& [player, seen] : deltas.players_seen) {
    TARVO_TRY(connection.execute(PLAYERS_SEEN_SQL, site, std::string_view(player),
                                 std::string_view(seen.played_at), std::string_view(seen.zone)));
  }
  return {};
}

}  // namespace

Status upsert_hero_counters_by_day(const sqlite::Connection& connection, std::string_view site,
                                   const HeroPeriodStats& by_day, int sign) {
  return upsert_hero_period(connection, hero_counters_by_day_sql(), site, by_day, sign);
}

Status upsert_hero_counters_by_quarter(const sqlite::Connection& connection, std::string_view site,
                                       const HeroPeriodStats& by_quarter, int sign) {
  return upsert_hero_period(connection, hero_counters_by_quarter_sql(), site, by_quarter, sign);
}

// `sign` multiplies the amounts, so it must be +1 or -1. A removal expects deltas that were stored
// before: where no row exists, the upsert inserts the negative amounts as a new one.
Status apply_counter_deltas(const sqlite::Connection& connection, const CounterDeltas& deltas,
                            std::string_view site, int sign) {
  if (auto s = write_player_counters(connection, deltas, site, sign); !s) return s;
  if (auto s = write_hero_counters(connection, deltas, site, sign); !s) return s;
  if (auto s = write_hero_totals(connection, deltas, site, sign); !s) return s;
  if (auto s = write_hero_holdings(connection, deltas, site, sign); !s) return s;
  if (auto s = write_player_tournaments(connection, deltas, site, sign); !s) return s;
  // A removal leaves players_seen as it is, because the table keeps only the latest time and not
  // the one before it.
  if (sign < 0) return delete_emptied_rows(connection, deltas, site);
  return write_players_seen(connection, deltas, site);
}

// Covers every site. Both statements belong in one transaction, or a reader could find the table
// empty between them.
Status remake_player_totals(const sqlite::Connection& connection) {
  TARVO_TRY(connection.execute("DELETE FROM player_totals"));
  // The sums must come in the order of stat_columns(), as INSERT matches the two lists by
  // position.
  TARVO_TRY(connection.execute("INSERT INTO player_totals (site, player, " + stat_columns() +
                               ") SELECT site, player, " + counter_sum_columns() +
                               " FROM counters GROUP BY site, player"));
  return {};
}

// The first call stores 1, the next 2. Run in the transaction that changes the data, it shows
// readers the new number and the new data together.
Status bump_data_version(const sqlite::Connection& connection) {
  TARVO_TRY(connection.execute(
      "INSERT INTO meta (key, value) VALUES ('version', 1) ON CONFLICT (key) DO UPDATE SET value = "
      "value + 1"));
  return {};
}

}  // namespace tarvo
