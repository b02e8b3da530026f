// The sessions list, one session, the tournaments, the dashboard and the small lists of
// sites and currencies, on a real database whose sessions are written row by row.

#include <gtest/gtest.h>

#include "db/queries/dashboard.h"
#include "db/queries/played_lists.h"
#include "db/queries/sessions_page.h"
#include "db/queries/tournaments.h"
#include "json/json.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

// A day of 24 hours in milliseconds. The clock below runs in UTC, so stepping a start time by this
// amount moves it by exactly one calendar day.
constexpr std::int64_t DAY_MS = 86'400'000;
// 2024-03-08T00:00:00Z.
constexpr std::int64_t MARCH_8 = 1'709'856'000'000;

// One row for the sessions table. Left alone, it is a finished one-hour usd cash session that
// started at midnight the day before the test clock's date, so each test sets only the fields it
// is about. Empty optionals are stored as NULL, and a cash row with a NULL currency is play money.
struct Row {
  std::string site = "pokerstars";
  std::string format = "cash";
  std::optional<std::string> currency = "usd";
  std::optional<std::int64_t> tournament_id;
  std::int64_t started = MARCH_8 - DAY_MS;
  std::int64_t ended = MARCH_8 - DAY_MS + 3'600'000;
  std::int64_t hands = 10;
  std::int64_t net = 0;
  // Stakes, seats and finishes are JSON arrays kept as text; the stakes filter opens them inside
  // SQLite with json_each, so they must stay valid JSON.
  std::string stakes = R"([{"smallBlind":25,"bigBlind":50}])";
  std::string max_seats = "[6]";
  std::string finishes = "[]";
  std::int64_t bounties = 0;
  std::optional<std::string> buy_in;
  std::optional<std::int64_t> buy_in_cents;
  std::optional<std::string> buy_in_currency;
};

// Builds a tournament row from the cash defaults. The currency stays empty because the money of a
// tournament is in the buy-in fields. The buy-in text is "$10" whatever the cents are, so the
// tests that compute amounts depend on the cents alone.
Row tournament(std::int64_t id, std::optional<std::int64_t> cents = 1000,
               std::string site = "pokerstars") {
  Row row;
  row.site = std::move(site);
  row.format = "tournament";
  row.currency = std::nullopt;
  row.tournament_id = id;
  row.stakes = R"([{"smallBlind":50,"bigBlind":100}])";
  row.buy_in = "$10";
  row.buy_in_cents = cents;
  row.buy_in_currency = "usd";
  return row;
}

// A filter that lets every session through, from which a test narrows one field at a time. The
// words matter: "all" for stakes and buy-in, "any" for players and result.
SessionFilter every_session() {
  SessionFilter f;
  f.stakes = "all";
  f.buy_in = "all";
  f.players = "any";
  f.result = "any";
  return f;
}

