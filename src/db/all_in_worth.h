#pragma once
// One all-in EV the page worked out and asks the core to keep (an element of `worth` of
// `keep_all_in_ev`): a pair written as a two-element array, [hand id, EV].

#include <cstdint>

#include "json/fwd.h"

namespace tarvo {

struct AllInWorth {
  std::uint64_t hand = 0;
  double worth = 0;

  friend bool operator==(const AllInWorth&, const AllInWorth&) = default;
};
// Anything but an array of exactly two is refused with "a tuple of size 2" (a longer one
// with "fewer elements in array").
TARVO_JSON_HOOKS(AllInWorth);

}  // namespace tarvo
