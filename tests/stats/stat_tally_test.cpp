// The statistics of small hands counted by hand. Six seats with the button on seat 1, so
// the positions are Btn, Sb, Bb, Utg, Hj and Co, each player named after his.

#include "stats/stat_tally.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

HandBuilder six_max() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb").seat(3, "Bb").seat(4, "Utg").seat(5, "Hj").seat(6, "Co");
  h.button(1).small_blind("Sb", 5).big_blind("Bb", 10);
  return h;
}

// Co opens, Btn three-bets, Co folds.
ParsedHand co_open_btn_three_bets() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").raise("Co", 25).raise("Btn", 75).fold("Sb").fold("Bb").fold("Co");
  h.uncalled("Btn", 50).collect("Btn", 65);
  return h;
}

// Btn steals, both blinds fold.
ParsedHand btn_steal_folded_to() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").fold("Bb");
  h.uncalled("Btn", 15).collect("Btn", 25);
  return h;
}

// Sb steals, Bb calls; Sb bets the flop and Bb folds.
ParsedHand sb_steal_called_then_cbet() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").fold("Co").fold("Btn").raise("Sb", 30).call("Bb", 20);
  h.flop().bet("Sb", 40).fold("Bb");
  h.uncalled("Sb", 40).collect("Sb", 60);
  return h;
}

// Utg raises, Hj calls, Co squeezes, Utg four-bets, Hj and Co fold.
ParsedHand squeeze_and_four_bet() {
  HandBuilder h = six_max();
  h.raise("Utg", 30).call("Hj", 30).raise("Co", 120).fold("Btn").fold("Sb").fold("Bb");
  h.raise("Utg", 300).fold("Hj").fold("Co");
  h.uncalled("Utg", 180).collect("Utg", 285);
  return h;
}

// Btn raises, Bb calls. Flop: Bb checks, Btn bets, Bb check-raises, Btn calls. Turn: Bb
// checks, Btn bets, Bb folds.
ParsedHand check_raise_then_turn_barrel() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").call("Bb", 15);
  h.flop().check("Bb").bet("Btn", 30).raise("Bb", 90).call("Btn", 60);
  h.turn().check("Bb").bet("Btn", 150).fold("Bb");
  h.uncalled("Btn", 150).collect("Btn", 235);
  return h;
}

// Co raises, Bb calls. Flop: Bb checks, Co bets, Bb calls. Turn: both check. River: Bb
// bets, Co calls and wins at showdown.
ParsedHand showdown_won_by_co() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
  h.flop().check("Bb").bet("Co", 30).call("Bb", 30);
  h.turn().check("Bb").check("Co");
  h.river().bet("Bb", 50).call("Co", 50);
  h.collect("Co", 215);
  return h;
}

// Utg raises, Bb calls. Flop: Bb bets into the raiser (a donk bet), Utg folds.
ParsedHand donk_bet() {
  HandBuilder h = six_max();
  h.raise("Utg", 30).fold("Hj").fold("Co").fold("Btn").fold("Sb").call("Bb", 20);
  h.flop().bet("Bb", 30).fold("Utg");
  h.uncalled("Bb", 30).collect("Bb", 65);
  return h;
}

// Hj raises, Btn calls in position. Flop: Hj checks (the raiser, out of
// position), Btn bets, Hj folds.
ParsedHand raiser_checks_out_of_position() {
  HandBuilder h = six_max();
  h.fold("Utg").raise("Hj", 25).fold("Co").call("Btn", 25).fold("Sb").fold("Bb");
  h.flop().check("Hj").bet("Btn", 40).fold("Hj");
  h.uncalled("Btn", 40).collect("Btn", 65);
  return h;
}

// Utg limps, Hj folds, Co limps, Btn folds, Sb completes, Bb checks; all check the flop.
ParsedHand limped_pot() {
  HandBuilder h = six_max();
  h.call("Utg", 10).fold("Hj").call("Co", 10).fold("Btn").call("Sb", 5).check("Bb");
  h.flop().check("Sb").check("Bb").check("Utg").check("Co");
  h.collect("Co", 40);
  return h;
}

// Everybody folds to the big blind.
ParsedHand walk() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").fold("Co").fold("Btn").fold("Sb");
  h.uncalled("Bb", 5).collect("Bb", 10);
  return h;
}