class SessionQueriesTest : public testing::StoredHandsTest {
 protected:
  // Inserts the row and returns its id. The values are bound by position, so their order must
  // follow the column list; net_bb and tables are the same for every row. The highest id is that
  // of the new row, since ids grow with each insert.
  std::int64_t add(const Row& r) {
    auto id = db().execute(
        "INSERT INTO sessions (site, format, currency, tournament_id, started_ms, ended_ms, hands, "
        "net, net_bb, tables, stakes, max_seats, finishes, bounties, buy_in, buy_in_cents, "
        "buy_in_currency) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0.5, '[\"T\"]', ?9, ?10, ?11, "
        "?12, ?13, ?14, ?15)",
        r.site, r.format, r.currency, r.tournament_id, r.started, r.ended, r.hands, r.net, r.stakes,
        r.max_seats, r.finishes, r.bounties, r.buy_in, r.buy_in_cents, r.buy_in_currency);
    EXPECT_TRUE(id) << id.error().message;
    return count("SELECT max(id) FROM sessions");
  }
  // The extra columns and values are pasted into the statement as they are, so each must start
  // with a comma and both must list the same number of items. A quote inside a name would have to
  // be doubled, as in 'Hold''em'.
  void summary(std::string_view site, std::int64_t id, std::string_view name,
               std::string_view extra_columns = "", std::string_view extra_values = "") {
    exec("INSERT INTO tournament_summaries (site, tournament_id, hero, name, game, buy_in" +
         std::string(extra_columns) + ") VALUES ('" + std::string(site) + "', " +
         std::to_string(id) + ", 'Lark', '" + std::string(name) + "', 'Hold''em', '$10'" +
         std::string(extra_values) + ")");
  }
  // Reads one page with the clock and the money view of the fixture. A failed read is reported and
  // then becomes an empty page, so the test goes on to its other expectations.
  SessionsPage page(const SessionFilter& filter, SessionOrder order = {}, std::uint32_t number = 0,
                    std::uint32_t size = 20) {
    auto result = read_sessions_page(db(), filter, order, number, size, clock_, money_);
    EXPECT_TRUE(result) << result.error().message;
    return result.value_or(SessionsPage{});
  }
  // Keeps the order of the page, so comparing the result checks the sorting as well as which
  // sessions were found.
  std::vector<std::int64_t> ids(const SessionsPage& p) {
    std::vector<std::int64_t> out;
    for (const SessionSummary& s : p.sessions) out.push_back(s.id);
    return out;
  }
  std::vector<TournamentResult> tournaments(Period period = {},
                                            std::optional<std::uint8_t> seats = std::nullopt) {
    auto result = read_tournaments(db(), period, seats, {}, clock_, money_);
    EXPECT_TRUE(result) << result.error().message;
    return result.value_or(std::vector<TournamentResult>{});
  }
  // Changes the money view for every later read in the same test, so it has to come after any
  // expectation in the original currency. The only rates are those of 1 March, so sessions of 7
  // March are converted with the rate of an earlier day.
  void show_in_eur() {
    // One euro buys two dollars: a dollar is half a euro.
    money_ = MoneyView{std::make_shared<const ExchangeRateTable>(
                           ExchangeRateTable{{"2024-03-01", {2.0, 0.8, 1.5}}}),
                       zone_, Currency::eur};
  }

  // Noon UTC on 8 March. The date text and the milliseconds must name the same day, because
  // "today" and the recent flags are judged against this clock.
  QueryClock clock_{"2024-03-08", MARCH_8 + 12 * 3'600'000, *UserZone::named("UTC")};
  // Empty until show_in_eur is called; until then amounts keep the currency they were stored in.
  std::optional<MoneyView> money_;
};

TEST_F(SessionQueriesTest, SitesAndCurrenciesPlayed) {
  auto sites = read_sites_played(db());
  ASSERT_TRUE(sites);
  EXPECT_TRUE(sites->empty());
  EXPECT_TRUE(read_currencies_played(db()).value().empty());

  Row gg;
  gg.site = "ggpoker";
  gg.hands = 120;
  add(gg);
  // A site name with no SiteId is left out of the sites, but its ten usd hands still count for the
  // currency: 120 + 10 = 130.
  Row unknown;
  unknown.site = "elsewhere";
  add(unknown);
  add(tournament(1));
  add(tournament(2, 500));
  Row no_currency = tournament(3, 700);
  no_currency.buy_in_currency = std::nullopt;
  add(no_currency);
  add(tournament(4, 0));  // a freeroll counts nowhere
  // Play money adds its site to the list but belongs to no currency.
  Row play;
  play.currency = std::nullopt;
  add(play);
  EXPECT_EQ(read_sites_played(db()).value(),
            (std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker}));
  // usd: 130 cash hands and two tournaments; eur: the one without a buy-in currency.
  EXPECT_EQ(read_currencies_played(db()).value(),
            (std::vector<CurrencyPlayed>{{Currency::usd, 130, 2}, {Currency::eur, 0, 1}}));

  // Four currencies with ten hands each tie, so the order falls back to the currency code: cad,
  // eur, gbp, usd, whatever the order of insertion.
  exec("DELETE FROM sessions");
  for (const char* currency : {"usd", "gbp", "cad", "eur"}) {
    Row row;
    row.currency = currency;
    add(row);
  }
  const auto equal = read_currencies_played(db()).value();
  ASSERT_EQ(equal.size(), 4u);
  EXPECT_EQ(json::to_compact(equal[0]), R"({"currency":"cad","cashHands":10,"tournaments":0})");
  EXPECT_EQ(equal[1].currency, Currency::eur);
  EXPECT_EQ(equal[2].currency, Currency::gbp);
  EXPECT_EQ(equal[3].currency, Currency::usd);
}

