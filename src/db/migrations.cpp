/*
 * Builds the database schema in numbered steps and runs one step at a time. Each step is an SQL
 * script, either fixed text or put together from the lists of statistics, and build_migrations
 * sets them in order so that a step's place is its version. Later scripts alter, fill or drop what
 * earlier ones made, so they must run in ascending order without gaps. run_migration puts the
 * script, its optional follow-up and the new version number into one transaction.
 */
#include "db/migrations.h"

#include <array>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "logging/log.h"

namespace tarvo {
namespace {

// The statistics' count/total pairs in the three groups the migrations added them in. These
// lists are the schema's history and never change.
constexpr std::array<std::string_view, 17> FIRST_PAIRS = {"vpip",
                                                          "pfr",
                                                          "three_bet",
                                                          "fold_to_three_bet",
                                                          "cbet",
                                                          "fold_to_cbet",
                                                          "af",
                                                          "wtsd",
                                                          "wsd",
                                                          "four_bet",
                                                          "fold_to_four_bet",
                                                          "squeeze",
                                                          "limp",
                                                          "steal",
                                                          "fold_to_steal",
                                                          "check_raise",
                                                          "wwsf"};
// Used by migrations 10, 11 and 19. A name added here would reach new databases but not those
// already past these steps, and the two would then differ in their columns.
constexpr std::array<std::string_view, 17> SECOND_PAIRS = {
    "af_flop", "af_turn", "af_river", "turn_cbet", "fold_to_turn_cbet",
    "vpip_ep", "vpip_mp", "vpip_co",  "vpip_btn",  "vpip_sb",
    "vpip_bb", "pfr_ep",  "pfr_mp",   "pfr_co",    "pfr_btn",
    "pfr_sb",  "pfr_bb"};
// Added to the counter tables by migration 26, and part of player_totals from its creation in
// migration 28.
constexpr std::array<std::string_view, 9> THIRD_PAIRS = {
    "steal_co", "steal_btn", "steal_sb",        "fold_to_steal_btn", "fold_to_steal_sb",
    "cbet_ip",  "cbet_oop",  "fold_to_cbet_ip", "fold_to_cbet_oop"};

// "vpip_count INTEGER NOT NULL, vpip_total INTEGER NOT NULL, ..." for column definitions.
template <std::size_t N>
std::string pair_columns(const std::array<std::string_view, N>& stats) {
  std::string out;
  for (std::string_view stat : stats) {
    // Each piece begins with a comma and ends without one, so the text must follow a finished
    // column definition, and the caller writes the comma before whatever comes next, such as
    // PRIMARY KEY.
    out += fmt::format(",\n  {0}_count INTEGER NOT NULL,\n  {0}_total INTEGER NOT NULL", stat);
  }
  return out;
}

// One ALTER TABLE per column, count before total, each INTEGER NOT NULL DEFAULT 0.
template <std::size_t N>
std::string add_pair_columns(std::string_view table, const std::array<std::string_view, N>& stats) {
  std::string out;
  for (std::string_view stat : stats) {
    // SQLite adds one column per ALTER TABLE, and a NOT NULL column can be added only with a
    // default that is not NULL. Rows already in the table read 0 until they are counted again.
    out += fmt::format(
        "ALTER TABLE {0} ADD COLUMN {1}_count INTEGER NOT NULL DEFAULT 0;\n"
        "ALTER TABLE {0} ADD COLUMN {1}_total INTEGER NOT NULL DEFAULT 0;\n",
        table, stat);
  }
  return out;
}

// hands refers to imports before that table is made, which SQLite allows: the parent table is
// needed when rows are written, not when the child is created. The key is (site, id), so two sites
// may use the same hand number, and id is an ordinary column and not the rowid.
std::string migration_1() {
  return R"sql(
-- Every hand once, by the site's hand number. The raw text is kept so that statistics can be
-- computed again when a definition changes. Only hands the user played in are kept, which is
-- why hero cannot be empty.
CREATE TABLE hands (
  site TEXT NOT NULL,
  id INTEGER NOT NULL,
  played_at TEXT NOT NULL,
  table_name TEXT NOT NULL,
  small_blind INTEGER NOT NULL,
  big_blind INTEGER NOT NULL,
  hero TEXT NOT NULL,
  raw_text TEXT NOT NULL,
  source TEXT NOT NULL CHECK (source IN ('folder', 'imported')),
  import_id INTEGER REFERENCES imports (id) ON DELETE CASCADE,
  PRIMARY KEY (site, id)
);
CREATE INDEX hands_played_at ON hands (played_at DESC);
CREATE INDEX hands_import ON hands (import_id);
-- One row per import: the import button, or files dropped on the application.
CREATE TABLE imports (
  id INTEGER PRIMARY KEY,
  imported_at TEXT NOT NULL,
  files TEXT NOT NULL,
  hands INTEGER NOT NULL
);
-- Statistics as counters: times done over times there was the chance, never percentages.
CREATE TABLE counters (
  site TEXT NOT NULL,
  player TEXT NOT NULL,
  stat TEXT NOT NULL,
  count INTEGER NOT NULL,
  total INTEGER NOT NULL,
  PRIMARY KEY (site, player, stat)
);
-- The files already read, so that only what changed is read again.
CREATE TABLE files_read (
  path TEXT PRIMARY KEY,
  size INTEGER NOT NULL,
  mtime TEXT NOT NULL
);
)sql";
}

// The defaults are valid JSON on purpose: a hand stored earlier has an empty object as its
// summary, and a file read earlier has an empty list of heroes, which heroes_in_files can parse
// and which adds no name.
std::string migration_2() {
  return R"sql(
-- The hand as the hand list shows it, so that the list is read without parsing every hand.
ALTER TABLE hands ADD COLUMN summary TEXT NOT NULL DEFAULT '{}';
-- Who the hero of each file's hands was: the accounts to ask "Is this you?" about, found
-- without keeping hands that are not yet the user's.
ALTER TABLE files_read ADD COLUMN heroes TEXT NOT NULL DEFAULT '[]';
)sql";
}

