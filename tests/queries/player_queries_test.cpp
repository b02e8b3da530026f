// The players page, one player and where the user played with a player, on a real database
// whose counters, notes, labels and sightings are written row by row.

#include <gtest/gtest.h>

#include "db/counter_writes.h"
#include "db/queries/one_player.h"
#include "db/queries/players_page.h"
#include "json/json.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

// A counters row as the tests spell it out: one player at one site, format and table size. SetUp
// writes the list into the database and makes the players' totals from it, the tests read pages
// back through read_players_page, and the comparing tests ask the same question a second way and
// want equal rows. Alder has two pokerstars cash rows, at 6 and 9 seats, so the nine rows give
// eight players when nothing narrows the scope. The counts left out default to 0.
struct Counter {
  std::string site;
  std::string format;
  int seats;
  std::string player;
  int hands;
  int vpip_count = 0, vpip_total = 0, af_count = 0, af_total = 0;
};

// Players of two sites, formats and table sizes; every name differs even without case, so
// every sort is total.
const std::vector<Counter> COUNTERS = {
    {"pokerstars", "cash", 6, "Alder", 40, 10, 40, 5, 0},
    {"pokerstars", "cash", 9, "Alder", 10, 2, 10, 0, 0},
    {"pokerstars", "cash", 6, "birch", 25, 5, 25, 3, 6},
    {"pokerstars", "tournament", 9, "Cedar", 60, 30, 60, 0, 0},
    {"pokerstars", "cash", 6, "xabcx", 8, 1, 8, 2, 2},
    {"pokerstars", "cash", 6, "\xc3\x89lan", 12, 3, 12, 1, 4},
    {"winamax", "cash", 6, "Dune", 30, 9, 30, 4, 8},
    {"winamax", "tournament", 6, "Elm", 3, 1, 3, 0, 1},
    {"winamax", "cash", 9, "fern", 15, 0, 15, 6, 3},
};

// Without arguments this asks for the most hands first and sets no filter, so a test sets only the
// field it is about. The sort is plain text and goes on unchecked, which lets the tests pass names
// that are no sort at all, such as "nonsense".
PlayerQuery query(std::string sort = "hands", bool descending = true) {
  PlayerQuery q;
  q.sort = std::move(sort);
  q.descending = descending;
  return q;
}

class PlayerQueriesTest : public testing::StoredHandsTest {
 protected:
  // Runs before each test, so a test may change rows without the next one seeing it through this
  // data. The counters go in first and the totals are made last, since they are summed from the
  // counters.
  void SetUp() override {
    for (const Counter& c : COUNTERS) {
      std::string values;
      // Walks STATS in its own order and adds a count and a total for each entry, because the
      // INSERT below matches values to stat_columns() by position alone. Only vpip and af get
      // numbers from the row; the other stats are written as 0, 0.
      for (const StatEntry& entry : STATS) {
        std::pair<int, int> pair{0, 0};
        if (entry.column == "vpip") pair = {c.vpip_count, c.vpip_total};
        if (entry.column == "af") pair = {c.af_count, c.af_total};
        values += ", " + std::to_string(pair.first) + ", " + std::to_string(pair.second);
      }
      exec("INSERT INTO counters (site, format, max_seats, player, " + stat_columns() +
           ") VALUES ('" + c.site + "', '" + c.format + "', " + std::to_string(c.seats) + ", '" +
           c.player + "', " + std::to_string(c.hands) + values + ")");
    }
    // The rows overlap unevenly so that each filter splits the players differently. Alder, birch,
    // Dune and fern have been seen; Cedar, Dune and birch have notes, Dune's being older than
    // March 2024; label 2 is on Alder and Dune, label 4 on birch. Elm has none of these. The
    // hero's hands are 7 + 5 at 6 seats and 4 at 9 seats.
    exec(
        "INSERT INTO players_seen (site, player, played_at, zone) VALUES "
        "('pokerstars', 'Alder', '2024-03-01 10:00:00', 'ET'), "
        "('pokerstars', 'birch', '2024-03-05 10:00:00', 'ET'), "
        "('winamax', 'Dune', '2024-02-01 10:00:00', 'CET'), "
        "('winamax', 'fern', '2024-03-07 10:00:00', 'CET');"
        "INSERT INTO player_notes (site, player, note, updated_at) VALUES "
        "('pokerstars', 'Cedar', 'calls with Abc', '2024-03-02T10:00:00Z'), "
        "('winamax', 'Dune', 'tight', '2024-01-02T10:00:00Z'), "
        "('pokerstars', 'birch', 'loose', '2024-03-06T10:00:00Z');"
        "INSERT INTO player_labels (site, player, label_id, updated_at) VALUES "
        "('pokerstars', 'Alder', 2, 'x'), ('winamax', 'Dune', 2, 'x'), "
        "('pokerstars', 'birch', 4, 'x');"
        "INSERT INTO hero_totals (site, format, max_seats, money, position, hands, net, net_bb, "
        "flops, showdowns, won_without_showdown, won_at_showdown) VALUES "
        "('pokerstars', 'cash', 6, 'usd', 'btn', 7, 0, 0, 0, 0, 0, 0), "
        "('winamax', 'cash', 6, 'eur', 'bb', 5, 0, 0, 0, 0, 0, 0), "
        "('pokerstars', 'cash', 9, 'usd', 'bb', 4, 0, 0, 0, 0, 0, 0);");
    // Counters written by hand: the players' totals made again from them.
    ASSERT_TRUE(remake_player_totals(db()));
  }

