/*
 * Reduces one parsed hand to facts about the hero. The preflop actions are replayed to save what
 * stood before the hero's first move along with his first two moves, and that snapshot is mapped
 * to a spot key. Later streets go through one per-street bet test, run for the turn and river only
 * while the hero's earlier bets stand unraised. The snapshot points into the hand, while the
 * returned facts hold plain values and string literals.
 */
#include "stats/preflop_spot.h"

#include <algorithm>

#include "stats/action_kinds.h"
#include "stats/stat_tally.h"
#include "stats/table_positions.h"

namespace tarvo {
namespace {

// What stood before the hero's first preflop move, and the hero's first two moves.
struct PreflopWalk {
  const HandAction* first = nullptr;
  const HandAction* second = nullptr;
  std::uint32_t raises = 0;
  std::size_t callers = 0;
  std::optional<std::string_view> opener;
};

// An action is first checked as the hero's move and only then counted, so the saved raises,
// callers and opener describe the table before he acted and leave out his own raise or call.
PreflopWalk walk_preflop(const ParsedHand& hand, std::string_view hero) {
  PreflopWalk walk;
  std::uint32_t raises = 0;
  std::vector<std::string_view> callers;
  std::optional<std::string_view> opener;
  bool entered = false;
  for (const HandAction& a : hand.actions) {
    if (a.street != Street::preflop || is_post(a.kind.type)) continue;
    if (a.player == hero) {
      if (!walk.first) {
        walk.first = &a;
        walk.raises = raises;
        walk.callers = callers.size();
        walk.opener = opener;
      } else if (!walk.second) {
        walk.second = &a;
      }
    }
    if (a.kind.type == ActionType::call) {
      if (std::find(callers.begin(), callers.end(), a.player) == callers.end()) {
        callers.push_back(a.player);
      }
      entered = true;
    } else if (is_bet_or_raise(a.kind.type)) {
      // Only a raise into an unentered pot has an opener. After a limp the raise leaves `opener`
      // empty, so spot_key sees no steal.
      if (!entered) opener = a.player;
      entered = true;
      raises = std::min<std::uint32_t>(raises + 1, 255);
      // Callers count from the last raise: after raise, call, raise the list is empty again.
      callers.clear();
    }
  }
  return walk;
}

// Needs `walk.first` to be set, which the caller checks. The raises before the hero split the
// cases into none, one, and two or more.
std::string_view spot_key(const PreflopWalk& walk, const std::vector<PlayerPosition>& positions,
                          std::optional<Position> hero_position) {
  ActionType first = walk.first->kind.type;
  bool raise = is_bet_or_raise(first);
  bool call = first == ActionType::call;
  if (walk.raises == 0) {
    if (walk.callers == 0) {
      if (raise) {
        if (!walk.second) return "open";
        ActionType second = walk.second->kind.type;
        if (second == ActionType::fold) return "openFold";
        if (second == ActionType::call) return "openCall";
        if (is_bet_or_raise(second)) return "openFourBet";
        return "open";
      }
      if (call) return "limp";
      if (first == ActionType::check) return "checkOption";
      return "foldFirst";
    }
    if (raise) return "isoRaise";
    if (call) return "overLimp";
    if (first == ActionType::check) return "checkOption";
    return "foldLimped";
  }
  if (walk.raises == 1) {
    std::optional<Position> opener_position =
        walk.opener ? position_of(positions, *walk.opener) : std::nullopt;
    // An empty position equals no enumerator, so an unknown opener falls through to the ordinary
    // answers to one raise.
    bool steal = (opener_position == Position::btn || opener_position == Position::sb) &&
                 walk.callers == 0 && hero_position == Position::bb;
    if (steal) {
      if (raise) return "stealThreeBet";
      if (call) return "stealCall";
      return "stealFold";
    }
    // A raise and a call before a raising hero leave raises 1 and callers 1, hence squeeze;
    // without the call it is threeBet.
    if (raise) return walk.callers == 0 ? "threeBet" : "squeeze";
    if (call) return "callOpen";
    return "foldOpen";
  }
  if (raise) return "coldFourBet";
  if (call) return "coldCall";
  return "coldFold";
}

}  // namespace

StreetCbet hero_street_cbet(const std::vector<HandAction>& actions, Street street,
                            std::string_view hero) {
  StreetCbet result;
  std::vector<std::string_view> checkers;
  bool hero_bet = false;
  bool facing = false;       // another player bet or raised since the hero's bet
  bool check_raise = false;  // the last such bet or raise came from a player who had checked
  for (const HandAction& a : actions) {
    if (a.street != street || is_post(a.kind.type)) continue;
    bool aggressive = is_bet_or_raise(a.kind.type);
    if (!hero_bet) {
      if (a.player != hero) {
        if (aggressive) return result;
        if (a.kind.type == ActionType::check) checkers.push_back(a.player);
        continue;
      }
      if (a.kind.type != ActionType::bet) {
        result.cbet = false;
        return result;
      }
      result.cbet = true;
      hero_bet = true;
      continue;
    }
    if (a.player != hero) {
      if (aggressive) {
        result.raised = true;
        facing = true;
        check_raise = std::find(checkers.begin(), checkers.end(), a.player) != checkers.end();
      }
      continue;
    }
    // The hero's first move after a raise settles the street.
    if (facing) {
      if (check_raise && !result.fold_to_xr) result.fold_to_xr = a.kind.type == ActionType::fold;
      return result;
    }
  }
  return result;
}

HeroStreetFacts classify_preflop_spot(const ParsedHand& hand) {
  HeroStreetFacts facts;
  if (!hand.hero) return facts;
  const std::string_view hero = hand.hero->player;
  std::vector<PlayerPosition> positions = hand_positions(hand);
  std::optional<Position> hero_position = position_of(positions, hero);
  // Without a position for the hero the facts stay empty, stack depth included.
  if (!hero_position) return facts;

  FlopPosition flag = hand_player_flag(hand, hero, positions);
  if (flag != FlopPosition::notApplicable) facts.flop_ip = flag == FlopPosition::inPosition;

  std::optional<std::string_view> aggressor;
  for (const HandAction& a : hand.actions) {
    if (a.street == Street::preflop && is_bet_or_raise(a.kind.type)) aggressor = a.player;
  }
  if (aggressor == hero) {
    StreetCbet flop = hero_street_cbet(hand.actions, Street::flop, hero);
    facts.cbet = flop.cbet;
    facts.fold_to_xr = flop.fold_to_xr;
    // An empty `cbet` does not equal true, so another player's earlier bet ends the series just as
    // the hero's check does.
    if (flop.cbet == true && !flop.raised) {
      StreetCbet turn = hero_street_cbet(hand.actions, Street::turn, hero);
      if (turn.cbet == true && !turn.raised) {
        facts.river_cbet = hero_street_cbet(hand.actions, Street::river, hero).cbet;
      }
    }
  }

  for (const HandAction& a : hand.actions) {
    if (a.street == Street::preflop || a.player != hero) continue;
    ActionType t = a.kind.type;
    if (is_bet_or_raise(t)) ++facts.aggressive;
    if (t == ActionType::call || t == ActionType::fold) ++facts.passive;
  }

  PreflopWalk walk = walk_preflop(hand, hero);
  // A big blind to whom the whole table folds has only a post, hence no first move and no spot.
  if (walk.first) facts.spot = spot_key(walk, positions, hero_position);

  for (const HandSeat& seat : hand.seats) {
    if (seat.player != hero) continue;
    // A zero big blind cannot divide, so the depth stays empty; a stack of 250 over 100 gives 2.5.
    if (hand.big_blind != 0) {
      facts.stack_bb = static_cast<double>(seat.stack) / static_cast<double>(hand.big_blind);
    }
    break;
  }
  return facts;
}

}  // namespace tarvo