// Rows of files read before this step get 0.
std::string migration_3() {
  return "ALTER TABLE files_read ADD COLUMN parser INTEGER NOT NULL DEFAULT 0;\n";
}

// A small store of whole numbers by key. read_data_version takes the row 'version' from it, and
// later migrations delete or write other keys to steer what is rebuilt.
std::string migration_4() {
  return "CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);\n";
}

// The key allows one row per player and site, so a later sighting has to replace the earlier one.
std::string migration_5() {
  return R"sql(
CREATE TABLE players_seen (
  site TEXT NOT NULL,
  player TEXT NOT NULL,
  played_at TEXT NOT NULL,
  zone TEXT NOT NULL,
  PRIMARY KEY (site, player)
);
)sql";
}

// SQLite cannot change a primary key in place, so the table is dropped and made again with the
// format in its key. The old counts go with it; the script does not copy them.
std::string migration_6() {
  return R"sql(
DROP TABLE counters;
CREATE TABLE counters (
  site TEXT NOT NULL,
  format TEXT NOT NULL CHECK (format IN ('cash', 'tournament')),
  player TEXT NOT NULL,
  stat TEXT NOT NULL,
  count INTEGER NOT NULL,
  total INTEGER NOT NULL,
  PRIMARY KEY (site, format, player, stat)
);
)sql";
}

// The key holds a player to one note per site; a changed note replaces the text and its time.
std::string migration_7() {
  return R"sql(
CREATE TABLE player_notes (
  site TEXT NOT NULL,
  player TEXT NOT NULL,
  note TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (site, player)
);
)sql";
}