TEST_F(SessionQueriesTest, FilterConditionsAndPlaceholders) {
  // The text of the stakes filter, with the SQL conditions and the bound values it must give. Both
  // lists are compared in order, because the placeholder numbers point into the values.
  struct Case {
    std::string stakes;
    std::vector<std::string> conditions;
    std::vector<BoundValue> params;
  };
  // A session can hold several stakes, so one entry with this big blind is enough to match.
  const std::string blind =
      "EXISTS (SELECT 1 FROM json_each(sessions.stakes) WHERE json_extract(value, "
      "'$.bigBlind') = ?1)";
  // "usd:50" is a currency and a big blind, and a bare "50" means play money, hence IS NULL with
  // no second value. Text whose amount can't be read, such as "usd:abc", or with too many parts,
  // such as "a:b:5", adds no condition, so it filters nothing out.
  const std::vector<Case> cases = {
      {"all", {}, {}},
      {"usd:50", {blind, "currency = ?2"}, {std::int64_t{50}, std::string("usd")}},
      {"50", {blind, "currency IS NULL"}, {std::int64_t{50}}},
      {":50", {blind, "currency = ?2"}, {std::int64_t{50}, std::string()}},
      {"usd:", {}, {}},
      {"usd:abc", {}, {}},
      {"", {}, {}},
      {"a:b:5", {}, {}},
  };
  for (const Case& c : cases) {
    SessionFilter filter = every_session();
    filter.stakes = c.stakes;
    const WhereBuilder where = session_filter_where(filter, clock_);
    EXPECT_EQ(where.conditions, c.conditions) << c.stakes;
    EXPECT_EQ(where.params, c.params) << c.stakes;
  }
  SessionFilter filter = every_session();
  filter.players = "6";
  filter.result = "won";
  filter.site = SiteId::winamax;
  // An empty list of sites counts as no list, so the single site applies. The result condition
  // binds nothing, which is why the site takes ?2 right after the players' ?1.
  filter.sites = std::vector<SiteId>{};
  const WhereBuilder where = session_filter_where(filter, clock_);
  EXPECT_EQ(where.conditions,
            (std::vector<std::string>{"EXISTS (SELECT 1 FROM hands WHERE hands.session_id = "
                                      "sessions.id AND hands.players = ?1)",
                                      "net > 0", "sessions.site IN (?2)"}));
  EXPECT_EQ(where.params, (std::vector<BoundValue>{std::int64_t{6}, std::string("winamax")}));
  // A list with entries replaces the single site: winamax is no longer among the values.
  filter.sites = std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker};
  EXPECT_EQ(session_filter_where(filter, clock_).params,
            (std::vector<BoundValue>{std::int64_t{6}, std::string("pokerstars"),
                                     std::string("ggpoker")}));
}

