#pragma once
// Internal to the PokerStars hand parser: the state carried over the lines of one block,
// and the readers of the lines after the table line.

#include <bitset>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "hands/hand_records.h"
#include "hands/pokerstars/pokerstars_markers.h"
#include "hands/pokerstars/pokerstars_seat_names.h"

namespace tarvo::pokerstars {

// Refusal reasons, word for word.
namespace reason {
inline constexpr std::string_view ENDS_AFTER_FIRST_LINE = "the hand ends after its first line";
inline constexpr std::string_view NOT_START = "not the start of a PokerStars hand";
inline constexpr std::string_view NOT_A_HAND = "not a hand";
inline constexpr std::string_view NO_HAND_NUMBER = "no hand number";
inline constexpr std::string_view NO_TOURNAMENT_NUMBER = "no tournament number";
inline constexpr std::string_view OTHER_GAME = "a game other than No Limit Hold'em";
inline constexpr std::string_view UNSEEN_BUY_IN = "a buy-in the parser has not seen";
inline constexpr std::string_view NO_LEVEL = "no tournament level";
inline constexpr std::string_view NO_STAKES = "no stakes";
inline constexpr std::string_view UNREAD_STAKES =
    "stakes that are neither play money nor a currency it reads";
inline constexpr std::string_view UNREADABLE_TIME = "an unreadable time";
inline constexpr std::string_view EXPECTED_TABLE = "expected the table";
inline constexpr std::string_view NO_TABLE_NAME = "no table name";
inline constexpr std::string_view NO_TABLE_SIZE = "no table size";
inline constexpr std::string_view NO_BUTTON_SEAT = "no button seat";
inline constexpr std::string_view EXPECTED_SEAT = "expected a seat";
inline constexpr std::string_view NO_SEAT_NUMBER = "no seat number";
inline constexpr std::string_view NO_BOUNTY = "no bounty";
inline constexpr std::string_view NO_STACK = "no stack";
inline constexpr std::string_view EXPECTED_ONE_HAND = "expected one hand, found ";

inline constexpr std::string_view SECOND_SHOWDOWN =
    "a second showdown that does not follow the first";
inline constexpr std::string_view SECOND_RUN =
    "the second run does not follow from the cards before it";
inline constexpr std::string_view BOARD_DOES_NOT_FOLLOW =
    "the board does not follow from the street before";
inline constexpr std::string_view SECTIONS_OUT_OF_ORDER = "the hand's sections are out of order";
inline constexpr std::string_view NO_RETURNED_AMOUNT = "no returned amount";
inline constexpr std::string_view NOT_AT_TABLE = "a player who is not at the table";
inline constexpr std::string_view NO_HOLE_CARDS = "no hole cards";
inline constexpr std::string_view UNKNOWN_LINE = "a line the parser does not know";
inline constexpr std::string_view HERO_CASH_OUT =
    "the user took a Cash Out, which a hand has no place for yet";
inline constexpr std::string_view NOBODY_SAT = "a seat nobody sat in";
inline constexpr std::string_view SEAT_CHANGED_HANDS = "the seat changed hands";
inline constexpr std::string_view NO_RAKE = "no rake";
inline constexpr std::string_view UNKNOWN_POT_LINE = "a pot line the parser does not know";
inline constexpr std::string_view POTS_DO_NOT_ADD_UP =
    "the main and side pots do not add up to the total";
inline constexpr std::string_view UNKNOWN_SUMMARY_LINE = "a summary line the parser does not know";
inline constexpr std::string_view NO_SUMMARY_POT = "the hand has no summary with a total pot";
inline constexpr std::string_view RUN_TWICE_DOES_NOT_ADD_UP =
    "a hand run twice whose second run does not add up";
inline constexpr std::string_view BOARD_DIFFERS =
    "the summary's board differs from the cards dealt";
inline constexpr std::string_view NO_SUMMARY_BOARD =
    "the summary has no board, but cards were dealt";
inline constexpr std::string_view POT_DOES_NOT_ADD_UP = "the pot does not add up: ";
}  // namespace reason

// Prefix, suffix and equality tests that look at one byte before comparing the rest: each
// line is tested against many markers, and most differ from it at once.
inline bool has_prefix(std::string_view text, std::string_view marker) {
  return text.size() >= marker.size() &&
         (marker.empty() ||
          (text[0] == marker[0] && std::memcmp(text.data(), marker.data(), marker.size()) == 0));
}
inline bool has_suffix(std::string_view text, std::string_view marker) {
  return text.size() >= marker.size() &&
         (marker.empty() ||
          (text.back() == marker.back() && std::memcmp(text.data() + text.size() - marker.size(),
                                                       marker.data(), marker.size()) == 0));
}
inline bool is_text(std::string_view text, std::string_view marker) {
  return text.size() == marker.size() && has_prefix(text, marker);
}

// What a line reader gives: nothing (recorded or ignored) or a refusal reason.
using LineFault = std::optional<std::string_view>;

enum class Section : std::uint8_t { header = 0, preflop, flop, turn, river, showdown, summary };

struct HandState {
  explicit HandState(const PokerStarsMarkers& m) : markers(m) {}

  const PokerStarsMarkers& markers;
  ParsedHand hand;
  Section section = Section::header;
  std::vector<Card> first_board;
  std::vector<Card> second_board;
  bool first_form_seen = false;
  bool run_twice_seen = false;
  bool second_showdown_seen = false;
  std::optional<Amount> summary_pot;
  std::optional<std::vector<Card>> summary_board;
  std::optional<std::vector<Card>> summary_second_board;

  // A blind was posted (a later small blind is a dead one).
  bool blind_posted = false;
  SeatNames seat_names;
  // The seat numbers the summary has a line for. A seat in play lacking its line tells a hand
  // cut off inside its summary (one sitting out or moved in "out of hand" may be left out,
  // and its line tells nothing).
  std::bitset<256> summary_seats;

  void add_seat(HandSeat seat);
  // The seat whose player is exactly `name`.
  const HandSeat* seat_named(std::string_view name) const;
  std::optional<Amount> amount(std::string_view text) const;

  // Shown cards: whether the player (with exactly these cards) has an entry, and adding one.
  bool has_shown(std::string_view player) const;
  bool has_shown(std::string_view player, const std::vector<Card>& cards) const;
  void add_shown(std::string_view player, std::vector<Card> cards);

 private:
  // Past a few entries (only in damaged files) the shown checks use hashed keys.
  static constexpr std::size_t LINEAR_SHOWN = 16;
  static std::string shown_key(std::string_view player, const std::vector<Card>& cards);
  std::unordered_set<std::string> shown_players_;
  std::unordered_set<std::string> shown_keys_;
};

// Every line after the table line, in block order.
LineFault read_hand_line(HandState& state, std::string_view line);

// The checks at the end of the block; on success the hand's pot and board are set.
std::optional<std::string> finish_hand(HandState& state);

}  // namespace tarvo::pokerstars
