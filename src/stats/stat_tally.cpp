/*
 * Turns a parsed hand into per-player counters and adds them to a running map. For each hand a
 * context is built with the dealt-in seats, the positions, the preflop decisions and the raise
 * options that belong to them, and a series of rule functions then reads it and marks pairs of
 * chance and event in a tally of that one hand. The tally is merged into the map only at the end.
 * Of the two entry points, one merges the tally as it is and the other first strips most pairs
 * from players who sat out. Names and pointers refer to the hand, which must outlive the counting.
 */
#include "stats/stat_tally.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "stats/action_kinds.h"
#include "stats/dealt_in.h"
#include "stats/hand_money.h"

namespace tarvo {
namespace {

template <class List>
bool contains(const List& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// An empty `street` asks about the whole hand.
bool has_fold(const ParsedHand& hand, std::string_view player, std::optional<Street> street) {
  for (const HandAction& a : hand.actions) {
    if (a.kind.type == ActionType::fold && a.player == player && (!street || a.street == *street)) {
      return true;
    }
  }
  return false;
}

// Rank after the flop: the index in table order, the button (index 0) last of all.
std::optional<std::size_t> rank_of(const std::vector<PlayerPosition>& positions,
                                   std::string_view player) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // With 6 positions the button gets 6, above the 5 of the last other seat, so a plain
    // comparison tells who acts later.
    if (positions[i].player == player) return i == 0 ? positions.size() : i;
  }
  return std::nullopt;
}

// The ranks of the listed players without a preflop fold.
std::vector<std::size_t> flop_player_ranks(const ParsedHand& hand,
                                           const std::vector<PlayerPosition>& positions) {
  std::vector<std::size_t> ranks;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!has_fold(hand, positions[i].player, Street::preflop)) {
      ranks.push_back(i == 0 ? positions.size() : i);
    }
  }
  return ranks;
}

// The hand's statistics per player while they are counted: a flag per pair, so that no
// pair gets more than 1 in a hand however often a rule meets the player.
class HandTally {
 public:
  // The reference points into a vector, so a later call that adds a new player may leave it
  // dangling. Callers finish with one player's reference before asking for the next.
  Stats& of(std::string_view player) {
    for (auto& [name, stats] : players_) {
      if (name == player) return stats;
    }
    players_.emplace_back(player, Stats{});
    return players_.back().second;
  }

  void chance(std::string_view player, CountTotal Stats::* field, bool event) {
    chance(of(player), field, event);
  }

  // Values are set rather than added and never lowered: once an event is marked, a later chance
  // without it leaves the count at 1.
  static void chance(Stats& stats, CountTotal Stats::* field, bool event) {
    CountTotal& pair = stats.*field;
    pair.total = 1;
    if (event) pair.count = 1;
  }

  std::vector<std::pair<std::string_view, Stats>>& players() { return players_; }

 private:
  // Names are views into the hand. A linear search is enough for the few players of a table.
  std::vector<std::pair<std::string_view, Stats>> players_;
};

// The group of the positional statistics: ep, mp, co, btn, sb, bb.
std::size_t position_group(Position position) {
  switch (position) {
    case Position::utg:
    case Position::utg1:
    case Position::utg2: return 0;
    case Position::mp:
    case Position::lj:
    case Position::hj: return 1;
    case Position::co: return 2;
    case Position::btn: return 3;
    case Position::sb: return 4;
    case Position::bb: return 5;
  }
  // Reached only by a value outside the enumerators; it keeps the result a valid index for the
  // group tables.
  return 5;
}

// Indexed by position_group, so the order here must follow the numbers returned there.
constexpr CountTotal Stats::* VPIP_BY_GROUP[] = {&Stats::vpip_ep, &Stats::vpip_mp,
                                                 &Stats::vpip_co, &Stats::vpip_btn,
                                                 &Stats::vpip_sb, &Stats::vpip_bb};
constexpr CountTotal Stats::* PFR_BY_GROUP[] = {&Stats::pfr_ep,  &Stats::pfr_mp, &Stats::pfr_co,
                                                &Stats::pfr_btn, &Stats::pfr_sb, &Stats::pfr_bb};

