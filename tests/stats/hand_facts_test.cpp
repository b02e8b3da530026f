// Hand facts, the derived columns of a hand row and the hero's habit masks.

#include "stats/hand_facts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/hand_row_values.h"
#include "json/json.h"
#include "stats/habit_masks.h"
#include "stats/habit_names.h"
#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

UserZone utc() {
  return *UserZone::named("UTC");
}

// Each player is named after the position held, with the button in seat 1. Before the flop the
// order of play is therefore Utg, Hj, Co, Btn, Sb, Bb. The blinds of 5 and 10 are already posted
// when a test adds its first move.
HandBuilder six_max(std::string hero) {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb").seat(3, "Bb").seat(4, "Utg").seat(5, "Hj").seat(6, "Co");
  h.button(1).hero(std::move(hero)).small_blind("Sb", 5).big_blind("Bb", 10);
  return h;
}

// The value of one derived column, by name.
SqlValue column(const HandFacts& facts, std::string_view name) {
  // Names and values are walked in step, so the column list and hand_insert_values must keep the
  // same order. A column added to just one of them shifts the values read for the names after it.
  auto values = hand_insert_values(facts);
  EXPECT_TRUE(values.has_value());
  std::string_view list = HAND_DERIVED_COLUMNS;
  std::size_t index = 0;
  while (true) {
    std::size_t end = list.find(", ");
    // At the last name end is npos, and substr then takes the rest of the list. This comparison
    // therefore has to come before the break, or the last column could not be found.
    if (list.substr(0, end) == name) return (*values)[index];
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 2);
    ++index;
  }
  // The failure has to be recorded here, because the null returned below would otherwise pass for
  // a column that is really null.
  ADD_FAILURE() << "no column " << name;
  return nullptr;
}

// The fixed parameter type puts a literal into the 64-bit integer alternative of SqlValue, so a
// comparison checks the stored type as well as the number.
SqlValue integer(std::int64_t v) {
  return v;
}
SqlValue text(std::string v) {
  return v;
}
const SqlValue NUL = nullptr;

// habit_bit gives the position of the bit and this turns it into a mask. The name must be a known
// habit, since the result is dereferenced unchecked.
std::uint32_t bit(std::string_view habit) {
  return std::uint32_t{1} << *habit_bit(habit);
}

TEST(HandFactsTest, ColumnListHas35Names) {
  std::size_t commas = 0;
  // The names are separated by commas, so there is one more name than commas. A column added
  // without raising the constant fails here.
  for (char c : HAND_DERIVED_COLUMNS) commas += c == ',';
  EXPECT_EQ(commas + 1, HAND_DERIVED_COLUMN_COUNT);
}

TEST(HandFactsTest, HandWithoutHero) {
  auto h = six_max("x");
  // The builder needs some hero name, so an unseated one is given and then removed before the
  // facts are counted.
  h.hand().hero.reset();
  h.hand().currency = Currency::eur;
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").fold("Bb");
  HandFacts facts = count_hand_facts(h, utc());
  EXPECT_FALSE(facts.summary.hero);
  EXPECT_FALSE(facts.has_hero);
  EXPECT_EQ(facts.players, 6);
  // The players are listed in seat order, not in the order they act.
  EXPECT_EQ(facts.dealt_in, (std::vector<std::string>{"Btn", "Sb", "Bb", "Utg", "Hj", "Co"}));
  EXPECT_EQ(column(facts, "day"), text("2024-05-01"));
  EXPECT_EQ(column(facts, "hour"), integer(12));
  // Weekdays count from Monday as 0, which makes Wednesday 2.
  EXPECT_EQ(column(facts, "weekday"), integer(2));  // a Wednesday
  EXPECT_EQ(column(facts, "format"), text("cash"));
  EXPECT_EQ(column(facts, "currency"), text("eur"));
  EXPECT_EQ(column(facts, "dealt_in"), text(R"(["Btn","Sb","Bb","Utg","Hj","Co"])"));
  // Columns that describe the hero's cards, position or decisions are null when there is no hero,
  // and so is the tournament id in a cash game.
  for (auto name : {"hero_position", "hero_cards", "hero_preflop_raises", "hero_first_move",
                    "hero_three_bet", "hero_spot", "hero_stack_bb", "hero_cbet", "tournament_id"}) {
    EXPECT_EQ(column(facts, name), NUL) << name;
  }
  // Flags, amounts and habit masks read 0 instead of null, so sums over rows without a hero need
  // no special case.
  for (auto name : {"hero_net", "saw_flop", "showdown", "hero_all_in", "hero_vpip", "hero_pfr",
                    "hero_habit_could", "hero_habit_did", "hero_collected", "hero_pfr_chance"}) {
    EXPECT_EQ(column(facts, name), integer(0)) << name;
  }
  EXPECT_EQ(column(facts, "hero_net_bb"), SqlValue(0.0));
}