// Utg raises; Hj, all in for less than the raise, calls; Co calls the whole raise.
ParsedHand short_all_in_call() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb").seat(3, "Bb").seat(4, "Utg").seat(5, "Hj", 20).seat(6, "Co");
  h.button(1).small_blind("Sb", 5).big_blind("Bb", 10);
  h.raise("Utg", 30).call("Hj", 20, true).raise("Co", 90).fold("Btn").fold("Sb").fold("Bb");
  h.fold("Utg");
  h.uncalled("Co", 60).collect("Co", 95);
  return h;
}

// Utg raises, Hj calls the whole raise: Co, behind, can squeeze.
ParsedHand full_call_then_fold() {
  HandBuilder h = six_max();
  h.raise("Utg", 30).call("Hj", 30).fold("Co").fold("Btn").fold("Sb").fold("Bb");
  h.flop().check("Utg").check("Hj");
  h.collect("Hj", 75);
  return h;
}

// Three handed: Btn folds, Sb raises all in for 100, Bb re-raises: nobody left with
// chips can answer.
ParsedHand raise_nobody_can_answer() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb", 100).seat(3, "Bb").button(1);
  h.small_blind("Sb", 5).big_blind("Bb", 10);
  h.fold("Btn").raise("Sb", 100, true).raise("Bb", 300);
  h.uncalled("Bb", 200).collect("Bb", 200);
  return h;
}

// Seat 2 is marked sitting out and only posts the small blind. The board is dealt.
ParsedHand sitting_out_poster() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb", 1000, true).seat(3, "Bb").button(1);
  h.small_blind("Sb", 5).big_blind("Bb", 10).call("Btn", 10).check("Bb");
  h.flop().check("Bb").check("Btn");
  h.collect("Btn", 25);
  return h;
}

// Seat 2 is marked sitting out, posts the small blind and folds to the limp.
ParsedHand sitting_out_folder() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb", 1000, true).seat(3, "Bb").button(1);
  h.small_blind("Sb", 5).big_blind("Bb", 10).call("Btn", 10).fold("Sb").check("Bb");
  h.collect("Bb", 25);
  return h;
}

// Co raises, Bb calls; flop checked. Turn: Bb bets, Co raises, Bb calls. River: Bb bets,
// Co raises, Bb calls.
ParsedHand bets_and_calls_late() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
  h.flop().check("Bb").check("Co");
  h.turn().bet("Bb", 20).raise("Co", 60).call("Bb", 40);
  h.river().bet("Bb", 50).raise("Co", 150).call("Bb", 100);
  h.collect("Co", 475);
  return h;
}

// No blinds: Btn bets preflop, Sb calls.
ParsedHand preflop_bet() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb").seat(3, "Bb").button(1);
  h.bet("Btn", 20).call("Sb", 20).fold("Bb");
  h.collect("Sb", 40);
  return h;
}

// Heads up, Btn posts the small blind and raises; Bb folds.
ParsedHand heads_up_steal() {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Bb").button(1).small_blind("Btn", 5).big_blind("Bb", 10);
  h.raise("Btn", 30).fold("Bb");
  h.uncalled("Btn", 20).collect("Btn", 20);
  return h;
}

// Btn raises, Sb calls, Bb folds: the big blind no longer faces a plain steal.
ParsedHand steal_called_by_sb() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).call("Sb", 20).fold("Bb");
  h.flop().check("Sb").check("Btn");
  h.collect("Btn", 60);
  return h;
}

// Three players see the flop; the raiser Co bets, Btn calls behind, Bb (who checked) folds.
ParsedHand cbet_into_two() {
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").raise("Co", 25).call("Btn", 25).fold("Sb").call("Bb", 15);
  h.flop().check("Bb").bet("Co", 50).call("Btn", 50).fold("Bb");
  h.turn().check("Co").check("Btn");
  h.river().check("Co").check("Btn");
  h.collect("Btn", 180);
  return h;
}

struct TallyCase {
  const char* label;
  std::function<ParsedHand()> hand;
  const char* player;
  const char* stat;  // a STATS column name, or "hands"
  CountTotal expected;
};

void PrintTo(const TallyCase& c, std::ostream* os) {
  *os << c.label << " (" << c.player << " " << c.stat << ")";
}