  // Defaults to the first 50 players over all formats and table sizes, more than the fixture
  // holds. A failed read marks the test as failed but doesn't stop it: the caller goes on with an
  // empty page.
  PlayersPage page(const PlayerQuery& q, std::optional<GameFormat> format = std::nullopt,
                   std::optional<std::uint8_t> seats = std::nullopt, std::uint32_t number = 0,
                   std::uint32_t size = 50) {
    auto result = read_players_page(db(), q, format, seats, number, size);
    EXPECT_TRUE(result) << result.error().message;
    return result.value_or(PlayersPage{});
  }

  // The page's rows as one statement over the whole sums reads them.
  std::vector<PlayerRow> whole_sums_page(const PlayerQuery& q, std::optional<GameFormat> format,
                                         std::optional<std::uint8_t> seats, std::uint32_t number,
                                         std::uint32_t size) {
    // Scope, base conditions and filters are pushed before the limit and offset. Placeholders are
    // numbered in push order and the parameters are bound in that same order, so pushes may be
    // moved only if every placeholder text is taken from the push that made it.
    PlayerSet set = read_counters_stats(format, seats);
    push_player_base(set.where, q);
    push_player_filters(set.where, q);
    const std::string conditions = joined_conditions(set.where.conditions);
    const std::string limit = set.where.push_value(std::int64_t{size});
    // The size is widened to 64 bits before the multiplication, so a large page number can't wrap
    // around in 32 bits. Page 1 of size 3 gives offset 3, page 9 of size 4 gives 36.
    const std::string offset = set.where.push_value(std::int64_t{size} * number);
    auto statement =
        db().prepare(listed_with(set.with) + " SELECT * FROM listed WHERE " + conditions +
                     " ORDER BY " + player_order_sql(q) + " LIMIT " + limit + " OFFSET " + offset);
    EXPECT_TRUE(statement) << statement.error().message;
    EXPECT_TRUE(bind_values(*statement, set.where.params));
    std::vector<PlayerRow> rows;
    while (statement->step().value_or(false)) {
      auto row = read_stats_summary_row(*statement);
      EXPECT_TRUE(row) << row.error().message;
      rows.push_back(*row);
    }
    return rows;
  }

  // Keeps the page's order, so comparing the result checks the sort as well as which players were
  // found.
  static std::vector<std::string> names(const PlayersPage& p) {
    std::vector<std::string> out;
    for (const PlayerRow& row : p.players) out.push_back(row.name);
    return out;
  }
};

