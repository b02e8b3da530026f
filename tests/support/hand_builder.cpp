/*
 * Fills one hand record through chained calls, each of which changes it and returns the builder.
 * Actions are appended in call order and stamped with the current street, so calls must follow the
 * course of the hand. The highest total on the street is carried between calls to work out raise
 * sizes, and dealing a street resets it. Nothing is checked against the rules of poker, so a test
 * can also build odd hands.
 */
#include "support/hand_builder.h"

#include <algorithm>

namespace tarvo::testing {

Card card(std::string_view text) {
  // The text "Ah" gives 'A' and 'h'. Text shorter than two characters throws out_of_range, and
  // anything after the second is ignored.
  return Card{static_cast<char32_t>(text.at(0)), static_cast<char32_t>(text.at(1))};
}

HandBuilder::HandBuilder() {
  hand_.site = SiteId::pokerstars;
  hand_.id = 1;
  hand_.small_blind = 5;
  hand_.big_blind = 10;
  hand_.currency = Currency::usd;
  hand_.played_at = SiteTime{"2024-05-01T12:00:00", "UTC"};
  hand_.table = "Testing";
  hand_.max_seats = 9;
}

HandBuilder& HandBuilder::seat(std::uint8_t number, std::string player, Amount stack,
                               bool sitting_out) {
  hand_.seats.push_back(HandSeat{number, std::move(player), stack, sitting_out});
  return *this;
}

HandBuilder& HandBuilder::button(std::uint8_t seat) {
  hand_.button_seat = seat;
  return *this;
}

HandBuilder& HandBuilder::hero(std::string player, std::vector<std::string_view> cards) {
  PlayerCards hero{std::move(player), {}};
  for (std::string_view c : cards) hero.cards.push_back(card(c));
  hand_.hero = std::move(hero);
  return *this;
}

HandBuilder& HandBuilder::big_blind_amount(Amount amount) {
  // Changes only the stake stated for the hand. Posting a blind adds an action and leaves this
  // field alone, so a test with other stakes sets both.
  hand_.big_blind = amount;
  return *this;
}

HandBuilder& HandBuilder::act(std::string_view player, ActionKind kind, bool all_in) {
  hand_.actions.push_back(HandAction{street_, std::string(player), kind, all_in});
  return *this;
}

HandBuilder& HandBuilder::ante(std::string_view player, Amount amount) {
  // An ante does not raise the street's highest total, so it has no part in the size of a later
  // raise.
  return act(player, ActionKind::post_ante(amount), false);
}

HandBuilder& HandBuilder::small_blind(std::string_view player, Amount amount) {
  // Taking the maximum keeps the order of posts harmless: a small blind of 5 after a big blind of
  // 10 leaves 10.
  street_highest_ = std::max(street_highest_, amount);
  return act(player, ActionKind::post_small_blind(amount), false);
}

HandBuilder& HandBuilder::big_blind(std::string_view player, Amount amount) {
  street_highest_ = std::max(street_highest_, amount);
  return act(player, ActionKind::post_big_blind(amount), false);
}

HandBuilder& HandBuilder::fold(std::string_view player) {
  return act(player, ActionKind::fold(), false);
}

HandBuilder& HandBuilder::check(std::string_view player) {
  return act(player, ActionKind::check(), false);
}

HandBuilder& HandBuilder::call(std::string_view player, Amount amount, bool all_in) {
  return act(player, ActionKind::call(amount), all_in);
}

HandBuilder& HandBuilder::bet(std::string_view player, Amount amount, bool all_in) {
  street_highest_ = std::max(street_highest_, amount);
  return act(player, ActionKind::bet(amount), all_in);
}

HandBuilder& HandBuilder::raise(std::string_view player, Amount to, bool all_in) {
  // After a big blind of 10, a raise to 30 is by 20, and a further raise to 90 is by 60. A total
  // that does not pass the highest gives 0.
  Amount by = to > street_highest_ ? to - street_highest_ : 0;
  street_highest_ = std::max(street_highest_, to);
  return act(player, ActionKind::raise(by, to), all_in);
}

HandBuilder& HandBuilder::flop() {
  // The flop replaces the whole board while turn and river append to it, so they must come in that
  // order. The cards are fixed, and hole cards chosen by a test should not repeat them.
  hand_.board = {card("2c"), card("7d"), card("Jh")};
  street_ = Street::flop;
  // Bets start afresh on a new street: after a bet of 40 here, a raise to 120 is by 80, whatever
  // was bet before the flop.
  street_highest_ = 0;
  return *this;
}

HandBuilder& HandBuilder::turn() {
  hand_.board.push_back(card("9s"));
  street_ = Street::turn;
  street_highest_ = 0;
  return *this;
}

HandBuilder& HandBuilder::river() {
  hand_.board.push_back(card("3c"));
  street_ = Street::river;
  street_highest_ = 0;
  return *this;
}

HandBuilder& HandBuilder::collect(std::string_view player, Amount amount) {
  hand_.collected.push_back(PlayerAmount{std::string(player), amount});
  return *this;
}

HandBuilder& HandBuilder::uncalled(std::string_view player, Amount amount) {
  hand_.uncalled.push_back(PlayerAmount{std::string(player), amount});
  return *this;
}

HandBuilder& HandBuilder::show(std::string_view player, std::vector<std::string_view> cards) {
  PlayerCards shown{std::string(player), {}};
  for (std::string_view c : cards) shown.cards.push_back(card(c));
  hand_.shown.push_back(std::move(shown));
  return *this;
}

}  // namespace tarvo::testing
