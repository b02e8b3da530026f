/*
 * Turns short hand descriptions into stored rows that the report tests can query. A test names the
 * fields it cares about in a ReportHand, and ReportHandsTest::add derives the calendar columns
 * from the time played, inserts the row and refreshes its digest. The clock and the exchange rates
 * are fixed, so relative periods and converted amounts come out the same on each run. Sessions and
 * tournament summaries are separate rows which hands refer to by number. over_digests_and_rows
 * lets one check run against both ways of answering a report and puts the digests back afterwards.
 */
#pragma once
// Hands written straight into `hands` with the derived columns the reports read (and their
// digests), their sessions and tournament summaries, for the report and report builder tests:
// single hands for the edge cases, and a deterministic mix of every kind of value (NULL keys,
// sites, money, table sizes, positions, all-ins, spots, stacks) for the comparisons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/digests/digest_store.h"
#include "db/money_functions.h"
#include "db/queries/query_clock.h"
#include "stats/local_time.h"
#include "store/store_fixture.h"

namespace tarvo::testing {

inline constexpr std::int64_t REPORT_DAY_MS = 86'400'000;
inline constexpr std::int64_t REPORT_HOUR_MS = 3'600'000;
// 2024-03-08T00:00:00Z.
inline constexpr std::int64_t REPORT_MARCH_8 = 1'709'856'000'000;

// Noon of 2024-03-08 in UTC.
inline QueryClock report_clock() {
  // The day text and the instant have to name the same day in the given zone. A ReportHand with
  // the default time was played 36 hours before this clock.
  return QueryClock{"2024-03-08", REPORT_MARCH_8 + 12 * REPORT_HOUR_MS, *UserZone::named("UTC")};
}

// Euros shown: one euro buys two dollars, 0.8 pounds and 1.5 Canadian dollars.
inline MoneyView report_euros() {
  // The single rate day lies before the hands of add_mixed_hands, which go back 60 days from 8
  // March at most. With these rates 100 dollars show as 50 euros and 80 pounds as 100 euros.
  return MoneyView{
      std::make_shared<const ExchangeRateTable>(ExchangeRateTable{{"2024-01-01", {2.0, 0.8, 1.5}}}),
      *UserZone::named("UTC"), Currency::eur};
}

// The defaults describe a plain cash hand. C++ requires designated initializers in declaration
// order, so moving a field here can break the tests that name several.
struct ReportHand {
  std::string site = "pokerstars";
  std::int64_t id = 0;  // 0: the next free number
  std::string format = "cash";
  // nullopt is stored as NULL, which the reports' money condition reads as 'play'.
  std::optional<std::string> currency = "usd";
  std::int64_t played_at_ms = REPORT_MARCH_8 - REPORT_DAY_MS;
  std::int64_t max_seats = 6;
  std::int64_t small_blind = 1;
  std::int64_t big_blind = 2;
  // The report scope requires a position, so a hand with nullopt here is in no report.
  std::optional<std::string> position = "btn";
  std::int64_t saw_flop = 0;
  std::int64_t showdown = 0;
  std::int64_t collected = 0;
  std::optional<std::string> cards = "AKo";
  std::int64_t net = 0;
  // Not derived from `net`: a test that checks big blinds sets both, such as 40 with 20 for a big
  // blind of 2.
  double net_bb = 0;
  std::optional<std::int64_t> tournament_id{};
  std::optional<std::int64_t> session_id{};
  std::int64_t all_in = 0;
  // In the units of `net`, not in big blinds: 4.0 with a big blind of 2 counts as 2 big blinds.
  std::optional<double> all_in_ev{};
  std::optional<std::int64_t> preflop_raises{};
  std::optional<std::string> first_move{};
  std::int64_t vpip = 0;
  std::int64_t pfr = 0;
  std::optional<std::string> spot{};
  std::optional<double> stack_bb{};
  std::optional<std::int64_t> cbet{};
  std::optional<std::int64_t> flop_ip{};
  std::optional<std::int64_t> river_cbet{};
  std::optional<std::int64_t> fold_to_xr{};
  std::int64_t aggressive = 0;
  std::int64_t passive = 0;
  std::int64_t pfr_chance = 0;
  std::optional<std::int64_t> three_bet{};
};

class ReportHandsTest : public StoreTest {
 protected:
  void add(ReportHand hand) {
    // Generated ids run on across sites. An id given by the test does not advance the counter, so
    // a test mixing both must keep its own ids clear of the generated ones.
    if (hand.id == 0) hand.id = ++last_id_;
    const LocalTimeParts local = local_time_parts(hand.played_at_ms, zone_);
    const std::string& day = local.day;
    const std::int64_t hour = local.hour;
    const std::int64_t weekday = local.weekday;
    // The placeholders are numbered in the order of the arguments, so a new column needs its name,
    // its placeholder and its argument at matching places.
    auto added = db().execute(
        "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
        "raw_text, source, played_at_ms, day, hour, weekday, format, currency, max_seats, "
        "hero_position, hero_net, hero_net_bb, saw_flop, showdown, hero_cards, tournament_id, "
        "session_id, hero_all_in, hero_all_in_ev, hero_preflop_raises, hero_first_move, "
        "hero_vpip, hero_pfr, hero_spot, hero_stack_bb, hero_cbet, hero_flop_ip, "
        "hero_river_cbet, hero_fold_to_xr, hero_aggressive, hero_passive, hero_collected, "
        "hero_pfr_chance, hero_three_bet) VALUES (?1, ?2, '', 'T', ?3, ?4, 'Lark', '', "
        "'folder', ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
        "?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34, ?35, ?36)",
        hand.site, hand.id, hand.small_blind, hand.big_blind, hand.played_at_ms, day, hour, weekday,
        hand.format, hand.currency, hand.max_seats, hand.position, hand.net, hand.net_bb,
        hand.saw_flop, hand.showdown, hand.cards, hand.tournament_id, hand.session_id, hand.all_in,
        hand.all_in_ev, hand.preflop_raises, hand.first_move, hand.vpip, hand.pfr, hand.spot,
        hand.stack_bb, hand.cbet, hand.flop_ip, hand.river_cbet, hand.fold_to_xr, hand.aggressive,
        hand.passive, hand.collected, hand.pfr_chance, hand.three_bet);
    ASSERT_TRUE(added) << added.error().message;
    // A row written by hand gets its digest as the store would give it.
    const std::int64_t ids[] = {hand.id};
    ASSERT_TRUE(refresh_hand_digests(db(), hand.site, ids));
  }

