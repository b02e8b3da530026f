// The hands list, its ids and its stakes on a real database filled by the hand store.

#include "db/queries/hands_page.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "json/json.h"
#include "store/derived_rows.h"
#include "store/stored_hands_fixture.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::showdown_hand;
using testing::tournament_hand;

// Checks the reads behind the hands list (a page, the ids and the cash stakes) against hands
// written by the store. The tests start from this filter, whose stakes and position keys leave
// nothing out, narrow it, and read through page_ok() and ids(). Both helpers put filter, order,
// clock and money view into a HandSelection, so a page and the ids can be compared hand by hand.
// Where the hand texts do not give the values a test needs, it changes the stored rows with
// UPDATE. The last test repeats the comparison on real hand histories and is skipped where there
// are none.
HandFilter every_hand() {
  HandFilter f;
  f.stakes = "all";
  f.position = "any";
  return f;
}

class HandsPageTest : public testing::StoredHandsTest {
 protected:
  // Pages count from 0, so a page starts after number * size hands. The result is returned
  // unchecked, for a test that wants to report a failure with its own message.
  Result<HandsPage> page(const HandFilter& filter, HandOrder order, std::uint32_t number,
                         std::uint32_t size, std::optional<std::int64_t> within = std::nullopt) {
    return read_hands_page(db(), HandSelection{filter, order, within, clock_, money_}, number,
                           size);
  }
  // A failed read marks the test as failed and gives an empty page, so the checks after it still
  // run.
  HandsPage page_ok(const HandFilter& filter, HandOrder order = HandOrder::newest,
                    std::uint32_t number = 0, std::uint32_t size = 50,
                    std::optional<std::int64_t> within = std::nullopt) {
    auto result = page(filter, order, number, size, within);
    EXPECT_TRUE(result) << result.error().message;
    return result.value_or(HandsPage{});
  }
  // Reads outside any session, since within is nullopt here. The default limit is above the number
  // of hands these tests store, so it cuts nothing unless a test passes a smaller one.
  std::vector<std::int64_t> ids(const HandFilter& filter, HandOrder order,
                                std::uint32_t limit = 100) {
    auto result =
        read_hand_ids(db(), HandSelection{filter, order, std::nullopt, clock_, money_}, limit);
    EXPECT_TRUE(result) << result.error().message;
    std::vector<std::int64_t> out;
    for (const SiteHandId& id : result.value_or(std::vector<SiteHandId>{})) out.push_back(id.id);
    return out;
  }
  static std::vector<std::uint64_t> page_ids(const HandsPage& page) {
    std::vector<std::uint64_t> out;
    for (const HandSummary& hand : page.hands) out.push_back(hand.id);
    return out;
  }

  // Three cash hands (ids 1 to 3, a minute apart) and two of tournament 3001.
  void store_five() {
    store({showdown_hand(1, "2024/03/07 9:05:00"), quiet_hand(2, "2024/03/07 9:06:00"),
           quiet_hand(3, "2024/03/07 9:07:00"), tournament_hand(4, 3001, "2024/03/07 21:15:30"),
           tournament_hand(5, 3001, "2024/03/07 21:16:30")});
  }

  // A fixed clock keeps day filters independent of the date the test runs on. The instant is
  // 12:13:20 UTC on the same 8 March, so day and time agree.
  QueryClock clock_{"2024-03-08", 1'709'900'000'000, *UserZone::named("UTC")};
  // Empty unless a test sets it; without it amounts stay as stored and shown_currency is empty.
  std::optional<MoneyView> money_;
};