TEST(HandFactsTest, HeroFoldsBeforeTheFlop) {
  auto h = six_max("Utg");
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
  h.flop().check("Bb").check("Co");
  HandFacts facts = count_hand_facts(h, utc());
  // The hand did reach a flop, but the column tells whether the hero saw it, and Utg had folded by
  // then.
  EXPECT_EQ(column(facts, "saw_flop"), integer(0));
  EXPECT_EQ(column(facts, "showdown"), integer(0));
  EXPECT_EQ(column(facts, "hero_position"), text("utg"));
  EXPECT_EQ(column(facts, "hero_first_move"), text("fold"));
  EXPECT_EQ(column(facts, "hero_spot"), text("foldFirst"));
  EXPECT_EQ(column(facts, "hero_vpip"), integer(0));
  // Folding still counts as a chance to raise, because the hero did get to act before the flop.
  EXPECT_EQ(column(facts, "hero_pfr_chance"), integer(1));
  EXPECT_EQ(column(facts, "hero_three_bet"), NUL);  // folded before any raise
}

TEST(HandFactsTest, AllInPreflopShownDown) {
  HandBuilder h;
  h.seat(1, "Ann", 500).seat(2, "Bob", 500).button(1).hero("Ann", {"Kh", "Ah"});
  // With two players the button posts the small blind. A raise is given as the total reached and a
  // call as the chips added, so Ann's 500 includes her 5 and Bob's 490 comes on top of his 10.
  h.small_blind("Ann", 5).big_blind("Bob", 10).raise("Ann", 500, true).call("Bob", 490, true);
  h.flop().turn().river();
  h.show("Ann", {"Kh", "Ah"}).show("Bob", {"Qc", "Qd"}).collect("Ann", 1000);
  HandFacts facts = count_hand_facts(h, utc());
  EXPECT_EQ(column(facts, "showdown"), integer(1));
  EXPECT_EQ(column(facts, "hero_all_in"), integer(1));
  // Ann collects 1000 and put in 500, which leaves 500, or 50 big blinds of 10.
  EXPECT_EQ(column(facts, "hero_net"), integer(500));
  EXPECT_EQ(column(facts, "hero_net_bb"), SqlValue(50.0));
  // The cards were given as king first, and the text still puts the higher rank in front.
  EXPECT_EQ(column(facts, "hero_cards"), text("AKs"));
  EXPECT_EQ(column(facts, "hero_collected"), integer(1));
  HabitMasks masks = unpack_street_codes(*facts.hero());
  EXPECT_TRUE(masks.did & bit("allIn"));
  EXPECT_TRUE(masks.did & bit("wonShowdown"));
}