CountTotal stat_of(const Stats& stats, std::string_view column) {
  if (column == "hands") return {0, stats.hands};
  for (const StatEntry& entry : STATS) {
    if (entry.column == column) return stats.*entry.field;
  }
  ADD_FAILURE() << "no statistic " << column;
  return {};
}

const TallyCase TALLY_CASES[] = {
    // hands, vpip, pfr and their positional forms
    {"every dealt-in player has a hand", co_open_btn_three_bets, "Utg", "hands", {0, 1}},
    {"a walk gives the big blind a hand", walk, "Bb", "hands", {0, 1}},
    {"raise is vpip", co_open_btn_three_bets, "Co", "vpip", {1, 1}},
    {"fold is no vpip", co_open_btn_three_bets, "Utg", "vpip", {0, 1}},
    {"walk: the big blind has the vpip chance", walk, "Bb", "vpip", {0, 1}},
    {"raise is pfr", co_open_btn_three_bets, "Btn", "pfr", {1, 1}},
    {"a call is no pfr", showdown_won_by_co, "Bb", "pfr", {0, 1}},
    {"a preflop bet is vpip", preflop_bet, "Btn", "vpip", {1, 1}},
    {"a preflop bet is no pfr", preflop_bet, "Btn", "pfr", {0, 1}},
    {"ep vpip", squeeze_and_four_bet, "Utg", "vpip_ep", {1, 1}},
    {"ep vpip chance", co_open_btn_three_bets, "Utg", "vpip_ep", {0, 1}},
    {"mp vpip", squeeze_and_four_bet, "Hj", "vpip_mp", {1, 1}},
    {"mp vpip chance", co_open_btn_three_bets, "Hj", "vpip_mp", {0, 1}},
    {"co vpip", co_open_btn_three_bets, "Co", "vpip_co", {1, 1}},
    {"co vpip chance", btn_steal_folded_to, "Co", "vpip_co", {0, 1}},
    {"btn vpip", co_open_btn_three_bets, "Btn", "vpip_btn", {1, 1}},
    {"btn vpip chance", walk, "Btn", "vpip_btn", {0, 1}},
    {"sb vpip", limped_pot, "Sb", "vpip_sb", {1, 1}},
    {"sb vpip chance", walk, "Sb", "vpip_sb", {0, 1}},
    {"bb vpip", showdown_won_by_co, "Bb", "vpip_bb", {1, 1}},
    {"bb vpip chance", limped_pot, "Bb", "vpip_bb", {0, 1}},
    {"ep pfr", squeeze_and_four_bet, "Utg", "pfr_ep", {1, 1}},
    {"ep pfr chance", limped_pot, "Utg", "pfr_ep", {0, 1}},
    {"mp pfr", raiser_checks_out_of_position, "Hj", "pfr_mp", {1, 1}},
    {"mp pfr chance", squeeze_and_four_bet, "Hj", "pfr_mp", {0, 1}},
    {"co pfr", showdown_won_by_co, "Co", "pfr_co", {1, 1}},
    {"co pfr chance", limped_pot, "Co", "pfr_co", {0, 1}},
    {"btn pfr", btn_steal_folded_to, "Btn", "pfr_btn", {1, 1}},
    {"btn pfr chance", raiser_checks_out_of_position, "Btn", "pfr_btn", {0, 1}},
    {"sb pfr", sb_steal_called_then_cbet, "Sb", "pfr_sb", {1, 1}},
    {"sb pfr chance", limped_pot, "Sb", "pfr_sb", {0, 1}},
    {"bb pfr", check_raise_then_turn_barrel, "Bb", "pfr_bb", {0, 1}},
    {"bb pfr event",
     [] {
       HandBuilder h = six_max();
       h.fold("Utg").fold("Hj").fold("Co").call("Btn", 10).fold("Sb").raise("Bb", 40).fold("Btn");
       return h.build();
     },
     "Bb",
     "pfr_bb",
     {1, 1}},

    // three-bets and the answers to them
    {"three-bet", co_open_btn_three_bets, "Btn", "three_bet", {1, 1}},
    {"three-bet chance folded", btn_steal_folded_to, "Bb", "three_bet", {0, 1}},
    {"behind a three-bet there is no chance", co_open_btn_three_bets, "Bb", "three_bet", {0, 0}},
    {"the opener has no three-bet chance", co_open_btn_three_bets, "Co", "three_bet", {0, 0}},
    {"a caller of the open had the chance", squeeze_and_four_bet, "Hj", "three_bet", {0, 1}},
    {"all in for less than the call: no chance", short_all_in_call, "Hj", "three_bet", {0, 0}},
    {"a raise nobody can answer is a chance only",
     raise_nobody_can_answer,
     "Bb",
     "three_bet",
     {0, 1}},
    {"a preflop bet starts no three-bet logic", preflop_bet, "Sb", "three_bet", {0, 0}},
    {"fold to three-bet", co_open_btn_three_bets, "Co", "fold_to_three_bet", {1, 1}},
    {"four-bet instead of folding", squeeze_and_four_bet, "Utg", "fold_to_three_bet", {0, 1}},
    {"four-bet", squeeze_and_four_bet, "Utg", "four_bet", {1, 1}},
    {"four-bet chance folded", co_open_btn_three_bets, "Co", "four_bet", {0, 1}},
    {"fold to four-bet", squeeze_and_four_bet, "Co", "fold_to_four_bet", {1, 1}},
    {"call of a four-bet",
     [] {
       HandBuilder h = six_max();
       h.raise("Utg", 30).raise("Hj", 90).fold("Co").fold("Btn").fold("Sb").fold("Bb");
       h.raise("Utg", 270).call("Hj", 180);
       return h.build();
     },
     "Hj",
     "fold_to_four_bet",
     {0, 1}},
    {"squeeze", squeeze_and_four_bet, "Co", "squeeze", {1, 1}},
    {"squeeze chance folded", full_call_then_fold, "Btn", "squeeze", {0, 1}},
    {"behind the squeeze there is no chance", squeeze_and_four_bet, "Btn", "squeeze", {0, 0}},
    {"squeeze chance after a full call", full_call_then_fold, "Co", "squeeze", {0, 1}},
    {"a short all-in call makes no squeeze", short_all_in_call, "Co", "squeeze", {0, 0}},

    // limps
    {"limp", limped_pot, "Utg", "limp", {1, 1}},
    {"sb completes", limped_pot, "Sb", "limp", {1, 1}},
    {"bb checks a limped pot", limped_pot, "Bb", "limp", {0, 1}},
    {"walk: folders have limp chances", walk, "Utg", "limp", {0, 1}},
    {"walk: the big blind has no limp chance", walk, "Bb", "limp", {0, 0}},
    {"no limp chance after the open", co_open_btn_three_bets, "Btn", "limp", {0, 0}},

    // steals and the answers to them
    {"btn steal", btn_steal_folded_to, "Btn", "steal", {1, 1}},
    {"btn steal chance", walk, "Btn", "steal", {0, 1}},
    {"btn steal in its own column", btn_steal_folded_to, "Btn", "steal_btn", {1, 1}},
    {"btn steal chance in its own column", sb_steal_called_then_cbet, "Btn", "steal_btn", {0, 1}},
    {"sb steal", sb_steal_called_then_cbet, "Sb", "steal_sb", {1, 1}},
    {"sb steal chance", walk, "Sb", "steal_sb", {0, 1}},
    {"co steal", co_open_btn_three_bets, "Co", "steal_co", {1, 1}},
    {"co steal chance", btn_steal_folded_to, "Co", "steal_co", {0, 1}},
    {"co steal is not a steal", co_open_btn_three_bets, "Co", "steal", {0, 0}},
    {"no steal chance behind a co open", co_open_btn_three_bets, "Btn", "steal", {0, 0}},
    {"no steal chance behind a limp", limped_pot, "Btn", "steal", {0, 0}},
    {"bb folds to a steal", btn_steal_folded_to, "Bb", "fold_to_steal", {1, 1}},
    {"bb defends a steal", sb_steal_called_then_cbet, "Bb", "fold_to_steal", {0, 1}},
    {"bb defends a btn steal", check_raise_then_turn_barrel, "Bb", "fold_to_steal_btn", {0, 1}},
    {"bb folds to a btn steal", btn_steal_folded_to, "Bb", "fold_to_steal_btn", {1, 1}},
    {"heads up: bb folds to a btn steal", heads_up_steal, "Bb", "fold_to_steal_btn", {1, 1}},
    {"heads up: btn steals", heads_up_steal, "Btn", "steal_btn", {1, 1}},
    {"bb defends an sb steal", sb_steal_called_then_cbet, "Bb", "fold_to_steal_sb", {0, 1}},
    {"bb folds to an sb steal",
     [] {
       HandBuilder h = six_max();
       h.fold("Utg").fold("Hj").fold("Co").fold("Btn").raise("Sb", 30).fold("Bb");
       return h.build();
     },
     "Bb",
     "fold_to_steal_sb",
     {1, 1}},
    {"bb facing a called steal", steal_called_by_sb, "Bb", "fold_to_steal", {0, 0}},
    {"bb facing a co open", co_open_btn_three_bets, "Bb", "fold_to_steal", {0, 0}},

    // continuation bets
    {"cbet", sb_steal_called_then_cbet, "Sb", "cbet", {1, 1}},
    {"raiser checks the flop", raiser_checks_out_of_position, "Hj", "cbet", {0, 1}},
    {"donk bet: no cbet chance", donk_bet, "Utg", "cbet", {0, 0}},
    {"cbet in position", check_raise_then_turn_barrel, "Btn", "cbet_ip", {1, 1}},
    {"cbet chance in position",
     [] {
       HandBuilder h = six_max();
       h.fold("Utg").fold("Hj").fold("Co").raise("Btn", 25).fold("Sb").call("Bb", 15);
       h.flop().check("Bb").check("Btn");
       return h.build();
     },
     "Btn",
     "cbet_ip",
     {0, 1}},
    {"cbet out of position", sb_steal_called_then_cbet, "Sb", "cbet_oop", {1, 1}},
    {"cbet chance out of position", raiser_checks_out_of_position, "Hj", "cbet_oop", {0, 1}},
    {"fold to cbet", sb_steal_called_then_cbet, "Bb", "fold_to_cbet", {1, 1}},
    {"call of a cbet", showdown_won_by_co, "Bb", "fold_to_cbet", {0, 1}},
    {"raise of a cbet", check_raise_then_turn_barrel, "Bb", "fold_to_cbet", {0, 1}},
    {"donk bet: no fold to cbet chance", donk_bet, "Utg", "fold_to_cbet", {0, 0}},
    {"fold to cbet in position", sb_steal_called_then_cbet, "Bb", "fold_to_cbet_ip", {1, 1}},
    {"call of a cbet in position", cbet_into_two, "Btn", "fold_to_cbet_ip", {0, 1}},
    {"fold to cbet out of position", cbet_into_two, "Bb", "fold_to_cbet_oop", {1, 1}},
    {"call of a cbet out of position", showdown_won_by_co, "Bb", "fold_to_cbet_oop", {0, 1}},
    {"turn cbet after a raised flop", check_raise_then_turn_barrel, "Btn", "turn_cbet", {1, 1}},
    {"turn checked", showdown_won_by_co, "Co", "turn_cbet", {0, 1}},
    {"fold to turn cbet", check_raise_then_turn_barrel, "Bb", "fold_to_turn_cbet", {1, 1}},
    {"call of a turn cbet",
     [] {
       HandBuilder h = six_max();
       h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
       h.flop().check("Bb").bet("Co", 30).call("Bb", 30);
       h.turn().check("Bb").bet("Co", 60).call("Bb", 60);
       return h.build();
     },
     "Bb",
     "fold_to_turn_cbet",
     {0, 1}},

    // aggression: hands with a bet or raise over hands with a call
    {"af: bets and a call", check_raise_then_turn_barrel, "Btn", "af", {1, 1}},
    {"af: a raise without any call", check_raise_then_turn_barrel, "Bb", "af", {1, 0}},
    {"af: calls only", cbet_into_two, "Btn", "af", {0, 1}},
    {"af flop", check_raise_then_turn_barrel, "Btn", "af_flop", {1, 1}},
    {"af flop: a call only", showdown_won_by_co, "Bb", "af_flop", {0, 1}},
    {"af turn: a bet only", check_raise_then_turn_barrel, "Btn", "af_turn", {1, 0}},
    {"af turn: a call",
     [] {
       HandBuilder h = six_max();
       h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
       h.flop().check("Bb").check("Co");
       h.turn().bet("Bb", 20).call("Co", 20);
       return h.build();
     },
     "Co",
     "af_turn",
     {0, 1}},
    {"af turn: a bet",
     [] {
       HandBuilder h = six_max();
       h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
       h.flop().check("Bb").check("Co");
       h.turn().bet("Bb", 20).call("Co", 20);
       return h.build();
     },
     "Bb",
     "af_turn",
     {1, 0}},
    {"af turn: a bet and a call", bets_and_calls_late, "Bb", "af_turn", {1, 1}},
    {"af river: a bet and a call", bets_and_calls_late, "Bb", "af_river", {1, 1}},
    {"af river: a call", showdown_won_by_co, "Co", "af_river", {0, 1}},
    {"af river: a bet", showdown_won_by_co, "Bb", "af_river", {1, 0}},

    // showdowns
    {"went to showdown", showdown_won_by_co, "Bb", "wtsd", {1, 1}},
    {"saw the flop, folded later", check_raise_then_turn_barrel, "Bb", "wtsd", {0, 1}},
    {"a hand over before the flop gives no wtsd chance",
     btn_steal_folded_to,
     "Btn",
     "wtsd",
     {0, 0}},
    {"won at showdown", showdown_won_by_co, "Co", "wsd", {1, 1}},
    {"lost at showdown", showdown_won_by_co, "Bb", "wsd", {0, 1}},
    {"won when he saw the flop", showdown_won_by_co, "Co", "wwsf", {1, 1}},
    {"lost when he saw the flop", showdown_won_by_co, "Bb", "wwsf", {0, 1}},

    // check-raises
    {"check-raise", check_raise_then_turn_barrel, "Bb", "check_raise", {1, 1}},
    {"check-call", showdown_won_by_co, "Bb", "check_raise", {0, 1}},
    {"a checked-through street gives no chance", limped_pot, "Bb", "check_raise", {0, 0}},

    // sitting out: only the hand counts for a poster who never plays
    {"sitting out: the hand counts", sitting_out_poster, "Sb", "hands", {0, 1}},
    {"sitting out: no vpip", sitting_out_poster, "Sb", "vpip", {0, 0}},
    {"sitting out: no pfr", sitting_out_poster, "Sb", "pfr", {0, 0}},
    {"sitting out: no wtsd", sitting_out_poster, "Sb", "wtsd", {0, 0}},
    {"sitting out: preflop pairs stay", sitting_out_folder, "Sb", "limp", {0, 1}},
    {"sitting out: a fold clears vpip too", sitting_out_folder, "Sb", "vpip", {0, 0}},
    {"the others count in full", sitting_out_poster, "Bb", "wtsd", {1, 1}},
};