TEST_F(SessionQueriesTest, PagesFiltersAndOrders) {
  Row a;  // yesterday, usd 50, won
  a.net = 300;
  a.hands = 30;
  const std::int64_t first = add(a);
  Row b = a;  // today, play money, lost, across no midnight
  b.currency = std::nullopt;
  b.started = MARCH_8 + 3'600'000;
  b.ended = MARCH_8 + 7'200'000;
  b.net = -100;
  b.hands = 5;
  const std::int64_t second = add(b);
  Row c = a;  // crosses midnight into today: not "today"
  c.started = MARCH_8 - 600'000;
  c.ended = MARCH_8 + 600'000;
  c.net = 0;
  c.stakes = R"([{"smallBlind":50,"bigBlind":100}])";
  const std::int64_t third = add(c);
  const std::int64_t fourth = add(tournament(77));

  const SessionsPage all = page(every_session());
  EXPECT_EQ(all.total, 4u);
  EXPECT_EQ(all.all, 4u);
  // Newest first. The last two started at the same moment, and the higher id goes first.
  EXPECT_EQ(ids(all), (std::vector<std::int64_t>{second, third, fourth, first}));
  EXPECT_EQ(all.buy_ins, std::vector<std::string>{"$10"});
  EXPECT_FALSE(all.any_tournament);  // the hands decide, and none is stored
  EXPECT_FALSE(all.any_cash);

  SessionFilter today = every_session();
  today.period = Period{Period::Kind::today, {}, {}};
  EXPECT_EQ(ids(page(today)), std::vector<std::int64_t>{second});

  SessionFilter stake = every_session();
  stake.stakes = "usd:50";
  EXPECT_EQ(ids(page(stake)), std::vector<std::int64_t>{first});
  // The tournament has no currency either, but its big blind is 100, so only the play money
  // session is left.
  stake.stakes = "50";
  EXPECT_EQ(ids(page(stake)), std::vector<std::int64_t>{second});
  SessionFilter won = every_session();
  // Won and lost are strict: the session that ended at zero is in neither list.
  won.result = "won";
  EXPECT_EQ(ids(page(won)), std::vector<std::int64_t>{first});
  won.result = "lost";
  EXPECT_EQ(ids(page(won)), std::vector<std::int64_t>{second});
  SessionFilter buy_in = every_session();
  buy_in.buy_in = "$10";
  EXPECT_EQ(ids(page(buy_in)), std::vector<std::int64_t>{fourth});

  // The result order puts cash before tournaments and play money after currencies, in
  // both directions.
  EXPECT_EQ(ids(page(every_session(), SessionOrder{SessionSort::result, true})),
            (std::vector<std::int64_t>{first, third, second, fourth}));
  EXPECT_EQ(ids(page(every_session(), SessionOrder{SessionSort::result, false})),
            (std::vector<std::int64_t>{third, first, second, fourth}));
  // This order goes by length: the third session lasted 20 minutes and the others an hour. The
  // ties stay newest first even though the order is ascending.
  EXPECT_EQ(ids(page(every_session(), SessionOrder{SessionSort::time, false})),
            (std::vector<std::int64_t>{third, second, fourth, first}));
  EXPECT_EQ(ids(page(every_session(), SessionOrder{SessionSort::hands, true})),
            (std::vector<std::int64_t>{third, first, fourth, second}));
  // Stakes: the buy-in in cents or the highest big blind, play money last.
  EXPECT_EQ(ids(page(every_session(), SessionOrder{SessionSort::stakes, true})),
            (std::vector<std::int64_t>{fourth, third, first, second}));
  // Ascending by date is the exact reverse of the default order, ties included: here the lower id
  // goes first.
  EXPECT_EQ(ids(page(every_session(), SessionOrder{SessionSort::when, false})),
            (std::vector<std::int64_t>{first, fourth, third, second}));

  // Pages count from zero, so page 1 of size 3 skips three sessions and holds the fourth. The
  // total still counts all matches, and a page past the end is empty, not an error.
  const SessionsPage deep = page(every_session(), {}, 1, 3);
  EXPECT_EQ(ids(deep), std::vector<std::int64_t>{first});
  EXPECT_EQ(deep.total, 4u);
  EXPECT_TRUE(page(every_session(), {}, 5, 3).sessions.empty());
}

