#pragma once
// Builds ParsedHand records for tests, action by action, in the order they happen:
//     HandBuilder h;
//     h.seat(1, "Ann").seat(2, "Bob").seat(3, "Cid").button(1)
//      .small_blind("Bob", 5).big_blind("Cid", 10)
//      .raise("Ann", 30).fold("Bob").call("Cid", 20)
//      .flop().check("Cid").bet("Ann", 40).fold("Cid");
// Raises name the player's total on the street (`to`); `by` is worked out. flop(), turn()
// and river() deal the board and move to the street.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo::testing {

class HandBuilder {
 public:
  HandBuilder();

  HandBuilder& seat(std::uint8_t number, std::string player, Amount stack = 1000,
                    bool sitting_out = false);
  HandBuilder& button(std::uint8_t seat);
  HandBuilder& hero(std::string player, std::vector<std::string_view> cards = {"Ah", "Kh"});
  HandBuilder& big_blind_amount(Amount amount);

  HandBuilder& ante(std::string_view player, Amount amount);
  HandBuilder& small_blind(std::string_view player, Amount amount);
  HandBuilder& big_blind(std::string_view player, Amount amount);
  HandBuilder& fold(std::string_view player);
  HandBuilder& check(std::string_view player);
  HandBuilder& call(std::string_view player, Amount amount, bool all_in = false);
  HandBuilder& bet(std::string_view player, Amount amount, bool all_in = false);
  HandBuilder& raise(std::string_view player, Amount to, bool all_in = false);

  HandBuilder& flop();
  HandBuilder& turn();
  HandBuilder& river();

  HandBuilder& collect(std::string_view player, Amount amount);
  HandBuilder& uncalled(std::string_view player, Amount amount);
  HandBuilder& show(std::string_view player, std::vector<std::string_view> cards);

  ParsedHand& hand() { return hand_; }
  const ParsedHand& build() const { return hand_; }
  operator const ParsedHand&() const { return hand_; }

 private:
  HandBuilder& act(std::string_view player, ActionKind kind, bool all_in);

  ParsedHand hand_;
  Street street_ = Street::preflop;
  Amount street_highest_ = 0;
};

Card card(std::string_view text);

}  // namespace tarvo::testing