// The pointers lead into `hand.actions` and keep the order of play; they hold as long as that
// vector is not changed.
std::vector<const HandAction*> street_decisions(const ParsedHand& hand, Street street) {
  std::vector<const HandAction*> out;
  for (const HandAction& a : hand.actions) {
    if (a.street == street && is_decision(a.kind.type)) out.push_back(&a);
  }
  return out;
}

// What the rule functions share. `options[i]` describes the moment before `preflop[i]`, which
// works only while is_decision accepts exactly the actions that preflop_raise_options does not
// treat as posts.
struct Context {
  const ParsedHand& hand;
  std::vector<const HandSeat*> dealt_in;
  std::vector<PlayerPosition> positions;
  std::vector<const HandAction*> preflop;
  std::vector<RaiseOptions> options;
};

// The only rule that sets `hands`, so a hand is counted for dealt-in seats alone. The chance for
// both vpip and pfr is given even to a player without a preflop decision.
void tally_dealt_in(const Context& c, HandTally& tally) {
  for (const HandSeat* seat : c.dealt_in) {
    std::string_view p = seat->player;
    bool vpip = false;
    bool pfr = false;
    for (const HandAction* a : c.preflop) {
      if (a->player != p) continue;
      if (puts_money_in(a->kind.type)) vpip = true;
      if (a->kind.type == ActionType::raise) pfr = true;
    }
    Stats& stats = tally.of(p);
    stats.hands = 1;
    HandTally::chance(stats, &Stats::vpip, vpip);
    HandTally::chance(stats, &Stats::pfr, pfr);
    // A player without a known position still gets the overall pairs, just no positional ones.
    if (auto position = position_of(c.positions, p)) {
      HandTally::chance(stats, VPIP_BY_GROUP[position_group(*position)], vpip);
      HandTally::chance(stats, PFR_BY_GROUP[position_group(*position)], pfr);
    }
  }
}

// A player's chance is his first decision while exactly one raise, by someone else, stands. If UTG
// raises and the button raises, the button gets 1 of 1, and the blinds behind him get no chance
// because two raises now stand.
void tally_three_bet(const Context& c, HandTally& tally) {
  int raises = 0;
  std::string_view raiser;
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < c.preflop.size(); ++i) {
    const HandAction& a = *c.preflop[i];
    if (raises == 1 && a.player != raiser && !contains(given, a.player)) {
      // Noted even when he cannot raise, so that a later decision is not taken for his first.
      given.push_back(a.player);
      if (c.options[i].can_raise) {
        // A raise that no opponent with chips could answer keeps the chance but is no event,
        // giving 0 of 1.
        tally.chance(a.player, &Stats::three_bet,
                     a.kind.type == ActionType::raise && c.options[i].can_be_answered);
      }
    }
    // Counted after the test above, so the opening raise is not measured against itself.
    if (a.kind.type == ActionType::raise) {
      ++raises;
      raiser = a.player;
    }
  }
}

// The first (second) raiser's first decision after the second (third) raise.
void tally_fold_to_re_raise(const Context& c, HandTally& tally, std::size_t raises_before,
                            std::size_t raiser_index, CountTotal Stats::* field) {
  std::vector<std::string_view> raisers;
  for (const HandAction* a : c.preflop) {
    // Another raise came before the player could answer, so he no longer faces the one in question
    // and gets no chance.
    if (raisers.size() > raises_before) return;
    if (raisers.size() == raises_before && a->player == raisers[raiser_index]) {
      tally.chance(a->player, field, a->kind.type == ActionType::fold);
      return;
    }
    if (a->kind.type == ActionType::raise) raisers.push_back(a->player);
  }
}

// A chance needs a raise of one's own with another player's raise on top of it. Players who have
// not raised before get none, whatever they do.
void tally_four_bet(const Context& c, HandTally& tally) {
  std::vector<std::string_view> raisers;
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < c.preflop.size(); ++i) {
    const HandAction& a = *c.preflop[i];
    if (contains(raisers, a.player) && raisers.back() != a.player && !contains(given, a.player)) {
      given.push_back(a.player);
      if (c.options[i].can_raise) {
        tally.chance(a.player, &Stats::four_bet,
                     a.kind.type == ActionType::raise && c.options[i].can_be_answered);
      }
    }
    if (a.kind.type == ActionType::raise) raisers.push_back(a.player);
  }
}