// Turns the hands table into one the lists and reports can read without the raw text, and the
// counters from one row per statistic into one wide row per player and table size. The added
// columns hold placeholder defaults on old rows, and the new tables start empty; the last
// statement deletes the meta rows so that the real values are worked out afterwards. The unique
// index on tournament sessions covers only rows with a tournament_id, so cash sessions are not
// held to it.
std::string migration_8() {
  std::string sql = R"sql(
-- played_at_ms serves every order and every period; day, hour and weekday are the same moment
-- on the user's clock, computed again when the user picks another time zone (meta "zone").
-- currency is NULL for play money and tournaments; the hero's position is NULL for a hand
-- only watched; hero_cards is NULL without two known cards; hero_all_in marks a hand whose
-- all-in EV the reports page works out and sends back to keep, in chips.
ALTER TABLE hands ADD COLUMN played_at_ms INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN day TEXT NOT NULL DEFAULT '';
ALTER TABLE hands ADD COLUMN hour INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN weekday INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN format TEXT NOT NULL DEFAULT 'cash';
ALTER TABLE hands ADD COLUMN currency TEXT;
ALTER TABLE hands ADD COLUMN max_seats INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN players INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN dealt_in TEXT NOT NULL DEFAULT '[]';
ALTER TABLE hands ADD COLUMN hero_position TEXT;
ALTER TABLE hands ADD COLUMN hero_net INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_net_bb REAL NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN saw_flop INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN showdown INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_cards TEXT;
ALTER TABLE hands ADD COLUMN tournament_id INTEGER;
ALTER TABLE hands ADD COLUMN session_id INTEGER;
ALTER TABLE hands ADD COLUMN hero_all_in INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_all_in_ev REAL;

DROP INDEX hands_played_at;
CREATE INDEX hands_time ON hands (played_at_ms DESC, id DESC);
-- The replayer asks by the site's number alone.
CREATE INDEX hands_id ON hands (id);
CREATE INDEX hands_session ON hands (session_id);
CREATE INDEX hands_tournament ON hands (tournament_id);
CREATE INDEX hands_day ON hands (day);
CREATE INDEX hands_all_in ON hands (hero_all_in) WHERE hero_all_in = 1;
-- The filters' lists of stakes and sources, without reading any hand's text.
CREATE INDEX hands_stakes ON hands (format, currency, big_blind, small_blind);
CREATE INDEX hands_source ON hands (source);
-- Every column the reports read, so that they never touch the text.
CREATE INDEX hands_report ON hands (format, played_at_ms, currency, max_seats, big_blind,
  hero_position, hero_net, hero_net_bb, saw_flop, showdown, hero_cards, day, hour, weekday,
  session_id, hero_all_in, hero_all_in_ev);

-- A session is a stretch of cash play without a break of more than half an hour, in one kind
-- of money, across however many tables; or one tournament from its first hand to its last.
CREATE TABLE sessions (
  id INTEGER PRIMARY KEY,
  site TEXT NOT NULL,
  format TEXT NOT NULL CHECK (format IN ('cash', 'tournament')),
  currency TEXT,
  tournament_id INTEGER,
  started_ms INTEGER NOT NULL,
  ended_ms INTEGER NOT NULL,
  hands INTEGER NOT NULL,
  net INTEGER NOT NULL,
  net_bb REAL NOT NULL,
  tables TEXT NOT NULL,
  stakes TEXT NOT NULL,
  max_seats TEXT NOT NULL,
  finishes TEXT NOT NULL DEFAULT '[]',
  bounties INTEGER NOT NULL DEFAULT 0,
  buy_in TEXT,
  buy_in_cents INTEGER,
  buy_in_currency TEXT,
  level INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX sessions_ended ON sessions (ended_ms DESC);
CREATE INDEX sessions_kind ON sessions (site, format, currency, started_ms);
CREATE UNIQUE INDEX sessions_tournament ON sessions (site, tournament_id)
  WHERE tournament_id IS NOT NULL;

-- One row per player and table size: a HUD looks up one row per panel, the players page
-- sorts by any statistic and sums over sizes.
DROP TABLE counters;
CREATE TABLE counters (
  site TEXT NOT NULL,
  format TEXT NOT NULL CHECK (format IN ('cash', 'tournament')),
  max_seats INTEGER NOT NULL,
  player TEXT NOT NULL,
  hands INTEGER NOT NULL)sql";
  // The text before ends right after a column and the text after starts with a comma, which is
  // what pair_columns needs on both sides.
  sql += pair_columns(FIRST_PAIRS);
  sql += R"sql(,
  PRIMARY KEY (site, format, max_seats, player)
);
CREATE INDEX counters_player ON counters (player);
-- The players page looks up when each player was last seen by name alone.
CREATE INDEX players_seen_player ON players_seen (player);

-- The user's own counters, filed under where the user sat.
CREATE TABLE hero_counters (
  site TEXT NOT NULL,
  format TEXT NOT NULL,
  max_seats INTEGER NOT NULL,
  position TEXT NOT NULL,
  hands INTEGER NOT NULL)sql";
  // These counters have the position in their key but not the money; migration 19 makes the table
  // again with both.
  sql += pair_columns(FIRST_PAIRS);
  sql += R"sql(,
  PRIMARY KEY (site, format, max_seats, position)
);
-- The numbers behind the statistics summary, the dashboard and the leak finder.
CREATE TABLE hero_totals (
  site TEXT NOT NULL,
  format TEXT NOT NULL,
  max_seats INTEGER NOT NULL,
  money TEXT NOT NULL,
  position TEXT NOT NULL,
  hands INTEGER NOT NULL,
  net INTEGER NOT NULL,
  net_bb REAL NOT NULL,
  flops INTEGER NOT NULL,
  showdowns INTEGER NOT NULL,
  won_without_showdown INTEGER NOT NULL,
  won_at_showdown INTEGER NOT NULL,
  PRIMARY KEY (site, format, max_seats, money, position)
);
-- The hand matrix.
CREATE TABLE hero_holdings (
  site TEXT NOT NULL,
  format TEXT NOT NULL,
  position TEXT NOT NULL,
  hero_cards TEXT NOT NULL,
  dealt INTEGER NOT NULL,
  net_bb REAL NOT NULL,
  won INTEGER NOT NULL,
  PRIMARY KEY (site, format, position, hero_cards)
);

-- Everything above is counted again at the next start.
DELETE FROM meta WHERE key IN ('stats', 'summaries');
)sql";
  return sql;
}

// Within one position the index already holds the hands by result, best first, then by time and
// id, so such a page can be read in order without sorting. Migration 28 drops it in favour of
// hands_list.
std::string migration_9() {
  return "CREATE INDEX hands_position ON hands (hero_position, hero_net_bb DESC, "
         "played_at_ms DESC, id DESC);\n";
}

// 17 statistics with two columns each in two tables make 68 added columns.
std::string migration_10() {
  return add_pair_columns("counters", SECOND_PAIRS) +
         add_pair_columns("hero_counters", SECOND_PAIRS);
}