TEST_F(HandsPageTest, CountsPagesAndFlags) {
  store_five();
  const HandsPage all = page_ok(every_hand());
  EXPECT_EQ(all.total, 5u);
  EXPECT_EQ(all.all, 5u);
  EXPECT_EQ(page_ids(all), (std::vector<std::uint64_t>{5, 4, 3, 2, 1}));
  EXPECT_TRUE(all.any_cash);
  EXPECT_TRUE(all.any_tournament);
  EXPECT_FALSE(all.any_imported);
  EXPECT_EQ(all.shown_currency, std::nullopt);
  // The three cash hands share their blinds and give one row; the tournament hands give none.
  EXPECT_EQ(all.stakes, (std::vector<StakesRow>{{Currency::usd, 1, 2}}));
  EXPECT_EQ(all.tournament_title, std::nullopt);

  HandFilter cash = every_hand();
  cash.game = GameFilter::cash;
  // Page 1 of size 2 skips cash hands 1 and 2 and leaves hand 3. total counts what the filter
  // matches, while all still counts the five stored hands.
  const HandsPage second = page_ok(cash, HandOrder::oldest, 1, 2);
  EXPECT_EQ(second.total, 3u);
  EXPECT_EQ(second.all, 5u);
  EXPECT_EQ(page_ids(second), (std::vector<std::uint64_t>{3}));

  // Page 7 starts after 7 * 2 = 14 hands, past the end: the list is empty, but total is still 3.
  const HandsPage past = page_ok(cash, HandOrder::newest, 7, 2);
  EXPECT_TRUE(past.hands.empty());
  EXPECT_EQ(past.total, 3u);
  EXPECT_TRUE(page_ok(every_hand(), HandOrder::newest, 0, 0).hands.empty());
}

// A site with a period is read through the hands' time.
TEST_F(HandsPageTest, OneSiteForADay) {
  store_five();
  HandFilter day = every_hand();
  day.period = Period{Period::Kind::days, "2024-03-07", "2024-03-07"};
  day.site = SiteId::pokerstars;
  const HandsPage page = page_ok(day, HandOrder::oldest);
  // Both ends of the period count, so one day can be its own start and end. Hands 4 and 5, at
  // 21:15 and 21:16 in their texts, are expected to fall outside 7 March in the clock's zone.
  EXPECT_EQ(page.total, 3u);
  EXPECT_EQ(page_ids(page), (std::vector<std::uint64_t>{1, 2, 3}));
  EXPECT_EQ(ids(day, HandOrder::newest), (std::vector<std::int64_t>{3, 2, 1}));
  day.site = SiteId::winamax;
  EXPECT_EQ(page_ok(day).total, 0u);
}

TEST_F(HandsPageTest, WithinASession) {
  store_five();
  // The session's number is read back from the stored hand instead of being assumed.
  const std::int64_t session = count("SELECT session_id FROM hands WHERE id = 4");
  const HandsPage inside = page_ok(every_hand(), HandOrder::newest, 0, 50, session);
  // Inside a session, all counts the session's hands, not the five stored ones.
  EXPECT_EQ(inside.all, 2u);
  EXPECT_EQ(inside.total, 2u);
  EXPECT_TRUE(inside.any_tournament);
  EXPECT_FALSE(inside.any_cash);
  EXPECT_TRUE(inside.stakes.empty());

  // A session that does not exist gives zeros and cleared flags, not an error.
  const HandsPage empty = page_ok(every_hand(), HandOrder::newest, 0, 50, 987654);
  EXPECT_EQ(empty.all, 0u);
  EXPECT_EQ(empty.total, 0u);
  EXPECT_TRUE(empty.stakes.empty());
  EXPECT_FALSE(empty.any_cash || empty.any_tournament || empty.any_imported);
}

TEST_F(HandsPageTest, APlayerCountsThroughTheSeatsDealt) {
  store({showdown_hand(1), quiet_hand(2, "2024/03/07 9:06:00"),
         tournament_hand(3, 3001, "2024/03/07 21:15:30", "Pike")});
  HandFilter newt = every_hand();
  newt.player = "Newt";
  const HandsPage alone = page_ok(newt);
  EXPECT_EQ(alone.total, 2u);
  // The player narrows total but not all, which still counts Pike's tournament hand.
  EXPECT_EQ(alone.all, 3u);
  EXPECT_EQ(page_ids(alone), (std::vector<std::uint64_t>{2, 1}));
  newt.result = "won";
  // Player and result must both hold: of Newt's hands 1 and 2, hand 2 is left.
  EXPECT_EQ(page_ok(newt).total, 1u);
  HandFilter pike = every_hand();
  pike.player = "Pike";
  pike.game = GameFilter::cash;
  EXPECT_EQ(page_ok(pike).total, 0u);
  EXPECT_EQ(ids(newt, HandOrder::oldest), (std::vector<std::int64_t>{2}));
}