// Preflop calls all-in for less than the highest commitment: they leave a raise uncalled.
std::vector<bool> short_calls(const Context& c) {
  std::vector<std::pair<std::string_view, Amount>> committed;
  auto commitment = [&](std::string_view player) -> Amount& {
    for (auto& [name, amount] : committed) {
      if (name == player) return amount;
    }
    committed.emplace_back(player, 0);
    return committed.back().second;
  };
  Amount highest = 0;
  std::vector<bool> shorts;
  shorts.reserve(c.preflop.size());
  for (const HandAction& a : c.hand.actions) {
    if (a.street != Street::preflop) continue;
    switch (a.kind.type) {
      // Antes do not count towards the commitment a call has to match.
      case ActionType::postAnte: break;
      case ActionType::postSmallBlind:
      case ActionType::postBigBlind:
      case ActionType::bet: {
        Amount& mine = commitment(a.player);
        // Posts, bets and calls carry the chips added, while a raise carries the total reached.
        // That is why the raise below assigns: a big blind of 100 raising to 300 stands at 300,
        // not 400.
        mine += a.kind.amount;
        highest = std::max(highest, mine);
        // Blinds share this branch but are no decisions, so only the bet gets a flag.
        if (a.kind.type == ActionType::bet) shorts.push_back(false);
        break;
      }
      case ActionType::call: {
        Amount& mine = commitment(a.player);
        mine += a.kind.amount;
        // After a raise to 300, an all-in call that brings the player to 200 is short; one that
        // reaches 300 is not.
        shorts.push_back(a.all_in && mine < highest);
        break;
      }
      case ActionType::raise: {
        Amount& mine = commitment(a.player);
        mine = a.kind.to;
        highest = std::max(highest, mine);
        shorts.push_back(false);
        break;
      }
      case ActionType::fold:
      case ActionType::check: shorts.push_back(false); break;
    }
  }
  return shorts;
}

// Like the three-bet rule, with the further condition that the single raise has been called in
// full before the player decides.
void tally_squeeze(const Context& c, HandTally& tally) {
  std::vector<bool> shorts = short_calls(c);
  int raises = 0;
  bool called = false;
  std::string_view raiser;
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < c.preflop.size(); ++i) {
    const HandAction& a = *c.preflop[i];
    if (raises == 1 && called && a.player != raiser && !contains(given, a.player)) {
      given.push_back(a.player);
      if (c.options[i].can_raise) {
        tally.chance(a.player, &Stats::squeeze,
                     a.kind.type == ActionType::raise && c.options[i].can_be_answered);
      }
    }
    // Set after the test, so a caller does not earn a chance from his own call. Limps before the
    // raise do not count, since no raise stands yet.
    if (a.kind.type == ActionType::call && !shorts[i] && raises == 1) called = true;
    if (a.kind.type == ActionType::raise) {
      ++raises;
      raiser = a.player;
    }
  }
}

void tally_limp(const Context& c, HandTally& tally) {
  std::vector<std::string_view> seen;
  for (const HandAction* a : c.preflop) {
    // The first bet or raise closes the rule before its maker is given a chance; folds and checks
    // up to then are chances not taken.
    if (is_bet_or_raise(a->kind.type)) return;
    if (contains(seen, a->player)) continue;
    seen.push_back(a->player);
    tally.chance(a->player, &Stats::limp, a->kind.type == ActionType::call);
  }
}

