#pragma once
// Small records the data pages receive: a note on a player, one import, the hands stored for
// a site, and the progress of a rebuild of the derived data ("data:rebuilding").

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

// `get_player_notes` answers an object of these keyed by site name, "/" and the player.
struct PlayerNote {
  std::string note;
  std::string updated_at;  // UTC as stored: "2025-01-31T18:05:09Z"

  friend bool operator==(const PlayerNote&, const PlayerNote&) = default;
};

struct ImportRecord {
  std::int64_t id = 0;
  std::string imported_at;         // UTC as stored: "2025-01-31 18:05:09"
  std::vector<std::string> files;  // the paths the run collected
  std::uint32_t hands = 0;         // its hands still stored

  friend bool operator==(const ImportRecord&, const ImportRecord&) = default;
};

struct SiteHands {
  SiteId site = SiteId::pokerstars;
  std::uint32_t hands = 0;

  friend bool operator==(const SiteHands&, const SiteHands&) = default;
};

struct DoneTotal {
  std::uint64_t done = 0;
  std::uint64_t total = 0;

  friend bool operator==(const DoneTotal&, const DoneTotal&) = default;
};

TARVO_JSON_HOOKS(PlayerNote);
TARVO_JSON_HOOKS(ImportRecord);
TARVO_JSON_HOOKS(SiteHands);
TARVO_JSON_HOOKS(DoneTotal);

}  // namespace tarvo
