#include "db/queries/hand_orders.h"

namespace tarvo {
namespace {

constexpr std::string_view TAIL = "played_at_ms DESC, id DESC";

constexpr std::string_view SEAT_ORDER =
    "(CASE hero_position WHEN 'utg' THEN 0 WHEN 'utg1' THEN 1 WHEN 'utg2' THEN 2 WHEN 'mp' THEN 3 "
    "WHEN 'lj' THEN 4 WHEN 'hj' THEN 5 WHEN 'co' THEN 6 WHEN 'btn' THEN 7 WHEN 'sb' THEN 8 WHEN "
    "'bb' THEN 9 END)";

constexpr std::string_view CARD_PIECES[] = {
    "(substr(hero_cards, 1, 1) != substr(hero_cards, 2, 1))",
    "instr('AKQJT98765432', substr(hero_cards, 1, 1))",
    "instr('AKQJT98765432', substr(hero_cards, 2, 1))",
    "(substr(hero_cards, 3, 1) = 'o')",
};

// The rank of board card i: 1 for an ace to 13 for a deuce, NULL without that card.
std::string board_rank(int i) {
  return "nullif(instr('AKQJT98765432', substr(json_extract(summary, '$.board[" +
         std::to_string(i) + "]'), 1, 1)), 0)";
}

std::string suit(int i) {
  return "substr(json_extract(summary, '$.board[" + std::to_string(i) + "]'), 2, 1)";
}

std::string flop_high() {
  return "min(" + board_rank(0) + ", " + board_rank(1) + ", " + board_rank(2) + ")";
}

std::string flop_suits() {
  const std::string s0 = suit(0), s1 = suit(1), s2 = suit(2);
  return "(CASE WHEN " + s0 + " = " + s1 + " AND " + s1 + " = " + s2 + " THEN 1 WHEN " + s0 +
         " = " + s1 + " OR " + s1 + " = " + s2 + " OR " + s0 + " = " + s2 + " THEN 2 ELSE 3 END)";
}

std::string flop_paired() {
  const std::string r0 = board_rank(0), r1 = board_rank(1), r2 = board_rank(2);
  return "(" + r0 + " = " + r1 + " OR " + r1 + " = " + r2 + " OR " + r0 + " = " + r2 + ")";
}

std::string flop_spread() {
  const std::string ranks = board_rank(0) + ", " + board_rank(1) + ", " + board_rank(2);
  return "(max(" + ranks + ") - min(" + ranks + "))";
}

std::string card_keys(std::string_view direction) {
  std::string text;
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
    pieces.push_back(std::string(expression) + " " + std::string(direction));
  }
  return pieces;
}

std::string hand_order_sql(HandOrder order, bool dealt) {
  const std::string tail(TAIL);
  switch (order) {
    case HandOrder::newest: return dealt ? "dealt_at_ms DESC, hand_id DESC" : tail;
    case HandOrder::oldest:
      return dealt ? "dealt_at_ms ASC, hand_id ASC" : "played_at_ms ASC, id ASC";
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
      return "hero_position IS NULL, coalesce(hero_preflop_raises, 0) DESC, hero_vpip DESC, " +
             tail;
    case HandOrder::preflopLeast:
      return "hero_position IS NULL, coalesce(hero_preflop_raises, 0) ASC, hero_vpip ASC, " + tail;
    case HandOrder::flopHighest:
      return flop_high() + " IS NULL, " + flop_high() + " ASC, " + flop_suits() + " ASC, " + tail;
    case HandOrder::flopLowest:
      return flop_high() + " IS NULL, " + flop_high() + " DESC, " + flop_suits() + " DESC, " + tail;
    case HandOrder::flopSuited:
      return flop_high() + " IS NULL, " + flop_suits() + " ASC, " + flop_high() + " ASC, " + tail;
    case HandOrder::flopConnected:
      return flop_high() + " IS NULL, " + flop_paired() + " ASC, " + flop_spread() + " ASC, " +
             flop_high() + " ASC, " + tail;
    case HandOrder::turnHighest: return present_first(board_rank(3), "ASC");
    case HandOrder::turnLowest: return present_first(board_rank(3), "DESC");
    case HandOrder::riverHighest: return present_first(board_rank(4), "ASC");
    case HandOrder::riverLowest: return present_first(board_rank(4), "DESC");
  }
  return tail;
}

}  // namespace tarvo
