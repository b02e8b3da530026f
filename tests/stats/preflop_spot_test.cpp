// The hero's preflop spot and street facts. Six seats, the button on seat 1:
// Btn, Sb, Bb, Utg, Hj, Co; the hero is named per case.

#include "stats/preflop_spot.h"

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

// Each call returns a fresh table with the blinds posted, so a script starts with Utg. Raises name
// the amount raised to and calls the chips added: against a raise to 25 the big blind calls 15,
// having posted 10.
HandBuilder six_max_table(std::string hero) {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb").seat(3, "Bb").seat(4, "Utg").seat(5, "Hj").seat(6, "Co");
  h.button(1).hero(std::move(hero)).small_blind("Sb", 5).big_blind("Bb", 10);
  return h;
}

// The hand is a function, so the table holds recipes and each hand is built only when its test
// runs. The spot views string literals, which outlive the tests; nullopt means that no spot is
// expected.
struct SpotCase {
  const char* label;
  std::function<ParsedHand()> hand;
  std::optional<std::string_view> spot;
};

// GoogleTest finds this overload through the namespace of SpotCase and prints the label for a
// failing row instead of the raw bytes of the struct.
void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << c.label;
}

// The expected name depends on what the hero faces (nobody in, limpers, one raise, two raises) and
// on his answer. An opener who is re-raised is named by his second action as well.
const SpotCase SPOT_CASES[] = {
    {"folded to the hero, who raises",
     [] {
       auto h = six_max_table("Co");
       h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").fold("Bb");
       return h.build();
     },
     "open"},
    {"open, re-raised, folds",
     [] {
       auto h = six_max_table("Btn");
       h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").raise("Bb", 80).fold("Btn");
       return h.build();
     },
     "openFold"},
    {"open, re-raised, calls",
     [] {
       auto h = six_max_table("Btn");
       // The hero already has 25 in, so calling the raise to 80 costs 55.
       h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").raise("Bb", 80).call("Btn",
                                                                                            55);
       return h.build();
     },
     "openCall"},
    {"open, re-raised, raises again",
     [] {
       auto h = six_max_table("Btn");
       h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").raise("Bb", 80).raise("Btn",
                                                                                             200);
       return h.build();
     },
     "openFourBet"},
    {"open limp",
     [] {
       auto h = six_max_table("Utg");
       h.call("Utg", 10).fold("Hj").fold("Co").fold("Btn").fold("Sb").check("Bb");
       return h.build();
     },
     "limp"},
    {"first to act folds",
     [] {
       auto h = six_max_table("Utg");
       h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
       return h.build();
     },
     "foldFirst"},
    {"a limper, the hero on the button raises",
     [] {
       auto h = six_max_table("Btn");
       h.call("Utg", 10).fold("Hj").fold("Co").raise("Btn", 40).fold("Sb").fold("Bb").fold("Utg");
       return h.build();
     },
     "isoRaise"},
    {"a limper, the hero limps behind",
     [] {
       auto h = six_max_table("Co");
       h.call("Utg", 10).fold("Hj").call("Co", 10).fold("Btn").fold("Sb").check("Bb");
       return h.build();
     },
     "overLimp"},
    {"a limper, the hero folds",
     [] {
       auto h = six_max_table("Co");
       h.call("Utg", 10).fold("Hj").fold("Co").fold("Btn").fold("Sb").check("Bb");
       return h.build();
     },
     "foldLimped"},
    {"the small blind completes, the big blind checks",
     [] {
       auto h = six_max_table("Bb");
       // The small blind adds 5 to his 5, which is a limp. The big blind may then check for
       // nothing, and that has a name apart from limping behind.
       h.fold("Utg").fold("Hj").fold("Co").fold("Btn").call("Sb", 5).check("Bb");
       return h.build();
     },
     "checkOption"},
    {"button steals, small blind folds, the big blind calls",
     [] {
       auto h = six_max_table("Bb");
       // A lone raise from the button is a steal when the big blind answers it, and so is one from
       // the small blind in the next case. The cutoff's raise further down is a plain open.
       h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").call("Bb", 15);
       return h.build();
     },
     "stealCall"},
    {"small blind steals, the big blind folds",
     [] {
       auto h = six_max_table("Bb");
       h.fold("Utg").fold("Hj").fold("Co").fold("Btn").raise("Sb", 30).fold("Bb");
       return h.build();
     },
     "stealFold"},
    {"button steals, the big blind re-raises",
     [] {
       auto h = six_max_table("Bb");
       h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").raise("Bb", 90).fold("Btn");
       return h.build();
     },
     "stealThreeBet"},
    {"cutoff opens, the big blind calls",
     [] {
       auto h = six_max_table("Bb");
       h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
       return h.build();
     },
     "callOpen"},
    {"an open, the hero folds",
     [] {
       auto h = six_max_table("Btn");
       h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").fold("Bb");
       return h.build();
     },
     "foldOpen"},
    {"an open, the hero re-raises",
     [] {
       auto h = six_max_table("Btn");
       h.fold("Utg").fold("Hj").raise("Co", 25).raise("Btn", 75).fold("Sb").fold("Bb").fold("Co");
       return h.build();
     },
     "threeBet"},
    {"a raise, a call, then the hero re-raises",
     [] {
       auto h = six_max_table("Co");
       // The call by Hj between the raise and the hero's re-raise is what separates this from
       // "threeBet".
       h.raise("Utg", 30).call("Hj", 30).raise("Co", 120).fold("Btn").fold("Sb").fold("Bb");
       h.fold("Utg").fold("Hj");
       return h.build();
     },
     "squeeze"},
    {"a limp and a raise: the opener is no opener, so no steal",
     [] {
       auto h = six_max_table("Bb");
       // The limp by Co comes before the button's raise, so the call is named like one against an
       // ordinary open. It costs 30, as 10 of the 40 is already posted.
       h.fold("Utg").fold("Hj").call("Co", 10).raise("Btn", 40).fold("Sb").call("Bb", 30);
       h.fold("Co");
       return h.build();
     },
     "callOpen"},
    {"a raise, a re-raise, then the hero calls",
     [] {
       auto h = six_max_table("Co");
       // The hero has put nothing in before the two raises, so he pays the full 90. This differs
       // from "openCall", where he made the first raise himself.
       h.raise("Utg", 30).raise("Hj", 90).call("Co", 90).fold("Btn").fold("Sb").fold("Bb");
       h.fold("Utg");
       return h.build();
     },
     "coldCall"},
    {"a raise, a re-raise, the hero folds",
     [] {
       auto h = six_max_table("Co");
       h.raise("Utg", 30).raise("Hj", 90).fold("Co").fold("Btn").fold("Sb").fold("Bb").fold("Utg");
       return h.build();
     },
     "coldFold"},
    {"a raise, a re-raise, the hero raises",
     [] {
       auto h = six_max_table("Co");
       h.raise("Utg", 30).raise("Hj", 90).raise("Co", 250).fold("Btn").fold("Sb").fold("Bb");
       h.fold("Utg").fold("Hj");
       return h.build();
     },
     "coldFourBet"},
    {"a walk in the big blind",
     [] {
       auto h = six_max_table("Bb");
       // The hand ends before the big blind has a decision, so there is nothing to name.
       h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
       return h.build();
     },
     std::nullopt},
};

