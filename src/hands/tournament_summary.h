#pragma once
// The record every tournament-summary reader produces. It holds no site: the store knows
// which reader it called.

#include <cstdint>
#include <optional>
#include <string>

#include "core/types.h"
#include "hands/hand_records.h"

namespace tarvo {

struct TournamentSummary {
  std::uint64_t tournament_id = 0;
  std::optional<std::string> name;
  std::string game;
  std::optional<std::uint32_t> players;
  std::string buy_in;
  std::optional<std::int64_t> buy_in_cents;
  std::optional<Currency> currency;
  std::optional<std::int64_t> prize_pool_cents;
  std::optional<SiteTime> started;
  // Only ever the user's own name (a screen name byte for byte, or GGPoker's "Hero").
  std::optional<std::string> hero;
  std::optional<std::uint32_t> place;
  std::optional<std::int64_t> prize_cents;
  std::optional<std::int64_t> bounties_cents;
  std::optional<std::uint32_t> re_entries;

  friend bool operator==(const TournamentSummary&, const TournamentSummary&) = default;
};

}  // namespace tarvo