// Asks read_players_page and the single statement of whole_sums_page the same question and wants
// equal rows in equal order. Only the rows are compared here; totals and shelves are checked in
// SortsCountsAndShelves.
TEST_F(PlayerQueriesTest, NarrowPassGivesTheWholeSumsAnswer) {
  std::vector<std::string> sorts = {"name", "hands", "lastSeen", "noted", "nonsense", "three_bet"};
  // The JSON key of each stat joins the fixed names, so a stat added to STATS is covered without a
  // change here. "nonsense" takes the path of an unknown sort, and "three_bet" is spelled with an
  // underscore.
  for (const StatEntry& entry : STATS) sorts.emplace_back(entry.json_key);
  std::vector<PlayerQuery> queries;
  for (const std::string& sort : sorts) {
    for (bool descending : {true, false}) queries.push_back(query(sort, descending));
  }
  // noted_since is set for all four values though "recent" is the one that needs it: without a
  // date "recent" finds nobody. "any" is none of the three other filter words, and both ways of
  // reading must treat it alike.
  for (const char* notes : {"with", "without", "recent", "any"}) {
    PlayerQuery q = query("af");
    q.notes = notes;
    q.noted_since = "2024-03-01T00:00:00Z";
    queries.push_back(q);
  }
  // The padding and capitals must not matter: the search finds Cedar through the note "calls with
  // Abc" and xabcx through the name.
  PlayerQuery searched = query("vpip");
  searched.search = "  ABC ";
  queries.push_back(searched);
  PlayerQuery labelled = query("lastSeen", false);
  labelled.label = 2;
  queries.push_back(labelled);
  // Over all formats and seats this leaves Dune with 30 hands and fern with 15; Elm, with 3, falls
  // under the minimum.
  PlayerQuery sited = query("name");
  sited.sites = std::vector<SiteId>{SiteId::winamax};
  sited.min_hands = 10;
  queries.push_back(sited);

  struct Scope {
    std::optional<GameFormat> format;
    std::optional<std::uint8_t> seats;
    std::uint32_t page, size;
  };
  // The scopes cut the list in different places. Five players have cash rows at 6 seats, so a size
  // of 3 cuts them short; page 1 of size 3 starts at the fourth player; the tournaments hold
  // exactly two players, Cedar and Elm; page 9 of size 4 starts at offset 36, past all eight.
  const std::vector<Scope> scopes = {{std::nullopt, std::nullopt, 0, 50},
                                     {GameFormat::cash, 6, 0, 3},
                                     {std::nullopt, std::nullopt, 1, 3},
                                     {GameFormat::tournament, std::nullopt, 0, 2},
                                     {std::nullopt, std::nullopt, 9, 4}};
  for (const PlayerQuery& q : queries) {
    for (const Scope& s : scopes) {
      const PlayersPage got = page(q, s.format, s.seats, s.page, s.size);
      EXPECT_EQ(got.players, whole_sums_page(q, s.format, s.seats, s.page, s.size))
          << q.sort << (q.descending ? " desc" : " asc") << " notes " << q.notes.value_or("-")
          << " page " << s.page;
    }
  }
}

