/*
 * Tells hand histories from summaries by their text, cuts a history into blocks of lines at the
 * blank lines, and relabels each block before the hand parser sees it. Blocks hold views, so the
 * text they were cut from must outlive them. A block read from a file gives its relabelled text
 * along with the result; a single stored hand gives the result alone.
 */
#include "hands/ggpoker/ggpoker_files.h"

#include <string>

#include "core/unicode_text.h"
#include "hands/ggpoker/ggpoker_hand.h"
#include "hands/ggpoker/ggpoker_header.h"
#include "hands/ggpoker/ggpoker_relabel.h"
#include "hands/hand_name_bounds.h"
#include "hands/hand_text.h"

namespace tarvo {

bool is_ggpoker_hand(std::string_view text) {
  constexpr std::string_view HAND_START = "Poker Hand #";
  auto line = first_nonempty_line(text);
  if (!line || line->size() < HAND_START.size() || !line->starts_with(HAND_START)) return false;
  std::string_view id = line->substr(HAND_START.size());
  // Without a ":" the whole rest of the line is taken as the id.
  id = id.substr(0, id.find(':'));
  return parse_ggpoker_hand_id(id).has_value();
}

bool is_ggpoker_summary(std::string_view text) {
  constexpr std::string_view SUMMARY_START = "Tournament #";
  constexpr std::string_view BUY_IN = "Buy-in: ";
  auto line = first_nonempty_line(text);
  if (!line || line->size() < SUMMARY_START.size() || !line->starts_with(SUMMARY_START)) {
    return false;
  }
  // "Buy-in: " counts only at the start of a line, which is either the start of the text or right
  // after a line break.
  if (!text.starts_with(BUY_IN) && text.find("\nBuy-in: ") == std::string_view::npos) return false;
  return text.find("Poker Hand #") == std::string_view::npos;
}

std::vector<HandBlock> split_ggpoker_hands(std::string_view text) {
  std::vector<HandBlock> blocks;
  HandBlock current;
  LineSplitter lines(skip_byte_order_marks(text));
  std::uint32_t number = 0;
  while (auto line = lines.next()) {
    ++number;
    const std::string_view trimmed = trim_end(*line);
    if (trimmed.empty()) {
      // Further blank lines find `current` empty and add no block.
      if (!current.empty()) blocks.push_back(std::move(current));
      current = HandBlock{};
      continue;
    }
    if (current.empty()) current.reserve(64);
    current.emplace_back(number, trimmed);
  }
  // The last hand may end without a blank line after it.
  if (!current.empty()) blocks.push_back(std::move(current));
  return blocks;
}

HandTextResult parse_ggpoker_block(const HandBlock& block) {
  std::string text;
  const HandBlock relabelled = relabel_ggpoker_players(block, text);
  HandResult result = refuse_overlong_names(parse_ggpoker_hand(relabelled), relabelled);
  // `text` is moved out only after the last use of `relabelled`, whose lines are views.
  return HandTextResult{std::move(text), std::move(result)};
}

std::vector<HandTextResult> collect_ggpoker_blocks(const std::vector<HandBlock>& blocks) {
  std::vector<HandTextResult> results;
  results.reserve(blocks.size());
  for (const HandBlock& block : blocks) results.push_back(parse_ggpoker_block(block));
  return results;
}

HandResult parse_one_ggpoker_hand(std::string_view text) {
  const std::vector<HandBlock> blocks = split_ggpoker_hands(text);
  if (blocks.size() != 1) {
    return std::unexpected(HandRefusal{"expected one hand, found " + std::to_string(blocks.size()),
                                       1, std::string(first_line_of(text))});
  }
  std::string relabelled_text;
  return parse_ggpoker_hand(relabel_ggpoker_players(blocks.front(), relabelled_text));
}

}  // namespace tarvo
