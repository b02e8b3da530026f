#pragma once
// Checks the written JSON of a parsed hand member by member against the hand, reading the
// text back with nlohmann's own parser (keys in the order written).

#include <nlohmann/json.hpp>

#include "hands/hand_records.h"

namespace tarvo::testing {

// Adds a test failure for every member of `written` (the hand's JSON text) that does not
// match `hand`; `where` names the hand in the messages.
void expect_parsed_hand_json(const std::string& written, const ParsedHand& hand,
                             const std::string& where);

}  // namespace tarvo::testing
