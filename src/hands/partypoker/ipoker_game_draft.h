#pragma once
// The working record of one iPoker game between reading its elements and settling its
// actions: what the session, the game's general part and its rounds say, not yet checked
// against each other.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"
#include "hands/partypoker/ipoker_game.h"
#include "hands/partypoker/ipoker_xml.h"

namespace tarvo {

struct IpokerPlayer {
  std::string file_name;  // the `name` attribute, entities decoded
  std::string display_name;
  Amount chips = 0;
  Amount bet = 0;
  Amount win = 0;
  Amount rake = 0;
  bool dealer = false;
  std::uint8_t table_seat = 0;
};

enum class PocketState : std::uint8_t { none, hidden, face_up };

struct IpokerPocket {
  PocketState state = PocketState::none;
  std::vector<Card> cards;
};

struct PendingAction {
  std::size_t player = 0;  // index into the players
  std::string type;
  Amount sum = 0;
  std::uint32_t number = 0;
  Street street = Street::preflop;
  std::size_t element_start = 0;
  std::size_t written = 0;  // position among the game's actions as written
};

struct IpokerGameDraft {
  // Filled from the session and the game's general part: site, id, blinds, currency,
  // played-at time, table, table size and tournament.
  ParsedHand hand;
  std::string nickname;
  std::optional<std::uint32_t> place;  // tournaments: the session's place
  std::optional<Amount> place_prize;   // and its win, in money mode
  std::size_t players_start = 0;       // offset of the `players` element
  std::vector<IpokerPlayer> players;   // document order
  std::vector<IpokerPocket> pockets;   // one per player
  std::vector<PendingAction> actions;  // document order
};

// Replays the actions against the stacks and builds the hand: uncalled bet, pot, rake,
// button, hero, shown cards, finish and seats.
std::expected<IpokerGame, HandRefusal> settle_ipoker_game(TextLines& session_text,
                                                          IpokerGameDraft draft);

}  // namespace tarvo