// Works in two phases. Until someone does not fold, the cutoff, button and small blind each get a
// steal chance; after that, only the big blind's answer to a steal matters. Button raises, small
// blind folds, big blind folds: steal and steal_btn are 1 of 1 for the button, fold_to_steal and
// fold_to_steal_btn 1 of 1 for the big blind.
void tally_steal(const Context& c, HandTally& tally) {
  bool entered = false;
  std::optional<std::string_view> stealer;
  Position stealer_position = Position::btn;
  std::vector<std::string_view> counted;
  for (const HandAction* a : c.preflop) {
    std::optional<Position> position = position_of(c.positions, a->player);
    bool raise = a->kind.type == ActionType::raise;
    bool fold = a->kind.type == ActionType::fold;
    if (!entered) {
      if (position == Position::btn || position == Position::sb) {
        tally.chance(a->player, &Stats::steal, raise);
        tally.chance(a->player, *position == Position::btn ? &Stats::steal_btn : &Stats::steal_sb,
                     raise);
        if (raise) {
          // Only the button and small blind become the stealer. A cutoff raise counts in steal_co,
          // but folding to it is not recorded.
          stealer = a->player;
          stealer_position = *position;
        }
      } else if (position == Position::co) {
        tally.chance(a->player, &Stats::steal_co, raise);
      }
      // Any move other than a fold ends the first phase, so a limp also takes the steal chance
      // from the players behind.
      if (!fold) entered = true;
      continue;
    }
    if (!stealer) return;
    if (position == Position::bb && a->player != *stealer && !contains(counted, a->player)) {
      counted.push_back(a->player);
      tally.chance(a->player, &Stats::fold_to_steal, fold);
      tally.chance(
          a->player,
          stealer_position == Position::btn ? &Stats::fold_to_steal_btn : &Stats::fold_to_steal_sb,
          fold);
    }
    // Checked after the big blind's own answer is recorded. If the small blind calls the steal,
    // the rule ends here and the big blind gets no chance.
    if (!fold) return;
  }
}

// The first bet or raise of a street's decisions, as an index.
std::optional<std::size_t> first_bet(const std::vector<const HandAction*>& decisions) {
  for (std::size_t i = 0; i < decisions.size(); ++i) {
    if (is_bet_or_raise(decisions[i]->kind.type)) return i;
  }
  return std::nullopt;
}

// The aggressor's first decision of the street, when no bet came before it.
std::optional<const HandAction*> unopposed_first_decision(
    const std::vector<const HandAction*>& decisions, std::string_view aggressor) {
  for (const HandAction* a : decisions) {
    // The player is compared before the bet test, so the aggressor's own bet is returned instead
    // of ending the search.
    if (a->player == aggressor) return a;
    if (is_bet_or_raise(a->kind.type)) return std::nullopt;
  }
  return std::nullopt;
}

// Each other player's first decision after the bet at `bet`, up to and including a raise.
template <class Each>
void answers_to_bet(const std::vector<const HandAction*>& decisions, std::size_t bet,
                    std::string_view aggressor, Each&& each) {
  std::vector<std::string_view> answered;
  for (std::size_t i = bet + 1; i < decisions.size(); ++i) {
    const HandAction& a = *decisions[i];
    if (a.player != aggressor && !contains(answered, a.player)) {
      answered.push_back(a.player);
      each(a);
    }
    if (a.kind.type == ActionType::raise) return;
  }
}

void tally_continuation_bets(const Context& c, HandTally& tally) {
  std::optional<std::string_view> aggressor;
  for (const HandAction* a : c.preflop) {
    // The last raise wins, so after a three-bet the aggressor is the three-bettor. Without a
    // preflop raise the rule does nothing.
    if (a->kind.type == ActionType::raise) aggressor = a->player;
  }
  if (!aggressor) return;
  std::vector<const HandAction*> flop = street_decisions(c.hand, Street::flop);
  if (auto first = unopposed_first_decision(flop, *aggressor)) {
    bool bet = (*first)->kind.type == ActionType::bet;
    tally.chance(*aggressor, &Stats::cbet, bet);
    // A flag of notApplicable counts as out of position here, so each cbet chance lands in exactly
    // one of the two split pairs.
    bool ip = hand_player_flag(c.hand, *aggressor, c.positions) == FlopPosition::inPosition;
    tally.chance(*aggressor, ip ? &Stats::cbet_ip : &Stats::cbet_oop, bet);
  }
  std::optional<std::size_t> flop_bet = first_bet(flop);
  // The turn pairs further down also depend on this: they are counted only when the aggressor made
  // the first bet of the flop. A raise of that bet does not stop them.
  if (!flop_bet || flop[*flop_bet]->player != *aggressor) return;

  std::optional<std::size_t> aggressor_rank = rank_of(c.positions, *aggressor);
  answers_to_bet(flop, *flop_bet, *aggressor, [&](const HandAction& a) {
    bool fold = a.kind.type == ActionType::fold;
    tally.chance(a.player, &Stats::fold_to_cbet, fold);
    std::optional<std::size_t> rank = rank_of(c.positions, a.player);
    // With the aggressor at rank 3 and the button at rank 6, the button answers in position. A
    // player without a rank counts as out of position.
    bool ip = rank && (!aggressor_rank || *rank > *aggressor_rank);
    tally.chance(a.player, ip ? &Stats::fold_to_cbet_ip : &Stats::fold_to_cbet_oop, fold);
  });

  std::vector<const HandAction*> turn = street_decisions(c.hand, Street::turn);
  if (auto first = unopposed_first_decision(turn, *aggressor)) {
    tally.chance(*aggressor, &Stats::turn_cbet, (*first)->kind.type == ActionType::bet);
  }
  std::optional<std::size_t> turn_bet = first_bet(turn);
  if (!turn_bet || turn[*turn_bet]->player != *aggressor) return;
  answers_to_bet(turn, *turn_bet, *aggressor, [&](const HandAction& a) {
    tally.chance(a.player, &Stats::fold_to_turn_cbet, a.kind.type == ActionType::fold);
  });
}