  // A cash session of site pokerstars; `tables` is its JSON list of table names.
  void add_session(std::int64_t id, std::int64_t started_ms, std::int64_t ended_ms,
                   const std::string& tables = R"(["T"])") {
    // The hands and net columns of a session stay 0 whatever is added later: hands are tied to it
    // by session_id alone.
    auto added = db().execute(
        "INSERT INTO sessions (id, site, format, started_ms, ended_ms, hands, net, net_bb, "
        "tables, stakes, max_seats) VALUES (?1, 'pokerstars', 'cash', ?2, ?3, 0, 0, 0, ?4, "
        "'[]', '[6]')",
        id, started_ms, ended_ms, tables);
    ASSERT_TRUE(added) << added.error().message;
  }

  void add_summary(const std::string& site, std::int64_t tournament,
                   const std::optional<std::string>& name, std::optional<std::int64_t> players) {
    auto added = db().execute(
        "INSERT INTO tournament_summaries (site, tournament_id, hero, name, game, buy_in, "
        "players) VALUES (?1, ?2, 'Lark', ?3, 'Hold''em', '$1', ?4)",
        site, tournament, name, players);
    ASSERT_TRUE(added) << added.error().message;
  }

  // `count` hands of every kind of value, the same for every run.
  void add_mixed_hands(int count) {
    // A linear congruential generator with a fixed seed. Unsigned overflow wraps by definition, so
    // the sequence is the same on each platform. The low bits of such a generator repeat quickly,
    // hence the shift. An added or moved draw changes the values that follow it.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    const auto next = [&state](std::uint64_t below) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return (state >> 33) % below;
    };
    // The argument is drawn before this call draws for NULL, so a use such as maybe(next(2)) takes
    // two numbers, and about one value in four is missing.
    const auto maybe = [&](std::int64_t value) -> std::optional<std::int64_t> {
      return next(4) == 0 ? std::nullopt : std::optional(value);
    };
    static const char* const SITES[] = {"pokerstars", "ggpoker", "winamax", "partypoker"};
    static const char* const POSITIONS[] = {"btn",  "sb", "bb", "utg", "utg1",
                                            "utg2", "mp", "lj", "hj",  "co"};
    static const char* const CURRENCIES[] = {"usd", "eur", "gbp", "cad"};
    static const char* const CARDS[] = {"AA", "AKs", "AKo", "72o", "T9s", "22"};
    static const char* const MOVES[] = {"raise", "call", "fold", "check"};
    static const char* const SPOTS[] = {"open",      "openFold", "limp",          "foldFirst",
                                        "stealCall", "threeBet", "stealThreeBet", "callOpen"};
    static const std::int64_t SEATS[] = {6, 9, 2, 3};
    // Sessions start four days apart, from 56 days before 8 March for s = 1 to 12 days before for
    // s = 12. Hands draw their session and their time separately, so a hand may lie outside its
    // session's span.
    for (std::int64_t s = 1; s <= 12; ++s) {
      add_session(s, REPORT_MARCH_8 - (60 - s * 4) * REPORT_DAY_MS,
                  REPORT_MARCH_8 - (60 - s * 4) * REPORT_DAY_MS + 5 * REPORT_HOUR_MS,
                  s % 3 == 0 ? R"(["A","B"])" : R"(["A"])");
    }
    // Hands draw a tournament from 501 to 505 and a site on its own, so some meet a summary, some
    // have the wrong site for it and 505 has none. The last summary has no name and no player
    // count.
    add_summary("pokerstars", 501, "Spin & Go", 3);
    add_summary("ggpoker", 502, "Daily", 9);
    add_summary("winamax", 503, "Main Event", 400);
    add_summary("pokerstars", 504, std::nullopt, std::nullopt);
    for (int i = 0; i < count; ++i) {
      ReportHand hand;
      hand.site = SITES[next(4)];
      const bool tournament = next(5) == 0;
      hand.format = tournament ? "tournament" : "cash";
      // The || stops at a tournament, so such a hand takes fewer draws than a cash hand. The
      // sequence is still the same on each run.
      hand.currency = tournament || next(6) == 0 ? std::nullopt
                                                 : std::optional<std::string>(CURRENCIES[next(4)]);
      hand.tournament_id = tournament ? std::optional<std::int64_t>(501 + next(5)) : std::nullopt;
      // The range is 86,400 minutes, or 60 days, so a 30-day period takes some of the hands and
      // leaves others out.
      hand.played_at_ms = REPORT_MARCH_8 - static_cast<std::int64_t>(next(60 * 24 * 60)) * 60'000;
      hand.max_seats = SEATS[next(4)];
      // Gives 2, 4 or 8, and 0 for about one hand in eight, which exercises the division guards of
      // the big blind sums.
      hand.big_blind = next(8) == 0 ? 0 : static_cast<std::int64_t>(2 << next(3));
      hand.small_blind = hand.big_blind / 2;
      hand.position =
          next(12) == 0 ? std::nullopt : std::optional<std::string>(POSITIONS[next(10)]);
      hand.net = static_cast<std::int64_t>(next(4001)) - 2000;
      hand.net_bb = hand.big_blind > 0 ? static_cast<double>(hand.net) / hand.big_blind : 0;
      hand.saw_flop = static_cast<std::int64_t>(next(2));
      // A showdown is drawn just for hands that saw the flop.
      hand.showdown = hand.saw_flop != 0 ? static_cast<std::int64_t>(next(2)) : 0;
      hand.collected = static_cast<std::int64_t>(next(2));
      hand.cards = next(7) == 0 ? std::nullopt : std::optional<std::string>(CARDS[next(6)]);
      hand.session_id = next(6) == 0 ? std::nullopt : std::optional<std::int64_t>(1 + next(12));
      hand.all_in = next(5) == 0 ? 1 : 0;
      // About half of the all-ins get no EV, which leaves candidates for the pending count. The
      // others range from -1500.5 to 1498.5.
      hand.all_in_ev = hand.all_in != 0 && next(2) == 0
                           ? std::optional<double>(static_cast<double>(next(3000)) - 1500.5)
                           : std::nullopt;
      hand.preflop_raises = maybe(static_cast<std::int64_t>(next(3)));
      hand.first_move = next(5) == 0 ? std::nullopt : std::optional<std::string>(MOVES[next(4)]);
      hand.vpip = static_cast<std::int64_t>(next(2));
      hand.pfr = static_cast<std::int64_t>(next(2));
      hand.spot = next(4) == 0 ? std::nullopt : std::optional<std::string>(SPOTS[next(8)]);
      hand.stack_bb =
          next(6) == 0 ? std::nullopt : std::optional<double>(static_cast<double>(next(1200)) / 10);
      hand.cbet = maybe(static_cast<std::int64_t>(next(2)));
      hand.flop_ip = maybe(static_cast<std::int64_t>(next(2)));
      hand.river_cbet = maybe(static_cast<std::int64_t>(next(2)));
      hand.fold_to_xr = maybe(static_cast<std::int64_t>(next(2)));
      hand.aggressive = static_cast<std::int64_t>(next(4));
      hand.passive = static_cast<std::int64_t>(next(4));
      hand.pfr_chance = static_cast<std::int64_t>(next(2));
      hand.three_bet = maybe(static_cast<std::int64_t>(next(2)));
      add(hand);
    }
  }

 private:
  std::int64_t last_id_ = 0;
};

// Runs `check` over the digests, then over the rows alone (the digests forgotten for it).
template <typename Check>
void over_digests_and_rows(const sqlite::Connection& connection, Check&& check) {
  check("over the digests");
  ASSERT_TRUE(forget_hand_digests(connection));
  check("over the rows");
  // Later steps of a test find the digests again. A fatal assertion inside a `check` lambda leaves
  // only that lambda, so this line is still reached.
  ASSERT_TRUE(remake_hand_digests(connection));
}

}  // namespace tarvo::testing
