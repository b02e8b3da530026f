/*
 * Turns the hero's summary of one hand into two bit masks by testing the first and second preflop
 * moves, the flop moves and the outcome. Each habit goes through one helper that sets its chance
 * bit and, only then, its done bit. Moves the hero never made are empty optionals, which compare
 * unequal to every kind, so the tests need no separate checks for them.
 */
#include "stats/habit_masks.h"

#include <algorithm>
#include <optional>
#include <span>

namespace tarvo {
namespace {

// The values are bit numbers and must keep the order of HABIT_NAMES; inserting one in the middle
// would change the meaning of masks already stored.
enum Habit : std::uint8_t {
  open,
  limp,
  callRaise,
  threeBet,
  foldRaise,
  reRaisedCall,
  reRaisedFold,
  reRaisedRaise,
  bbDefend,
  bbFold,
  cbet,
  cbetCheck,
  flopFold,
  flopCall,
  flopRaise,
  showdown,
  wonShowdown,
  wonNoShowdown,
  allIn,
};

using MoveKind = StreetMove::Kind;

// The hero's answer to a flop bet: the first move when it is a fold, call or raise; after a
// first check, the second move when it is one of those; none after a bet.
std::optional<MoveKind> flop_answer(const std::vector<StreetMove>& flop) {
  auto answers = [](MoveKind k) {
    return k == MoveKind::fold || k == MoveKind::call || k == MoveKind::raise;
  };
  if (flop.empty()) return std::nullopt;
  if (answers(flop[0].kind)) return flop[0].kind;
  if (flop[0].kind == MoveKind::check && flop.size() >= 2 && answers(flop[1].kind))
    return flop[1].kind;
  return std::nullopt;
}

}  // namespace

// Example: a hero who raises an unopened pot, bets the flop and wins there without being all in
// sets `did` bits 0, 10 and 17, or 1 + 1024 + 131072 = 132097.
HabitMasks unpack_street_codes(const HeroSummary& hero) {
  HabitMasks masks;
  auto mark = [&](Habit habit, bool could, bool did) {
    if (!could) return;
    masks.could |= std::uint32_t{1} << habit;
    if (did) masks.did |= std::uint32_t{1} << habit;
  };

  // Gives the reference below something to bind to when there is no preflop part, without copying
  // the moves.
  const std::vector<PreflopMove> no_moves;
  const std::vector<PreflopMove>& moves = hero.preflop ? hero.preflop->moves : no_moves;
  const std::uint32_t raises = hero.preflop ? hero.preflop->raises : 0;
  const std::uint32_t callers = hero.preflop ? hero.preflop->callers : 0;
  const bool has_moves = !moves.empty();
  const std::optional<PreflopMove::Kind> m1 =
      has_moves ? std::optional(moves[0].kind) : std::nullopt;
  const std::optional<PreflopMove::Kind> m2 =
      moves.size() >= 2 ? std::optional(moves[1].kind) : std::nullopt;
  const bool in_bb = hero.position == Position::bb;
  using P = PreflopMove::Kind;

  mark(open, has_moves && raises == 0 && callers == 0, m1 == P::raise);
  // Callers are not tested, so calling behind another limper counts too, while an open needs a pot
  // nobody has entered.
  mark(limp, has_moves && !in_bb && raises == 0, m1 == P::call);
  mark(callRaise, has_moves && !in_bb && raises == 1, m1 == P::call);
  mark(foldRaise, has_moves && !in_bb && raises == 1, m1 == P::fold);
  mark(threeBet, hero.three_bet.has_value(), hero.three_bet == true);
  // Call, fold and raise share this one chance, so at most one of the three is done in a hand.
  const bool re_raised = m2.has_value() && hero.fold_to_three_bet.has_value();
  mark(reRaisedCall, re_raised, m2 == P::call);
  mark(reRaisedFold, re_raised, m2 == P::fold);
  mark(reRaisedRaise, re_raised, m2 == P::raise);
  // Any number of raises counts for the big blind, unlike the exactly one raise asked for outside
  // it.
  mark(bbDefend, has_moves && raises >= 1 && in_bb, m1 == P::call || m1 == P::raise);
  mark(bbFold, has_moves && raises >= 1 && in_bb, m1 == P::fold);

  const std::optional<MoveKind> f1 =
      hero.postflop.flop.empty() ? std::nullopt : std::optional(hero.postflop.flop[0].kind);
  const bool raised_last = has_moves && moves.back().kind == P::raise;
  // A first flop move of fold, call or raise means somebody bet ahead of the hero, so there was no
  // chance to bet first. Bet and check share the same chance.
  mark(cbet, raised_last && (f1 == MoveKind::bet || f1 == MoveKind::check), f1 == MoveKind::bet);
  mark(cbetCheck, raised_last && (f1 == MoveKind::bet || f1 == MoveKind::check),
       f1 == MoveKind::check);

  const std::optional<MoveKind> answer = flop_answer(hero.postflop.flop);
  mark(flopFold, answer.has_value(), answer == MoveKind::fold);
  mark(flopCall, answer.has_value(), answer == MoveKind::call);
  mark(flopRaise, answer.has_value(), answer == MoveKind::raise);

  mark(showdown, hero.saw_flop, hero.saw_flop && hero.showdown);
  // Measured by net result: a split pot that returns no more than the hero put in is not a win.
  mark(wonShowdown, hero.showdown, hero.showdown && hero.net > 0);

  auto street_folds = [](const std::vector<StreetMove>& street) {
    return std::any_of(street.begin(), street.end(),
                       [](const StreetMove& m) { return m.kind == MoveKind::fold; });
  };
  const bool never_folded = std::none_of(moves.begin(), moves.end(),
                                         [](const PreflopMove& m) { return m.kind == P::fold; }) &&
                            !street_folds(hero.postflop.flop) &&
                            !street_folds(hero.postflop.turn) && !street_folds(hero.postflop.river);
  // Also true when the hero made no preflop move, as in a big blind that everyone folds to.
  const bool first_not_fold = m1 != P::fold;
  // A hero who never folded and met no showdown was the last one left, so the pot was won.
  mark(wonNoShowdown, first_not_fold, first_not_fold && !hero.showdown && never_folded);

  auto street_all_in = [](const std::vector<StreetMove>& street) {
    return std::any_of(street.begin(), street.end(), [](const StreetMove& m) { return m.all_in; });
  };
  const bool all_in =
      std::any_of(moves.begin(), moves.end(), [](const PreflopMove& m) { return m.all_in; }) ||
      street_all_in(hero.postflop.flop) || street_all_in(hero.postflop.turn) ||
      street_all_in(hero.postflop.river);
  // The chance is always set, so the rate of this habit is taken over all hands.
  mark(allIn, true, all_in);
  return masks;
}

}  // namespace tarvo