// Here a pair is not a chance and its event: `total` marks a call and `count` a bet or raise, each
// on its own, so a count of 1 with a total of 0 is normal.
void tally_aggression(const Context& c, HandTally& tally) {
  struct Street3 {
    bool called[3] = {false, false, false};
    bool aggressive[3] = {false, false, false};
  };
  std::vector<std::pair<std::string_view, Street3>> players;
  for (const HandAction& a : c.hand.actions) {
    if (a.street == Street::preflop) continue;
    ActionType t = a.kind.type;
    if (t != ActionType::call && !is_bet_or_raise(t)) continue;
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const auto& e) { return e.first == a.player; });
    if (it == players.end()) {
      players.emplace_back(a.player, Street3{});
      it = players.end() - 1;
    }
    // Relies on the enumerators running preflop, flop, turn, river from 0, which maps the later
    // streets to 0, 1 and 2, the order of BY_STREET.
    std::size_t s = static_cast<std::size_t>(a.street) - 1;
    (t == ActionType::call ? it->second.called : it->second.aggressive)[s] = true;
  }
  constexpr CountTotal Stats::* BY_STREET[3] = {&Stats::af_flop, &Stats::af_turn, &Stats::af_river};
  for (const auto& [player, streets] : players) {
    Stats& stats = tally.of(player);
    for (std::size_t s = 0; s < 3; ++s) {
      // The overall pair is set, not summed. Calls on flop and turn with a bet on the river give
      // af 1 and 1, while af_flop and af_turn get a total and af_river a count.
      if (streets.called[s]) stats.af.total = (stats.*BY_STREET[s]).total = 1;
      if (streets.aggressive[s]) stats.af.count = (stats.*BY_STREET[s]).count = 1;
    }
  }
}

void tally_showdowns(const Context& c, HandTally& tally) {
  // A showdown is inferred: it takes at least two dealt-in players who never fold in the whole
  // hand.
  std::size_t never_folding = 0;
  for (const HandSeat* seat : c.dealt_in) {
    if (!has_fold(c.hand, seat->player, std::nullopt)) ++never_folding;
  }
  const bool flop_dealt = c.hand.board.size() >= 3;
  if (!flop_dealt) return;
  auto chips = player_chips_put_in(c.hand);
  for (const HandSeat* seat : c.dealt_in) {
    std::string_view p = seat->player;
    // A preflop folder did not see the flop and gets none of these pairs.
    if (has_fold(c.hand, p, Street::preflop)) continue;
    bool showdown = !has_fold(c.hand, p, std::nullopt) && never_folding >= 2;
    // Winning means a net result above zero, so a player who ends exactly even has not won.
    bool won = player_net(c.hand, p, chips) > 0;
    tally.chance(p, &Stats::wtsd, showdown);
    tally.chance(p, &Stats::wwsf, won);
    if (showdown) tally.chance(p, &Stats::wsd, won);
  }
}

