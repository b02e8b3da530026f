/*
 * Sorts PokerStars text by its first non-empty line, and for hand histories also by what the rest
 * lacks. is_pokerstars_other_language calls is_pokerstars_summary and gives way to it, so one text
 * is never taken for both a history and a summary.
 */
#include "hands/hand_text.h"
#include "hands/pokerstars_hands.h"
#include "hands/pokerstars_summary.h"
#include "core/unicode_text.h"

namespace tarvo {

bool is_pokerstars_other_language(std::string_view text) {
  const auto first = first_nonempty_line(text);
  if (!first || first->size() < 11 || !first->starts_with("PokerStars ")) return false;
  if (is_pokerstars_summary(text) != PokerStarsSummaryKind::none) return false;
  LineSplitter lines(text);
  while (auto line = lines.next()) {
    // This heading marks an English hand, as do the player phrases searched for below; one of them
    // anywhere in the text is enough to answer false.
    if (trim(*line) == "*** SUMMARY ***") return false;
  }
  for (std::string_view marker :
       {": posts small blind ", ": posts big blind ", ": posts the ante ", ": folds"}) {
    if (text.find(marker) != std::string_view::npos) return false;
  }
  return true;
}

PokerStarsSummaryKind is_pokerstars_summary(std::string_view text) {
  const auto first = first_nonempty_line(text);
  if (!first) return PokerStarsSummaryKind::none;
  const std::string_view line = *first;
  // Must come before the general test: "PokerStars Tournament #12, x" would also pass that one and
  // be called another language.
  if (line.size() >= 23 && line.starts_with("PokerStars Tournament #")) {
    return PokerStarsSummaryKind::english;
  }
  if (line.size() < 11 || !line.starts_with("PokerStars ")) return PokerStarsSummaryKind::none;
  const std::string_view rest = line.substr(11);
  const std::size_t hash = rest.find(" #");
  if (hash == std::string_view::npos) return PokerStarsSummaryKind::none;
  const std::string_view word = rest.substr(0, hash);
  // "PokerStars Hand #..." opens an English hand, and a name of several words such as "Zoom Hand"
  // is no summary either.
  if (word.empty() || word == "Hand" || word.find_first_of(" \t") != std::string_view::npos) {
    return PokerStarsSummaryKind::none;
  }
  const std::string_view after = rest.substr(hash + 2);
  const std::size_t comma = after.find(',');
  if (comma == std::string_view::npos || comma == 0) return PokerStarsSummaryKind::none;
  // "PokerStars Turnier #123, ..." gets here with the word "Turnier" and the digits "123".
  if (!all_ascii_digits(after.substr(0, comma))) return PokerStarsSummaryKind::none;
  return PokerStarsSummaryKind::other_language;
}

}  // namespace tarvo