class TallyTest : public ::testing::TestWithParam<TallyCase> {};

TEST_P(TallyTest, CountsTheStatistic) {
  const TallyCase& c = GetParam();
  PlayerStatsMap stats;
  hand_player_counters(stats, c.hand());
  auto it = stats.find(std::string_view(c.player));
  CountTotal got = it == stats.end() ? CountTotal{} : stat_of(it->second, c.stat);
  EXPECT_EQ(got.count, c.expected.count) << c.label;
  EXPECT_EQ(got.total, c.expected.total) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Hands, TallyTest, ::testing::ValuesIn(TALLY_CASES));

TEST(TallyTest, EveryStatisticHasAnEventAndAMissedChance) {
  std::set<std::string> events;
  std::set<std::string> missed;
  for (const TallyCase& c : TALLY_CASES) {
    if (c.expected.total > 0 && c.expected.count > 0) events.insert(c.stat);
    if (c.expected.total > 0 && c.expected.count == 0) missed.insert(c.stat);
  }
  for (const StatEntry& entry : STATS) {
    EXPECT_TRUE(events.contains(std::string(entry.column))) << entry.column << " never counts";
    EXPECT_TRUE(missed.contains(std::string(entry.column))) << entry.column << " never misses";
  }
}

TEST(TallyTest, AtMostOnePerHandAndPlayer) {
  // Bb check-calls on the flop and again on the turn: one check-raise chance, not two.
  HandBuilder h = six_max();
  h.fold("Utg").fold("Hj").raise("Co", 25).fold("Btn").fold("Sb").call("Bb", 15);
  h.flop().check("Bb").bet("Co", 30).call("Bb", 30);
  h.turn().check("Bb").bet("Co", 60).call("Bb", 60);
  h.river().check("Bb").bet("Co", 100).call("Bb", 100);
  PlayerStatsMap stats;
  hand_player_counters(stats, h);
  EXPECT_EQ(stats.at("Bb").check_raise, (CountTotal{0, 1}));
  EXPECT_EQ(stats.at("Bb").af, (CountTotal{0, 1}));
  // Counting the same hand again adds up.
  hand_player_counters(stats, h);
  EXPECT_EQ(stats.at("Bb").hands, 2u);
  EXPECT_EQ(stats.at("Bb").check_raise, (CountTotal{0, 2}));
}

