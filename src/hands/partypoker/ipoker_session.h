#pragma once
// partypoker hand histories: iPoker XML session files, one table's session each, a
// `general` part followed by one `game` element per hand. Every game gives its own result
// with the text stored for it: a one-game session of its own (empty for a refused game).

#include <string_view>
#include <vector>

#include "hands/hand_records.h"
#include "hands/partypoker/ipoker_xml.h"

namespace tarvo {

// After byte-order marks and blanks the text begins "<?xml" or "<session" and holds
// "<session sessioncode=" somewhere.
bool is_ipoker_session(std::string_view text);

// One item per `game` element in document order, or a single refused item when the text
// is no readable session; no game at all gives no items.
std::vector<HandTextResult> parse_ipoker_session(std::string_view text);

// A stored one-game session read again; a text that holds no game or more than one is
// refused with "expected one hand, found " and the count.
HandResult parse_one_partypoker_hand(std::string_view text);

// The distinct big blinds of the session's games, ascending.
std::vector<Amount> session_big_blinds(XmlElement root);

}  // namespace tarvo