TEST_F(HandsPageTest, EveryOrderListsTheSameHandsAsItsIds) {
  store_five();
  ASSERT_TRUE(db().execute("UPDATE hands SET hero_net_bb = 1.5 WHERE id IN (2, 3)"));
  for (std::size_t i = 0; i < std::size(HAND_ORDER_NAMES); ++i) {
    // The cast relies on HAND_ORDER_NAMES listing the orders in the enum's sequence from 0.
    const auto order = static_cast<HandOrder>(i);
    const HandsPage listed = page_ok(every_hand(), order, 0, 50);
    const std::vector<std::int64_t> got = ids(every_hand(), order);
    // Stops the test on a mismatch, because the loop below indexes both lists by the length of
    // got.
    ASSERT_EQ(listed.hands.size(), got.size()) << HAND_ORDER_NAMES[i];
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(static_cast<std::int64_t>(listed.hands[k].id), got[k]) << HAND_ORDER_NAMES[i];
    }
  }
  // Equal results: the newest first, then the larger id.
  EXPECT_EQ(ids(every_hand(), HandOrder::biggestWins, 2), (std::vector<std::int64_t>{3, 2}));
  EXPECT_EQ(ids(every_hand(), HandOrder::biggestWins, 3).size(), 3u);
}

TEST_F(HandsPageTest, AHabitsBiggestWinsKeepTheOrderOfThePlainList) {
  store_five();
  // id % 3 gives hands 1 to 5 the results 1, 2, 0, 1, 2. Hands 2 and 5 tie, and so do 1 and 4, so
  // the comparison also covers the tie-break.
  ASSERT_TRUE(db().execute("UPDATE hands SET hero_habit_did = 1, hero_net_bb = id % 3"));
  HandFilter habit = every_hand();
  habit.habit = HabitSlice{"open", std::nullopt};
  EXPECT_EQ(page_ids(page_ok(habit, HandOrder::biggestWins)),
            page_ids(page_ok(every_hand(), HandOrder::biggestWins)));
  // The worst losing hands with the habit done.
  ASSERT_TRUE(db().execute("UPDATE hands SET hero_net = -1, hero_net_bb = -id WHERE id <> 3"));
  // Losses are now 1, 2, 4 and 5 for hands 1, 2, 4 and 5, so the worst two are 5 and 4.
  habit.habit->worst = 2;
  EXPECT_EQ(page_ids(page_ok(habit, HandOrder::newest)), (std::vector<std::uint64_t>{5, 4}));
  habit.game = GameFilter::cash;
  // The worst hands are chosen after the other filters. Choosing first would pick 5 and 4, both
  // tournament hands, and the cash filter would then leave nothing.
  EXPECT_EQ(page_ids(page_ok(habit, HandOrder::newest)), (std::vector<std::uint64_t>{2, 1}));
  habit.habit->spot = "nosuch";
  EXPECT_TRUE(page_ok(habit).hands.empty());
}

TEST_F(HandsPageTest, ShowsTheNetInTheDisplayCurrency) {
  store_five();
  // One euro is worth 0.5 dollars: a dollar is two euros.
  money_ = MoneyView{
      std::make_shared<const ExchangeRateTable>(ExchangeRateTable{{"2024-03-01", {0.5, 0.8, 1.5}}}),
      zone_, Currency::eur};
  const HandsPage shown = page_ok(every_hand(), HandOrder::oldest);
  ASSERT_EQ(shown.hands.size(), 5u);
  EXPECT_EQ(shown.shown_currency, Currency::eur);
  const HeroSummary& won = *shown.hands[1].hero;
  // net_as_played keeps the stored 3 dollars, and net is 3 * 2 = 6 euros.
  EXPECT_EQ(won.net_as_played, 3);
  EXPECT_EQ(won.net, 6);
  // A tournament hand has no currency and stays as stored.
  EXPECT_EQ(shown.hands[4].hero->net_as_played, std::nullopt);
  money_->display = Currency::usd;
  const HandsPage same = page_ok(every_hand(), HandOrder::oldest);
  EXPECT_EQ(same.hands[1].hero->net, 3);
  // The hand is already in the display currency, so nothing is converted and the played amount is
  // left empty.
  EXPECT_EQ(same.hands[1].hero->net_as_played, std::nullopt);
  // A money key counts converted cash hands and keeps every tournament hand.
  money_->display = Currency::eur;
  HandFilter euros = every_hand();
  euros.money = "eur";
  // Three cash hands, counted as euros, and two tournament hands make 5. With usd just the two
  // tournament hands remain, since the cash hands now count as euros.
  EXPECT_EQ(page_ok(euros).total, 5u);
  euros.money = "usd";
  EXPECT_EQ(page_ok(euros).total, 2u);
}

