#pragma once
// JSON forms of the hand records that other records share: a card is a two-character
// string ("Kh"), a SiteTime {"local","zone"}, a Tournament {"id","buyIn","level",
// "buyInCents","currency"} (the last two may be absent, or end the array form early).

#include "hands/hand_records.h"
#include "json/fwd.h"

namespace tarvo {

// A card reads from a string of exactly two characters, a rank of "23456789TJQKA" then a
// suit of "cdhs"; any other string is refused with "not a card: " and the text.
TARVO_JSON_HOOKS(Card);
TARVO_JSON_HOOKS(SiteTime);
TARVO_JSON_HOOKS(Tournament);

}  // namespace tarvo
