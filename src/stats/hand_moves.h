#pragma once
// The hero's moves inside the stored hand summary: the preflop spot with its moves and the
// moves of the later streets. Moves are tagged by "kind": {"kind":"fold"},
// {"kind":"call","allIn":false}, {"kind":"raise","bet":3,"allIn":false}.

#include <cstdint>
#include <vector>

#include "json/fwd.h"

namespace tarvo {

// One move of the hero on the flop, turn or river.
struct StreetMove {
  enum class Kind : std::uint8_t { fold, check, call, bet, raise };
  Kind kind = Kind::fold;
  bool all_in = false;  // call, bet and raise: the move put the hero all-in

  friend bool operator==(const StreetMove&, const StreetMove&) = default;
};

// One preflop move of the hero; a preflop bet is recorded as a raise.
struct PreflopMove {
  enum class Kind : std::uint8_t { fold, check, call, raise };
  Kind kind = Kind::fold;
  std::uint8_t bet = 0;  // raise: the number of the bet it makes (2 for the first raise)
  bool all_in = false;   // call and raise

  friend bool operator==(const PreflopMove&, const PreflopMove&) = default;
};

// The hero's preflop situation and moves.
struct PreflopSpot {
  std::uint8_t raises = 0;   // bets and raises before the hero's first move, up to 255
  std::uint8_t callers = 0;  // players who called the last of them (or limped), before it
  std::vector<PreflopMove> moves;

  friend bool operator==(const PreflopSpot&, const PreflopSpot&) = default;
};

// The hero's moves on the later streets; a street the hero did not act on is empty.
struct PostflopMoves {
  std::vector<StreetMove> flop;
  std::vector<StreetMove> turn;
  std::vector<StreetMove> river;

  friend bool operator==(const PostflopMoves&, const PostflopMoves&) = default;
};

TARVO_JSON_HOOKS(StreetMove);
TARVO_JSON_HOOKS(PreflopMove);
TARVO_JSON_HOOKS(PreflopSpot);
TARVO_JSON_HOOKS(PostflopMoves);

}  // namespace tarvo