TEST_F(SessionQueriesTest, OneSessionItsMoneyAndItsTitle) {
  Row usd;
  // An odd amount, so that halving it into euros leaves a fraction and shows the rounding.
  usd.net = 301;
  const std::int64_t dollars = add(usd);
  Row play = usd;
  play.currency = std::nullopt;
  const std::int64_t chips = add(play);
  Row euros = usd;
  euros.currency = "eur";
  const std::int64_t eur = add(euros);
  const std::int64_t stars = add(tournament(500));
  // The same tournament number on another site. A title must be matched by site and number
  // together, or the two would swap names.
  const std::int64_t gg = add(tournament(500, 1000, "ggpoker"));
  Row untitled = tournament(501);
  untitled.buy_in = std::nullopt;
  const std::int64_t no_buy_in = add(untitled);
  summary("pokerstars", 500, "Stars Sunday");
  summary("ggpoker", 500, "GG Daily");

  show_in_eur();
  // A failed read and a missing session are different results: the first is reported here, while
  // an unknown id such as 9999 reads well and gives an empty optional.
  auto one = [&](std::int64_t id) {
    auto read = read_session(db(), id, money_);
    EXPECT_TRUE(read) << read.error().message;
    return read.value_or(std::nullopt);
  };
  const auto converted = one(dollars);
  ASSERT_TRUE(converted);
  EXPECT_EQ(converted->net, 151);  // 150.5 rounded away from zero
  EXPECT_EQ(converted->net_currency, Currency::eur);
  EXPECT_EQ(converted->duration_minutes, 60);
  EXPECT_EQ(one(chips)->net, 301);
  EXPECT_EQ(one(chips)->net_currency, std::nullopt);
  EXPECT_EQ(one(eur)->net, 301);
  EXPECT_EQ(one(eur)->net_currency, Currency::eur);
  EXPECT_EQ(one(stars)->tournament->title->name, "Stars Sunday");
  EXPECT_EQ(one(gg)->tournament->title->name, "GG Daily");
  // Without a buy-in text the session carries no tournament part, even though its tournament
  // number is stored.
  EXPECT_EQ(one(no_buy_in)->tournament, std::nullopt);
  EXPECT_EQ(one(9999), std::nullopt);

  const SessionsPage listed = page(every_session());
  // The list must pair titles with sites just as the read of a single session does.
  for (const SessionSummary& s : listed.sessions) {
    if (s.id == gg) {
      EXPECT_EQ(s.tournament->title->name, "GG Daily");
    }
    if (s.id == stars) {
      EXPECT_EQ(s.tournament->title->name, "Stars Sunday");
    }
  }
  // The euro view is on, yet the buy-in stays at 1000 usd cents: in a session only the net is
  // converted. An unknown player count is written as null, not left out.
  const std::string text = json::to_compact(*one(stars));
  EXPECT_NE(
      text.find(R"("tournament":{"id":500,"buyIn":"$10","buyInCents":1000,"currency":"usd",)"
                R"("level":0,"title":{"name":"Stars Sunday","game":"Hold'em","players":null}})"),
      std::string::npos)
      << text;
}

TEST_F(SessionQueriesTest, TournamentEntriesPrizesAndNet) {
  Row two = tournament(10);
  // Each finish closes one entry. The last is at 200, the moment the session ends, so there are
  // two entries and none is open: cost 2 x 1000, net 5000 + 250 - 2000 = 3250. The place is that
  // of the last finish.
  two.finishes = R"([{"ms":100,"place":40,"prize":null},{"ms":200,"place":3,"prize":5000}])";
  two.started = 50;
  two.ended = 200;
  two.bounties = 250;
  add(two);
  auto listed = tournaments();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].entries, 2u);
  EXPECT_EQ(listed[0].cost_cents, 2000u);
  EXPECT_EQ(listed[0].place, 3u);
  EXPECT_TRUE(listed[0].finished);
  EXPECT_EQ(listed[0].prize_cents, 5000u);
  EXPECT_EQ(listed[0].net_cents, 3250);
  EXPECT_EQ(listed[0].id, "tournament:pokerstars:10");

  // Play now goes on past the last finish at 200, which means a third entry that is still open: no
  // place, cost 3000, net 5000 + 250 - 3000 = 2250.
  exec("UPDATE sessions SET ended_ms = 300");
  listed = tournaments();
  EXPECT_EQ(listed[0].entries, 3u);
  EXPECT_EQ(listed[0].place, std::nullopt);
  EXPECT_FALSE(listed[0].finished);
  EXPECT_EQ(listed[0].cost_cents, 3000u);
  EXPECT_EQ(listed[0].net_cents, 2250);

  // The finishes and the cents go into the row; the other fields are what must come out.
  struct Case {
    std::string finishes;
    std::optional<std::int64_t> cents;
    std::uint32_t entries;
    std::optional<std::uint64_t> prize;
    std::optional<std::int64_t> net;
    bool prize_unknown;
  };
  // No finish still counts as one entry and a loss of the buy-in. A first place without a prize
  // marks the prize as unknown, and the net leaves it out. Without buy-in cents the cost and the
  // net are unknown even though the prize is known.
  const std::vector<Case> cases = {
      {"[]", 1000, 1, std::nullopt, -1000, false},
      {R"([{"ms":300,"place":1,"prize":null}])", 1000, 1, std::nullopt, -1000, true},
      {R"([{"ms":300,"place":2,"prize":700}])", std::nullopt, 1, 700, std::nullopt, false},
  };
  for (const Case& c : cases) {
    exec("DELETE FROM sessions");
    Row row = tournament(11, c.cents);
    row.finishes = c.finishes;
    // Equal to the time of the finishes in the cases, so that no further entry is counted after
    // them.
    row.ended = 300;
    add(row);
    const auto got = tournaments();
    ASSERT_EQ(got.size(), 1u) << c.finishes;
    EXPECT_EQ(got[0].entries, c.entries) << c.finishes;
    EXPECT_EQ(got[0].prize_cents, c.prize) << c.finishes;
    EXPECT_EQ(got[0].net_cents, c.net) << c.finishes;
    EXPECT_EQ(got[0].prize_unknown, c.prize_unknown) << c.finishes;
    EXPECT_EQ(got[0].cost_cents.has_value(), c.cents.has_value()) << c.finishes;
  }
}

