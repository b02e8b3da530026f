/*
 * Turns one player line into an action, shown cards or a collected amount on the hand, and adds
 * chips put in to the running sums. parse_winamax_action finds the player and the all-in ending,
 * then LineReader picks the reading by the words that follow. The street's sums serve the raise
 * check and settle_uncalled_bet, which must run at the end of each street; the hand's sums keep
 * growing. A returned text is the reason for a refusal, and an empty result means the line was
 * recorded.
 */
#include "hands/winamax/winamax_actions.h"

#include "core/unicode_text.h"
#include "hands/hand_text.h"
#include "hands/winamax/winamax_seats.h"

namespace tarvo {
namespace {

constexpr std::string_view UNREADABLE_POT = "unreadable pot";
constexpr std::string_view UNKNOWN_POT = "an unknown pot";
constexpr std::string_view UNREADABLE_AMOUNT = "unreadable amount";
constexpr std::string_view BET_BEFORE_BLIND = "a bet before any blind";
constexpr std::string_view UNREADABLE_RAISE = "unreadable raise";
constexpr std::string_view RAISE_DOES_NOT_ADD_UP = "a raise that does not add up";
constexpr std::string_view UNKNOWN_LINE = "an unknown line";

// A side pot needs its number: "side pot 1" is known, "side pot " is not.
bool is_known_pot(std::string_view pot) {
  if (pot == "pot" || pot == "main pot") return true;
  constexpr std::string_view SIDE = "side pot ";
  return pot.starts_with(SIDE) && pot.size() > SIDE.size() &&
         all_ascii_digits(pot.substr(SIDE.size()));
}

bool has_shown(const ParsedHand& hand, std::string_view player) {
  for (const PlayerCards& entry : hand.shown) {
    if (entry.player == player) return true;
  }
  return false;
}

// The text after `prefix`, when `text` begins with it.
std::optional<std::string_view> after(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

// Lives for one line and writes straight into the caller's hand and state. The methods test a line
// before they change anything, so a refused line leaves both as they were.
struct LineReader {
  ParsedHand& hand;
  WinamaxHandState& state;
  Street street;
  std::string_view player;
  bool all_in = false;

  // Copies the name, so the action does not depend on the hand's text staying alive.
  void record(ActionKind kind) {
    hand.actions.push_back(HandAction{street, std::string(player), kind, all_in});
  }

  // A post, call, bet or raise puts chips in: on the street (when it counts there) and in
  // the hand.
  void put_in(Amount amount, bool counts_on_street) {
    // An ante counts in the hand only. After an ante of 25, a raise to 100 therefore adds 100, not
    // 75.
    if (counts_on_street) state.street_put_in.add(player, amount);
    state.hand_put_in.add(player, amount);
  }

  // True until some action is recorded. An ante is enough to end it, as posts are recorded as
  // actions too.
  bool first_bet_of_hand() const { return street == Street::preflop && hand.actions.empty(); }

  std::optional<std::string_view> read(std::string_view rest) {
    if (auto shows = after(rest, "shows ")) return read_shows(*shows);
    if (auto collected = after(rest, "collected ")) return read_collected(*collected);
    // With the all-in ending set, a fold or check matches nothing below either and ends as an
    // unknown line.
    if (!all_in && (rest == "folds" || rest == "checks")) {
      record(rest == "folds" ? ActionKind::fold() : ActionKind::check());
      return std::nullopt;
    }
    if (auto ante = after(rest, "posts ante ")) {
      return post(*ante, false, [](Amount a) { return ActionKind::post_ante(a); });
    }
    if (auto small = after(rest, "posts small blind ")) {
      constexpr std::string_view OUT_OF_POSITION = " out of position";
      // A small blind posted out of position is treated as an ante and stays out of the street's
      // sum. With 50 posted this way beside a big blind of 100, the player has 100 on the street,
      // and a raise to 300 adds 200.
      if (small->ends_with(OUT_OF_POSITION)) {
        small->remove_suffix(OUT_OF_POSITION.size());
        return post(*small, false, [](Amount a) { return ActionKind::post_ante(a); });
      }
      return post(*small, true, [](Amount a) { return ActionKind::post_small_blind(a); });
    }
    if (auto big = after(rest, "posts big blind ")) {
      constexpr std::string_view OUT_OF_POSITION = " out of position";
      // Unlike the small blind, this one still counts on the street, so only the ending is
      // dropped.
      if (big->ends_with(OUT_OF_POSITION)) big->remove_suffix(OUT_OF_POSITION.size());
      return post(*big, true, [](Amount a) { return ActionKind::post_big_blind(a); });
    }
    if (auto call = after(rest, "calls ")) {
      return bet_or_call(*call, [](Amount a) { return ActionKind::call(a); });
    }
    if (auto bet = after(rest, "bets ")) {
      return bet_or_call(*bet, [](Amount a) { return ActionKind::bet(a); });
    }
    if (auto raise = after(rest, "raises ")) return read_raise(*raise);
    return UNKNOWN_LINE;
  }

  std::optional<std::string_view> read_shows(std::string_view text) {
    // Only the part before " (" is parsed as cards; the rest is dropped, but it has to be there.
    auto cards_and_rest = split_first(text, " (");
    if (!cards_and_rest) return UNREADABLE_CARDS;
    if (all_in) return UNKNOWN_LINE;
    auto cards = parse_bracketed_cards(cards_and_rest->first);
    if (!cards) return cards.error();
    // A player who shows again keeps the first cards, so the hand holds one entry for each name.
    if (!has_shown(hand, player)) {
      hand.shown.push_back(PlayerCards{std::string(player), std::move(*cards)});
    }
    return std::nullopt;
  }

  std::optional<std::string_view> read_collected(std::string_view text) {
    auto amount_and_pot = split_first(text, " from ");
    if (!amount_and_pot) return UNREADABLE_POT;
    // Collecting cannot be all-in, so that ending is refused together with unknown pot names.
    if (all_in || !is_known_pot(amount_and_pot->second)) return UNKNOWN_POT;
    auto amount = parse_winamax_amount(amount_and_pot->first, state.kind);
    if (!amount) return UNREADABLE_AMOUNT;
    // One entry for each line, even for the same player; the closing checks sum them by name and
    // take uncalled bets back from the last one first.
    hand.collected.push_back(PlayerAmount{std::string(player), *amount});
    return std::nullopt;
  }

  template <typename MakeKind>
  std::optional<std::string_view> post(std::string_view text, bool counts_on_street,
                                       MakeKind make) {
    auto amount = parse_winamax_amount(text, state.kind);
    if (!amount) return UNREADABLE_AMOUNT;
    record(make(*amount));
    put_in(*amount, counts_on_street);
    return std::nullopt;
  }

  // The written amount is what the player adds now, not a street total, so it goes into the sums
  // unchanged.
  template <typename MakeKind>
  std::optional<std::string_view> bet_or_call(std::string_view text, MakeKind make) {
    auto amount = parse_winamax_amount(text, state.kind);
    if (!amount) return UNREADABLE_AMOUNT;
    if (first_bet_of_hand()) return BET_BEFORE_BLIND;
    record(make(*amount));
    put_in(*amount, true);
    return std::nullopt;
  }

  // Reads "raises 60 to 100", where 100 is the player's new street total. With 20 already in, 80
  // is added, which covers the 60; with 50 in, only 50 would be added and the line is refused.
  std::optional<std::string_view> read_raise(std::string_view text) {
    auto by_and_to = split_first(text, " to ");
    if (!by_and_to) return UNREADABLE_RAISE;
    auto by = parse_winamax_amount(by_and_to->first, state.kind);
    auto to = parse_winamax_amount(by_and_to->second, state.kind);
    if (!by || !to) return UNREADABLE_AMOUNT;
    const AmountSum so_far = state.street_put_in.of(player);
    // The first comparison keeps the subtraction from going below zero. Adding more than `by` is
    // allowed, since the raise may include chips needed to match the bet.
    if (*to < so_far || *to - so_far < *by) return RAISE_DOES_NOT_ADD_UP;
    if (first_bet_of_hand()) return BET_BEFORE_BLIND;
    // `to` is at least the sum so far, so what is added fits an amount.
    const Amount added = static_cast<Amount>(*to - so_far);
    // The action keeps the written total, while the sums receive only the added part; adding `to`
    // would count earlier chips twice.
    record(ActionKind::raise(*by, *to));
    put_in(added, true);
    return std::nullopt;
  }
};

}  // namespace

std::optional<std::string_view> parse_winamax_action(ParsedHand& hand, WinamaxHandState& state,
                                                     Street street, std::string_view line) {
  auto seated = find_seated_player(hand.seats, line);
  if (!seated) return seated.error();
  // Skips the name and the one character after it. The line must be longer than the name, as
  // substr throws when the start lies past the end.
  std::string_view rest = line.substr(seated->name.size() + 1);
  LineReader reader{hand, state, street, seated->name};
  constexpr std::string_view ALL_IN = " and is all-in";
  // Taken off before the verb is read, so "calls 40 and is all-in" leaves "calls 40" and the
  // amount parses.
  if (rest.ends_with(ALL_IN)) {
    reader.all_in = true;
    rest.remove_suffix(ALL_IN.size());
  }
  return reader.read(rest);
}

// With 300, 100 and 100 on the street, 200 goes back to the first player. A lone contributor is
// measured against 0 and gets the whole amount back.
void settle_uncalled_bet(WinamaxHandState& state) {
  const std::vector<PlayerSum>& entries = state.street_put_in.entries();
  if (!entries.empty()) {
    std::size_t top = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
      // Of equal amounts the first stays on top; the other then becomes `second`, and nothing is
      // uncalled.
      if (entries[i].amount > entries[top].amount) top = i;
    }
    AmountSum second = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i != top && entries[i].amount > second) second = entries[i].amount;
    }
    if (entries[top].amount > second) {
      state.uncalled.push_back(PlayerSum{entries[top].player, entries[top].amount - second});
    }
  }
  // Needed even when nothing came back, or raises on the next street would be measured against
  // this one's chips.
  state.street_put_in.clear();
}

}  // namespace tarvo