// A chance is a player's first decision after he checked and another player then bet on the same
// street. Results are gathered over all three streets before marking: check-call on the flop and
// check-raise on the turn give 1 of 1.
void tally_check_raise(const Context& c, HandTally& tally) {
  std::vector<std::pair<std::string_view, bool>> recorded;  // player, raised
  for (Street street : {Street::flop, Street::turn, Street::river}) {
    std::vector<std::string_view> checkers;
    std::vector<std::string_view> answered;
    std::optional<std::string_view> aggressor;
    for (const HandAction& a : c.hand.actions) {
      if (a.street != street || !is_decision(a.kind.type)) continue;
      // Tested before the action updates `aggressor` and `checkers`, so each decision is judged by
      // what stood before it.
      if (aggressor && a.player != *aggressor && contains(checkers, a.player) &&
          !contains(answered, a.player)) {
        answered.push_back(a.player);
        auto it = std::find_if(recorded.begin(), recorded.end(),
                               [&](const auto& e) { return e.first == a.player; });
        if (it == recorded.end()) {
          recorded.emplace_back(a.player, false);
          it = recorded.end() - 1;
        }
        if (a.kind.type == ActionType::raise) it->second = true;
      }
      if (is_bet_or_raise(a.kind.type)) aggressor = a.player;
      if (a.kind.type == ActionType::check) checkers.push_back(a.player);
    }
  }
  for (const auto& [player, raised] : recorded) tally.chance(player, &Stats::check_raise, raised);
}

// The pairs a player sitting out keeps: those of the preflop sequence and the steals.
void clear_sitting_out_pairs(Stats& stats) {
  Stats kept;
  kept.hands = stats.hands;
  // Pairs not listed fall back to their defaults, vpip and pfr among them. A new statistic is
  // dropped for players sitting out unless it is added here.
  for (CountTotal Stats::* field :
       {&Stats::three_bet, &Stats::fold_to_three_bet, &Stats::four_bet, &Stats::fold_to_four_bet,
        &Stats::squeeze, &Stats::limp, &Stats::steal, &Stats::fold_to_steal, &Stats::steal_co,
        &Stats::steal_btn, &Stats::steal_sb, &Stats::fold_to_steal_btn, &Stats::fold_to_steal_sb}) {
    kept.*field = stats.*field;
  }
  stats = kept;
}

void count_hand(const ParsedHand& hand, HandTally& tally) {
  Context c{hand, dealt_in_seats(hand), hand_positions(hand), {}, preflop_raise_options(hand)};
  // Must be filled before the rules run, as they walk this list. Among themselves the rules write
  // separate fields, so their order is free.
  c.preflop = street_decisions(hand, Street::preflop);
  tally_dealt_in(c, tally);
  tally_three_bet(c, tally);
  tally_fold_to_re_raise(c, tally, 2, 0, &Stats::fold_to_three_bet);
  tally_continuation_bets(c, tally);
  tally_aggression(c, tally);
  tally_showdowns(c, tally);
  tally_four_bet(c, tally);
  tally_fold_to_re_raise(c, tally, 3, 1, &Stats::fold_to_four_bet);
  tally_squeeze(c, tally);
  tally_limp(c, tally);
  tally_steal(c, tally);
  tally_check_raise(c, tally);
}

void add_into(PlayerStatsMap& into, std::string_view player, const Stats& stats) {
  auto it = into.find(player);
  // The name is copied into a string only when the map has no entry yet.
  if (it == into.end()) it = into.emplace(std::string(player), Stats{}).first;
  add_stat_counters(it->second, stats);
}

}  // namespace

