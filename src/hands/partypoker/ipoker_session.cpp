/*
 * Turns a session text into one result per game. The XML is read once, the big blinds of its games
 * are gathered, and each game is then parsed by itself, so a refused game does not stop those
 * after it. Two callers share this path: a file being read also has its names bounded and a
 * one-game text written for each hand, while a stored hand is only parsed and has to yield a
 * single item.
 */
#include "hands/partypoker/ipoker_session.h"

#include <algorithm>
#include <string>

#include "core/unicode_text.h"
#include "hands/hand_name_bounds.h"
#include "hands/partypoker/ipoker_game.h"
#include "hands/partypoker/ipoker_values.h"
#include "hands/partypoker/ipoker_writer.h"

namespace tarvo {
namespace {

// The text stays empty because a refused game leaves no hand to store.
HandTextResult refused_item(HandRefusal refusal) {
  return {std::string(), std::unexpected(std::move(refusal))};
}

// The items of a session; the one-game texts are only written when `write_texts` is set
// (a stored hand read again needs its result only).
std::vector<HandTextResult> read_session(std::string_view text, bool write_texts) {
  std::vector<HandTextResult> items;
  auto document = read_xml_document(text);
  if (!document) {
    items.push_back(refused_item(std::move(document.error())));
    return items;
  }
  const XmlElement root = document->root();
  if (root.name() != "session") {
    items.push_back(refused_item(refusal_at(text, root.start(), "not an iPoker session")));
    return items;
  }
  auto general = first_child(root, "general");
  if (!general) {
    items.push_back(
        refused_item(refusal_at(text, root.start(), "a session without its general part")));
    return items;
  }
  // Gathered before the loop, since the level of one game can depend on the blinds of the others.
  const std::vector<Amount> big_blinds = session_big_blinds(root);
  std::size_t games = 0;
  for (XmlElement child : root.children()) games += child.name() == "game" ? 1 : 0;
  items.reserve(games);
  TextLines lines(text);
  for (XmlElement game : root.children()) {
    if (game.name() != "game") continue;
    auto parsed = parse_ipoker_game(lines, *general, game, big_blinds);
    if (!parsed) {
      items.push_back(refused_item(std::move(parsed.error())));
      continue;
    }
    // A file being read bounds its names; a stored hand is read as it is.
    if (auto overlong = write_texts ? overlong_name(parsed->hand) : std::nullopt) {
      items.push_back(refused_item(lines.refusal_at(game.start(), *overlong)));
      continue;
    }
    std::string game_text;
    if (write_texts) {
      std::optional<std::uint32_t> level;
      // Handed to the writer because a game read again alone, without a level element, would find
      // its big blind first in a list of one and become level 1.
      if (parsed->hand.tournament) level = parsed->hand.tournament->level;
      game_text = write_one_game_session(text, root, *general, game, parsed->names, level);
    }
    items.push_back({std::move(game_text), std::move(parsed->hand)});
  }
  return items;
}

}  // namespace

// Looks at the text without parsing it, so a true answer does not promise a readable session.
bool is_ipoker_session(std::string_view text) {
  const std::string_view rest = trim_start(skip_byte_order_marks(text));
  if (!rest.starts_with("<?xml") && !rest.starts_with("<session")) return false;
  return rest.find("<session sessioncode=") != std::string_view::npos;
}

std::vector<HandTextResult> parse_ipoker_session(std::string_view text) {
  return read_session(text, true);
}

HandResult parse_one_partypoker_hand(std::string_view text) {
  std::vector<HandTextResult> items = read_session(text, false);
  // A text that is no readable session also gives one item, so its own refusal is returned and not
  // the count.
  if (items.size() == 1) return std::move(items[0].result);
  HandRefusal refusal;
  refusal.reason = "expected one hand, found " + std::to_string(items.size());
  refusal.line_number = 1;
  refusal.line = std::string(first_line_of(text));
  return std::unexpected(std::move(refusal));
}

std::vector<Amount> session_big_blinds(XmlElement root) {
  std::vector<Amount> blinds;
  for (XmlElement game : root.children()) {
    if (game.name() != "game") continue;
    auto general = first_child(game, "general");
    if (!general) continue;
    auto big_blind = first_child(*general, "bigblind");
    if (!big_blind) continue;
    // Blinds that do not read are left out. The money mode is off, as it is when a tournament game
    // reads its own blind.
    if (auto amount = read_ipoker_amount(big_blind->text(), false)) blinds.push_back(*amount);
  }
  std::sort(blinds.begin(), blinds.end());
  // Only neighbours are compared, so the sort has to come first: 40, 20, 40 becomes 20, 40.
  blinds.erase(std::unique(blinds.begin(), blinds.end()), blinds.end());
  return blinds;
}

}  // namespace tarvo
