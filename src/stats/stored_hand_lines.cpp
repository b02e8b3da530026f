/*
 * Cuts a stored hand's text into trimmed lines and picks, among the players whose cards the hand
 * shows, those for whom a line shows a muck. The lines are views, so the text must outlive them,
 * while the returned names are copies.
 */
#include "stats/stored_hand_lines.h"

#include "core/unicode_text.h"
#include "hands/muck_lines.h"

namespace tarvo {

std::vector<std::string_view> stored_hand_text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    // Pushing before the test keeps the last piece: with no line feed left, substr takes the whole
    // rest.
    lines.push_back(trim(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> players_shown_mucking(std::span<const std::string_view> lines,
                                               std::span<const std::string> names) {
  std::vector<std::string> mucked;
  for (const std::string& name : names) {
    if (line_shows_muck(lines, name)) mucked.push_back(name);
  }
  return mucked;
}

std::vector<std::string> stored_hand_lines(std::string_view text, const ParsedHand& hand) {
  const std::vector<std::string_view> lines = stored_hand_text_lines(text);
  std::vector<std::string> names;
  names.reserve(hand.shown.size());
  for (const PlayerCards& shown : hand.shown) names.push_back(shown.player);
  return players_shown_mucking(lines, names);
}

}  // namespace tarvo
