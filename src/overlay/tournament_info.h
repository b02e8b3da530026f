#pragma once
// One table the overlay follows (cash tables included), as the main window's
// HUD status lists it in `overlay_status`'s "open": what identifies and orders
// the table (hands/ followed_tables_order.h), then its stakes, players and the
// user's stack. Written with all twelve keys, none as null.

#include <cstdint>
#include <optional>
#include <string>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

struct TournamentInfo {
  SiteId site = SiteId::pokerstars;
  // The table's name and, where one is split off, its own label within its
  // tournament.
  std::optional<std::string> name;
  // Absent for a table that is not a tournament's.
  std::optional<std::uint64_t> tournament_id;
  std::optional<std::string> table;
  std::optional<std::string> buy_in;   // as text
  std::optional<std::uint32_t> level;  // the blind level
  std::uint64_t small_blind = 0;       // cents (cash) or chips (tournament)
  std::uint64_t big_blind = 0;
  std::optional<Currency> currency;  // none for play money and tournaments
  std::uint8_t players = 0;          // capped at 255
  std::uint8_t max_seats = 0;
  std::optional<std::uint64_t> hero_stack;

  friend bool operator==(const TournamentInfo&, const TournamentInfo&) = default;
};
TARVO_JSON_WRITER(TournamentInfo);

}  // namespace tarvo