// Writes the CREATE TABLE for the user's counters cut into periods. The period leads the primary
// key, and WITHOUT ROWID stores the rows in key order, so a span of days or quarters is one
// unbroken stretch of the table. With with_money set, the money becomes a column and the second
// part of the key, so that one currency within a period lies together too. Migration 11 makes the
// tables without it, migration 19 with it.
std::string hero_counters_by_period(std::string_view table, std::string_view period_column,
                                    bool with_money) {
  std::string sql =
      fmt::format("CREATE TABLE {} (\n  {} INTEGER NOT NULL,\n", table, period_column);
  sql += "  site TEXT NOT NULL,\n  format TEXT NOT NULL,\n  max_seats INTEGER NOT NULL,\n";
  if (with_money) sql += "  money TEXT NOT NULL,\n";
  sql += "  position TEXT NOT NULL,\n  hands INTEGER NOT NULL";
  sql += pair_columns(FIRST_PAIRS);
  sql += pair_columns(SECOND_PAIRS);
  if (with_money) {
    sql += fmt::format(",\n  PRIMARY KEY ({}, money, site, format, max_seats, position)\n",
                       period_column);
  } else {
    sql += fmt::format(",\n  PRIMARY KEY ({}, site, format, max_seats, position)\n", period_column);
  }
  sql += ") WITHOUT ROWID;\n";
  return sql;
}

// The moment 1,700,000,000,000 ms falls in utc_day 19675 and quarter 1888888, counting whole
// periods; a day holds 96 quarters. Both tables start empty, and the script does not fill them
// from the stored hands.
std::string migration_11() {
  return "-- utc_day is UTC epoch milliseconds divided by 86,400,000; quarter is UTC epoch\n"
         "-- milliseconds divided by 900,000.\n" +
         hero_counters_by_period("hero_counters_by_day", "utc_day", false) +
         hero_counters_by_period("hero_counters_by_quarter", "quarter", false) +
         "DELETE FROM meta WHERE key = 'derived';\n";
}

// AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a new one, so an old id never
// comes to mean another saved hand.
std::string migration_12() {
  return R"sql(
CREATE TABLE practice_hands (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  saved_at TEXT NOT NULL,
  spot TEXT NOT NULL
);
)sql";
}

// The seven seeded labels have a preset and no name. Their positions 1 to 7 put the first label
// the user adds at 8, and under the limit of 12 five more fit beside them. The index on label_id
// finds the players of one label, which the key, starting with the site, cannot do; removing a
// label needs that.
std::string migration_13() {
  return R"sql(
CREATE TABLE label_colors (
  id INTEGER PRIMARY KEY,
  name TEXT,
  preset TEXT,
  color TEXT NOT NULL,
  position INTEGER NOT NULL
);
INSERT INTO label_colors (id, name, preset, color, position) VALUES
  (1, NULL, 'red', '#e5484d', 1),
  (2, NULL, 'orange', '#f76b15', 2),
  (3, NULL, 'yellow', '#ffc53d', 3),
  (4, NULL, 'green', '#30a46c', 4),
  (5, NULL, 'blue', '#0090ff', 5),
  (6, NULL, 'purple', '#8e4ec6', 6),
  (7, NULL, 'gray', '#8b8d98', 7);
CREATE TABLE player_labels (
  site TEXT NOT NULL,
  player TEXT NOT NULL,
  label_id INTEGER NOT NULL REFERENCES label_colors (id) ON DELETE CASCADE,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (site, player)
);
CREATE INDEX player_labels_by_label ON player_labels (label_id);
)sql";
}

// The key starts with the site, so a search by player alone could not use it; the second index is
// there for that.
std::string migration_14() {
  return R"sql(
CREATE TABLE player_tournaments (
  site TEXT NOT NULL,
  player TEXT NOT NULL,
  tournament_id INTEGER NOT NULL,
  hands INTEGER NOT NULL,
  PRIMARY KEY (site, player, tournament_id)
);
-- The players page looks a player's tournaments up by name alone.
CREATE INDEX player_tournaments_player ON player_tournaments (player);
)sql";
}

// Hands already stored hold NULL in the first two columns and 0 in the last two until they are
// worked out again, so a 0 there does not yet tell that the hero stayed out.
std::string migration_15() {
  return R"sql(
ALTER TABLE hands ADD COLUMN hero_preflop_raises INTEGER;
ALTER TABLE hands ADD COLUMN hero_first_move TEXT;
ALTER TABLE hands ADD COLUMN hero_vpip INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_pfr INTEGER NOT NULL DEFAULT 0;
)sql";
}

// The pattern wants a slash or backslash right before "TS" and a digit right after:
// "/hands/TS123.txt" matches, "/hands/ts123.txt" and "/hands/myTS123.txt" do not. The star also
// runs over separators, so files inside a folder named "TS1" are read again as well.
std::string migration_16() {
  return R"sql(
CREATE TABLE tournament_summaries (
  site TEXT NOT NULL,
  tournament_id INTEGER NOT NULL,
  hero TEXT NOT NULL,
  name TEXT,
  game TEXT NOT NULL,
  buy_in TEXT NOT NULL,
  buy_in_cents INTEGER,
  currency TEXT,
  players INTEGER,
  prize_pool_cents INTEGER,
  started_ms INTEGER,
  place INTEGER,
  prize_cents INTEGER,
  bounties_cents INTEGER,
  entries INTEGER,
  PRIMARY KEY (site, tournament_id)
);
-- PokerStars names its tournament summary files with "TS" and digits; GLOB, unlike LIKE,
-- minds the case. With their rows gone the watcher reads those files again and their
-- summaries are stored in the new table.
DELETE FROM files_read WHERE path GLOB '*[/\]TS[0-9]*';
)sql";
}

