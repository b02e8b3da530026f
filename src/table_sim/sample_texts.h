#pragma once
// The two hand-history samples built into the simulator, one per site, as the site's client
// writes its files (UTF-8 with a byte-order mark, hands separated by blank lines): the same
// six players, the hero "Tarvo Hero" on seat 1.

#include <string_view>

namespace tarvo::table_sim {

extern const std::string_view POKERSTARS_SAMPLE_TEXT;
extern const std::string_view WINAMAX_SAMPLE_TEXT;

}  // namespace tarvo::table_sim
