#include "hands/winamax/winamax_sections.h"

#include "core/unicode_text.h"
#include "hands/hand_text.h"
#include "hands/winamax/winamax_actions.h"
#include "hands/winamax/winamax_seats.h"
#include "hands/winamax/winamax_summary_section.h"

namespace tarvo {
namespace {

constexpr std::string_view UNREADABLE_SECTION = "unreadable section";
constexpr std::string_view UNKNOWN_SECTION = "an unknown section";
constexpr std::string_view CARDS_WHERE_NONE = "cards where none are dealt";
constexpr std::string_view BOARD_DOES_NOT_FOLLOW =
    "the board does not follow from the cards dealt before";
constexpr std::string_view OUT_OF_ORDER = "the hand's sections are out of order";

std::optional<WinamaxSection> section_named(std::string_view name) {
  if (name == "ANTE/BLINDS") return WinamaxSection::anteBlinds;
  if (name == "PRE-FLOP") return WinamaxSection::preflop;
  if (name == "FLOP") return WinamaxSection::flop;
  if (name == "TURN") return WinamaxSection::turn;
  if (name == "RIVER") return WinamaxSection::river;
  if (name == "SHOW DOWN") return WinamaxSection::showDown;
  if (name == "SUMMARY") return WinamaxSection::summary;
  return std::nullopt;
}

bool is_street(WinamaxSection section) {
  return section >= WinamaxSection::preflop && section <= WinamaxSection::river;
}

// Sections must rise in rank; the four streets share one rank and must move forward.
int section_rank(WinamaxSection section) {
  switch (section) {
    case WinamaxSection::seats: return 0;
    case WinamaxSection::anteBlinds: return 1;
    case WinamaxSection::showDown: return 3;
    case WinamaxSection::summary: return 4;
    default: return 2;
  }
}

// The cards of a flop, turn or river header: "[earlier][new]", "[earlier] [new]" (as some
// clients write it) or "[new]".
std::optional<std::string_view> deal_board_cards(ParsedHand& hand, WinamaxSection section,
                                                 std::string_view cards) {
  // The new cards are the last bracket; the earlier ones end right before it, or one
  // space before it.
  std::string_view earlier_text;
  std::string_view new_text = cards;
  const std::size_t open = cards.rfind('[');
  if (open != std::string_view::npos && open > 0) {
    std::size_t close = std::string_view::npos;
    if (cards[open - 1] == ']') {
      close = open - 1;
    } else if (open > 1 && cards.substr(open - 2, 2) == "] ") {
      close = open - 2;
    }
    if (close != std::string_view::npos) {
      earlier_text = cards.substr(0, close + 1);
      new_text = cards.substr(open);
    }
  }
  std::vector<Card> earlier;
  if (!earlier_text.empty()) {
    auto read = parse_bracketed_cards(earlier_text);
    if (!read) return read.error();
    earlier = std::move(*read);
  }
  auto dealt = parse_bracketed_cards(new_text);
  if (!dealt) return dealt.error();
  const std::size_t expected = section == WinamaxSection::flop ? 3 : 1;
  if (earlier != hand.board || dealt->size() != expected) return BOARD_DOES_NOT_FOLLOW;
  hand.board.insert(hand.board.end(), dealt->begin(), dealt->end());
  return std::nullopt;
}

std::optional<std::string_view> read_header(ParsedHand& hand, WinamaxHandState& state,
                                            std::string_view line) {
  const std::string_view after_stars = line.substr(4);
  const std::size_t end = after_stars.find(" ***");
  if (end == std::string_view::npos) return UNREADABLE_SECTION;
  auto section = section_named(after_stars.substr(0, end));
  if (!section) return UNKNOWN_SECTION;
  const std::string_view cards = trim(after_stars.substr(end + 4));
  const bool deals_board = *section == WinamaxSection::flop || *section == WinamaxSection::turn ||
                           *section == WinamaxSection::river;
  if (deals_board) {
    if (auto reason = deal_board_cards(hand, *section, cards)) return reason;
  } else if (!cards.empty()) {
    return CARDS_WHERE_NONE;
  }
  if (*section != WinamaxSection::anteBlinds && *section != WinamaxSection::preflop) {
    settle_uncalled_bet(state);
  }
  const bool forward = is_street(state.section) && is_street(*section)
                           ? *section > state.section
                           : section_rank(*section) > section_rank(state.section);
  if (!forward) return OUT_OF_ORDER;
  state.section = *section;
  return std::nullopt;
}

// "Dealt to name [cards]": the hero and the hole cards.
std::optional<std::string_view> read_dealt_to(ParsedHand& hand, std::string_view text) {
  auto seated = find_seated_player(hand.seats, text);
  if (!seated) return seated.error();
  auto cards = parse_bracketed_cards(trim_start(text.substr(seated->name.size())));
  if (!cards) return cards.error();
  hand.hero = PlayerCards{std::string(seated->name), std::move(*cards)};
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> read_winamax_body_line(ParsedHand& hand, WinamaxHandState& state,
                                                       std::string_view line) {
  if (line.starts_with("*** ")) return read_header(hand, state, line);
  switch (state.section) {
    case WinamaxSection::seats: {
      auto seat = parse_winamax_seat(line, state.kind);
      if (!seat) return seat.error();
      hand.seats.push_back(std::move(*seat));
      return std::nullopt;
    }
    case WinamaxSection::anteBlinds: {
      constexpr std::string_view DEALT_TO = "Dealt to ";
      if (line.starts_with(DEALT_TO)) return read_dealt_to(hand, line.substr(DEALT_TO.size()));
      return parse_winamax_action(hand, state, Street::preflop, line);
    }
    case WinamaxSection::preflop: return parse_winamax_action(hand, state, Street::preflop, line);
    case WinamaxSection::flop: return parse_winamax_action(hand, state, Street::flop, line);
    case WinamaxSection::turn: return parse_winamax_action(hand, state, Street::turn, line);
    case WinamaxSection::river:
    case WinamaxSection::showDown: return parse_winamax_action(hand, state, Street::river, line);
    case WinamaxSection::summary: break;
  }
  return read_winamax_summary_line(hand, state, line);
}

}  // namespace tarvo
