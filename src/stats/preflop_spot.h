#pragma once
// The situation the hero met before the flop (the spot key of `hands.hero_spot`) and the
// other facts of the hero's play kept as columns: stack depth, continuation bets, position
// on the flop, folds to a check-raise and the counts of aggressive and passive actions.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// The 20 spot keys.
inline constexpr std::string_view SPOT_KEYS[] = {
    "open",      "openFold",    "openCall",      "openFourBet", "limp",
    "foldFirst", "checkOption", "foldLimped",    "overLimp",    "isoRaise",
    "stealFold", "stealCall",   "stealThreeBet", "foldOpen",    "callOpen",
    "threeBet",  "squeeze",     "coldFold",      "coldCall",    "coldFourBet"};

struct HeroStreetFacts {
  std::optional<double> stack_bb;        // the hero's stack over the big blind
  std::optional<std::string_view> spot;  // one of SPOT_KEYS
  std::uint32_t aggressive = 0;          // bets and raises on flop, turn and river
  std::uint32_t passive = 0;             // calls and folds on flop, turn and river
  std::optional<bool> cbet;              // flop continuation bet, when the hero raised last
  std::optional<bool> flop_ip;           // the hero acts last after the flop
  std::optional<bool> river_cbet;        // third barrel after two unraised ones
  std::optional<bool> fold_to_xr;        // fold to a flop check-raise of the c-bet

  friend bool operator==(const HeroStreetFacts&, const HeroStreetFacts&) = default;
};

HeroStreetFacts classify_preflop_spot(const ParsedHand& hand);

// The continuation-bet test of one street for the hero.
struct StreetCbet {
  std::optional<bool> cbet;        // none: another player bet first, or the hero never acted
  bool raised = false;             // another player bet or raised after the hero's bet
  std::optional<bool> fold_to_xr;  // the hero's answer to a check-raise of his bet

  friend bool operator==(const StreetCbet&, const StreetCbet&) = default;
};

StreetCbet hero_street_cbet(const std::vector<HandAction>& actions, Street street,
                            std::string_view hero);

}  // namespace tarvo