// The key starts with the player and the time, so one player's hands lie together in the order
// they were dealt. OR IGNORE passes over a name listed twice in one hand, which would repeat the
// key, and the test for 'text' leaves out list entries that are not names. The rows are inserted
// sorted, close to the order in which the table keeps them.
std::string migration_17() {
  return R"sql(
CREATE TABLE hand_players (
  player TEXT NOT NULL,
  dealt_at_ms INTEGER NOT NULL,
  site TEXT NOT NULL,
  hand_id INTEGER NOT NULL,
  PRIMARY KEY (player, dealt_at_ms, hand_id, site)
) WITHOUT ROWID;
-- A dealt_in text that is no JSON reads as an empty list, so one bad row cannot stop the
-- migration on every start.
INSERT OR IGNORE INTO hand_players (player, dealt_at_ms, site, hand_id)
  SELECT dealt.value, hands.played_at_ms, hands.site, hands.id
  FROM hands, json_each(CASE WHEN json_valid(hands.dealt_in) THEN hands.dealt_in ELSE '[]' END) AS dealt
  WHERE dealt.type = 'text'
  ORDER BY dealt.value, hands.played_at_ms, hands.site, hands.id;
)sql";
}

// The columns without a default are NULL on stored hands, which stays distinct from a real 0; the
// last two are counts and start at 0.
std::string migration_18() {
  return R"sql(
ALTER TABLE hands ADD COLUMN hero_spot TEXT;
ALTER TABLE hands ADD COLUMN hero_stack_bb REAL;
ALTER TABLE hands ADD COLUMN hero_cbet INTEGER;
ALTER TABLE hands ADD COLUMN hero_flop_ip INTEGER;
ALTER TABLE hands ADD COLUMN hero_river_cbet INTEGER;
ALTER TABLE hands ADD COLUMN hero_fold_to_xr INTEGER;
ALTER TABLE hands ADD COLUMN hero_aggressive INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_passive INTEGER NOT NULL DEFAULT 0;
)sql";
}

// Adds the money to the keys of all three counter tables. A key cannot be altered, so the tables
// are dropped first, and with them their counts; the new ones start empty. The statistics of
// THIRD_PAIRS are missing here because migration 26 adds them.
std::string migration_19() {
  std::string sql =
      "DROP TABLE IF EXISTS hero_counters;\n"
      "DROP TABLE IF EXISTS hero_counters_by_day;\n"
      "DROP TABLE IF EXISTS hero_counters_by_quarter;\n"
      "-- hero_counters holds all time.\n"
      "CREATE TABLE hero_counters (\n"
      "  site TEXT NOT NULL,\n  format TEXT NOT NULL,\n  max_seats INTEGER NOT NULL,\n"
      "  money TEXT NOT NULL,\n  position TEXT NOT NULL,\n  hands INTEGER NOT NULL";
  sql += pair_columns(FIRST_PAIRS);
  sql += pair_columns(SECOND_PAIRS);
  sql += ",\n  PRIMARY KEY (site, format, max_seats, money, position)\n);\n";
  sql += hero_counters_by_period("hero_counters_by_day", "utc_day", true);
  sql += hero_counters_by_period("hero_counters_by_quarter", "quarter", true);
  return sql;
}

// Shared by migrations 20 and 21, so a change here would alter the index both of them make. The
// order counts: SQLite can search an index by its leading columns.
constexpr std::string_view HABITS_COLUMNS =
    "format, played_at_ms, hero_position, currency, max_seats, day, big_blind, hero_net, "
    "hero_net_bb, hero_all_in, hero_all_in_ev, hero_habit_could, hero_habit_did";

// The two columns come first because the index names them and could not be made without them.
std::string migration_20() {
  return fmt::format(
      "ALTER TABLE hands ADD COLUMN hero_habit_could INTEGER NOT NULL DEFAULT 0;\n"
      "ALTER TABLE hands ADD COLUMN hero_habit_did INTEGER NOT NULL DEFAULT 0;\n"
      "DROP INDEX IF EXISTS hands_habits;\n"
      "CREATE INDEX hands_habits ON hands ({});\n",
      HABITS_COLUMNS);
}

// Makes the same index again with id at its end. The primary key of hands is (site, id), so an
// index entry carries SQLite's hidden rowid but not the id; with the id listed, a query for hand
// numbers need not go to the table.
std::string migration_21() {
  return fmt::format(
      "DROP INDEX IF EXISTS hands_habits;\n"
      "CREATE INDEX hands_habits ON hands ({}, id);\n",
      HABITS_COLUMNS);
}

// hero_three_bet may be NULL, unlike the other two, so a hand without a value differs from one
// with 0.
std::string migration_22() {
  return R"sql(
ALTER TABLE hands ADD COLUMN hero_collected INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_pfr_chance INTEGER NOT NULL DEFAULT 0;
ALTER TABLE hands ADD COLUMN hero_three_bet INTEGER;
)sql";
}