TEST(HandFactsTest, EverybodyFoldsToTheHerosRaise) {
  auto h = six_max("Co");
  h.hero("Co", {"Kd", "Ac"});
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").fold("Bb");
  // Only 10 of the 25 is matched by the big blind, so 15 goes back. The pot is 10 + 5 + 10 = 25,
  // and the hero's net is 25 - 10 = 15.
  h.uncalled("Co", 15).collect("Co", 25);
  HandFacts facts = count_hand_facts(h, utc());
  const HeroSummary& hero = *facts.hero();
  EXPECT_FALSE(hero.showdown);
  EXPECT_EQ(hero.collected, true);
  EXPECT_EQ(hero.net, 15);
  EXPECT_EQ(hero.pfr, true);
  EXPECT_EQ(column(facts, "hero_cards"), text("AKo"));
  EXPECT_EQ(column(facts, "hero_collected"), integer(1));
  EXPECT_EQ(column(facts, "hero_pfr"), integer(1));
  EXPECT_EQ(column(facts, "hero_first_move"), text("raise"));
  EXPECT_EQ(column(facts, "hero_spot"), text("open"));
  // This counts the raises before the hero's first move, so the hero's own raise is not among
  // them.
  EXPECT_EQ(column(facts, "hero_preflop_raises"), integer(0));
}

TEST(HandFactsTest, StartingHandText) {
  using testing::card;
  EXPECT_EQ(starting_hand_text({card("Ah"), card("Kh")}), "AKs");
  EXPECT_EQ(starting_hand_text({card("Kh"), card("Ad")}), "AKo");
  // A pair has no suffix, because its two cards can never share a suit.
  EXPECT_EQ(starting_hand_text({card("7c"), card("7d")}), "77");
  EXPECT_EQ(starting_hand_text({card("2c"), card("Td")}), "T2o");
  // A text exists just for two readable cards. Four cards, no cards and the unknown rank X all
  // give no value.
  EXPECT_EQ(starting_hand_text({card("Ah"), card("Kh"), card("Qh"), card("Jh")}), std::nullopt);
  EXPECT_EQ(starting_hand_text({}), std::nullopt);
  EXPECT_EQ(starting_hand_text({card("Xh"), card("Kh")}), std::nullopt);
}

TEST(HandFactsTest, FourCardsKeptButNoStartingHand) {
  auto h = six_max("Co");
  h.hero("Co", {"Ah", "Kh", "Qh", "Jh"});
  h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
  HandFacts facts = count_hand_facts(h, utc());
  // The summary keeps the four cards, while the column, which holds a two-card starting hand, is
  // null.
  EXPECT_EQ(facts.hero()->cards.size(), 4u);
  EXPECT_EQ(column(facts, "hero_cards"), NUL);
}

TEST(HandFactsTest, BigBlindOfZero) {
  auto h = six_max("Co");
  // The big blind amount becomes 0 although Bb has posted 10, so the net of 15 cannot be divided
  // by it. The net in big blinds then falls back to 0.0, and the stack in big blinds to null.
  h.big_blind_amount(0);
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").fold("Bb");
  h.uncalled("Co", 15).collect("Co", 25);
  HandFacts facts = count_hand_facts(h, utc());
  EXPECT_EQ(column(facts, "hero_net_bb"), SqlValue(0.0));
  EXPECT_EQ(column(facts, "hero_stack_bb"), NUL);
}

TEST(HandFactsTest, LimpersThenARaiseBeforeTheHero) {
  auto h = six_max("Btn");
  // Utg and Hj limp first, and the raise to 50 starts the count of callers again. Utg's further 40
  // completes the 50 and makes one caller. What happens after the hero's fold does not change the
  // spot.
  h.call("Utg", 10).call("Hj", 10).raise("Co", 50).call("Utg", 40).fold("Btn").fold("Sb");
  h.fold("Bb").fold("Hj");
  std::optional<PreflopSpot> spot = hero_preflop_spot(h, "Btn");
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->raises, 1);
  EXPECT_EQ(spot->callers, 1);  // only Utg, after the raise
  // The members are the kind of move, the raise level and the all-in flag. A move that is not a
  // raise has level 0.
  EXPECT_EQ(spot->moves, (std::vector<PreflopMove>{{PreflopMove::Kind::fold, 0, false}}));
}

