/*
 * Checks one section marker at a time against the state of the hand and moves that state forward.
 * The marker's text is split into a name, an optional run word and a tail of cards; a street goes
 * through deal_street, which compares a first board's cards with those dealt so far. An order
 * check decides whether the section may follow the current one. The board and the section change
 * only when the whole marker is accepted, so a refusal leaves both as they were.
 */
#include "hands/ggpoker/ggpoker_markers.h"

#include <algorithm>

#include "core/unicode_text.h"
#include "hands/hand_text.h"

namespace tarvo {
namespace {

enum class Run { none, first, second };

// Groups the sections into steps that must not go back; the hole cards and streets share a step
// because their order among themselves is checked separately.
int phase_of(GgpokerSection section) {
  switch (section) {
    case GgpokerSection::opening: return 0;
    case GgpokerSection::hole_cards:
    case GgpokerSection::flop:
    case GgpokerSection::turn:
    case GgpokerSection::river: return 1;
    case GgpokerSection::second_board: return 2;
    case GgpokerSection::showdown: return 3;
    case GgpokerSection::summary: break;
  }
  return 4;
}

bool is_street(GgpokerSection section) {
  return section == GgpokerSection::flop || section == GgpokerSection::turn ||
         section == GgpokerSection::river;
}

bool all_capitals(std::string_view word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The section a marker name stands for, or none.
std::optional<GgpokerSection> section_of_name(std::string_view name, Run run) {
  if (name == "FLOP") return GgpokerSection::flop;
  if (name == "TURN") return GgpokerSection::turn;
  if (name == "RIVER") return GgpokerSection::river;
  if (name == "SHOWDOWN") return GgpokerSection::showdown;
  if (run != Run::none) return std::nullopt;
  if (name == "SUMMARY") return GgpokerSection::summary;
  if (name == "HOLE CARDS") return GgpokerSection::hole_cards;
  return std::nullopt;
}

// Cards out before the street and cards it deals.
struct StreetCount {
  std::size_t out;
  std::size_t dealt;
};

StreetCount expected_count(GgpokerSection street) {
  switch (street) {
    case GgpokerSection::turn: return {3, 1};
    case GgpokerSection::river: return {4, 1};
    default: break;
  }
  return {0, 3};
}

// A street marker's cards: the board so far and what the street deals, and where it
// lands; the section becomes the second board for the second run.
GgpokerFault deal_street(GgpokerHandState& state, GgpokerSection& section, Run run,
                         std::string_view tail) {
  std::vector<Card> out;
  std::string_view dealt_text = tail;
  // In "[Ah Kd 2c] [9s]" the cut is at 9: the first 10 characters are the board so far and "[9s]"
  // is dealt. A flop has one bracket, so `out` stays empty.
  if (const std::size_t cut = tail.rfind("] ["); cut != std::string_view::npos) {
    auto cards = parse_bracketed_cards(tail.substr(0, cut + 1));
    if (!cards) return cards.error();
    out = std::move(*cards);
    dealt_text = tail.substr(cut + 2);
  }
  auto dealt = parse_bracketed_cards(dealt_text);
  if (!dealt) return dealt.error();
  const StreetCount count = expected_count(section);
  // The second run is checked by card counts alone and its cards are not added, so `hand.board`
  // keeps the first board.
  if (run == Run::second) {
    if (out.size() != count.out || dealt->size() != count.dealt) {
      return "the second board does not follow from its street before";
    }
    section = GgpokerSection::second_board;
    return std::nullopt;
  }
  if (state.section == GgpokerSection::second_board)
    return "the first board dealt after the second";
  // A street out of order is named as such before its cards are compared with the board:
  // a flop after the turn never matches the board, but its fault is the order.
  if (!ggpoker_section_may_follow(state.section, section)) {
    return "the hand's sections are out of order";
  }
  // The count catches a skipped street: a river straight after the flop passes the order check and
  // may repeat the three board cards, but it needs four.
  if (out != state.hand.board || out.size() != count.out) {
    return "the board does not follow from the street before";
  }
  state.hand.board.insert(state.hand.board.end(), dealt->begin(), dealt->end());
  return std::nullopt;
}

}  // namespace

bool ggpoker_section_may_follow(GgpokerSection current, GgpokerSection next) {
  const int next_phase = phase_of(next);
  const int current_phase = phase_of(current);
  // The second board comes back for each of its streets, and a showdown may be repeated too.
  if (next_phase == current_phase && (next_phase == 2 || next_phase == 3)) return true;
  if (next_phase != 1) return next_phase > current_phase;
  // Relies on GgpokerSection declaring the hole cards and streets in dealing order.
  return current == GgpokerSection::opening ||
         (current_phase == 1 && static_cast<int>(current) < static_cast<int>(next));
}

// `line` needs at least 4 characters, or substr throws.
GgpokerFault read_ggpoker_marker(GgpokerHandState& state, std::string_view line) {
  constexpr std::string_view UNREADABLE = "an unreadable marker";
  auto name_and_tail = split_first(line.substr(4), " ***");
  if (!name_and_tail) return UNREADABLE;
  std::string_view name = name_and_tail->first;
  const std::string_view tail = trim_start(name_and_tail->second);

  Run run = Run::none;
  const std::size_t space = name.find(' ');
  const std::string_view first_word = name.substr(0, space);
  if (first_word == "SECOND" || first_word == "FIRST") {
    run = first_word == "SECOND" ? Run::second : Run::first;
    name = space == std::string_view::npos ? std::string_view{} : name.substr(space + 1);
  } else if (space != std::string_view::npos && all_capitals(first_word) && first_word != "HOLE") {
    // "THIRD FLOP" ends here; "HOLE" is let through because "HOLE CARDS" also has two words.
    return "a hand run more than twice";
  }
  auto section = section_of_name(name, run);
  if (!section) return "a marker the parser does not know";
  if (!is_street(*section)) {
    if (!tail.empty()) return UNREADABLE;
  } else if (GgpokerFault fault = deal_street(state, *section, run, tail)) {
    return fault;
  }
  // For the first board deal_street has already made this check; for the second run this is the
  // only order check, made with second_board.
  if (!ggpoker_section_may_follow(state.section, *section)) {
    return "the hand's sections are out of order";
  }
  state.section = *section;
  return std::nullopt;
}

}  // namespace tarvo