TEST_F(HandsPageTest, TournamentTitle) {
  store_five();
  HandFilter tournament = every_hand();
  tournament.tournament_id = 3001;
  EXPECT_EQ(page_ok(tournament).tournament_title, std::nullopt);
  EXPECT_EQ(page_ok(tournament).total, 2u);
  exec(
      "INSERT INTO tournament_summaries (site, tournament_id, name, game, players, buy_in, hero) "
      "VALUES ('pokerstars', 3001, 'Sunday', 'Hold''em No Limit', 9, '$2', 'Lark')");
  // With one summary under this number, the title is found without a site in the filter.
  EXPECT_EQ(page_ok(tournament).tournament_title,
            (TournamentSummaryRow{"Sunday", "Hold'em No Limit", 9}));
  exec(
      "INSERT INTO tournament_summaries (site, tournament_id, name, game, players, buy_in, hero) "
      "VALUES ('winamax', 3001, NULL, 'Holdem no limit', NULL, '2', 'Lark')");
  // Two sites now have a tournament 3001, so the number alone no longer decides and no title is
  // given.
  EXPECT_EQ(page_ok(tournament).tournament_title, std::nullopt);
  tournament.site = SiteId::winamax;
  // The title comes from the summary row even though no winamax hand is stored. A NULL name or
  // player count stays empty in it.
  EXPECT_EQ(page_ok(tournament).tournament_title,
            (TournamentSummaryRow{std::nullopt, "Holdem no limit", std::nullopt}));
}

TEST_F(HandsPageTest, StakesComeWithACurrencyFirstThenTheBiggest) {
  store({showdown_hand(1, "2024/03/07 9:05:00"), quiet_hand(2, "2024/03/07 9:06:00"),
         quiet_hand(3, "2024/03/07 9:07:00"), quiet_hand(4, "2024/03/07 9:08:00"),
         quiet_hand(5, "2024/03/07 9:09:00"), quiet_hand(6, "2024/03/07 9:10:00"),
         quiet_hand(7, "2024/03/07 9:11:00"), tournament_hand(8, 3001)});
  exec("UPDATE hands SET currency = 'eur', small_blind = 5, big_blind = 10 WHERE id = 1");
  exec("UPDATE hands SET currency = NULL, small_blind = 50, big_blind = 100 WHERE id = 2");
  exec("UPDATE hands SET currency = 'xyz', small_blind = 2, big_blind = 5 WHERE id = 3");
  exec("UPDATE hands SET currency = NULL, small_blind = 25, big_blind = 100 WHERE id = 4");
  exec("UPDATE hands SET currency = NULL, small_blind = 10, big_blind = 20 WHERE id = 5");
  exec("UPDATE hands SET currency = 'eur', small_blind = 2, big_blind = 10 WHERE id = 6");
  // A stake in a currency of no other kind counts as one with a currency, shown without.
  const std::vector<StakesRow> want = {{Currency::eur, 5, 10},  {Currency::eur, 2, 10},
                                       {std::nullopt, 2, 5},    {Currency::usd, 1, 2},
                                       {std::nullopt, 50, 100}, {std::nullopt, 25, 100},
                                       {std::nullopt, 10, 20}};
  // Inside each group the larger big blind comes first, then the larger small blind: 5/10 before
  // 2/10, and 50/100 before 25/100. A stake without a currency follows even the smallest with one,
  // so 50/100 comes after 1/2 in dollars.
  EXPECT_EQ(read_cash_stakes(db(), HandScope{}).value(), want);
  // Inside a session the stakes statement reads the session's hands.
  exec("UPDATE hands SET session_id = 77 WHERE format = 'cash'");
  EXPECT_EQ(read_cash_stakes(db(), HandScope{77}).value(), want);
  EXPECT_EQ(read_cash_stakes(db(), HandScope{78}).value(), std::vector<StakesRow>{});
}

