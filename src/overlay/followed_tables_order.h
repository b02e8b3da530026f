#pragma once
// The order of the overlay's followed tables: tournament tables first by number, then by
// site name, table name and table label, texts compared byte by byte.

#include <compare>
#include <vector>

#include "overlay/tournament_info.h"

namespace tarvo {

std::strong_ordering compare_followed_tables(const TournamentInfo& a, const TournamentInfo& b);

// Stable sort in ascending order of compare_followed_tables.
void sort_followed_tables(std::vector<TournamentInfo>& tables);

}  // namespace tarvo