TEST(HandFactsTest, RaiseLevelsAndPostflopMoves) {
  auto h = six_max("Btn");
  // The big blind is level 1, so Co's 25 is level 2 and the hero's 75 is level 3. Co's 200 is not
  // in the list, which holds only the hero's moves.
  h.fold("Utg").fold("Hj").raise("Co", 25).raise("Btn", 75).fold("Sb").fold("Bb").raise("Co", 200);
  // The hero already has 75 in, so calling 200 takes another 125.
  h.call("Btn", 125, false);
  h.flop().check("Co").bet("Btn", 200, true).call("Co", 200);
  std::optional<PreflopSpot> spot = hero_preflop_spot(h, "Btn");
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->moves, (std::vector<PreflopMove>{{PreflopMove::Kind::raise, 3, false},
                                                   {PreflopMove::Kind::call, 0, false}}));
  PostflopMoves moves = hero_postflop_moves(h, "Btn");
  EXPECT_EQ(moves.flop, (std::vector<StreetMove>{{StreetMove::Kind::bet, true}}));
  EXPECT_TRUE(moves.turn.empty());
}

TEST(HandFactsTest, WalkInTheBigBlind) {
  auto h = six_max("Bb");
  h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
  // The small blind matches 5 of the 10, so 5 goes back and the pot is 5 + 5 = 10.
  h.uncalled("Bb", 5).collect("Bb", 10);
  HandFacts facts = count_hand_facts(h, utc());
  // The hero never had to act, so there is no preflop spot. The columns taken from it are null,
  // while the yes-or-no columns read 0.
  EXPECT_FALSE(facts.hero()->preflop);
  EXPECT_EQ(column(facts, "hero_first_move"), NUL);
  EXPECT_EQ(column(facts, "hero_preflop_raises"), NUL);
  EXPECT_EQ(column(facts, "hero_vpip"), integer(0));
  EXPECT_EQ(column(facts, "hero_pfr"), integer(0));
  EXPECT_EQ(column(facts, "hero_spot"), NUL);
  // An empty preflop line: the hero won without a showdown and without folding.
  EXPECT_EQ(column(facts, "hero_habit_could"), integer(bit("wonNoShowdown") | bit("allIn")));
  EXPECT_EQ(column(facts, "hero_habit_did"), integer(bit("wonNoShowdown")));
}

TEST(HandFactsTest, TimeThatDoesNotRead) {
  auto h = six_max("Co");
  // The time lacks its seconds and cannot be read. It becomes instant 0, whose day is a Thursday,
  // 3 when Monday is 0.
  h.hand().played_at = SiteTime{"2024-05-01 12:00", "UTC"};
  h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
  HandFacts facts = count_hand_facts(h, utc());
  EXPECT_EQ(facts.played_at_ms, 0);
  EXPECT_EQ(facts.day, "1970-01-01");
  EXPECT_EQ(facts.weekday, 3);
}

TEST(HandFactsTest, TournamentHandWithFinishAndBounties) {
  auto h = six_max("Co");
  // The currency column follows the hand's own currency, so it is null below even though the
  // tournament carries usd for its buy-in.
  h.hand().currency.reset();
  h.hand().tournament = Tournament{4242, "$10+$1", 3, 1100, Currency::usd};
  h.hand().finishes.push_back(Finish{"Co", 2, 1500});
  // Bounties are summed for the hero alone: Co has 250 + 50 = 300, and the 100 of Hj is left out.
  h.hand().bounties = {PlayerAmount{"Co", 250}, PlayerAmount{"Hj", 100}, PlayerAmount{"Co", 50}};
  h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
  HandFacts facts = count_hand_facts(h, utc());
  EXPECT_TRUE(facts.is_tournament);
  EXPECT_EQ(facts.bounties, 300u);
  EXPECT_EQ(facts.finish, (HeroFinish{2, 1500}));
  EXPECT_EQ(column(facts, "format"), text("tournament"));
  EXPECT_EQ(column(facts, "currency"), NUL);
  EXPECT_EQ(column(facts, "tournament_id"), integer(4242));
}

TEST(HandFactsTest, SummaryJsonReadsBackAsTheSameSummary) {
  auto h = six_max("Btn");
  h.fold("Utg").fold("Hj").raise("Co", 25).raise("Btn", 75).fold("Sb").fold("Bb").fold("Co");
  HandFacts facts = count_hand_facts(h, utc());
  // The column holds the summary as JSON text. Reading it back and comparing the whole value
  // catches a field that is written but not read, or the other way round.
  auto text_value = column(facts, "summary");
  auto back = json::from_text<HandSummary>(std::get<std::string>(text_value));
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(*back, facts.summary);
  EXPECT_EQ(facts.summary.hero->three_bet, true);
  EXPECT_EQ(column(facts, "hero_three_bet"), integer(1));
}

