#pragma once
// Writes the self-contained one-game session that is stored as a partypoker hand's text:
// the session's general part and one game copied from the file, the players renamed as the
// parsed hand names them and, for a tournament game without one, its level added. Reading
// the text again gives the same hand.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hands/partypoker/ipoker_game.h"
#include "hands/partypoker/ipoker_xml.h"

namespace tarvo {

// `level` is the tournament level for a tournament hand, none for a cash game.
std::string write_one_game_session(std::string_view session_text, XmlElement root,
                                   XmlElement session_general, XmlElement game,
                                   std::span<const IpokerPlayerName> names,
                                   std::optional<std::uint32_t> level);

}  // namespace tarvo