// Compares whole pages, so totals and shelves must agree with read_players_page_by_sums as well as
// the rows. Each of the 12 pairs of sort and direction gives 13 queries, and 156 queries over 4
// scopes and 5 page numbers make 3120 comparisons.
TEST_F(PlayerQueriesTest, RowsOfOnePlayerAnswerAsTheSums) {
  std::vector<std::string> sorts = {"name", "hands", "lastSeen", "noted", "vpip", "af"};
  std::vector<PlayerQuery> queries;
  for (const std::string& sort : sorts) {
    for (bool descending : {true, false}) {
      queries.push_back(query(sort, descending));
      for (const char* notes : {"with", "without", "recent"}) {
        PlayerQuery q = query(sort, descending);
        q.notes = notes;
        q.noted_since = "2024-03-01T00:00:00Z";
        queries.push_back(q);
        // The same query object is changed and pushed again, each push keeping a copy. The search
        // is cleared before the label is set, so the label is tried with the notes filter alone.
        q.search = "ab";
        queries.push_back(q);
        q.search.clear();
        q.label = 2;
        queries.push_back(q);
      }
      PlayerQuery q = query(sort, descending);
      q.search = " ABC ";
      queries.push_back(q);
      // Filters pile up on the last query: the letter l with at least 10 hands at pokerstars, then
      // label 4 too. Over all formats that last step leaves birch, whose name has no l but whose
      // note is "loose".
      q.search = "l";
      q.min_hands = 10;
      q.sites = std::vector<SiteId>{SiteId::pokerstars};
      queries.push_back(q);
      q.label = 4;
      queries.push_back(q);
    }
  }
  struct Scope {
    std::optional<GameFormat> format;
    std::optional<std::uint8_t> seats;
  };
  // From everything down to nothing: cash at 6 seats has five players, tournaments at 9 seats only
  // Cedar, and no counters row has 2 seats, so the last scope must give equal empty pages.
  const Scope scopes[] = {{std::nullopt, std::nullopt},
                          {GameFormat::cash, 6},
                          {GameFormat::tournament, 9},
                          {GameFormat::cash, 2}};
  for (const PlayerQuery& q : queries) {
    for (const Scope& s : scopes) {
      // Pages of two, across the ends of the players with a note or a sighting.
      for (std::uint32_t number = 0; number < 5; ++number) {
        auto rows = read_players_page(db(), q, s.format, s.seats, number, 2);
        ASSERT_TRUE(rows) << rows.error().message;
        auto sums = read_players_page_by_sums(db(), q, s.format, s.seats, number, 2);
        ASSERT_TRUE(sums) << sums.error().message;
        EXPECT_EQ(*rows, *sums) << q.sort << (q.descending ? " desc" : " asc") << " notes "
                                << q.notes.value_or("-") << " search '" << q.search << "' label "
                                << q.label.value_or(0) << " page " << number;
      }
    }
  }
}

