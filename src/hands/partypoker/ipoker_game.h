#pragma once
// One `game` element of an iPoker session read into a ParsedHand, or refused with the
// reason and the line of the element at fault. Only no-limit hold'em is read. Opponents
// are named after their table seat ("Seat 3"); the user keeps the session's nickname.

#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"
#include "hands/partypoker/ipoker_xml.h"

namespace tarvo {

// A player's name in the file (entities decoded) and the name the hand gives it.
struct IpokerPlayerName {
  std::string file_name;
  std::string display_name;
};

struct IpokerGame {
  ParsedHand hand;
  std::vector<IpokerPlayerName> names;  // one per player, in document order
};

// `session_big_blinds` (ascending, no repeats) gives a tournament game without a level
// element its level. Refusals are placed on the lines of the session text.
std::expected<IpokerGame, HandRefusal> parse_ipoker_game(
    TextLines& session_text, XmlElement session_general, XmlElement game,
    std::span<const Amount> session_big_blinds);

}  // namespace tarvo
