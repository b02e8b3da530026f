#pragma once
// Practice hands: a situation of the odds calculator with its computed odds, kept as
// compact JSON in the `spot` column of `practice_hands`. The core checks a spot before it
// stores it (the store's job); these records only carry it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/fwd.h"

namespace tarvo {

// One seat of a spot (written "PracticeSeat" in refusals).
struct PracticeSeat {
  std::uint8_t seat = 0;             // place at the calculator's table, from 0
  std::vector<std::string> cards;    // the two hole cards, as "Kc"
  double win = 0;                    // share of deals won alone
  double tie = 0;                    // share of deals split
  std::optional<std::uint8_t> made;  // kind of hand made, 0 high card to 8 straight flush

  friend bool operator==(const PracticeSeat&, const PracticeSeat&) = default;
};

struct PracticeSpot {
  std::vector<PracticeSeat> seats;
  std::vector<std::string> board;
  bool exact = false;  // every deal counted, or a sample
  std::uint32_t deals = 0;

  friend bool operator==(const PracticeSpot&, const PracticeSpot&) = default;
};

struct PracticeHand {
  std::int64_t id = 0;
  std::string name;
  std::string saved_at;  // 2026-10-14T19:42:10.123Z
  PracticeSpot spot;

  friend bool operator==(const PracticeHand&, const PracticeHand&) = default;
};

TARVO_JSON_HOOKS(PracticeSeat);
TARVO_JSON_HOOKS(PracticeSpot);
TARVO_JSON_HOOKS(PracticeHand);

}  // namespace tarvo