TEST_F(SessionQueriesTest, TournamentSummariesSitesAndCurrency) {
  Row stars = tournament(42, 550);
  stars.buy_in_currency = std::nullopt;
  add(stars);
  Row gg = tournament(42, 0, "ggpoker");
  gg.buy_in_currency = std::nullopt;
  // One second later than the other, which puts it first in the newest-first list.
  gg.started += 1000;
  add(gg);
  // The row has no finishes, so the place and the two entries come from the summary, and the cost
  // becomes 2 x 550 = 1100. A place with no prize in the summary reads as a prize of zero, not as
  // an unknown one.
  summary("pokerstars", 42, "Stars 42", ", place, entries", ", 12, 2");
  summary("ggpoker", 42, "GG 42", ", currency", ", 'usd'");
  const auto listed = tournaments();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].id, "tournament:ggpoker:42");
  EXPECT_EQ(listed[1].id, "tournament:pokerstars:42");
  EXPECT_EQ(listed[0].title->name, "GG 42");
  EXPECT_EQ(listed[0].currency, Currency::usd);  // the freeroll takes the summary's
  EXPECT_EQ(listed[1].title->name, "Stars 42");
  EXPECT_EQ(listed[1].currency, Currency::eur);  // cents without a currency: euros
  EXPECT_EQ(listed[1].place, 12u);
  EXPECT_TRUE(listed[1].finished);
  EXPECT_EQ(listed[1].prize_cents, 0u);
  EXPECT_EQ(listed[1].entries, 2u);
  EXPECT_EQ(listed[1].cost_cents, 1100u);
  EXPECT_FALSE(listed[1].prize_unknown);
  EXPECT_TRUE(listed[1].from_summary);

  // A usd tournament in euros: every amount halves; a negative net stays, no amount is
  // negative.
  exec("DELETE FROM sessions");
  exec("DELETE FROM tournament_summaries");
  // Odd amounts again: 1001 becomes 500.5 and then 501, and 3 becomes 1.5 and then 2. The net is 3
  // - 1001 = -998, which halves to -499.
  Row usd = tournament(43, 1001);
  usd.bounties = 3;
  add(usd);
  show_in_eur();
  const auto shown = tournaments();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].currency, Currency::eur);
  EXPECT_EQ(shown[0].buy_in_cents, 501u);
  EXPECT_EQ(shown[0].cost_cents, 501u);
  EXPECT_EQ(shown[0].bounties_cents, 2u);
  EXPECT_EQ(shown[0].net_cents, -499);

  // The seats are compared with the max_seats of the row, which is [6] by default, so asking for
  // nine finds nothing.
  const auto with_six = tournaments({}, 6);
  EXPECT_EQ(with_six.size(), 1u);
  EXPECT_TRUE(tournaments({}, 9).empty());
}