TEST_F(PlayerQueriesTest, SortsCountsAndShelves) {
  // af: a count over no total first when descending, none at all last.
  EXPECT_EQ(names(page(query("af", true))),
            (std::vector<std::string>{"Alder", "fern", "xabcx", "Dune", "birch", "\xc3\x89lan",
                                      "Elm", "Cedar"}));
  // Ascending isn't the descending list reversed. Dune with 4/8 and birch with 3/6 are both 0.5
  // and keep their order in both directions, and Cedar with 0/0 stays last. Alder's 5/0 counts as
  // the highest value, so it moves from first to next to last.
  EXPECT_EQ(names(page(query("af", false))),
            (std::vector<std::string>{"Elm", "\xc3\x89lan", "Dune", "birch", "xabcx", "fern",
                                      "Alder", "Cedar"}));
  EXPECT_EQ(names(page(query("threeBet"))), names(page(query("three_bet"))));
  // An unknown sort falls back to hands descending, and the direction asked for is dropped with
  // it.
  EXPECT_EQ(names(page(query("nonsense", false))), names(page(query("hands", true))));
  // Nobody seen sorts last both ways.
  EXPECT_EQ(names(page(query("lastSeen", true))).back(), "Elm");
  EXPECT_EQ(names(page(query("lastSeen", false))).back(), "Elm");
  // Of the four players seen, Dune's time in February is the earliest; the others were seen in
  // March.
  EXPECT_EQ(names(page(query("lastSeen", false))).front(), "Dune");

  const PlayersPage all = page(query());
  EXPECT_EQ(all.total, 8u);
  EXPECT_EQ(all.shelves.everyone, 8u);
  EXPECT_EQ(all.shelves.with_notes, 3u);
  EXPECT_EQ(all.shelves.recently_noted, 0u);
  EXPECT_EQ(all.shelves.labels, (std::vector<LabelShelf>{{2, 2}, {4, 1}}));
  // Seat hands come from the hero's totals, not from the players' counters: 7 + 5 = 12 at 6 seats
  // over both sites, and 4 at 9.
  EXPECT_EQ(all.hands_by_seats, (std::vector<SeatHands>{{6, 12}, {9, 4}}));
  EXPECT_EQ(all.players[0].counters.hands, 60u);
  EXPECT_EQ(all.players[1].name, "Alder");
  // Alder's two table sizes are added up into one row: 40 + 10 hands, and vpip 10 + 2 of 40 + 10.
  EXPECT_EQ(all.players[1].counters.hands, 50u);
  EXPECT_EQ(all.players[1].counters.vpip, (CountTotal{12, 50}));
  EXPECT_EQ(all.players[1].last_seen, (SiteTime{"2024-03-01 10:00:00", "ET"}));

  // With no noted_since "recent" matches nobody, rather than everyone with a note. From March 1 it
  // keeps Cedar and birch, noted on March 2 and 6, and leaves out Dune, noted in January.
  PlayerQuery recent = query();
  recent.notes = "recent";
  EXPECT_EQ(page(recent).total, 0u);
  EXPECT_TRUE(page(recent).players.empty());
  recent.noted_since = "2024-03-01T00:00:00Z";
  EXPECT_EQ(page(recent).shelves.recently_noted, 2u);
  EXPECT_EQ(names(page(recent)), (std::vector<std::string>{"Cedar", "birch"}));
  PlayerQuery without = query();
  without.notes = "without";
  EXPECT_EQ(page(without).total, 5u);
  without.search = "\t";  // white space only: no search
  EXPECT_EQ(page(without).total, 5u);

  PlayerQuery searched = query();
  searched.search = "  ABC ";
  EXPECT_EQ(names(page(searched)), (std::vector<std::string>{"Cedar", "xabcx"}));
  EXPECT_EQ(page(searched).total, 2u);
  EXPECT_EQ(page(searched).shelves.everyone, 8u);  // the shelves ignore the search
  searched.search = "\xc3\xa9";                    // é finds no É: only ASCII folds stored
  EXPECT_TRUE(page(searched).players.empty());

  PlayerQuery sites = query();
  sites.sites = std::vector<SiteId>{SiteId::winamax};
  // A list of sites wins over the single site, so only winamax players come back. Once the list is
  // empty the single site counts again, giving the five pokerstars players.
  sites.site = SiteId::pokerstars;
  EXPECT_EQ(names(page(sites)), (std::vector<std::string>{"Dune", "fern", "Elm"}));
  sites.sites = std::vector<SiteId>{};
  EXPECT_EQ(page(sites).total, 5u);

  // Page 4 of size 3 starts at offset 12, past the eight players: the rows are empty but the total
  // still counts everyone.
  const PlayersPage past = page(query(), std::nullopt, std::nullopt, 4, 3);
  EXPECT_TRUE(past.players.empty());
  EXPECT_EQ(past.total, 8u);
  EXPECT_TRUE(page(query(), std::nullopt, std::nullopt, 0, 0).players.empty());

  // A site name that is no known site makes the whole read fail instead of dropping the row. This
  // stays at the end because the changed row would break the reads before it.
  exec("UPDATE counters SET site = 'elsewhere' WHERE player = 'Elm'");
  EXPECT_FALSE(read_players_page(db(), query(), std::nullopt, std::nullopt, 0, 50));
}