// The habit masks over hand-made hero summaries.
HeroSummary hero_with(std::vector<PreflopMove> moves, std::uint8_t raises, std::uint8_t callers,
                      Position position = Position::co) {
  // The fields not set here keep their defaults, and the cases build on that: no flop seen, no
  // showdown, and no answer for three_bet or fold_to_three_bet.
  HeroSummary hero;
  hero.position = position;
  hero.preflop = PreflopSpot{raises, callers, std::move(moves)};
  return hero;
}

constexpr PreflopMove FOLD{PreflopMove::Kind::fold, 0, false};
constexpr PreflopMove CALL{PreflopMove::Kind::call, 0, false};
// Level 2 is an opening raise. The three-bet case uses the same constant, so its habit must come
// from the three_bet flag and not from the level.
constexpr PreflopMove RAISE{PreflopMove::Kind::raise, 2, false};

TEST(HabitMasksTest, PreflopHabits) {
  struct Case {
    const char* label;
    HeroSummary hero;
    std::vector<std::string_view> could;
    std::vector<std::string_view> did;
  };
  // Setting the flag gives both the chance and the deed. Left unset, as in the row that calls a
  // raise, it gives no chance to three-bet at all.
  HeroSummary three_bet = hero_with({RAISE}, 1, 0);
  three_bet.three_bet = true;
  HeroSummary re_raised = hero_with({RAISE, CALL}, 0, 0);
  // False means the hero faced a three-bet and did not fold, and the second move, a call, then
  // decides which of the re-raised habits was done.
  re_raised.fold_to_three_bet = false;
  // With the answer left unset, the second move sets none of the re-raised bits, even though it is
  // a raise.
  HeroSummary second_without_answer = hero_with({CALL, RAISE}, 0, 1);
  // The first list holds the habits the hero had a chance for, the second those actually done.
  // With no raise before, open needs zero callers, and limp is also possible behind limpers but
  // not in the big blind. After a raise the big blind gets its own pair of habits in place of
  // callRaise and foldRaise. A hero who folds loses the chance of wonNoShowdown, while allIn is a
  // chance in each row.
  const Case cases[] = {
      {"open raise",
       hero_with({RAISE}, 0, 0),
       {"open", "limp", "wonNoShowdown", "allIn"},
       {"open", "wonNoShowdown"}},
      {"limpers before: no open chance",
       hero_with({CALL}, 0, 2),
       {"limp", "wonNoShowdown", "allIn"},
       {"limp", "wonNoShowdown"}},
      {"call of a raise",
       hero_with({CALL}, 1, 0),
       {"callRaise", "foldRaise", "wonNoShowdown", "allIn"},
       {"callRaise", "wonNoShowdown"}},
      {"fold to a raise",
       hero_with({FOLD}, 1, 0),
       {"callRaise", "foldRaise", "allIn"},
       {"foldRaise"}},
      {"big blind defends",
       hero_with({CALL}, 1, 0, Position::bb),
       {"bbDefend", "bbFold", "wonNoShowdown", "allIn"},
       {"bbDefend", "wonNoShowdown"}},
      {"big blind folds",
       hero_with({FOLD}, 2, 0, Position::bb),
       {"bbDefend", "bbFold", "allIn"},
       {"bbFold"}},
      {"big blind: no limp chance", hero_with({FOLD}, 0, 1, Position::bb), {"allIn"}, {}},
      {"three-bet",
       three_bet,
       {"callRaise", "foldRaise", "threeBet", "wonNoShowdown", "allIn"},
       {"threeBet", "wonNoShowdown"}},
      {"re-raised, calls",
       re_raised,
       {"open", "limp", "reRaisedCall", "reRaisedFold", "reRaisedRaise", "wonNoShowdown", "allIn"},
       {"open", "reRaisedCall", "wonNoShowdown"}},
      {"a second move without a fold-to-three-bet answer",
       second_without_answer,
       {"limp", "wonNoShowdown", "allIn"},
       {"limp", "wonNoShowdown"}},
  };
  for (const Case& c : cases) {
    std::uint32_t could = 0;
    std::uint32_t did = 0;
    for (auto h : c.could) could |= bit(h);
    for (auto h : c.did) did |= bit(h);
    // Whole masks are compared, so a bit that the row does not list fails just as a missing one
    // does.
    EXPECT_EQ(unpack_street_codes(c.hero), (HabitMasks{could, did})) << c.label;
  }
}