TEST(TallyTest, NamesDifferingInCaseAreDifferentPlayers) {
  HandBuilder h;
  h.seat(1, "ann").seat(2, "Ann").button(1).small_blind("ann", 5).big_blind("Ann", 10);
  h.raise("ann", 30).fold("Ann");
  PlayerStatsMap stats;
  hand_player_counters(stats, h);
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats.at("ann").pfr, (CountTotal{1, 1}));
  EXPECT_EQ(stats.at("Ann").pfr, (CountTotal{0, 1}));
}

TEST(TallyTest, PlayerWithoutSeatGetsOnlySeatFreeStatistics) {
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Bb").button(1).small_blind("Btn", 5).big_blind("Bb", 10);
  h.raise("Btn", 30).call("Ghost", 30).call("Bb", 20);
  h.flop().check("Bb").bet("Btn", 40).call("Ghost", 40).fold("Bb");
  PlayerStatsMap stats;
  hand_player_counters(stats, h);
  const Stats& ghost = stats.at("Ghost");
  EXPECT_EQ(ghost.hands, 0u);
  EXPECT_EQ(ghost.vpip, (CountTotal{}));
  EXPECT_EQ(ghost.three_bet, (CountTotal{}));
  EXPECT_EQ(ghost.fold_to_cbet, (CountTotal{0, 1}));
  EXPECT_EQ(ghost.af, (CountTotal{0, 1}));
}