class SpotTest : public ::testing::TestWithParam<SpotCase> {};

TEST_P(SpotTest, NamesTheSpot) {
  // Both sides may be empty, so the walk passes through the same comparison as the named spots.
  EXPECT_EQ(classify_preflop_spot(GetParam().hand()).spot, GetParam().spot);
}

INSTANTIATE_TEST_SUITE_P(Hands, SpotTest, ::testing::ValuesIn(SPOT_CASES));

TEST(StreetFactsTest, OpenFoldHasNoCbet) {
  auto h = six_max_table("Btn");
  // The hand ends before a flop, so the facts must be empty, which says "no chance" and is not the
  // same as false, "had the chance and passed".
  h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").raise("Bb", 80).fold("Btn");
  HeroStreetFacts facts = classify_preflop_spot(h);
  EXPECT_EQ(facts.cbet, std::nullopt);
  EXPECT_EQ(facts.flop_ip, std::nullopt);
}

TEST(StreetFactsTest, TwoBarrelsThenRiverCheck) {
  auto h = six_max_table("Btn");
  h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").call("Bb", 15);
  h.flop().check("Bb").bet("Btn", 30).call("Bb", 30);
  h.turn().check("Bb").bet("Btn", 60).call("Bb", 60);
  h.river().check("Bb").check("Btn");
  HeroStreetFacts facts = classify_preflop_spot(h);
  // The bets on flop and turn make two aggressive actions; the preflop raise and the river check
  // are not counted. The river value is false, not empty, because the hero could have bet again. A
  // stack of 100 big blinds is 1000 chips at a blind of 10.
  EXPECT_EQ(facts.cbet, true);
  EXPECT_EQ(facts.river_cbet, false);
  EXPECT_EQ(facts.fold_to_xr, std::nullopt);
  EXPECT_EQ(facts.flop_ip, true);
  EXPECT_EQ(facts.aggressive, 2u);
  EXPECT_EQ(facts.passive, 0u);
  EXPECT_EQ(facts.stack_bb, 100.0);
}

