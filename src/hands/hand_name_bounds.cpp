/*
 * Turns a parsed hand into a refusal when its table name or a seated player's name is over the
 * character bound. Both public functions rest on one search that tries the table first and then
 * the seats in order, so they give the same reason for the same hand. The refusing function then
 * looks for the name in the hand's lines to say where it stands.
 */
#include "hands/hand_name_bounds.h"

#include <string>

#include "core/text_filters.h"

namespace tarvo {
namespace {

// The byte test comes first because a name of 256 bytes or fewer can't hold more than 256
// characters; a 300-byte name may still pass once counted.
bool over_bound(std::string_view name) {
  // Every character takes a byte at least: a short text needs no count.
  return name.size() > MAX_HAND_NAME_CHARS && char_count(name) > MAX_HAND_NAME_CHARS;
}

// The name over the bound with its reason.
struct Overlong {
  // Points into the hand that was searched, so that hand must stay alive and unchanged while this
  // is used.
  std::string_view name;
  std::string_view reason;
};

std::optional<Overlong> find_overlong(const ParsedHand& hand) {
  if (over_bound(hand.table)) return Overlong{hand.table, TABLE_NAME_TOO_LONG};
  for (const HandSeat& seat : hand.seats) {
    if (over_bound(seat.player)) return Overlong{seat.player, PLAYER_NAME_TOO_LONG};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> overlong_name(const ParsedHand& hand) {
  auto found = find_overlong(hand);
  if (!found) return std::nullopt;
  return found->reason;
}

HandResult refuse_overlong_names(HandResult result, const HandBlock& block) {
  // A refusal passes through with its own reason. An empty block has no front line to fall back on
  // below.
  if (!result || block.empty()) return result;
  const auto found = find_overlong(*result);
  if (!found) return result;
  const HandLine* at = &block.front();
  for (const HandLine& line : block) {
    if (line.second.find(found->name) != std::string_view::npos) {
      at = &line;
      break;
    }
  }
  // The reason and line are copied, so the refusal owns its texts after the hand and block are
  // gone.
  return std::unexpected(
      HandRefusal{std::string(found->reason), at->first, std::string(at->second)});
}

}  // namespace tarvo