TEST_F(HandsPageTest, IdsOfTheSameSelectionUpToTheLimit) {
  store_five();
  // The limit applies after sorting, so three newest hands remain.
  EXPECT_EQ(ids(every_hand(), HandOrder::newest, 3), (std::vector<std::int64_t>{5, 4, 3}));
  auto named = read_hand_ids(
      db(), HandSelection{every_hand(), HandOrder::oldest, std::nullopt, clock_, money_}, 1);
  ASSERT_TRUE(named);
  // An id carries its site because two sites can use the same hand number.
  EXPECT_EQ(*named, (std::vector<SiteHandId>{{SiteId::pokerstars, 1}}));
  EXPECT_EQ(json::to_compact(*named), R"([{"site":"pokerstars","id":1}])");
}

// Page texts of every kind reach SQLite as bound values only: a hostile text gives the SQL a
// plain text of the same branch gives, and matches only itself.
TEST_F(HandsPageTest, HostileTextsAreBoundValues) {
  store_five();
  // The explicit length 3 keeps the zero byte and the b after it; built from the bare literal, the
  // string would end at the a.
  const std::vector<std::string> hostile = {
      "'", "?1", "{}", "'; DROP TABLE hands; --", std::string("a\0b", 3), std::string(65536, 'x')};
  // `matched`: the hands a hostile text selects: every hand where the text falls to no
  // condition, none where it is compared (the money key keeps the tournament hands).
  struct Field {
    std::string name;
    std::string plain;
    std::uint64_t matched;
    std::function<void(HandFilter&, const std::string&)> set;
  };
  // A field's plain text must take the same branch in the filter as the hostile ones. The stakes
  // currency setter therefore adds ":2" to a hostile text, giving it the shape of usd:2.
  const std::vector<Field> fields = {
      {"stakes", "x", 5, [](HandFilter& f, const std::string& v) { f.stakes = v; }},
      {"stakes currency", "usd:2", 0,
       [](HandFilter& f, const std::string& v) { f.stakes = v == "usd:2" ? v : v + ":2"; }},
      {"position", "btn", 0, [](HandFilter& f, const std::string& v) { f.position = v; }},
      {"players", "x", 5, [](HandFilter& f, const std::string& v) { f.players = v; }},
      {"seats", "x", 5, [](HandFilter& f, const std::string& v) { f.seats = v; }},
      {"result", "x", 5, [](HandFilter& f, const std::string& v) { f.result = v; }},
      {"showdown", "x", 5, [](HandFilter& f, const std::string& v) { f.showdown = v; }},
      {"heroCards", "xyzw", 5, [](HandFilter& f, const std::string& v) { f.hero_cards = v; }},
      {"source", "x", 5, [](HandFilter& f, const std::string& v) { f.source = v; }},
      {"player", "Moth", 0, [](HandFilter& f, const std::string& v) { f.player = v; }},
      {"report key", "btn", 0,
       [](HandFilter& f, const std::string& v) {
         f.report = ReportSlice{{{ReportGrouping::position, v}}, {}};
       }},
      {"report joined key", "1", 0,
       [](HandFilter& f, const std::string& v) {
         f.report = ReportSlice{{{ReportGrouping::sessionLength, v}}, {}};
       }},
      {"report position", "btn", 0,
       [](HandFilter& f, const std::string& v) { f.report = ReportSlice{{}, {v}}; }},
      {"money", "eur", 2, [](HandFilter& f, const std::string& v) { f.money = v; }},
      {"habit", "nosuch", 0,
       [](HandFilter& f, const std::string& v) { f.habit = HabitSlice{v, 3}; }},
  };
  for (const Field& field : fields) {
    HandFilter plain = every_hand();
    field.set(plain, field.plain);
    const WhereBuilder plain_where = hand_filter_where(plain, clock_);
    for (const std::string& value : hostile) {
      HandFilter filter = every_hand();
      field.set(filter, value);
      const WhereBuilder where = hand_filter_where(filter, clock_);
      // The conditions hold SQL text without the bound values, so a text pasted into the SQL would
      // make them differ from the plain ones.
      EXPECT_EQ(where.conditions, plain_where.conditions) << field.name << " " << value.size();
      auto listed = page(filter, HandOrder::newest, 0, 10);
      ASSERT_TRUE(listed) << field.name << ": " << listed.error().message;
      EXPECT_EQ(listed->total, field.matched) << field.name << " " << value.substr(0, 30);
      // Counting after each read shows that the DROP TABLE text was not run as a statement.
      EXPECT_EQ(count("SELECT count(*) FROM hands"), 5);
    }
  }
}

