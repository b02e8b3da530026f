/*
 * Reads Winamax hands from text by splitting it into blocks and parsing each one. A block's first
 * line fixes how amounts are written, the second describes the table, the others feed a running
 * state, and the closing checks decide at the end whether the hand stands. The first failure ends
 * that hand alone, so a file still gives one result for each block.
 */
#include "hands/winamax/winamax_hands.h"

#include <string>

#include "core/unicode_text.h"
#include "hands/hand_name_bounds.h"
#include "hands/winamax/winamax_closing_checks.h"
#include "hands/winamax/winamax_header.h"
#include "hands/winamax/winamax_sections.h"
#include "hands/winamax/winamax_split.h"

namespace tarvo {
namespace {

// Copies the line and its number, so the refusal can outlive the text.
HandResult refuse(std::string reason, const HandLine& line) {
  return std::unexpected(HandRefusal{std::move(reason), line.first, std::string(line.second)});
}

}  // namespace

HandResult parse_winamax_hand(const HandBlock& block) {
  // The table line at index 1 is read below, so a single line stops here. The block must hold at
  // least one line.
  if (block.size() == 1) return refuse("the hand ends after its first line", block[0]);
  ParsedHand hand;
  auto kind = read_winamax_first_line(block[0].second, hand);
  if (!kind) return refuse(std::string(kind.error()), block[0]);
  if (auto reason = read_winamax_table_line(block[1].second, *kind, hand)) {
    return refuse(std::string(*reason), block[1]);
  }
  WinamaxHandState state;
  // Set before the body is read, because the amounts there are parsed by this kind.
  state.kind = *kind;
  for (std::size_t i = 2; i < block.size(); ++i) {
    if (auto reason = read_winamax_body_line(hand, state, block[i].second)) {
      return refuse(std::string(*reason), block[i]);
    }
  }
  // Pot and winnings can be compared only after the last line, so a refusal here points at that
  // line.
  if (auto reason = close_winamax_hand(hand, state))
    return refuse(std::move(*reason), block.back());
  return hand;
}

// The two whole-file readers go through this name-length check; parse_one_winamax_hand calls
// parse_winamax_hand directly and does without it.
HandResult parse_winamax_file_hand(const HandBlock& block) {
  return refuse_overlong_names(parse_winamax_hand(block), block);
}

std::vector<HandResult> parse_winamax_hands(std::string_view text) {
  std::vector<HandResult> results;
  for_each_winamax_block(
      text, [&](const HandBlock& block) { results.push_back(parse_winamax_file_hand(block)); });
  return results;
}

std::vector<HandTextResult> parse_winamax_hand_results(std::string_view text) {
  std::vector<HandTextResult> results;
  for_each_winamax_block(text, [&](const HandBlock& block) {
    // The block's text is kept beside the result for refused hands too.
    results.push_back(HandTextResult{winamax_hand_text(block), parse_winamax_file_hand(block)});
  });
  return results;
}

HandResult parse_one_winamax_hand(std::string_view text) {
  std::size_t count = 0;
  std::optional<HandResult> only;
  for_each_winamax_block(text, [&](const HandBlock& block) {
    // Only the first block is parsed; later ones are just counted, for the message below.
    if (++count == 1) only = parse_winamax_hand(block);
  });
  if (count == 1) return std::move(*only);
  return std::unexpected(HandRefusal{"expected one hand, found " + std::to_string(count), 1,
                                     std::string(first_line_of(text))});
}

}  // namespace tarvo
