#pragma once
// The conditions of the hands list's filter (`HandFilter`) on the `hands` table, pushed in a
// fixed order so that the placeholder numbers are always the same for the same filter. Every
// unusable field value adds no condition (or one that matches nothing where said).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/hand_filter.h"
#include "db/queries/query_clock.h"
#include "db/queries/where_builder.h"

namespace tarvo {

// Period, game, stakes, position, players, seats, result, showdown, hero cards, source,
// import, tournament, report slice, money, habit slice and sites, in that order. The
// filter's `player` adds nothing here (the hand lists join `hand_players` for it). The site
// list also narrows the worst-hands pick of a habit slice.
WhereBuilder hand_filter_where(const HandFilter& filter, const QueryClock& clock);

// A signed 64-bit decimal: an optional sign, then digits only (at least one), no overflow.
std::optional<std::int64_t> whole_number(std::string_view text);

// A stake key: a big blind in decimal, optionally after a currency code and a colon ("usd:50";
// "50" alone for play money); the text before the first colon is taken as it stands.
struct StakeKey {
  std::int64_t big_blind = 0;
  std::optional<std::string> currency;
};
// None for "all" and for a big blind that does not read.
std::optional<StakeKey> read_stake_key(std::string_view key);

// The two rank characters with the stronger one first ("AKQJT98765432" order); equal ranks
// stay as given.
std::string order_ranks(char first, char second);

}  // namespace tarvo