// Drops the kept all-in EV of cash hands and leaves that of tournaments. hero_all_in stays 1, so
// the hands are still marked as ones whose value is to be worked out.
std::string migration_23() {
  return "UPDATE hands SET hero_all_in_ev = NULL WHERE hero_all_in = 1 AND format = 'cash';\n";
}

// GGPoker hand numbers of 10^16 and more whose remainder below 10^16 is under 10^13 become
// (id div 10^16) × 10^13 + (id mod 10^16). A row whose new key is already taken keeps its old
// number (migration_24_kept logs how many), so the migration cannot fail on every start; the
// players of a hand that kept its number keep it too.
std::string migration_24() {
  // 30000000001234567 is 3 × 10^16 + 1234567 and becomes 3 × 10^13 + 1234567 = 30000001234567. As
  // the remainder is under 10^13, the two parts cannot run into each other, and two different old
  // numbers never give the same new one. A 64-bit number holds at most 922 times 10^16, so every
  // new number is below 10^16 and no longer meets the condition.
  constexpr std::string_view RENUMBERED =
      "(({0} / 10000000000000000) * 10000000000000 + ({0} % 10000000000000000))";
  const std::string new_hand_id = fmt::format(fmt::runtime(RENUMBERED), "hands.id");
  const std::string new_player_hand_id =
      fmt::format(fmt::runtime(RENUMBERED), "hand_players.hand_id");
  // Both SET expressions read the row as it was, so the id and the summary get the same new
  // number. json_replace changes only an id that is there, so '{}' stays as it is. The second
  // UPDATE must come after the first: a hand still found under its old number is one that kept it,
  // and its players are then left alone. Their other NOT EXISTS avoids a clash with the key of
  // hand_players.
  return fmt::format(
      R"sql(
UPDATE hands SET
  id = {0},
  summary = CASE WHEN json_valid(summary) THEN json_replace(summary, '$.id', {0}) ELSE summary END
WHERE site = 'ggpoker' AND id >= 10000000000000000 AND id % 10000000000000000 < 10000000000000
  AND NOT EXISTS (SELECT 1 FROM hands AS taken WHERE taken.site = 'ggpoker' AND taken.id = {0});
UPDATE hand_players SET hand_id = {1}
WHERE site = 'ggpoker' AND hand_id >= 10000000000000000
  AND hand_id % 10000000000000000 < 10000000000000
  AND NOT EXISTS (SELECT 1 FROM hand_players AS taken
                  WHERE taken.player = hand_players.player
                    AND taken.dealt_at_ms = hand_players.dealt_at_ms
                    AND taken.site = 'ggpoker' AND taken.hand_id = {1})
  AND NOT EXISTS (SELECT 1 FROM hands
                  WHERE hands.site = 'ggpoker' AND hands.id = hand_players.hand_id);
)sql",
      new_hand_id, new_player_hand_id);
}

// Runs after the script in the same transaction. Every renumbered row has left the range asked for
// here, so what the two queries count are the rows that kept their numbers.
Status migration_24_kept(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto hands,
      sqlite::query_value<std::int64_t>(
          connection,
          "SELECT count(*) FROM hands WHERE site = 'ggpoker' AND id >= 10000000000000000 "
          "AND id % 10000000000000000 < 10000000000000"));
  TARVO_ASSIGN_OR_RETURN(auto players, sqlite::query_value<std::int64_t>(
                                           connection,
                                           "SELECT count(*) FROM hand_players WHERE site = "
                                           "'ggpoker' AND hand_id >= 10000000000000000 "
                                           "AND hand_id % 10000000000000000 < 10000000000000"));
  // Kept numbers are logged and the step still succeeds; only a failed query stops the migration.
  if (hands > 0 || players > 0) {
    logging::event(logging::Level::warn, logging::TARGET_DB,
                   "Some GGPoker hands keep their old numbers: their new numbers were taken",
                   {logging::number("hands", hands), logging::number("hand_players", players)});
  }
  return {};
}

// Covers every format, unlike migration 23. The test for NOT NULL spares rows that have nothing to
// clear from being written again.
std::string migration_25() {
  return "UPDATE hands SET hero_all_in_ev = NULL WHERE site = 'winamax' AND hero_all_in_ev IS NOT "
         "NULL;\n";
}

// Nine statistics with two columns each in four tables make 72 added columns. The tables by day
// and by quarter are those of migration 19, so this step cannot come before it.
std::string migration_26() {
  return add_pair_columns("counters", THIRD_PAIRS) +
         add_pair_columns("hero_counters", THIRD_PAIRS) +
         add_pair_columns("hero_counters_by_day", THIRD_PAIRS) +
         add_pair_columns("hero_counters_by_quarter", THIRD_PAIRS);
}

