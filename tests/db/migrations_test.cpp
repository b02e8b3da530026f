// The migration chain: the schema it builds, and the data of every older version carried to
// the newest.

#include "db/migrations.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "db/database_check.h"
#include "db/open_database.h"
#include "db_test_helpers.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using testing::count_of;
using testing::exec;
using testing::make_database_at;
using testing::migrate_raw;
using testing::raw_connection;
using testing::TempFolder;

struct ColumnInfo {
  std::string name;
  std::string type;
  bool not_null = false;
  // The default as SQL text, so DEFAULT 0 reads as "0"; nullopt means the column declares none.
  std::optional<std::string> default_value;
  // The column's place in the primary key, counted from 1, or 0 when it is not part of it.
  int primary_key = 0;
};

std::vector<ColumnInfo> columns_of(const sqlite::Connection& c, const std::string& table) {
  auto statement =
      c.prepare("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
  EXPECT_TRUE(statement);
  EXPECT_TRUE(statement->bind_all(table));
  std::vector<ColumnInfo> out;
  while (statement->step().value_or(false)) {
    auto row = statement->get_row<std::string, std::string, std::int64_t,
                                  std::optional<std::string>, std::int64_t>();
    EXPECT_TRUE(row);
    auto [name, type, not_null, dflt, pk] = *row;
    out.push_back({name, type, not_null != 0, dflt, static_cast<int>(pk)});
  }
  return out;
}

// Turns the first column of each row into text, so a test can compare a whole result with a list
// of strings. Further columns are ignored, which is why the callers join theirs with ||.
std::vector<std::string> texts(const sqlite::Connection& c, const std::string& sql) {
  auto statement = c.prepare(sql);
  EXPECT_TRUE(statement) << sql;
  std::vector<std::string> out;
  while (statement->step().value_or(false)) {
    // The outer optional says whether the column could be read as text or NULL, the inner one
    // whether it held a value. When the read fails, the integer and then the real are tried.
    if (auto text = statement->get<std::optional<std::string>>(0)) {
      out.push_back(text->value_or("<null>"));
    } else if (auto integer = statement->get<std::int64_t>(0)) {
      out.push_back(std::to_string(*integer));
    } else {
      const double real = statement->get<double>(0).value();
      // Whole reals keep one decimal, so 2.0 gives "2.0" and cannot be mistaken for the integer 2;
      // 2.5 gives "2.5".
      out.push_back(real == static_cast<double>(static_cast<std::int64_t>(real))
                        ? fmt::format("{:.1f}", real)
                        : fmt::format("{}", real));
    }
  }
  return out;
}

// Leaves out SQLite's own tables, such as sqlite_sequence, which the tests neither fill nor count.
std::vector<std::string> user_tables(const sqlite::Connection& c) {
  return texts(c,
               "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
               "ORDER BY name");
}

// Every object of the schema with its SQL, in name order.
std::vector<std::string> schema_of(const sqlite::Connection& c) {
  // Automatic indexes have no SQL, and joining NULL with || would make the whole line NULL, hence
  // the coalesce.
  return texts(c,
               "SELECT type || ' ' || name || ': ' || coalesce(sql, '') FROM sqlite_master "
               "ORDER BY name");
}

TEST(MigrationsTest, AnEmptyFileBecomesTheNewestSchema) {
  TempFolder folder;
  auto opened = open_database(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(opened);
  const sqlite::Connection& c = *opened;

  // The stored version and the length of the chain must agree. Both numbers change when a
  // migration is added, as do the 28s in EveryOlderVersion.
  EXPECT_EQ(read_user_version(c).value(), 28u);
  EXPECT_EQ(migrations().size(), 28u);
  // This query does not filter out SQLite's own tables, so sqlite_sequence, which SQLite creates
  // for AUTOINCREMENT, belongs to the expected list.
  const std::vector<std::string> tables =
      texts(c, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  const std::vector<std::string> expected = {"counters",
                                             "files_read",
                                             "hand_digests",
                                             "hand_players",
                                             "hands",
                                             "hero_counters",
                                             "hero_counters_by_day",
                                             "hero_counters_by_quarter",
                                             "hero_holdings",
                                             "hero_totals",
                                             "imports",
                                             "label_colors",
                                             "meta",
                                             "player_labels",
                                             "player_notes",
                                             "player_totals",
                                             "player_tournaments",
                                             "players_seen",
                                             "practice_hands",
                                             "sessions",
                                             "sqlite_sequence",
                                             "tournament_summaries"};
  EXPECT_EQ(tables, expected);

  for (const std::string& table : user_tables(c)) {
    // A new file is empty except for the seven preset label colors and one row in meta.
    const std::int64_t rows = count_of(c, "SELECT count(*) FROM " + table);
    // meta: the digests of no hands are complete.
    EXPECT_EQ(rows, table == "label_colors" ? 7 : table == "meta" ? 1 : 0) << table;
  }
  // The presets have no name yet. Without the coalesce, the NULL name would turn each joined line
  // into NULL.
  EXPECT_EQ(texts(c,
                  "SELECT id || ' ' || coalesce(name, 'NULL') || ' ' || preset || ' ' || color || "
                  "' ' || position FROM label_colors ORDER BY id"),
            (std::vector<std::string>{"1 NULL red #e5484d 1", "2 NULL orange #f76b15 2",
                                      "3 NULL yellow #ffc53d 3", "4 NULL green #30a46c 4",
                                      "5 NULL blue #0090ff 5", "6 NULL purple #8e4ec6 6",
                                      "7 NULL gray #8b8d98 7"}));
}

TEST(MigrationsTest, TablesHaveTheirColumnsInOrder) {
  TempFolder folder;
  auto opened = open_database(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(opened);
  const sqlite::Connection& c = *opened;

  std::vector<std::string> hand_columns;
  // The order matters as well as the names: SQLite's ADD COLUMN appends, so a column that a later
  // migration adds this way belongs at the end of the list.
  for (const auto& column : columns_of(c, "hands")) hand_columns.push_back(column.name);
  EXPECT_EQ(hand_columns, (std::vector<std::string>{"site",
                                                    "id",
                                                    "played_at",
                                                    "table_name",
                                                    "small_blind",
                                                    "big_blind",
                                                    "hero",
                                                    "raw_text",
                                                    "source",
                                                    "import_id",
                                                    "summary",
                                                    "played_at_ms",
                                                    "day",
                                                    "hour",
                                                    "weekday",
                                                    "format",
                                                    "currency",
                                                    "max_seats",
                                                    "players",
                                                    "dealt_in",
                                                    "hero_position",
                                                    "hero_net",
                                                    "hero_net_bb",
                                                    "saw_flop",
                                                    "showdown",
                                                    "hero_cards",
                                                    "tournament_id",
                                                    "session_id",
                                                    "hero_all_in",
                                                    "hero_all_in_ev",
                                                    "hero_preflop_raises",
                                                    "hero_first_move",
                                                    "hero_vpip",
                                                    "hero_pfr",
                                                    "hero_spot",
                                                    "hero_stack_bb",
                                                    "hero_cbet",
                                                    "hero_flop_ip",
                                                    "hero_river_cbet",
                                                    "hero_fold_to_xr",
                                                    "hero_aggressive",
                                                    "hero_passive",
                                                    "hero_habit_could",
                                                    "hero_habit_did",
                                                    "hero_collected",
                                                    "hero_pfr_chance",
                                                    "hero_three_bet",
                                                    "flop_high",
                                                    "flop_suits",
                                                    "flop_paired",
                                                    "flop_spread",
                                                    "turn_rank",
                                                    "river_rank"}));

  // The counters tables: their keys, `hands`, then 43 pairs; the pairs added to existing tables
  // default to 0, the others have no default.
  struct CountersTable {
    std::string name;
    std::size_t keys;          // columns before the pairs, `hands` included
    std::size_t bare_columns;  // pair columns without a default
  };
  // A worked case: counters has 5 + 86 = 91 columns. Its first 34 pair columns (17 pairs) have no
  // default and the other 52 default to 0. The hero tables have 68 bare columns and 18 with a
  // default, the 18 that arrive between versions 19 and 26.
  for (const CountersTable& table :
       {CountersTable{"counters", 5, 34}, CountersTable{"hero_counters", 6, 68},
        CountersTable{"hero_counters_by_day", 7, 68},
        CountersTable{"hero_counters_by_quarter", 7, 68}}) {
    const auto columns = columns_of(c, table.name);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(columns.size(), table.keys + 86) << table.name;
    EXPECT_EQ(columns[table.keys - 1].name, "hands");
    EXPECT_EQ(columns[table.keys].name, "vpip_count");
    EXPECT_EQ(columns[table.keys + 1].name, "vpip_total");
    EXPECT_EQ(columns.back().name, "fold_to_cbet_oop_total");
    for (std::size_t i = table.keys; i < columns.size(); ++i) {
      EXPECT_TRUE(columns[i].not_null) << table.name << "." << columns[i].name;
      EXPECT_EQ(columns[i].type, "INTEGER");
      // Counts from the first pair column: in counters, columns 5 to 38 are bare and column 39 is
      // the first that must default to 0.
      const bool bare = i - table.keys < table.bare_columns;
      EXPECT_EQ(columns[i].default_value, bare ? std::nullopt : std::optional<std::string>("0"))
          << table.name << "." << columns[i].name;
    }
  }

  // The hand list's filters and orders read one index, the board's keys last.
  const std::vector<std::string> list_columns =
      texts(c, "SELECT name FROM pragma_index_info('hands_list') ORDER BY seqno");
  ASSERT_EQ(list_columns.size(), 21u);
  EXPECT_EQ(list_columns.front(), "format");
  EXPECT_EQ(list_columns.back(), "river_rank");
  // Requiring SQL leaves out the index that SQLite makes by itself for the primary key.
  EXPECT_EQ(texts(c,
                  "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'hands' "
                  "AND sql IS NOT NULL ORDER BY name"),
            (std::vector<std::string>{"hands_all_in", "hands_day", "hands_id", "hands_import",
                                      "hands_list", "hands_session", "hands_source", "hands_stakes",
                                      "hands_time", "hands_tournament"}));
  // Searches the stored SQL of every object, so a table that gains or loses the clause changes
  // this count.
  EXPECT_EQ(count_of(c, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%WITHOUT ROWID%'"), 3);
}

TEST(MigrationsTest, TheSchemaHoldsItsRules) {
  TempFolder folder;
  auto opened = open_database(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(opened);
  const sqlite::Connection& c = *opened;
  // ?1 is the id, ?2 the source and ?3 the import. The site is fixed, so two rows with the same id
  // collide.
  constexpr std::string_view HAND =
      "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, raw_text, "
      "source, import_id) VALUES ('pokerstars', ?1, 't', 'T', 1, 2, 'Hero', 'x', ?2, ?3)";

  // The import must exist before the hand that refers to it, because the foreign key is enforced
  // on this connection.
  exec(c, "INSERT INTO imports (id, imported_at, files, hands) VALUES (5, 'now', '[]', 0)");
  EXPECT_TRUE(c.execute(HAND, 1, "imported", 5));
  EXPECT_TRUE(c.execute(HAND, 2, "folder", nullptr));
  EXPECT_FALSE(c.execute(HAND, 3, "elsewhere", nullptr)) << "CHECK on source";
  // Id 1 is taken by the imported hand; a different source does not make it another hand.
  EXPECT_FALSE(c.execute(HAND, 1, "folder", nullptr)) << "primary key (site, id)";

  // Deleting an import deletes its hands through the foreign key; the folder hand stays.
  exec(c, "DELETE FROM imports WHERE id = 5");
  // Hands 3 and the second 1 were refused, and the first 1 went with its import, which leaves 2.
  EXPECT_EQ(texts(c, "SELECT id FROM hands"), std::vector<std::string>{"2"});

  // ?1 is the format and ?2 the tournament id; the remaining columns hold neutral values.
  constexpr std::string_view SESSION =
      "INSERT INTO sessions (site, format, tournament_id, started_ms, ended_ms, hands, net, "
      "net_bb, tables, stakes, max_seats) VALUES ('winamax', ?1, ?2, 0, 0, 0, 0, 0, '[]', '[]', "
      "'[]')";
  EXPECT_TRUE(c.execute(SESSION, "tournament", 9));
  EXPECT_FALSE(c.execute(SESSION, "tournament", 9)) << "one session per tournament";
  // Cash sessions have a NULL tournament, and the rule of one session per tournament must not stop
  // several of them.
  EXPECT_TRUE(c.execute(SESSION, "cash", nullptr));
  EXPECT_TRUE(c.execute(SESSION, "cash", nullptr));

  EXPECT_TRUE(store_zone_meta(c, "Europe/Paris"));
  // The second call must replace the first value, so the query below finds a single row for the
  // key.
  EXPECT_TRUE(store_zone_meta(c, ""));
  // typeof is checked because a NULL or a blob would not be the stored text that is expected.
  EXPECT_EQ(texts(c, "SELECT typeof(value) || ':' || value FROM meta WHERE key = 'zone'"),
            std::vector<std::string>{"text:"});
}

// One row in every table of the database as it stands, with values that suit the columns.
std::map<std::string, std::int64_t> fill_every_table(const sqlite::Connection& c) {
  // Values by column name, for columns where a filler would break a rule or where a test looks for
  // the result. Among them, import_id is NULL so that no import is needed, dealt_in is real JSON
  // because migration 17 reads it, and the id 4242 is far below the range that migration 24
  // renumbers.
  const std::map<std::string, std::string> by_name = {{"site", "'pokerstars'"},
                                                      {"format", "'cash'"},
                                                      {"source", "'folder'"},
                                                      {"import_id", "NULL"},
                                                      {"label_id", "1"},
                                                      {"dealt_in", "'[\"Alice\",\"Bob\"]'"},
                                                      {"summary", "'{\"id\":4242}'"},
                                                      {"heroes", "'[\"Alice\"]'"},
                                                      {"path", "'/hh/HH20240101 Table.txt'"},
                                                      {"key", "'version'"},
                                                      {"player", "'Alice'"},
                                                      {"money", "'eur'"},
                                                      {"position", "'btn'"},
                                                      {"currency", "'eur'"},
                                                      {"hero_all_in", "1"},
                                                      {"hero_all_in_ev", "2.5"},
                                                      {"id", "4242"},
                                                      {"raw_text", "'the hand text'"},
                                                      {"stat", "'vpip'"}};
  std::map<std::string, std::int64_t> inserted;
  // The tables are read from the database itself, so the same code fills the schema of whatever
  // version the connection holds.
  for (const std::string& table : user_tables(c)) {
    std::string names;
    std::string values;
    const auto columns = columns_of(c, table);
    // Tells a lone INTEGER key from a composite one. In hands the key is (site, id), so id is not
    // skipped and gets 4242.
    const auto keys =
        std::ranges::count_if(columns, [](const auto& col) { return col.primary_key > 0; });
    for (const ColumnInfo& column : columns) {
      // Row ids (a lone INTEGER PRIMARY KEY) are left to SQLite.
      if (keys == 1 && column.primary_key == 1 && column.type == "INTEGER") continue;
      // The name decides first and the type only after it. Thus played_at_ms, which is not in the
      // map, becomes 7, while hero_all_in becomes 1 although it is an integer too.
      auto named = by_name.find(column.name);
      std::string value = named != by_name.end()     ? named->second
                          : column.type == "INTEGER" ? "7"
                          : column.type == "REAL"    ? "1.5"
                                                     : "'text'";
      // Names and values grow together, so the n-th value always belongs to the n-th name.
      names += (names.empty() ? "" : ", ") + column.name;
      values += (values.empty() ? "" : ", ") + value;
    }
    exec(c, "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")");
    // Counts only the row added here; rows that a migration had already put in the table, such as
    // the label presets, are not included.
    inserted[table] = 1;
  }
  return inserted;
}

// The parameter is the version at which the old database is built and filled before it is opened
// as the application would open it.
class EveryOlderVersion : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(EveryOlderVersion, CarriesItsRowsToTheNewest) {
  const std::uint32_t v = GetParam();
  TempFolder folder;
  const auto path = folder / "tarvo-hud.sqlite";
  // Declared outside the block because the counts are needed after the old connection is gone.
  std::map<std::string, std::int64_t> inserted;
  {
    // The raw connection ends with this block, so open_database meets a file that nothing else
    // holds.
    auto c = raw_connection(path);
    migrate_raw(c, 0, v);
    inserted = fill_every_table(c);
  }
  int updated = 0;
  // Starts as an error so that it can be assigned inside the block of the log capture and still be
  // used after it.
  OpenedDatabase opened = std::unexpected(DatabaseCheck::could_not_open());
  {
    testing::LogCapture log;
    opened = open_database(path);
    for (const auto& record : log.records()) {
      // Each migration that runs logs this message once; the total is compared at the end of the
      // test.
      if (record.message == "Database updated") ++updated;
    }
  }
  ASSERT_TRUE(opened);
  const sqlite::Connection& c = *opened;
  EXPECT_EQ(read_user_version(c).value(), 28u);

  // The schema is the one a new file gets.
  TempFolder fresh_folder;
  // Opened after the log capture has ended, so the migrations of this second file do not add to
  // `updated`.
  auto fresh = open_database(fresh_folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(fresh);
  // Compares the stored SQL text, not only the names, so the upgraded and the new file must have
  // been given the same statements.
  EXPECT_EQ(schema_of(c), schema_of(*fresh));

  // Each table keeps its row, unless a later migration dropped the table.
  const std::map<std::string, std::uint32_t> dropped_before = {{"counters", 8},
                                                               {"hero_counters", 19},
                                                               {"hero_counters_by_day", 19},
                                                               {"hero_counters_by_quarter", 19}};
  for (const auto& [table, rows] : inserted) {
    auto dropped = dropped_before.find(table);
    std::int64_t expected = (dropped != dropped_before.end() && v < dropped->second) ? 0 : rows;
    // The seven presets stand beside the inserted row, so eight are expected.
    if (table == "label_colors") expected += 7;
    EXPECT_EQ(count_of(c, "SELECT count(*) FROM " + table), expected) << table << " from v" << v;
  }
  if (v < 17) {  // made from dealt_in (there since version 8) by migration 17
    // The row that fill_every_table puts in hand_players has hand_id 7, so asking for 4242 counts
    // only rows made from the hand. Before version 8 there was no dealt_in to fill, its default is
    // an empty list, and no player comes out of it.
    EXPECT_EQ(count_of(c,
                       "SELECT count(*) FROM hand_players WHERE player IN ('Alice', 'Bob') AND "
                       "hand_id = 4242 AND site = 'pokerstars'"),
              v >= 8 ? 2 : 0);
  }

  // The hand itself.
  EXPECT_EQ(texts(c, "SELECT site || ' ' || id || ' ' || raw_text || ' ' || hero FROM hands"),
            std::vector<std::string>{"pokerstars 4242 the hand text text"});
  const std::string derived = texts(c,
                                    "SELECT played_at_ms || ' ' || day || ' ' || format || ' ' || "
                                    "dealt_in || ' ' || coalesce(currency, 'NULL') FROM hands")[0];
  if (v < 8) {
    // These columns did not exist when the row was inserted, so they show the defaults of
    // migration 8. The two spaces surround an empty day.
    EXPECT_EQ(derived, "0  cash [] NULL");
  } else {
    // The columns were there to be filled, and the 7 and 'text' are the fillers for their types,
    // carried over unchanged.
    EXPECT_EQ(derived, "7 text cash [\"Alice\",\"Bob\"] eur");
  }
  // Migration 23 cleared the all-in EV of cash hands kept before it.
  EXPECT_EQ(texts(c, "SELECT coalesce(hero_all_in_ev, 'NULL') FROM hands")[0],
            v >= 23 ? "2.5" : "NULL");
  // meta can be filled from version 4 on. Its one row uses the key 'version' because migration 8
  // deletes others, such as 'stats'.
  EXPECT_EQ(count_of(c, "SELECT count(*) FROM meta WHERE key = 'version'"), v >= 4 ? 1 : 0);

  // One backup of the old version, then a line per migration.
  EXPECT_TRUE(std::filesystem::exists(folder / "backups"));
  // From version 27 one migration runs, from version 1 twenty-seven.
  EXPECT_EQ(updated, static_cast<int>(28 - v));
}

// The upper bound of Range is excluded, so versions 1 to 27 are tested; 28 is already the newest.
// The names come out as v1 to v27.
INSTANTIATE_TEST_SUITE_P(Versions, EveryOlderVersion, ::testing::Range(1u, 28u),
                         [](const auto& info) { return "v" + std::to_string(info.param); });

TEST(MigrationsTest, Migration8LeavesDerivedColumnsToTheRebuild) {
  TempFolder folder;
  auto c = raw_connection(folder / "db.sqlite");
  // Stops just before the migration under test, so the rows below go into the old schema.
  migrate_raw(c, 0, 7);
  exec(c,
       "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
       "raw_text, source) VALUES ('winamax', 1, 't', 'T', 1, 2, 'Hero', 'x', 'folder');"
       "INSERT INTO meta (key, value) VALUES ('stats', 3), ('summaries', 2), ('version', 9);");
  migrate_raw(c, 7, 8);
  // coalesce returns its first value that is not NULL, so 'all null' appears only when each of the
  // six columns is NULL.
  EXPECT_EQ(texts(c,
                  "SELECT played_at_ms || '|' || day || '|' || format || '|' || dealt_in || '|' || "
                  "coalesce(currency, hero_position, hero_cards, tournament_id, session_id, "
                  "hero_all_in_ev, 'all null') FROM hands"),
            std::vector<std::string>{"0||cash|[]|all null"});
  // The 'stats' and 'summaries' entries are deleted by the migration; 'version' is kept.
  EXPECT_EQ(texts(c, "SELECT key FROM meta"), std::vector<std::string>{"version"});
}

TEST(MigrationsTest, Migration16ForgetsTournamentSummaryFiles) {
  TempFolder folder;
  auto c = raw_connection(folder / "db.sqlite");
  migrate_raw(c, 0, 15);
  // The rule looks for TS and a digit after either kind of separator, in upper case only. It
  // applies to folders too: the HH file inside /hh/TS1/ is forgotten, while ts2026.txt and TSx.txt
  // stay.
  for (std::string_view path :
       {"C:\\hh\\TS20260827 T9000000002 No Limit.txt", "/hh/TS1.txt", "/hh/TS1/HH20260827 T1.txt",
        "/hh/ts2026.txt", "/hh/TSx.txt", "/hh/HH20260827 T1.txt"}) {
    ASSERT_TRUE(c.execute("INSERT INTO files_read (path, size, mtime) VALUES (?1, 1, 'm')", path));
  }
  migrate_raw(c, 15, 16);
  // The order is by byte value, which puts H before T and T before the lower-case t.
  EXPECT_EQ(texts(c, "SELECT path FROM files_read ORDER BY path"),
            (std::vector<std::string>{"/hh/HH20260827 T1.txt", "/hh/TSx.txt", "/hh/ts2026.txt"}));
}

TEST(MigrationsTest, Migration17FillsHandPlayersOncePerName) {
  TempFolder folder;
  auto c = raw_connection(folder / "db.sqlite");
  migrate_raw(c, 0, 16);
  // One hand names Ann twice, one has text that is not JSON, and one mixes a name with a number
  // and a null.
  exec(c,
       "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
       "raw_text, source, played_at_ms, dealt_in) VALUES "
       "('pokerstars', 1, 't', 'T', 1, 2, 'Hero', 'x', 'folder', 500, '[\"Ann\",\"Ann\",\"Ben\"]'),"
       "('pokerstars', 2, 't', 'T', 1, 2, 'Hero', 'x', 'folder', 600, 'not json'),"
       "('winamax', 3, 't', 'T', 1, 2, 'Hero', 'x', 'folder', 700, '[\"Ann\", 5, null]')");
  migrate_raw(c, 16, 17);
  // Ann appears once for hand 1 despite being listed twice, the unreadable list of hand 2 gives no
  // rows and does not stop the migration, and the 5 and the null of hand 3 are passed over. The
  // time is the hand's played_at_ms.
  EXPECT_EQ(texts(c,
                  "SELECT player || ' ' || dealt_at_ms || ' ' || site || ' ' || hand_id FROM "
                  "hand_players"),
            (std::vector<std::string>{"Ann 500 pokerstars 1", "Ann 700 winamax 3",
                                      "Ben 500 pokerstars 1"}));
}

TEST(MigrationsTest, Migrations19And26EmptyAndWidenTheHeroCounters) {
  TempFolder folder;
  auto c = raw_connection(folder / "db.sqlite");
  // Version 18 is the last before the hero tables are emptied, so the filled rows are there for
  // migration 19 to remove.
  migrate_raw(c, 0, 18);
  (void)fill_every_table(c);
  migrate_raw(c, 18, 19);
  for (std::string_view table :
       {"hero_counters", "hero_counters_by_day", "hero_counters_by_quarter"}) {
    EXPECT_EQ(count_of(c, "SELECT count(*) FROM " + std::string(table)), 0) << table;
  }
  // Measured after migration 19, so the difference below is only what migrations 20 to 26 add.
  const auto before = columns_of(c, "hero_counters").size();
  migrate_raw(c, 19, 26);
  // Eighteen columns are nine pairs, each a count and a total.
  EXPECT_EQ(columns_of(c, "hero_counters").size(), before + 18);
}

TEST(MigrationsTest, Migrations23And25ClearAllInEv) {
  TempFolder folder;
  auto c = raw_connection(folder / "db.sqlite");
  migrate_raw(c, 0, 22);
  // The three hands differ in just what the two migrations look at: cash, a pokerstars tournament
  // and a winamax tournament.
  exec(c,
       "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
       "raw_text, source, format, hero_all_in, hero_all_in_ev) VALUES "
       "('pokerstars', 1, 't', 'T', 1, 2, 'H', 'x', 'folder', 'cash', 1, 1.0),"
       "('pokerstars', 2, 't', 'T', 1, 2, 'H', 'x', 'folder', 'tournament', 1, 2.0),"
       "('winamax', 3, 't', 'T', 1, 2, 'H', 'x', 'folder', 'tournament', 1, 3.0)");
  // Only the cash hand loses its value at this step; both tournament hands keep theirs.
  migrate_raw(c, 22, 23);
  EXPECT_EQ(texts(c, "SELECT coalesce(hero_all_in_ev, 'NULL') FROM hands ORDER BY id"),
            (std::vector<std::string>{"NULL", "2.0", "3.0"}));
  // Runs migrations 24 and 25. The second clears the winamax tournament hand and leaves the
  // pokerstars one at 2.0.
  migrate_raw(c, 23, 25);
  EXPECT_EQ(texts(c, "SELECT coalesce(hero_all_in_ev, 'NULL') FROM hands ORDER BY id"),
            (std::vector<std::string>{"NULL", "2.0", "NULL"}));
}

// ?1 is the site, ?2 the id and ?3 the summary, a JSON text that repeats the id and so must be
// renumbered with it.
constexpr std::string_view GG_HAND =
    "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, raw_text, "
    "source, summary) VALUES (?1, ?2, 't', 'T', 1, 2, 'Hero', 'x', 'folder', ?3)";
// Links a player to a hand by site and hand id, so this table has to follow when the hand gets a
// new number.
constexpr std::string_view GG_PLAYER =
    "INSERT INTO hand_players (player, dealt_at_ms, site, hand_id) VALUES (?1, 0, ?2, ?3)";

TEST(MigrationsTest, Migration24RenumbersLargeGgpokerIds) {
  TempFolder folder;
  auto c = raw_connection(folder / "db.sqlite");
  migrate_raw(c, 0, 23);
  // An id of at least D is split into id / D and id % D, and becomes (id / D) * K + id % D. So 7 *
  // D + 42 turns into 70000000000042.
  constexpr std::int64_t D = 10'000'000'000'000'000;
  constexpr std::int64_t K = 10'000'000'000'000;
  const std::int64_t big = 7 * D + 42;
  const std::vector<std::pair<std::string, std::int64_t>> hands = {
      {"ggpoker", big},            // renumbered
      {"ggpoker", 3 * D + 123},    // renumbered
      {"ggpoker", D - 1},          // below 10^16: unchanged
      {"ggpoker", 5 * D + K},      // remainder 10^13 or more: unchanged
      {"pokerstars", 7 * D + 42},  // another site: unchanged
  };
  for (const auto& [site, id] : hands) {
    // The summary is written with the same id as the column, so the test can see that both change
    // together or not at all.
    ASSERT_TRUE(c.execute(GG_HAND, site, id,
                          "{\"id\":" + std::to_string(id) + ",\"site\":\"" + site + "\"}"));
    ASSERT_TRUE(c.execute(GG_PLAYER, "Hero", site, id));
  }
  testing::LogCapture log;
  migrate_raw(c, 23, 24);
  // The ids sort as numbers, which puts the two renumbered hands first and the unchanged
  // 50010000000000000 last of its site.
  EXPECT_EQ(
      texts(c, "SELECT site || ' ' || id || ' ' || summary FROM hands ORDER BY site, id"),
      (std::vector<std::string>{
          "ggpoker 30000000000123 {\"id\":30000000000123,\"site\":\"ggpoker\"}",
          "ggpoker 70000000000042 {\"id\":70000000000042,\"site\":\"ggpoker\"}",
          "ggpoker 9999999999999999 {\"id\":9999999999999999,\"site\":\"ggpoker\"}",
          "ggpoker 50010000000000000 {\"id\":50010000000000000,\"site\":\"ggpoker\"}",
          "pokerstars 70000000000000042 {\"id\":70000000000000042,\"site\":\"pokerstars\"}"}));
  EXPECT_EQ(texts(c, "SELECT site || ' ' || hand_id FROM hand_players ORDER BY site, hand_id"),
            (std::vector<std::string>{"ggpoker 30000000000123", "ggpoker 70000000000042",
                                      "ggpoker 9999999999999999", "ggpoker 50010000000000000",
                                      "pokerstars 70000000000000042"}));
  // A warning is meant for rows that could not take their new number. The ids left out by the rule
  // itself are no reason for one.
  for (const auto& record : log.records()) EXPECT_NE(record.level, logging::Level::warn);
}

TEST(MigrationsTest, Migration24KeepsIdsWhoseNewNumberIsTaken) {
  TempFolder folder;
  const auto path = folder / "tarvo-hud.sqlite";
  constexpr std::int64_t D = 10'000'000'000'000'000;
  {
    auto c = raw_connection(path);
    // Version 23 is the last before the renumbering; migration 24 itself runs later, inside
    // open_database.
    migrate_raw(c, 0, 23);
    // 7·10^16 + 43 would become 7·10^13 + 43, which another hand already has.
    for (std::int64_t id : {std::int64_t{70'000'000'000'043}, 7 * D + 43, 7 * D + 44}) {
      ASSERT_TRUE(c.execute(GG_HAND, "ggpoker", id, "{\"id\":" + std::to_string(id) + "}"));
      ASSERT_TRUE(c.execute(GG_PLAYER, "Hero", "ggpoker", id));
    }
    // A players row whose renumbered key is taken while its hand moves.
    ASSERT_TRUE(c.execute(GG_PLAYER, "Villain", "ggpoker", 7 * D + 44));
    ASSERT_TRUE(c.execute(GG_PLAYER, "Villain", "ggpoker", 70'000'000'000'044));
  }
  // Must exist before the database is opened, since the migration and its warning happen during
  // that call.
  testing::LogCapture log;
  // Goes through open_database rather than migrate_raw because a failing migration would keep the
  // user's database from opening.
  auto opened = open_database(path);
  ASSERT_TRUE(opened) << "the migration must not fail on every start";
  const sqlite::Connection& c = *opened;
  // Hand 7 * D + 44 has its new number in both the column and the summary, while 7 * D + 43 keeps
  // the old one in both.
  EXPECT_EQ(texts(c, "SELECT id || ' ' || summary FROM hands ORDER BY id"),
            (std::vector<std::string>{"70000000000043 {\"id\":70000000000043}",
                                      "70000000000044 {\"id\":70000000000044}",
                                      "70000000000000043 {\"id\":70000000000000043}"}));
  // Hero's row follows the moved hand to 70000000000044. Villain already has a row under that
  // number, so his old row stays as it was and neither is lost.
  EXPECT_EQ(texts(c, "SELECT player || ' ' || hand_id FROM hand_players ORDER BY player, hand_id"),
            (std::vector<std::string>{"Hero 70000000000043", "Hero 70000000000044",
                                      "Hero 70000000000000043", "Villain 70000000000044",
                                      "Villain 70000000000000044"}));
  bool warned = false;
  for (const auto& record : log.records()) {
    // The chain also logs ordinary messages, such as one for each migration; only warnings are
    // examined.
    if (record.level != logging::Level::warn) continue;
    warned = true;
    EXPECT_EQ(record.target, logging::TARGET_DB);
    // One hand kept its id, 7 * D + 43. Two player rows did: Hero's for that hand and Villain's
    // for 7 * D + 44.
    EXPECT_EQ(record.fields, (std::vector<std::pair<std::string, std::string>>{
                                 {"hands", "1"}, {"hand_players", "2"}}));
  }
  // Without this check the loop would pass when no warning was logged at all.
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace tarvo
