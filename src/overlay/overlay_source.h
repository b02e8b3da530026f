#pragma once
// The overlay's view of the poker clients, the answer of `overlay_status` (polled by the main
// window every 2,000 ms): how many tables it follows, whether the clients' window titles can
// be read, whether the application's table simulator runs, the followed tables in their order
// and whether a Winamax account plays in its playground mode.

#include <cstdint>
#include <vector>

#include "json/fwd.h"
#include "overlay/tournament_info.h"

namespace tarvo {

struct OverlaySource {
  std::uint64_t tables = 0;  // always the length of `open`
  bool can_read_titles = false;
  bool simulated = false;
  std::vector<TournamentInfo> open;
  bool winamax_playground = false;

  friend bool operator==(const OverlaySource&, const OverlaySource&) = default;
};
TARVO_JSON_WRITER(OverlaySource);

}  // namespace tarvo