TEST(TallyTest, EmptyHandGivesNothing) {
  PlayerStatsMap stats;
  hand_player_counters(stats, ParsedHand{});
  EXPECT_TRUE(stats.empty());
}

TEST(RaiseOptionsTest, StacksAndAnswers) {
  // Utg 100 raises all in; Hj 20 cannot cover the call; Co can raise but nobody left with
  // chips can answer it once Hj and the blinds are out or all in.
  HandBuilder h;
  h.seat(1, "Btn").seat(2, "Sb").seat(3, "Bb").seat(4, "Utg", 100).seat(5, "Hj", 20).seat(6, "Co");
  h.button(1).small_blind("Sb", 5).big_blind("Bb", 10);
  h.raise("Utg", 100, true).call("Hj", 20, true).raise("Co", 300).fold("Btn").fold("Sb").fold("Bb");
  std::vector<RaiseOptions> options = preflop_raise_options(h);
  ASSERT_EQ(options.size(), 6u);
  EXPECT_EQ(options[0], (RaiseOptions{true, true}));    // Utg: 100 behind, 10 to call
  EXPECT_EQ(options[1], (RaiseOptions{false, false}));  // Hj: 20 behind, 100 to call
  EXPECT_EQ(options[2], (RaiseOptions{true, true}));    // Co: Btn, Sb, Bb still have chips
  EXPECT_EQ(options[3], (RaiseOptions{true, true}));    // Btn: Sb and Bb have chips
}

TEST(FlopPositionTest, LastToActAmongFlopPlayers) {
  ParsedHand hand = cbet_into_two();
  std::vector<PlayerPosition> positions = hand_positions(hand);
  EXPECT_EQ(hand_player_flag(hand, "Btn", positions), FlopPosition::inPosition);
  EXPECT_EQ(hand_player_flag(hand, "Co", positions), FlopPosition::outOfPosition);
  EXPECT_EQ(hand_player_flag(hand, "Sb", positions), FlopPosition::notApplicable);  // folded
  EXPECT_EQ(hand_player_flag(walk(), "Bb", hand_positions(walk())), FlopPosition::notApplicable);
}

}  // namespace
}  // namespace tarvo
