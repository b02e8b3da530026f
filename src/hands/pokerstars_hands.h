#pragma once
// Recognising PokerStars hand-history files.

#include <string_view>

namespace tarvo {

// A PokerStars hand history written in another language than English.
bool is_pokerstars_other_language(std::string_view text);

}  // namespace tarvo