// Every column the report and the report builder read, so that their one pass over a scope
// reads the index alone: the scope's leading columns, then the group keys and the sums. It
// replaces the narrower index of the same name, which covered neither.
constexpr std::string_view REPORT_COLUMNS =
    "format, played_at_ms, hero_position, site, max_seats, currency, small_blind, big_blind, "
    "day, hour, weekday, session_id, tournament_id, hero_cards, hero_spot, hero_stack_bb, "
    "hero_net, hero_net_bb, saw_flop, showdown, hero_collected, hero_all_in, hero_all_in_ev, "
    "hero_preflop_raises, hero_first_move, hero_vpip, hero_pfr, hero_cbet, hero_flop_ip, "
    "hero_river_cbet, hero_fold_to_xr, hero_aggressive, hero_passive, hero_pfr_chance, "
    "hero_three_bet";

// The hand list's filter and order columns, so that its counts and its orders other than
// by time read this index alone.
constexpr std::string_view HANDS_LIST_COLUMNS =
    "format, hero_position, played_at_ms, id, site, max_seats, players, currency, big_blind, "
    "hero_net, hero_net_bb, showdown, hero_cards, source, hero_habit_did, flop_high, flop_suits, "
    "flop_paired, flop_spread, turn_rank, river_rank";

// The index of migration 8 has the same name, so it has to go before the new one can be made. The
// columns listed come from migrations up to 22. Migration 28 drops this index again.
std::string migration_27() {
  return fmt::format(
      "DROP INDEX IF EXISTS hands_report;\nCREATE INDEX hands_report ON hands ({});\n",
      REPORT_COLUMNS);
}

// Every player's counters summed over the formats and table sizes, the players page's set
// when it picks neither, with the indexes its orders read; made from the counters here, kept
// with them from then on.
template <std::size_t N>
std::string pair_sums(const std::array<std::string_view, N>& stats) {
  std::string out;
  // For "vpip" this gives ", sum(vpip_count), sum(vpip_total)": count before total, as in
  // pair_columns, because the sums are matched to their columns by position.
  for (std::string_view stat : stats) out += fmt::format(", sum({0}_count), sum({0}_total)", stat);
  return out;
}

// The INSERT names no columns, so the sums must come in the very order of the table: site, player,
// hands, then the three groups of pairs, 89 columns in all. With two groups swapped on one side,
// numbers would land under the wrong statistic without an error. A player with 40 hands at six
// seats and 10 at nine on one site gets a single row with 50. The indexes by name ignore the case
// of ASCII letters, and the primary key does not.
std::string player_totals_table() {
  const std::string columns =
      pair_columns(FIRST_PAIRS) + pair_columns(SECOND_PAIRS) + pair_columns(THIRD_PAIRS);
  const std::string sums =
      "sum(hands)" + pair_sums(FIRST_PAIRS) + pair_sums(SECOND_PAIRS) + pair_sums(THIRD_PAIRS);
  return fmt::format(
      "CREATE TABLE player_totals (\n  site TEXT NOT NULL,\n  player TEXT NOT NULL,\n"
      "  hands INTEGER NOT NULL{0},\n  PRIMARY KEY (site, player)\n);\n"
      "CREATE INDEX player_totals_hands ON player_totals (hands DESC, player COLLATE NOCASE);\n"
      "CREATE INDEX player_totals_name ON player_totals (player COLLATE NOCASE, site, hands);\n"
      "CREATE INDEX players_seen_time ON players_seen (played_at);\n"
      "INSERT INTO player_totals SELECT site, player, {1} FROM counters GROUP BY site, player;\n",
      columns, sums);
}

// The rank of board card i in the stored summary: 1 for an ace to 13 for a deuce, NULL
// without that card; and its suit.
std::string summary_board_rank(int i) {
  // For "Th" the first letter is the fifth in the list, so the rank is 5. instr answers 0 for a
  // letter it does not find, which nullif turns into NULL, and a card missing from the summary is
  // NULL all the way through.
  return fmt::format(
      "nullif(instr('AKQJT98765432', substr(json_extract(summary, '$.board[{}]'), 1, 1)), 0)", i);
}
std::string summary_board_suit(int i) {
  // SQL counts characters from 1, so "Th" gives "h".
  return fmt::format("substr(json_extract(summary, '$.board[{}]'), 2, 1)", i);
}

