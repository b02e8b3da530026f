#pragma once
// Table positions of a hand's dealt-in players: button, blinds, early, middle and late
// positions, worked out from the seats, the button seat and the preflop blind posts so that
// short tables, a dead button or a missing small blind still give sensible names.

#include <optional>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"
#include "stats/hand_summary.h"

namespace tarvo {

struct PlayerPosition {
  std::string_view player;  // points into the hand's seats
  Position position = Position::btn;
};

// One entry per dealt-in player (a seated player with at least one action), in table
// order: the button player first, then clockwise by seat number. Empty when nobody is
// dealt in. The views point into `hand`.
std::vector<PlayerPosition> hand_positions(const ParsedHand& hand);

// The position of `player` in `positions`, none when the player is not listed.
std::optional<Position> position_of(const std::vector<PlayerPosition>& positions,
                                    std::string_view player);

// The lower-case name of a position ("btn", "sb", ... "co").
std::string_view position_name(Position position);

}  // namespace tarvo