TEST(HabitMasksTest, FlopHabits) {
  using K = StreetMove::Kind;
  auto with_flop = [](std::vector<PreflopMove> pre, std::vector<StreetMove> flop) {
    // The helper sets no raises and no callers before the hero, so the preflop moves passed in
    // decide who raised last.
    HeroSummary hero = hero_with(std::move(pre), 0, 0, Position::bb);
    hero.saw_flop = true;
    hero.postflop.flop = std::move(flop);
    return hero;
  };
  // The hero's last preflop move is a raise, which gives the chance to bet the flop as the raiser.
  // Betting or checking then picks one of the two habits.
  HabitMasks cbet = unpack_street_codes(with_flop({RAISE}, {{K::bet, false}}));
  EXPECT_TRUE(cbet.could & bit("cbet") && cbet.could & bit("cbetCheck"));
  EXPECT_TRUE(cbet.did & bit("cbet"));
  EXPECT_FALSE(cbet.did & bit("cbetCheck"));
  EXPECT_FALSE(cbet.could & bit("flopFold"));  // a bet answers nothing

  // A fold after a check shows that the hero faced a bet, so folding, calling and raising were all
  // possible.
  HabitMasks check_fold =
      unpack_street_codes(with_flop({CALL}, {{K::check, false}, {K::fold, false}}));
  EXPECT_EQ(check_fold.could & (bit("flopFold") | bit("flopCall") | bit("flopRaise")),
            bit("flopFold") | bit("flopCall") | bit("flopRaise"));
  EXPECT_EQ(check_fold.did & (bit("flopFold") | bit("flopCall") | bit("flopRaise")),
            bit("flopFold"));
  EXPECT_FALSE(check_fold.could & bit("cbet"));  // the hero did not raise last
  EXPECT_FALSE(check_fold.did & bit("wonNoShowdown"));

  // A check with nothing after it shows no bet to answer. Having seen the flop without folding
  // still leaves a chance of a showdown, which did not take place.
  HabitMasks lone_check = unpack_street_codes(with_flop({CALL}, {{K::check, false}}));
  EXPECT_FALSE(lone_check.could & (bit("flopFold") | bit("flopCall") | bit("flopRaise")));
  EXPECT_TRUE(lone_check.could & bit("showdown"));
  EXPECT_FALSE(lone_check.did & bit("showdown"));

  // One move can set two bits: the call itself and its all-in flag.
  HabitMasks call_all_in = unpack_street_codes(with_flop({CALL}, {{K::call, true}}));
  EXPECT_TRUE(call_all_in.did & bit("flopCall"));
  EXPECT_TRUE(call_all_in.did & bit("allIn"));
}

TEST(HabitMasksTest, DidNeverWithoutCould) {
  HeroSummary hero = hero_with({RAISE, FOLD}, 0, 0);
  hero.fold_to_three_bet = true;
  hero.showdown = true;  // inconsistent on purpose: showdown without the flop
  hero.net = 10;
  HabitMasks masks = unpack_street_codes(hero);
  // A rate divides did by could, so a bit set only in did would push it above one. Even
  // contradictory input must keep did within could.
  EXPECT_EQ(masks.did & ~masks.could, 0u);
  // The habits take bits 0 to 18, and a bit from position 19 upwards would belong to none of them.
  EXPECT_EQ(masks.could >> 19, 0u);
}

}  // namespace
}  // namespace tarvo
