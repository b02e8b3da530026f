/*
 * Derives a hand's summary and stored columns from its parsed actions. The main path takes the
 * per-player statistics of the hand, builds the summary with the hero's moves, showdown and net
 * result, and spreads that summary into flat columns with times on the user's clock. The column
 * step needs only a summary and the dealt-in names, so it also works without the parsed hand; the
 * preflop street facts are then filled in separately.
 */
#include "stats/hand_facts.h"

#include <algorithm>
#include <utility>

#include "stats/action_kinds.h"
#include "stats/dealt_in.h"
#include "stats/hand_money.h"
#include "stats/stat_tally.h"
#include "stats/table_positions.h"

namespace tarvo {
namespace {

// Highest rank first, so a lower index means a higher card.
constexpr std::string_view RANK_ORDER = "AKQJT98765432";

bool folded(const ParsedHand& hand, std::string_view player, bool preflop_only) {
  return std::any_of(hand.actions.begin(), hand.actions.end(), [&](const HandAction& a) {
    return a.kind.type == ActionType::fold && a.player == player &&
           (!preflop_only || a.street == Street::preflop);
  });
}

// Tells no chance from a chance not taken: 0 of 0 gives none, 0 of 1 gives false and 1 of 1 gives
// true.
std::optional<bool> answer_of(const CountTotal& pair) {
  if (pair.total == 0) return std::nullopt;
  return pair.count != 0;
}

// Posts must be filtered out before the call, as hero_postflop_moves does; the default case would
// turn them into folds.
StreetMove street_move(const HandAction& a) {
  switch (a.kind.type) {
    case ActionType::check: return {StreetMove::Kind::check, false};
    case ActionType::call: return {StreetMove::Kind::call, a.all_in};
    case ActionType::bet: return {StreetMove::Kind::bet, a.all_in};
    case ActionType::raise: return {StreetMove::Kind::raise, a.all_in};
    default: return {StreetMove::Kind::fold, false};
  }
}

}  // namespace

std::optional<std::string> starting_hand_text(const std::vector<Card>& cards) {
  if (cards.size() != 2) return std::nullopt;
  // The size of the order serves as "rank not found", and either card left at it makes the result
  // none.
  std::size_t first = RANK_ORDER.size();
  std::size_t second = RANK_ORDER.size();
  for (std::size_t i = 0; i < RANK_ORDER.size(); ++i) {
    if (cards[0].rank == static_cast<char32_t>(RANK_ORDER[i])) first = i;
    if (cards[1].rank == static_cast<char32_t>(RANK_ORDER[i])) second = i;
  }
  if (first == RANK_ORDER.size() || second == RANK_ORDER.size()) return std::nullopt;
  // For a king followed by an ace of the same suit, `first` is 1 and `second` is 0, so the cards
  // swap and the text is "AKs".
  const Card& high = first <= second ? cards[0] : cards[1];
  const Card& low = first <= second ? cards[1] : cards[0];
  std::string text;
  text += static_cast<char>(high.rank);
  text += static_cast<char>(low.rank);
  // Pairs get no suffix, since two cards of one rank cannot be suited.
  if (first != second) text += high.suit == low.suit ? 's' : 'o';
  return text;
}

// Walks the preflop actions of all players, keeping the raise count and the callers since the last
// raise. The spot freezes both at the hero's first move, while the count runs on to size later
// raises.
std::optional<PreflopSpot> hero_preflop_spot(const ParsedHand& hand, std::string_view hero) {
  std::uint32_t raises = 0;
  std::vector<std::string_view> callers;
  PreflopSpot spot;
  bool moved = false;
  for (const HandAction& a : hand.actions) {
    if (a.street != Street::preflop || is_post(a.kind.type)) continue;
    PreflopMove move;
    switch (a.kind.type) {
      case ActionType::fold: move = {PreflopMove::Kind::fold, 0, false}; break;
      case ActionType::check: move = {PreflopMove::Kind::check, 0, false}; break;
      case ActionType::call: move = {PreflopMove::Kind::call, 0, a.all_in}; break;
      default:
        move = {PreflopMove::Kind::raise,
                static_cast<std::uint8_t>(std::min<std::uint32_t>(raises + 2, 255)), a.all_in};
        break;
    }
    // Must come before the counts are updated, or the hero's own first raise or call would be
    // counted among those he met.
    if (a.player == hero) {
      if (!moved) {
        spot.raises = static_cast<std::uint8_t>(raises);
        spot.callers = static_cast<std::uint8_t>(callers.size() % 256);
        moved = true;
      }
      spot.moves.push_back(move);
    }
    if (a.kind.type == ActionType::call) {
      if (std::find(callers.begin(), callers.end(), a.player) == callers.end()) {
        callers.push_back(a.player);
      }
    } else if (is_bet_or_raise(a.kind.type)) {
      raises = std::min<std::uint32_t>(raises + 1, 255);
      // A raise makes everyone answer again, so callers of the earlier price no longer count: a
      // limp and then a raise leave 1 raise and 0 callers.
      callers.clear();
    }
  }
  if (!moved) return std::nullopt;
  return spot;
}

PostflopMoves hero_postflop_moves(const ParsedHand& hand, std::string_view hero) {
  PostflopMoves moves;
  for (const HandAction& a : hand.actions) {
    if (a.player != hero || is_post(a.kind.type)) continue;
    switch (a.street) {
      case Street::preflop: break;
      case Street::flop: moves.flop.push_back(street_move(a)); break;
      case Street::turn: moves.turn.push_back(street_move(a)); break;
      case Street::river: moves.river.push_back(street_move(a)); break;
    }
  }
  return moves;
}

HandSummary summarize_hand(const ParsedHand& hand) {
  PlayerStatsMap stats;
  hand_player_counters(stats, hand);
  return summarize_hand(hand, stats);
}

// `hand_stats` must come from this hand alone, because the three-bet answers below are read from
// its counts as yes or no.
HandSummary summarize_hand(const ParsedHand& hand, const PlayerStatsMap& hand_stats) {
  std::vector<const HandSeat*> dealt_in = dealt_in_seats(hand);
  HandSummary summary;
  summary.id = hand.id;
  summary.site = hand.site;
  summary.format = hand.format;
  summary.currency = hand.currency;
  summary.max_seats = hand.max_seats;
  summary.small_blind = hand.small_blind;
  summary.big_blind = hand.big_blind;
  summary.played_at = hand.played_at;
  summary.table = hand.table;
  summary.board = hand.board;
  summary.tournament = hand.tournament;
  summary.players = static_cast<std::uint8_t>(dealt_in.size());
  summary.source = HandSource::folder;
  // Without a hero the summary keeps just the table's part, and hand_columns leaves the hero
  // columns at their defaults.
  if (!hand.hero) return summary;

  const std::string& name = hand.hero->player;
  HeroSummary hero;
  hero.player = name;
  // A hero all in before the flop counts as seeing it, since it takes only a dealt board and no
  // preflop fold.
  hero.saw_flop = hand.board.size() >= 3 && !folded(hand, name, true);
  std::size_t never_folding = 0;
  bool hero_never_folds = false;
  for (const HandSeat* seat : dealt_in) {
    if (folded(hand, seat->player, false)) continue;
    ++never_folding;
    if (seat->player == name) hero_never_folds = true;
  }
  // A showdown is inferred from folds, not from shown cards: at least two dealt-in players never
  // folded, the hero among them. If three are dealt in and one folds, the count is 2.
  hero.showdown = never_folding >= 2 && hero_never_folds;

  if (auto it = hand_stats.find(std::string_view(name)); it != hand_stats.end()) {
    hero.pfr = answer_of(it->second.pfr);
    hero.three_bet = answer_of(it->second.three_bet);
    hero.fold_to_three_bet = answer_of(it->second.fold_to_three_bet);
  }

  hero.cards = hand.hero->cards;
  // Falls back to the button when no position can be worked out, so a button here does not prove
  // the hero sat there.
  hero.position = position_of(hand_positions(hand), name).value_or(Position::btn);
  hero.net = player_total_in_hand(hand, name);
  // The first finish listed for the hero is taken, whereas bounties are summed over all entries.
  for (const Finish& f : hand.finishes) {
    if (f.player == name) {
      hero.finish = HeroFinish{f.place, f.prize};
      break;
    }
  }
  for (const PlayerAmount& b : hand.bounties) {
    if (b.player == name) hero.bounties += b.amount;
  }
  // The all-in may be anyone's; what matters is that the cards of both the hero and another player
  // are known.
  bool any_all_in = std::any_of(hand.actions.begin(), hand.actions.end(),
                                [](const HandAction& a) { return a.all_in; });
  bool hero_shown = false;
  bool other_shown = false;
  for (const PlayerCards& shown : hand.shown) {
    (shown.player == name ? hero_shown : other_shown) = true;
  }
  hero.all_in_shown = any_all_in && hero_shown && other_shown;
  hero.preflop = hero_preflop_spot(hand, name);
  hero.postflop = hero_postflop_moves(hand, name);
  // An entry with amount 0 does not count as collecting.
  hero.collected =
      std::any_of(hand.collected.begin(), hand.collected.end(),
                  [&](const PlayerAmount& c) { return c.player == name && c.amount != 0; });
  summary.hero = std::move(hero);
  return summary;
}

// Asks the system for the computer's zone on each call; for many hands, build the clocks once and
// use the other overload.
HandFacts hand_columns(HandSummary summary, std::vector<std::string> dealt_in,
                       const UserZone& zone) {
  return hand_columns(std::move(summary), std::move(dealt_in), HandClocks::of(zone));
}

HandFacts hand_columns(HandSummary summary, std::vector<std::string> dealt_in,
                       const HandClocks& clocks) {
  HandFacts facts;
  // The computer's zone serves to read the site's time text, and the user's zone then splits that
  // instant into day, hour and weekday. Swapping them would file hands under the wrong day.
  facts.played_at_ms = parse_timestamp_ms(summary.played_at, clocks.computer);
  LocalTimeParts local = local_time_parts(facts.played_at_ms, clocks.user);
  facts.day = std::move(local.day);
  facts.hour = local.hour;
  facts.weekday = local.weekday;

  if (const HeroSummary* hero = summary.hero ? &*summary.hero : nullptr) {
    facts.has_hero = true;
    facts.position = hero->position;
    facts.net = hero->net;
    facts.saw_flop = hero->saw_flop;
    facts.showdown = hero->showdown;
    facts.all_in_shown = hero->all_in_shown;
    // A zero big blind gives 0 instead of a division by zero. Otherwise a net of -150 at a big
    // blind of 100 gives -1.5.
    facts.net_bb = summary.big_blind == 0
                       ? 0.0
                       : static_cast<double>(hero->net) / static_cast<double>(summary.big_blind);
    facts.hero_won = hero->net > 0;
    facts.bounties = hero->bounties;
    facts.finish = hero->finish;
    facts.hero_cards = starting_hand_text(hero->cards);
  }

  facts.is_tournament = summary.tournament.has_value();
  facts.tournament = summary.tournament;
  facts.id = summary.id;
  facts.small_blind = summary.small_blind;
  facts.big_blind = summary.big_blind;
  facts.currency = summary.currency;
  facts.max_seats = summary.max_seats;
  facts.players = summary.players;
  facts.table = summary.table;
  facts.dealt_in = std::move(dealt_in);
  // Must stay last: the columns above are copied out of `summary`, which is spent after the move.
  facts.summary = std::move(summary);
  return facts;
}

HandFacts count_hand_facts(const ParsedHand& hand, const UserZone& zone) {
  PlayerStatsMap stats;
  hand_player_counters(stats, hand);
  return count_hand_facts(hand, HandClocks::of(zone), stats);
}

HandFacts count_hand_facts(const ParsedHand& hand, const HandClocks& clocks,
                           const PlayerStatsMap& hand_stats) {
  std::vector<std::string> dealt_in;
  // Copies the names, so the facts do not depend on the parsed hand staying alive.
  for (const HandSeat* seat : dealt_in_seats(hand)) dealt_in.push_back(seat->player);
  HeroStreetFacts street = classify_preflop_spot(hand);
  HandFacts facts = hand_columns(summarize_hand(hand, hand_stats), std::move(dealt_in), clocks);
  // Set after hand_columns, which returns a fresh object with neutral street facts.
  facts.street = street;
  return facts;
}

}  // namespace tarvo
