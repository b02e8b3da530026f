#pragma once
// Recognising PokerStars tournament summaries, English or another language.

#include <cstdint>
#include <string_view>

namespace tarvo {

enum class PokerStarsSummaryKind : std::uint8_t { none, english, other_language };

PokerStarsSummaryKind is_pokerstars_summary(std::string_view text);

}  // namespace tarvo
