#pragma once
// A stored hand's text read again by the parser of the site it shows; a text that no longer
// parses is logged ("A stored hand no longer parses") and answered as its refusal.

#include <string_view>

#include "hands/hand_records.h"

namespace tarvo {

HandResult parse_hand_by_site(std::string_view text);

}  // namespace tarvo
