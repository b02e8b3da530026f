/*
 * Splits the text of a cards element at white space and turns each token into a card or a
 * face-down mark. The token reader swaps suit and rank into the rank-first order handed to
 * parse_card. The token loop then decides from what it met whether the pocket is hidden, face up
 * or unreadable.
 */
#include "hands/partypoker/ipoker_cards.h"

#include "core/unicode_text.h"
#include "hands/hand_text.h"

namespace tarvo {
namespace {

// "SA", "h7", "C10" (suit letter, then rank) as a card.
std::optional<Card> read_ipoker_card(std::string_view token) {
  if (token.size() != 2 && token.size() != 3) return std::nullopt;
  char suit = token[0];
  if (suit >= 'A' && suit <= 'Z') suit = static_cast<char>(suit - 'A' + 'a');
  if (suit != 's' && suit != 'h' && suit != 'd' && suit != 'c') return std::nullopt;
  char rank = token[1];
  if (token.size() == 3) {
    if (token.substr(1) != "10") return std::nullopt;
    // Ten is the one rank written with two characters, so "C10" becomes "Tc" while "C11" gives
    // none.
    rank = 'T';
  }
  const char card[2] = {rank, suit};
  return parse_card(std::string_view(card, 2));
}

}  // namespace

std::optional<IpokerPocket> read_ipoker_cards(std::string_view text) {
  IpokerPocket pocket;
  bool all_hidden = true;
  std::size_t tokens = 0;
  while (true) {
    text = trim_start(text);
    if (text.empty()) break;
    std::size_t length = 0;
    while (length < text.size() && white_space_prefix_length(text.substr(length)) == 0) {
      ++length;
    }
    const std::string_view token = text.substr(0, length);
    text.remove_prefix(length);
    ++tokens;
    // An "X" adds to the token count but not to the cards, so "X SA" ends with one card for two
    // tokens.
    if (token == "X") continue;
    all_hidden = false;
    auto card = read_ipoker_card(token);
    if (!card) return std::nullopt;
    pocket.cards.push_back(*card);
  }
  if (tokens == 0) return std::nullopt;
  if (all_hidden) {
    pocket.state = PocketState::hidden;
    pocket.cards.clear();
    return pocket;
  }
  // A hidden card among face-up ones is a token that does not read.
  if (pocket.cards.size() != tokens) return std::nullopt;
  pocket.state = PocketState::face_up;
  return pocket;
}

}  // namespace tarvo