// Replays the preflop chips and records, for each action that is not a post, what its player could
// do just before it. Posts move chips without adding an entry.
std::vector<RaiseOptions> preflop_raise_options(const ParsedHand& hand) {
  struct Player {
    std::string_view name;
    bool seated = false;
    bool dealt_in = false;
    Amount stack = 0;
    Amount committed = 0;
    bool folded = false;
  };
  std::vector<Player> players;
  players.reserve(hand.seats.size());
  for (const HandSeat& seat : hand.seats) {
    players.push_back({seat.player, true, has_action(hand, seat.player), seat.stack, 0, false});
  }
  auto find = [&](std::string_view name) -> Player* {
    for (Player& p : players) {
      if (p.name == name) return &p;
    }
    return nullptr;
  };
  // Stops at zero: lowering 50 by 80 leaves 0, so inconsistent amounts cannot take a stack below
  // nothing.
  auto lower = [](Amount& stack, Amount by) { stack = stack > by ? stack - by : 0; };

  Amount highest = 0;
  std::vector<RaiseOptions> options;
  for (const HandAction& a : hand.actions) {
    if (a.street != Street::preflop) continue;
    Player* p = find(a.player);
    if (!p) {
      // An actor without a seat is tracked with an empty stack and can never raise. Adding him may
      // move the vector, so `p` is taken afresh from its end.
      players.push_back({a.player, false, false, 0, 0, false});
      p = &players.back();
    }
    // An ante shrinks the stack but leaves `committed` and `highest` alone, so it does not change
    // what a call costs.
    if (a.kind.type == ActionType::postAnte) {
      lower(p->stack, a.kind.amount);
      continue;
    }
    Amount chips = 0;
    if (is_post(a.kind.type)) {
      chips = a.kind.amount;
    } else {
      Amount to_call = highest > p->committed ? highest - p->committed : 0;
      RaiseOptions o;
      // The stack must exceed the call: with 300 to match and 100 in, a stack of 200 can only
      // call, while 201 can raise.
      o.can_raise = p->seated && p->stack > to_call;
      if (o.can_raise) {
        // An opponent can answer only if he is seated, took part, has not folded and still has
        // chips.
        o.can_be_answered = std::any_of(players.begin(), players.end(), [&](const Player& q) {
          return &q != p && q.seated && q.dealt_in && !q.folded && q.stack > 0;
        });
      }
      // Stored before the action's chips are applied below, so the entry shows the state the
      // player decided in.
      options.push_back(o);
      switch (a.kind.type) {
        case ActionType::call:
        case ActionType::bet: chips = a.kind.amount; break;
        case ActionType::raise:
          // `to` is a total, so a raise to 300 with 100 already in takes 200 from the stack.
          chips = a.kind.to > p->committed ? a.kind.to - p->committed : 0;
          break;
        default: break;
      }
      if (a.kind.type == ActionType::fold) p->folded = true;
    }
    lower(p->stack, chips);
    p->committed += chips;
    highest = std::max(highest, p->committed);
  }
  return options;
}

FlopPosition hand_player_flag(const ParsedHand& hand, std::string_view player,
                              const std::vector<PlayerPosition>& positions) {
  if (hand.board.size() < 3 || has_fold(hand, player, Street::preflop)) {
    return FlopPosition::notApplicable;
  }
  std::vector<std::size_t> ranks = flop_player_ranks(hand, positions);
  std::optional<std::size_t> rank = rank_of(positions, player);
  if (ranks.size() < 2 || !rank) return FlopPosition::notApplicable;
  // The player's own rank is among those compared, hence >= and not >. With button 6 and big blind
  // 2 left, the button is in position and the big blind is not.
  bool last = std::all_of(ranks.begin(), ranks.end(), [&](std::size_t r) { return *rank >= r; });
  return last ? FlopPosition::inPosition : FlopPosition::outOfPosition;
}

std::vector<std::string_view> sitting_out_players(const ParsedHand& hand) {
  std::vector<std::string_view> out;
  for (const HandSeat& seat : hand.seats) {
    if (!seat.sitting_out) continue;
    bool acts = false;
    bool enters = false;
    for (const HandAction& a : hand.actions) {
      if (a.player != seat.player) continue;
      acts = true;
      if (puts_money_in(a.kind.type)) enters = true;
    }
    // Being marked is not enough: he must appear in the actions without any that puts_money_in
    // accepts. A marked player with no action at all is not listed.
    if (acts && !enters) out.push_back(seat.player);
  }
  return out;
}

// Adds the hand's pairs unfiltered, also for players marked as sitting out.
void tally_stat_chances(PlayerStatsMap& into, const ParsedHand& hand) {
  HandTally tally;
  count_hand(hand, tally);
  for (const auto& [player, stats] : tally.players()) add_into(into, player, stats);
}

void hand_player_counters(PlayerStatsMap& into, const ParsedHand& hand) {
  HandTally tally;
  count_hand(hand, tally);
  std::vector<std::string_view> sitting_out = sitting_out_players(hand);
  for (auto& [player, stats] : tally.players()) {
    // Must come before the merge, because the map holds sums over many hands from which one hand's
    // pairs could not be taken out again.
    if (contains(sitting_out, player)) clear_sitting_out_pairs(stats);
    add_into(into, player, stats);
  }
}

}  // namespace tarvo