TEST(StreetFactsTest, CheckRaiseAnswers) {
  // Co raises and is called from both sides: on the flop Bb acts before him and Btn after him, so
  // he is out of position. Each block takes its own copy of this start.
  auto base = [] {
    auto h = six_max_table("Co");
    h.fold("Utg").fold("Hj").raise("Co", 25).call("Btn", 25).fold("Sb").call("Bb", 15);
    return h;
  };
  {
    auto h = base();
    // Bb checks first and then raises, which makes it a check-raise. Co has 40 in, so calling 120
    // costs 80, and that call is the one passive action.
    h.flop().check("Bb").bet("Co", 40).fold("Btn").raise("Bb", 120).call("Co", 80);
    HeroStreetFacts facts = classify_preflop_spot(h);
    EXPECT_EQ(facts.cbet, true);
    EXPECT_EQ(facts.fold_to_xr, false);
    EXPECT_EQ(facts.river_cbet, std::nullopt);  // the flop was raised
    EXPECT_EQ(facts.flop_ip, false);
    EXPECT_EQ(facts.passive, 1u);
  }
  {
    auto h = base();
    h.flop().check("Bb").bet("Co", 40).raise("Btn", 120).fold("Bb").fold("Co");
    HeroStreetFacts facts = classify_preflop_spot(h);
    EXPECT_EQ(facts.cbet, true);
    EXPECT_EQ(facts.fold_to_xr, std::nullopt);  // Btn had not checked
  }
  {
    auto h = base();
    h.flop().check("Bb").bet("Co", 40).fold("Btn").raise("Bb", 120).fold("Co");
    EXPECT_EQ(classify_preflop_spot(h).fold_to_xr, true);
  }
}

TEST(StreetFactsTest, BetIntoTheRaiserTakesTheChance) {
  auto h = six_max_table("Co");
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
  // Bb bets before Co can act, so Co never gets the chance of a continuation bet. The preflop spot
  // stays "open" whatever happens on the flop.
  h.flop().bet("Bb", 30).call("Co", 30);
  HeroStreetFacts facts = classify_preflop_spot(h);
  EXPECT_EQ(facts.cbet, std::nullopt);
  EXPECT_EQ(facts.spot, "open");
}

TEST(StreetFactsTest, HeadsUpPreflopHasNoFlopPosition) {
  HandBuilder h;
  h.seat(1, "Ann").seat(2, "Bob").button(1).hero("Ann").small_blind("Ann", 5).big_blind("Bob", 10);
  h.raise("Ann", 30).fold("Bob");
  EXPECT_EQ(classify_preflop_spot(h).flop_ip, std::nullopt);
}

TEST(StreetFactsTest, StackDepth) {
  HandBuilder h;
  // The explicit stack of 0 must give a depth of 0.0, a real value that differs from an unknown
  // one.
  h.seat(1, "Ann", 0)
      .seat(2, "Bob")
      .button(1)
      .hero("Ann")
      .small_blind("Ann", 5)
      .big_blind("Bob", 10);
  h.fold("Ann");
  EXPECT_EQ(classify_preflop_spot(h).stack_bb, 0.0);
  // With a big blind of 0 the depth cannot be expressed in blinds, so it must be empty and not the
  // result of a division by zero.
  h.big_blind_amount(0);
  EXPECT_EQ(classify_preflop_spot(h).stack_bb, std::nullopt);
}

TEST(StreetFactsTest, NoHeroOrHeroWithoutPositionIsNeutral) {
  // "Nobody" has no seat and so no position. The second half removes the hero altogether; both
  // must give default facts.
  auto h = six_max_table("Nobody");
  h.fold("Utg").raise("Hj", 25).fold("Co").fold("Btn").fold("Sb").fold("Bb");
  EXPECT_EQ(classify_preflop_spot(h), HeroStreetFacts{});
  h.hand().hero.reset();
  EXPECT_EQ(classify_preflop_spot(h), HeroStreetFacts{});
}

TEST(StreetCbetTest, HeroNeverActsGivesNoChance) {
  auto h = six_max_table("Co");
  // Co is absent from the flop actions, so the result must equal a default StreetCbet even though
  // another player bet.
  h.flop().check("Bb").bet("Btn", 10);
  StreetCbet result = hero_street_cbet(h.build().actions, Street::flop, "Co");
  EXPECT_EQ(result, StreetCbet{});
}

}  // namespace
}  // namespace tarvo
