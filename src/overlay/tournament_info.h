#pragma once
// The listing record of one table the overlay follows (cash tables included): the fields
// that identify the table and order the list of followed tables.

#include <cstdint>
#include <optional>
#include <string>

#include "core/types.h"

namespace tarvo {

struct TournamentInfo {
  SiteId site = SiteId::pokerstars;
  // The table's name and, where one is split off, its own label within its tournament.
  std::optional<std::string> name;
  // Absent for a table that is not a tournament's.
  std::optional<std::uint64_t> tournamentId;
  std::optional<std::string> table;

  friend bool operator==(const TournamentInfo&, const TournamentInfo&) = default;
};

}  // namespace tarvo
