// The hands list's filter as SQL: every step's text and bound values, and page texts that
// never change the SQL.

#include "db/queries/hand_filter_where.h"

#include <functional>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// A filter with every field at its neutral value.
HandFilter neutral() {
  // Each case of the table below starts from this filter, so the SQL it gets comes from the fields
  // it sets and nothing else.
  HandFilter f;
  f.period = Period{Period::Kind::all, {}, {}};
  f.stakes = "all";
  f.position = "any";
  return f;
}

// Noon of June 30, 2025 in UTC. "Today" therefore begins 43,200,000 ms earlier, at
// 1,751,241,600,000.
const QueryClock CLOCK{"2025-06-30", 1'751'284'800'000, *UserZone::named("UTC")};

// The SQL and its bound values belong together: ?1 is the first of params, ?2 the second. The
// comparison covers both, so a value bound in the wrong order fails even if the text is right.
struct Built {
  std::string sql;
  std::vector<BoundValue> params;
  friend bool operator==(const Built&, const Built&) = default;
};

// Joins the conditions with AND, as they would stand after WHERE, and takes the values over from
// the builder.
Built built(const HandFilter& filter) {
  WhereBuilder where = hand_filter_where(filter, CLOCK);
  return {joined_conditions(where.conditions), std::move(where.params)};
}

// Makes the kind of a bound value plain in the table: text("200") and number(200) are not the
// same.
BoundValue text(std::string s) {
  return s;
}
BoundValue number(std::int64_t n) {
  return n;
}

TEST(HandFilterWhereTest, NeutralFilterIsEmpty) {
  // A filter without conditions still gives a true one, so the text can stand after WHERE as it
  // is.
  EXPECT_EQ(built(neutral()).sql, "1 = 1");
}

