/*
 * Builds the ORDER BY text for each way of sorting hands, out of constant fragments only. Each
 * order ends in a time and an id, so that hands equal in the main key keep one fixed order and do
 * not shift between pages. Where a key can be missing, an IS NULL term comes first: it is 0 for
 * present keys and 1 for missing ones, which puts the missing last in both directions.
 */
#include "db/queries/hand_orders.h"

namespace tarvo {
namespace {

constexpr std::string_view TAIL = "played_at_ms DESC, id DESC";

// Numbers the seats in table order. Any other position gives NULL, as the CASE has no ELSE, and so
// sorts last through present_first.
constexpr std::string_view SEAT_ORDER =
    "(CASE hero_position WHEN 'utg' THEN 0 WHEN 'utg1' THEN 1 WHEN 'utg2' THEN 2 WHEN 'mp' THEN 3 "
    "WHEN 'lj' THEN 4 WHEN 'hj' THEN 5 WHEN 'co' THEN 6 WHEN 'btn' THEN 7 WHEN 'sb' THEN 8 WHEN "
    "'bb' THEN 9 END)";

// Smaller is stronger in each piece: pairs before other hands, then the first rank, the second
// rank, and suited before offsuit. QQ gives 0, 3, 3, 0 and AKs gives 1, 1, 2, 0, so QQ comes
// first. A pair has no third character, which makes its last piece 0.
constexpr std::string_view CARD_PIECES[] = {
    "(substr(hero_cards, 1, 1) != substr(hero_cards, 2, 1))",
    "instr('AKQJT98765432', substr(hero_cards, 1, 1))",
    "instr('AKQJT98765432', substr(hero_cards, 2, 1))",
    "(substr(hero_cards, 3, 1) = 'o')",
};

// The board's keys, kept in every hand's row when it is stored (db/board_keys.h): the flop's
// highest rank (1 for an ace to 13, NULL without a flop), its number of suits, whether it is
// paired, its spread, and the turn's and river's rank.
constexpr std::string_view FLOP_HIGH = "flop_high";
constexpr std::string_view TURN_RANK = "turn_rank";
constexpr std::string_view RIVER_RANK = "river_rank";

// The keys bring their own directions. For flop_high ASC and flop_suits ASC the result is
// "flop_high IS NULL, flop_high ASC, flop_suits ASC, played_at_ms DESC, id DESC".
std::string flop_order(std::initializer_list<std::string_view> keys) {
  std::string text = std::string(FLOP_HIGH) + " IS NULL, ";
  for (std::string_view key : keys) text += std::string(key) + ", ";
  return text + std::string(TAIL);
}

std::string card_keys(std::string_view direction) {
  std::string text;
  // Turning every piece around makes the weakest order the exact reverse of the strongest, up to
  // the tail.
  for (const std::string& piece : order_pieces(CARD_PIECES, direction)) {
    if (!text.empty()) text += ", ";
    text += piece;
  }
  return text;
}

// "<key> IS NULL, <key> <direction>, " and the tail.
std::string present_first(const std::string& key, std::string_view direction) {
  return key + " IS NULL, " + key + " " + std::string(direction) + ", " + std::string(TAIL);
}

}  // namespace

std::vector<std::string> order_pieces(std::span<const std::string_view> expressions,
                                      std::string_view direction) {
  std::vector<std::string> pieces;
  pieces.reserve(expressions.size());
  for (std::string_view expression : expressions) {
    // SQL applies a direction to one term only, so it has to be repeated after each expression;
    // written once at the end it would turn just the last.
    pieces.push_back(std::string(expression) + " " + std::string(direction));
  }
  return pieces;
}

std::string hand_order_sql(HandOrder order, bool dealt) {
  const std::string tail(TAIL);
  switch (order) {
    // The dealt flag changes only the two orders by time, which then name the dealt columns; the
    // other orders ignore it.
    case HandOrder::newest: return dealt ? "dealt_at_ms DESC, hand_id DESC" : tail;
    case HandOrder::oldest:
      return dealt ? "dealt_at_ms ASC, hand_id ASC" : "played_at_ms ASC, id ASC";
    // Hands without a hero position go last for wins and losses alike.
    case HandOrder::biggestWins: return "hero_position IS NULL, hero_net_bb DESC, " + tail;
    case HandOrder::biggestLosses: return "hero_position IS NULL, hero_net_bb ASC, " + tail;
    case HandOrder::siteAz: return "hands.site ASC, " + tail;
    case HandOrder::siteZa: return "hands.site DESC, " + tail;
    case HandOrder::tableAz: return "table_name COLLATE NOCASE ASC, " + tail;
    case HandOrder::tableZa: return "table_name COLLATE NOCASE DESC, " + tail;
    case HandOrder::cardsStrongest: return "hero_cards IS NULL, " + card_keys("ASC") + ", " + tail;
    case HandOrder::cardsWeakest: return "hero_cards IS NULL, " + card_keys("DESC") + ", " + tail;
    case HandOrder::seatEarly: return present_first(std::string(SEAT_ORDER), "ASC");
    case HandOrder::seatLate: return present_first(std::string(SEAT_ORDER), "DESC");
    case HandOrder::preflopMost:
      // A missing raise count sorts as 0 raises, and hands with equal raises are told apart by
      // hero_vpip.
      return "hero_position IS NULL, coalesce(hero_preflop_raises, 0) DESC, hero_vpip DESC, " +
             tail;
    case HandOrder::preflopLeast:
      return "hero_position IS NULL, coalesce(hero_preflop_raises, 0) ASC, hero_vpip ASC, " + tail;
    // An ace is 1 in the stored ranks, so ascending means highest first; the turn and river orders
    // below rely on the same numbering.
    case HandOrder::flopHighest: return flop_order({"flop_high ASC", "flop_suits ASC"});
    case HandOrder::flopLowest: return flop_order({"flop_high DESC", "flop_suits DESC"});
    case HandOrder::flopSuited: return flop_order({"flop_suits ASC", "flop_high ASC"});
    case HandOrder::flopConnected:
      return flop_order({"flop_paired ASC", "flop_spread ASC", "flop_high ASC"});
    case HandOrder::turnHighest: return present_first(std::string(TURN_RANK), "ASC");
    case HandOrder::turnLowest: return present_first(std::string(TURN_RANK), "DESC");
    case HandOrder::riverHighest: return present_first(std::string(RIVER_RANK), "ASC");
    case HandOrder::riverLowest: return present_first(std::string(RIVER_RANK), "DESC");
  }
  // Reached only by a value outside the enumeration, which then sorts newest first.
  return tail;
}

}  // namespace tarvo