// On real hand histories of several players: every order lists every hand once, and the
// newest order follows the instants.
TEST(HandsPageCorpusTest, EveryOrderListsEveryStoredHandOnce) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  testing::TempFolder folder;
  auto opened = open_database(folder.path() / "tarvo-hud.sqlite");
  ASSERT_TRUE(opened);
  const sqlite::Connection& db = *opened;
  const UserZone zone = *UserZone::named("UTC");
  std::uint64_t stored = 0;
  const std::pair<std::string_view, SiteId> folders[] = {{"pokerstars/cash", SiteId::pokerstars},
                                                         {"ggpoker/cash", SiteId::ggpoker},
                                                         {"ggpoker/tournament", SiteId::ggpoker}};
  // Inside this loop folder is a subfolder of the corpus and hides the temporary folder of the
  // same name.
  for (const auto& [folder, site] : folders) {
    for (const auto& path : testing::files_under(*corpus / folder)) {
      const std::string text = testing::read_file_bytes(path);
      stored += testing::store_file(db, text, site, testing::heroes_of_file(site, text), zone,
                                    FileSource::folder())
                    .stored;
    }
  }
  // Page 1 of size 20 covers hands 21 to 40, so the full-page check below needs at least 40 stored
  // hands.
  ASSERT_GT(stored, 40u);
  const QueryClock clock{"2026-01-01", 1'767'225'600'000, zone};
  const std::optional<MoneyView> money;
  HandFilter all = every_hand();
  for (std::size_t i = 0; i < std::size(HAND_ORDER_NAMES); ++i) {
    const HandSelection selection{all, static_cast<HandOrder>(i), std::nullopt, clock, money};
    // The limit is meant to lie far above the corpus, so that the number of ids can be compared
    // with the number stored.
    auto ids = read_hand_ids(db, selection, 1'000'000);
    ASSERT_TRUE(ids) << ids.error().message;
    EXPECT_EQ(ids->size(), stored) << HAND_ORDER_NAMES[i];
    auto listed = read_hands_page(db, selection, 1, 20);
    ASSERT_TRUE(listed) << listed.error().message;
    ASSERT_EQ(listed->hands.size(), 20u);
    for (std::size_t k = 0; k < 20; ++k) {
      // The page skipped 20 hands, so its hand k is id 20 + k of the whole list.
      EXPECT_EQ(static_cast<std::int64_t>(listed->hands[k].id), (*ids)[20 + k].id)
          << HAND_ORDER_NAMES[i];
    }
  }
  // The newest hand is found here with SQL written out by hand, so the check does not depend on
  // the order text it tests.
  auto newest = sqlite::query_value<std::int64_t>(
      db, "SELECT id FROM hands ORDER BY played_at_ms DESC, id DESC LIMIT 1");
  auto first =
      read_hand_ids(db, HandSelection{all, HandOrder::newest, std::nullopt, clock, money}, 1);
  ASSERT_TRUE(newest && first);
  EXPECT_EQ(first->front().id, *newest);
}

}  // namespace
}  // namespace tarvo