// Covers each step of the filter with its odd inputs. Text that cannot be read, such as stakes of
// "usd:" or cards of "AKx", adds no condition, while an unknown habit gives "0 = 1" and so matches
// no hand at all.
TEST(HandFilterWhereTest, StepsGiveTheirConditions) {
  struct Case {
    std::string name;
    // Changes a neutral filter into the one under test.
    std::function<void(HandFilter&)> set;
    Built want;
  };
  // The stakes are a currency and a big blind around a colon: "200" alone asks for hands without a
  // currency, ":200" for an empty one. A number may have a sign but no space before it, and
  // 9223372036854775808 is one more than 64 bits hold. Cards are trimmed, put in capitals and
  // ordered by rank, so "ka" becomes AK, suited or not; "AAs" is no hand, since a pair cannot be
  // suited.
  const std::vector<Case> cases = {
      {"usd:200",
       [](HandFilter& f) { f.stakes = "usd:200"; },
       {"format = 'cash' AND big_blind = ?1 AND currency = ?2", {number(200), text("usd")}}},
      {"200",
       [](HandFilter& f) { f.stakes = "200"; },
       {"format = 'cash' AND big_blind = ?1 AND currency IS NULL", {number(200)}}},
      {"usd:", [](HandFilter& f) { f.stakes = "usd:"; }, {"1 = 1", {}}},
      {":200",
       [](HandFilter& f) { f.stakes = ":200"; },
       {"format = 'cash' AND big_blind = ?1 AND currency = ?2", {number(200), text("")}}},
      {"0.10", [](HandFilter& f) { f.stakes = "0.10"; }, {"1 = 1", {}}},
      {"early",
       [](HandFilter& f) { f.position = "early"; },
       {"hero_position IN ('utg', 'utg1', 'utg2')", {}}},
      {"middle",
       [](HandFilter& f) { f.position = "middle"; },
       {"hero_position IN ('mp', 'lj', 'hj')", {}}},
      {"btn", [](HandFilter& f) { f.position = "btn"; }, {"hero_position = ?1", {text("btn")}}},
      {"empty position",
       [](HandFilter& f) { f.position = ""; },
       {"hero_position = ?1", {text("")}}},
      {"players +6", [](HandFilter& f) { f.players = "+6"; }, {"players = ?1", {number(6)}}},
      {"players ' 6'", [](HandFilter& f) { f.players = " 6"; }, {"1 = 1", {}}},
      {"players overflow", [](HandFilter& f) { f.players = "9223372036854775808"; }, {"1 = 1", {}}},
      {"seats -2", [](HandFilter& f) { f.seats = "-2"; }, {"max_seats = ?1", {number(-2)}}},
      {"won",
       [](HandFilter& f) { f.result = "won"; },
       {"hero_position IS NOT NULL AND hero_net > 0", {}}},
      {"lost",
       [](HandFilter& f) { f.result = "lost"; },
       {"hero_position IS NOT NULL AND hero_net < 0", {}}},
      {"showdown yes", [](HandFilter& f) { f.showdown = "yes"; }, {"showdown = 1", {}}},
      {"showdown no", [](HandFilter& f) { f.showdown = "no"; }, {"showdown = 0", {}}},
      {"cards k",
       [](HandFilter& f) { f.hero_cards = " k "; },
       {"(substr(hero_cards, 1, 1) = ?1 OR substr(hero_cards, 2, 1) = ?2)",
        {text("K"), text("K")}}},
      {"cards ka",
       [](HandFilter& f) { f.hero_cards = "ka"; },
       {"hero_cards IN (?1, ?2)", {text("AKs"), text("AKo")}}},
      {"cards AK",
       [](HandFilter& f) { f.hero_cards = "AK"; },
       {"hero_cards IN (?1, ?2)", {text("AKs"), text("AKo")}}},
      {"cards tt", [](HandFilter& f) { f.hero_cards = "tt"; }, {"hero_cards = ?1", {text("TT")}}},
      {"cards kas",
       [](HandFilter& f) { f.hero_cards = "kas"; },
       {"hero_cards = ?1", {text("AKs")}}},
      {"cards ako",
       [](HandFilter& f) { f.hero_cards = "ako"; },
       {"hero_cards = ?1", {text("AKo")}}},
      {"cards AAs", [](HandFilter& f) { f.hero_cards = "AAs"; }, {"1 = 1", {}}},
      {"cards AKx", [](HandFilter& f) { f.hero_cards = "AKx"; }, {"1 = 1", {}}},
      {"cards AKsx", [](HandFilter& f) { f.hero_cards = "AKsx"; }, {"1 = 1", {}}},
      {"folder", [](HandFilter& f) { f.source = "folder"; }, {"source = 'folder'", {}}},
      {"imported", [](HandFilter& f) { f.source = "imported"; }, {"source = 'imported'", {}}},
      {"import and tournament",
       [](HandFilter& f) {
         // Two steps at once: the conditions are joined with AND and the second value takes the
         // next number.
         f.import_id = 4;
         f.tournament_id = 3001;
       },
       {"import_id = ?1 AND tournament_id = ?2", {number(4), number(3001)}}},
      {"cut stackDepth",
       [](HandFilter& f) { f.report = ReportSlice{{{ReportGrouping::stackDepth, "1"}}, {}}; },
       {"CAST(CASE WHEN hands.hero_stack_bb IS NULL THEN NULL WHEN hands.hero_stack_bb < 10 THEN "
        "0\n                 WHEN hands.hero_stack_bb < 20 THEN 1 WHEN hands.hero_stack_bb < 40 "
        "THEN 2 ELSE 3 END AS TEXT) = ?1",
        {text("1")}}},
      {"cut sessionLength and positions",
       [](HandFilter& f) {
         // The length of a session needs its start from the sessions table, so the join sits in a
         // subquery and the outer statement keeps to hands. It is in whole hours up to 3: a hand
         // 9,000,000 ms after the start gives 9,000,000 / 3,600,000 = 2. The positions are bound
         // after the cut.
         f.report = ReportSlice{{{ReportGrouping::sessionLength, "2"}}, {"btn", "co"}};
       },
       {"hands.rowid IN (SELECT hands.rowid FROM hands LEFT JOIN sessions ON sessions.id = "
        "hands.session_id WHERE CAST(min(3, (hands.played_at_ms - sessions.started_ms) / "
        "3600000) AS TEXT) = ?1) AND hands.hero_position IN (?2, ?3)",
        {text("2"), text("btn"), text("co")}}},
      {"money on tournaments",
       [](HandFilter& f) {
         // The money condition lets through each hand that is not a cash game, so "eur" does not
         // narrow the tournaments. A cash hand without a currency counts as "play".
         f.game = GameFilter::tournament;
         f.money = "eur";
       },
       {"format = ?1 AND (format <> 'cash' OR coalesce(shown_money(currency), 'play') = ?2)",
        {text("tournament"), text("eur")}}},
      {"habit cbet",
       [](HandFilter& f) { f.habit = HabitSlice{"cbet", std::nullopt}; },
       {"(hands.hero_habit_did >> 10) & 1 = 1", {}}},
      {"habit unknown", [](HandFilter& f) { f.habit = HabitSlice{"cbets", 5}; }, {"0 = 1", {}}},
      {"habit worst after two bound conditions",
       [](HandFilter& f) {
         // The worst hands are picked in a subquery that has to repeat the conditions before it;
         // otherwise the five worst of all hands would be picked first and the filter might leave
         // fewer. It uses ?1 and ?2 again, so the values are bound once. The limit is a number and
         // stands in the text itself.
         f.game = GameFilter::cash;
         f.position = "btn";
         f.habit = HabitSlice{"cbet", 5};
       },
       {"format = ?1 AND hero_position = ?2 AND hands.rowid IN (SELECT hands.rowid FROM hands "
        "WHERE format = ?1 AND hero_position = ?2 AND (hands.hero_habit_did >> 10) & 1 = 1 AND "
        "hands.hero_net < 0\n                     ORDER BY hands.hero_net_bb ASC, "
        "hands.played_at_ms DESC, hands.id DESC LIMIT 5)",
        {text("cash"), text("btn")}}},
      // The site narrows the pick of the worst hands too.
      {"habit worst on one site",
       [](HandFilter& f) {
         f.site = SiteId::winamax;
         f.habit = HabitSlice{"allIn", 3};
       },
       {"hands.site IN (?1) AND hands.rowid IN (SELECT hands.rowid FROM hands WHERE hands.site "
        "IN (?1) AND (hands.hero_habit_did >> 18) & 1 = 1 AND hands.hero_net < 0\n"
        "                     ORDER BY hands.hero_net_bb ASC, hands.played_at_ms DESC, "
        "hands.id DESC LIMIT 3)",
        {text("winamax")}}},
      {"site alone",
       [](HandFilter& f) { f.site = SiteId::winamax; },
       {"hands.site IN (?1)", {text("winamax")}}},
      {"empty sites and a site",
       [](HandFilter& f) {
         // An empty list means that no sites were chosen, not that no hand may match.
         f.site = SiteId::winamax;
         f.sites = std::vector<SiteId>{};
       },
       {"hands.site IN (?1)", {text("winamax")}}},
      {"sites win over the site",
       [](HandFilter& f) {
         // With a list that is not empty the single site is left aside: winamax appears nowhere in
         // the result.
         f.site = SiteId::winamax;
         f.sites = std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker};
       },
       {"hands.site IN (?1, ?2)", {text("pokerstars"), text("ggpoker")}}},
      {"player adds nothing", [](HandFilter& f) { f.player = "Moth"; }, {"1 = 1", {}}},
  };
  // A fresh filter for each case, so nothing set by one reaches the next.
  for (const Case& c : cases) {
    HandFilter filter = neutral();
    c.set(filter);
    // Compares the SQL letter by letter, the line breaks and spaces inside it included, so a mere
    // change of layout in a condition has to be made in the table too.
    EXPECT_EQ(built(filter), c.want) << c.name;
  }
}

// The numbers follow the order of the steps: the period, the game, then the site. The day includes
// its start and excludes its end, 86,400,000 ms later, so a hand at midnight belongs to one day
// only.
TEST(HandFilterWhereTest, PeriodAndGameComeFirst) {
  HandFilter filter = neutral();
  filter.period = Period{Period::Kind::today, {}, {}};
  filter.game = GameFilter::cash;
  filter.site = SiteId::ggpoker;
  EXPECT_EQ(
      built(filter),
      (Built{
          "played_at_ms >= ?1 AND played_at_ms < ?2 AND format = ?3 AND hands.site IN (?4)",
          {number(1'751'241'600'000), number(1'751'328'000'000), text("cash"), text("ggpoker")}}));
}

// The higher card comes first by its rank in the game, not by its letter: A goes before K and T
// before 2, whichever is given first. Equal ranks make a pair.
TEST(HandFilterWhereTest, OrderRanks) {
  EXPECT_EQ(order_ranks('K', 'A'), "AK");
  EXPECT_EQ(order_ranks('A', 'K'), "AK");
  EXPECT_EQ(order_ranks('2', 'T'), "T2");
  EXPECT_EQ(order_ranks('Q', 'Q'), "QQ");
}

}  // namespace
}  // namespace tarvo
