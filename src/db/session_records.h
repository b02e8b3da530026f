#pragma once
// The records of the `finishes` and `stakes` columns of a session row: JSON arrays of
// {"ms","place","prize"} and of {"smallBlind","bigBlind"}.

#include <cstdint>
#include <optional>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

// One recorded tournament finish of the hero (written "Finish" in refusals).
struct SessionFinish {
  InstantMs ms = 0;  // played-at time of the hand that recorded it
  std::optional<std::uint32_t> place;
  std::optional<Amount> prize;  // cents of the tournament's currency

  friend bool operator==(const SessionFinish&, const SessionFinish&) = default;
};

// One pair of blinds played in a cash session.
struct Stakes {
  Amount small_blind = 0;
  Amount big_blind = 0;

  friend bool operator==(const Stakes&, const Stakes&) = default;
};

TARVO_JSON_HOOKS(SessionFinish);
TARVO_JSON_HOOKS(Stakes);

}  // namespace tarvo
