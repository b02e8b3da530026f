/*
 * Joins the pots' player lists end to end; an empty pot repeats the end before it, so later pots
 * keep their index.
 */
#include "equity/pot_wins.h"

namespace tarvo {

PotEntries pot_entries(std::span<const std::vector<std::size_t>> pots, std::size_t players) {
  PotEntries flat;
  flat.players = players;
  for (const auto& pot : pots) {
    for (const std::size_t player : pot) flat.entries.push_back(static_cast<std::uint8_t>(player));
    flat.pot_ends.push_back(static_cast<std::uint32_t>(flat.entries.size()));
  }
  return flat;
}

}  // namespace tarvo
