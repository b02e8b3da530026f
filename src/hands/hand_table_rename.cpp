/*
 * Gives each hand a table name ending in the given number and keeps its text and record in step.
 * The new name is built from the old one by site and kind of game, then replaces the quoted name
 * wherever the site's table marker precedes it.
 */
#include "hands/hand_table_rename.h"

#include <string_view>

namespace tarvo {
namespace {

// With number 7, a cash table "Vega" becomes "Vega 7". A Winamax tournament table "Cup#012"
// becomes "Cup#7", cut at the last '#'. Another site's tournament table "9001 12" becomes "9001
// 7", cut at the first space.
std::string new_table_name(const ParsedHand& hand, const std::string& number) {
  const std::string& old = hand.table;
  if (!hand.tournament) return old + " " + number;
  if (hand.site == SiteId::winamax) {
    const std::size_t hash = old.rfind('#');
    return (hash == std::string::npos ? old : old.substr(0, hash)) + "#" + number;
  }
  const std::size_t space = old.find(' ');
  return (space == std::string::npos ? old : old.substr(0, space)) + " " + number;
}

// Every occurrence of `from` replaced by `to`, scanning on after each replacement.
std::string replace_all(const std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t found = text.find(from, at);
    if (found == std::string::npos) break;
    out.append(text, at, found - at).append(to);
    at = found + from.size();
  }
  // No match was found: a match moves `at` past the non-empty `from`.
  if (at == 0) return text;
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace

std::vector<HandTextPair> rename_hand_tables(std::vector<HandTextPair> hands,
                                             std::uint32_t number) {
  const std::string n = std::to_string(number);
  for (HandTextPair& pair : hands) {
    const std::string marker = pair.hand.site == SiteId::winamax ? "Table: '" : "Table '";
    std::string name = new_table_name(pair.hand, n);
    // The marker and closing quote keep the same word elsewhere, such as in a player's name, from
    // changing. This must run before the record's table is overwritten, since the old name is what
    // is searched for.
    pair.text = replace_all(pair.text, marker + pair.hand.table + "'", marker + name + "'");
    pair.hand.table = std::move(name);
  }
  return hands;
}

}  // namespace tarvo