TEST_F(PlayerQueriesTest, OnePlayerAndPlayedTogether) {
  // Flattens the result: a failed read is reported and then looks like a player not found, so the
  // tests can compare with nullopt directly.
  auto one = [&](SiteId site, std::string_view name, std::optional<GameFormat> format,
                 std::optional<std::uint8_t> seats) {
    auto read = read_player(db(), site, name, format, seats);
    EXPECT_TRUE(read) << read.error().message;
    return read.value_or(std::nullopt);
  };
  // A player is site and name together: Dune exists at winamax only. A player with no counters in
  // the scope is absent too, not a row of zeros, as fern shows, having played at 9 seats only.
  EXPECT_EQ(one(SiteId::pokerstars, "Dune", std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(one(SiteId::winamax, "fern", std::nullopt, 6), std::nullopt);
  EXPECT_EQ(one(SiteId::winamax, "fern", std::nullopt, std::nullopt)->counters.hands, 15u);
  const auto alder = one(SiteId::pokerstars, "Alder", GameFormat::cash, 6);
  ASSERT_TRUE(alder);
  // The list, narrowed to the same scope, must give the very row read_player gives, last sighting
  // included. The lower-case search also finds the capitalised name.
  PlayerQuery same = query();
  same.search = "alder";
  const PlayersPage listed = page(same, GameFormat::cash, 6);
  ASSERT_EQ(listed.players.size(), 1u);
  EXPECT_EQ(*alder, listed.players[0]);
  const std::string text = json::to_compact(*alder);
  // Found at position 0, so the text must begin this way: the key order is part of the check, and
  // a stat of 0 of 0 is still written out.
  EXPECT_EQ(text.find(R"({"site":"pokerstars","name":"Alder","counters":{"hands":40,)"
                      R"("vpip":{"count":10,"total":40},"pfr":{"count":0,"total":0},)"),
            0u);
  // The second closing brace ends the row itself, so lastSeen has to be the last key.
  EXPECT_NE(text.find(R"("lastSeen":{"local":"2024-03-01 10:00:00","zone":"ET"}})"),
            std::string::npos);

  // Copying Alder's 9-seat row gives a tournament row at 6 seats with the same 10 hands, the tie
  // that the order of the tables is tested on. Tournament 4 has no hands and 5 belongs to another
  // site, so neither may appear; only tournament 2 gets a summary.
  exec("INSERT INTO counters (site, format, max_seats, player, " + stat_columns() +
       ") SELECT site, 'tournament', 6, player, " + stat_columns() +
       " FROM counters WHERE player = 'Alder' AND max_seats = 9;"
       "INSERT INTO player_tournaments (site, player, tournament_id, hands) VALUES "
       "('pokerstars', 'Alder', 1, 4), ('pokerstars', 'Alder', 2, 3), ('pokerstars', 'Alder', 3, "
       "2), ('pokerstars', 'Alder', 4, 0), ('winamax', 'Alder', 5, 9);"
       "INSERT INTO tournament_summaries (site, tournament_id, hero, name, game, buy_in, players) "
       "VALUES ('pokerstars', 2, 'Lark', 'Two', 'Hold''em', '$5', 80);");
  // Tournaments 1 and 2 get sessions with the same start, 5000 ms after the epoch, and tournament
  // 3 gets none.
  for (const auto& [id, started] :
       std::vector<std::pair<int, std::int64_t>>{{1, 5000}, {2, 5000}}) {
    exec(
        "INSERT INTO sessions (site, format, tournament_id, started_ms, ended_ms, hands, net, "
        "net_bb, tables, stakes, max_seats, buy_in) VALUES ('pokerstars', 'tournament', " +
        std::to_string(id) + ", " + std::to_string(started) +
        ", 9000, 3, 0, 0, '[]', '[]', '[9]', '$5')");
  }
  auto together = read_played_together(db(), SiteId::pokerstars, "Alder");
  ASSERT_TRUE(together) << together.error().message;
  // Equal hands: the smaller table first.
  EXPECT_EQ(together->tables, (std::vector<TableTogether>{{GameFormat::cash, 6, 40},
                                                          {GameFormat::tournament, 6, 10},
                                                          {GameFormat::cash, 9, 10}}));
  ASSERT_EQ(together->tournaments.size(), 3u);
  // With equal starts the higher id comes first, even though tournament 1 has more hands, 4
  // against 3. Tournament 3, with no session to take a start from, comes last with neither start
  // nor buy-in.
  EXPECT_EQ(together->tournaments[0].tournament_id, 2);
  EXPECT_EQ(together->tournaments[0].started_at, "1970-01-01T00:00:05.000Z");
  EXPECT_EQ(together->tournaments[0].buy_in, "$5");
  EXPECT_EQ(together->tournaments[0].title,
            (TournamentSummaryRow{"Two", "Hold'em", std::uint32_t{80}}));
  EXPECT_EQ(together->tournaments[1].tournament_id, 1);
  EXPECT_EQ(together->tournaments[1].title, std::nullopt);
  EXPECT_EQ(together->tournaments[2].tournament_id, 3);
  EXPECT_EQ(together->tournaments[2].started_at, std::nullopt);
  EXPECT_EQ(together->tournaments[2].buy_in, std::nullopt);
  EXPECT_TRUE(read_played_together(db(), SiteId::ggpoker, "Alder")->tables.empty());
}

}  // namespace
}  // namespace tarvo
