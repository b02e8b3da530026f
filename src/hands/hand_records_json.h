#pragma once
// JSON forms of the hand records that other records share: a card is a two-character
// string ("Kh"), a SiteTime {"local","zone"}, a Tournament {"id","buyIn","level",
// "buyInCents","currency"} (the last two may be absent, or end the array form early).

#include <expected>
#include <string>
#include <string_view>

#include "hands/hand_records.h"
#include "json/fwd.h"

namespace tarvo {

// The card that a JSON string's text names: exactly two characters, a rank of
// "23456789TJQKA" then a suit of "cdhs"; otherwise the refusal "not a card: " and the text.
// The Card readers below use it.
std::expected<Card, std::string> card_from_json(std::string_view text);

TARVO_JSON_HOOKS(Card);
TARVO_JSON_HOOKS(SiteTime);
TARVO_JSON_HOOKS(Tournament);

}  // namespace tarvo