TEST_F(SessionQueriesTest, DashboardListsAndFlags) {
  // An empty database gives a page equal to a default one, not an error.
  EXPECT_EQ(read_dashboard(db(), Period{}, clock_, money_).value(), DashboardPage{});
  Row old;
  // Forty days back: inside the default period, but too old to count as recent.
  old.started = MARCH_8 - 40 * DAY_MS;
  old.ended = old.started + 1000;
  const std::int64_t oldest = add(old);
  Row yesterday;
  const std::int64_t recent = add(yesterday);
  Row no_buy_in = tournament(5);
  // A tournament without a buy-in text is left out of the dashboard, so only 6 and 7 are listed.
  no_buy_in.buy_in = std::nullopt;
  add(no_buy_in);
  add(tournament(6));
  Row earlier = tournament(7);
  earlier.started -= DAY_MS;
  add(earlier);

  const DashboardPage all = read_dashboard(db(), Period{}, clock_, money_).value();
  // The two lists run in opposite directions: cash from oldest to newest, tournaments from newest
  // to oldest.
  ASSERT_EQ(all.cash.size(), 2u);
  EXPECT_EQ(all.cash[0].id, oldest);
  EXPECT_EQ(all.cash[1].id, recent);
  ASSERT_EQ(all.tournaments.size(), 2u);
  EXPECT_EQ(all.tournaments[0].tournament_id, 6u);
  EXPECT_EQ(all.tournaments[1].tournament_id, 7u);
  EXPECT_TRUE(all.recent_cash);
  EXPECT_TRUE(all.recent_tournaments);

  // The recent flags don't follow the chosen period: no cash session falls on today, yet
  // yesterday's still sets the flag.
  const DashboardPage today =
      read_dashboard(db(), Period{Period::Kind::today, {}, {}}, clock_, money_).value();
  EXPECT_TRUE(today.cash.empty());
  EXPECT_TRUE(today.recent_cash);
  // With only the session from forty days ago left, both flags go off.
  exec("DELETE FROM sessions WHERE id <> " + std::to_string(oldest));
  const DashboardPage stale = read_dashboard(db(), Period{}, clock_, money_).value();
  EXPECT_FALSE(stale.recent_cash);
  EXPECT_FALSE(stale.recent_tournaments);
}

}  // namespace
}  // namespace tarvo