// The board's sort keys the hand list orders by, kept with every hand (the store and the
// rebuild write them; here they are worked out once from the stored summaries): the flop's
// highest rank, how many suits it has, whether it is paired, its spread, the turn's and the
// river's rank. The indexes the pages no longer read go, and one index serves the hand list's
// filters and orders. `hand_digests` holds each session's hands packed for the folds over
// whole scopes: complete at once for a database without hands, made by the rebuild of derived
// data at the next start for one with hands (meta "digests" holds the version of its form).
std::string migration_28() {
  // A flop of Kh 9h 4c has the ranks 2, 6 and 11. flop_high is 2, the smallest number, because 1
  // stands for the ace; two hearts make flop_suits 2, flop_paired is 0 and flop_spread is 11 - 2 =
  // 9. The ace counts only as high: A 5 4 has the ranks 1, 10 and 11 and a spread of 10. min and
  // max with several arguments give NULL when one is NULL, so flop_high and flop_spread stay empty
  // without a flop.
  const std::string r0 = summary_board_rank(0), r1 = summary_board_rank(1),
                    r2 = summary_board_rank(2);
  const std::string s0 = summary_board_suit(0), s1 = summary_board_suit(1),
                    s2 = summary_board_suit(2);
  // The new columns come before the UPDATE that fills them and the index that lists them. The old
  // indexes are dropped before the UPDATE and hands_list is made after it, so that the rewriting
  // of every hand has fewer indexes to keep up. hands_source returns under its old name but holds
  // imported hands alone, so a search for another source cannot use it.
  return fmt::format(
             R"sql(
ALTER TABLE hands ADD COLUMN flop_high INTEGER;
ALTER TABLE hands ADD COLUMN flop_suits INTEGER;
ALTER TABLE hands ADD COLUMN flop_paired INTEGER;
ALTER TABLE hands ADD COLUMN flop_spread INTEGER;
ALTER TABLE hands ADD COLUMN turn_rank INTEGER;
ALTER TABLE hands ADD COLUMN river_rank INTEGER;
DROP INDEX IF EXISTS hands_report;
DROP INDEX IF EXISTS hands_habits;
DROP INDEX IF EXISTS hands_position;
DROP INDEX IF EXISTS hands_source;
UPDATE hands SET
  flop_high = min({0}, {1}, {2}),
  flop_suits = CASE WHEN {3} = {4} AND {4} = {5} THEN 1 WHEN {3} = {4} OR {4} = {5} OR {3} = {5}
                    THEN 2 ELSE 3 END,
  flop_paired = ({0} = {1} OR {1} = {2} OR {0} = {2}),
  flop_spread = max({0}, {1}, {2}) - min({0}, {1}, {2}),
  turn_rank = {6},
  river_rank = {7};
CREATE INDEX hands_source ON hands (source) WHERE source = 'imported';
CREATE INDEX hands_list ON hands ({8});
CREATE TABLE hand_digests (
  session_id INTEGER PRIMARY KEY,
  hands INTEGER NOT NULL,
  first_ms INTEGER NOT NULL,
  last_ms INTEGER NOT NULL,
  kinds INTEGER NOT NULL,
  digest BLOB NOT NULL
);
INSERT OR REPLACE INTO meta (key, value) SELECT 'digests', 1 WHERE NOT EXISTS (SELECT 1 FROM hands);
)sql",
             r0, r1, r2, s0, s1, s2, summary_board_rank(3), summary_board_rank(4),
             HANDS_LIST_COLUMNS) +
         player_totals_table();
}

// The place in this list is the version: the first entry is 1, the last 28. New steps go at the
// end, because one inserted or moved would shift the versions that existing databases have already
// recorded. Migration 24 is the one step with a follow-up.
std::vector<Migration> build_migrations() {
  std::vector<Migration> list = {
      {migration_1()},  {migration_2()},  {migration_3()},  {migration_4()},
      {migration_5()},  {migration_6()},  {migration_7()},  {migration_8()},
      {migration_9()},  {migration_10()}, {migration_11()}, {migration_12()},
      {migration_13()}, {migration_14()}, {migration_15()}, {migration_16()},
      {migration_17()}, {migration_18()}, {migration_19()}, {migration_20()},
      {migration_21()}, {migration_22()}, {migration_23()}, {migration_24(), migration_24_kept},
      {migration_25()}, {migration_26()}, {migration_27()}, {migration_28()},
  };
  return list;
}

}  // namespace

std::span<const Migration> migrations() {
  // Built on the first call and kept until the program ends, so the span stays valid for its
  // callers; C++ makes sure that threads calling at once build it a single time.
  static const std::vector<Migration> list = build_migrations();
  return list;
}

// Runs one step and records its version, or changes nothing. It does not compare the version with
// the one the database has, so the caller must pick the next step. begin_failed may be null; it
// becomes true only when the transaction could not be started, which tells the caller that the
// script never ran.
Status run_migration(const sqlite::Connection& connection, std::uint32_t version,
                     bool* begin_failed) {
  if (begin_failed) *begin_failed = false;
  const auto all = migrations();
  // Versions count from 1, so 0 is refused before version - 1 could wrap around; version 28 reads
  // all[27].
  if (version == 0 || version > all.size()) {
    return fail(fmt::format("there is no migration {}", version));
  }
  const Migration& migration = all[version - 1];
  auto transaction = connection.begin();
  if (!transaction) {
    if (begin_failed) *begin_failed = true;
    return std::unexpected(transaction.error());
  }
  // Every return from here to the commit leaves the transaction uncommitted, so a script that
  // fails halfway does not leave half a schema.
  if (auto s = connection.execute_batch(migration.script); !s) return s;
  if (migration.after) {
    if (auto s = migration.after(connection); !s) return s;
  }
  if (auto s = connection.execute_batch(fmt::format("PRAGMA user_version = {}", version)); !s) {
    return s;
  }
  return transaction->commit();
}

}  // namespace tarvo
