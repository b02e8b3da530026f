#pragma once
// The shape of a refused hand-history line: the site's own words kept, every other word one
// "<?>", digits masked and card groups "[cards]", so that no name, amount or card is left.

#include <string>
#include <string_view>

#include "hands/hand_history_keywords.h"

namespace tarvo {

// The punctuation a shape keeps, whatever the site.
inline constexpr std::string_view SHAPE_MARKS = "/,.:()";

// The shape of `line` under the words of `vocabulary` (its punctuation is not used: only
// the six marks are kept). Always valid UTF-8.
std::string refusal_shape(std::string_view line, const KeywordVocabulary& vocabulary);

}  // namespace tarvo
