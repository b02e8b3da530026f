// The hands list's orders: their texts, and the orders they give stored hands.

#include "db/queries/hand_orders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "db/board_keys.h"
#include "hands/hand_text.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

// Checks the ORDER BY texts of the hands list twice: first as strings from hand_order_sql, then by
// running them on stored hands. The store tests file hands whose time rises with their id,
// overwrite the columns an order sorts by with plain UPDATEs, and compare the ids read back.
// Because time and id rise together, hands that tie on the other sort terms are expected with the
// larger id first.
TEST(HandOrdersTest, Texts) {
  EXPECT_EQ(hand_order_sql(HandOrder::newest, false), "played_at_ms DESC, id DESC");
  EXPECT_EQ(hand_order_sql(HandOrder::newest, true), "dealt_at_ms DESC, hand_id DESC");
  EXPECT_EQ(hand_order_sql(HandOrder::oldest, false), "played_at_ms ASC, id ASC");
  EXPECT_EQ(hand_order_sql(HandOrder::oldest, true), "dealt_at_ms ASC, hand_id ASC");
  // IS NULL gives 0 or 1, so hands without a position go last whichever way the next term sorts.
  // The flag changes nothing here, unlike for newest and oldest, where true names dealt_at_ms and
  // hand_id.
  EXPECT_EQ(hand_order_sql(HandOrder::biggestWins, true),
            "hero_position IS NULL, hero_net_bb DESC, played_at_ms DESC, id DESC");
  EXPECT_EQ(hand_order_sql(HandOrder::biggestWins, true),
            hand_order_sql(HandOrder::biggestWins, false));
  EXPECT_EQ(hand_order_sql(HandOrder::siteZa, false),
            "hands.site DESC, played_at_ms DESC, id DESC");
  EXPECT_EQ(hand_order_sql(HandOrder::tableAz, false),
            "table_name COLLATE NOCASE ASC, played_at_ms DESC, id DESC");
  EXPECT_EQ(hand_order_sql(HandOrder::preflopLeast, false),
            "hero_position IS NULL, coalesce(hero_preflop_raises, 0) ASC, hero_vpip ASC, "
            "played_at_ms DESC, id DESC");
  // The CASE has no ELSE, so a position outside this list becomes NULL and sorts last with the
  // missing ones.
  const std::string seat =
      "(CASE hero_position WHEN 'utg' THEN 0 WHEN 'utg1' THEN 1 WHEN 'utg2' THEN 2 WHEN 'mp' "
      "THEN 3 WHEN 'lj' THEN 4 WHEN 'hj' THEN 5 WHEN 'co' THEN 6 WHEN 'btn' THEN 7 WHEN 'sb' THEN "
      "8 WHEN 'bb' THEN 9 END)";
  EXPECT_EQ(hand_order_sql(HandOrder::seatLate, false),
            seat + " IS NULL, " + seat + " DESC, played_at_ms DESC, id DESC");
  EXPECT_EQ(hand_order_sql(HandOrder::riverLowest, false),
            "river_rank IS NULL, river_rank DESC, played_at_ms DESC, id DESC");
  // A smaller instr place means a higher card, so DESC puts the weaker ranks first: AQs has places
  // 1 and 3, AKo has 1 and 2, so AQs comes first.
  EXPECT_EQ(hand_order_sql(HandOrder::cardsWeakest, false),
            "hero_cards IS NULL, (substr(hero_cards, 1, 1) != substr(hero_cards, 2, 1)) DESC, "
            "instr('AKQJT98765432', substr(hero_cards, 1, 1)) DESC, instr('AKQJT98765432', "
            "substr(hero_cards, 2, 1)) DESC, (substr(hero_cards, 3, 1) = 'o') DESC, played_at_ms "
            "DESC, id DESC");
  const std::string_view pieces[] = {"a", "b"};
  EXPECT_EQ(order_pieces(pieces, "ASC"), (std::vector<std::string>{"a ASC", "b ASC"}));
}

class HandOrdersStoreTest : public testing::StoredHandsTest {
 protected:
  // Hands 1 to n, a minute apart.
  void store_hands(int n) {
    std::vector<std::string> hands;
    for (int i = 1; i <= n; ++i) {
      // Minutes start at 11 and so keep two digits; an n above 49 would run past the hour.
      hands.push_back(testing::quiet_hand(static_cast<std::uint64_t>(i),
                                          "2024/03/07 9:" + std::to_string(10 + i) + ":00"));
    }
    store(hands);
  }
  // The ids in that order.
  std::vector<std::int64_t> sorted(HandOrder order) {
    std::vector<std::int64_t> ids;
    auto statement = db().prepare("SELECT id FROM hands ORDER BY " + hand_order_sql(order, false));
    EXPECT_TRUE(statement) << statement.error().message;
    while (statement && statement->step().value_or(false)) {
      ids.push_back(statement->get<std::int64_t>(0).value_or(-1));
    }
    return ids;
  }
  void set(int id, std::string_view assignments) {
    exec("UPDATE hands SET " + std::string(assignments) + " WHERE id = " + std::to_string(id));
  }
  // The board in the summary, and its sort keys as the store keeps them.
  void board(int id, std::string_view cards) {
    set(id, "summary = json_set(summary, '$.board', json('" + std::string(cards) + "'))");
    std::vector<Card> parsed;
    for (const auto& card : nlohmann::json::parse(cards)) {
      parsed.push_back(*parse_card(card.get<std::string>()));
    }
    const BoardKeys keys = board_keys(parsed);
    // A key the board does not have is written as SQL NULL, while flop_suits is a number even for
    // an empty board.
    const auto value = [](std::optional<std::int64_t> v) {
      return v ? std::to_string(*v) : std::string("NULL");
    };
    set(id, "flop_high = " + value(keys.flop_high) + ", flop_suits = " +
                std::to_string(keys.flop_suits) + ", flop_paired = " + value(keys.flop_paired) +
                ", flop_spread = " + value(keys.flop_spread) + ", turn_rank = " +
                value(keys.turn_rank) + ", river_rank = " + value(keys.river_rank));
  }
};

TEST_F(HandOrdersStoreTest, StartingHands) {
  store_hands(6);
  set(1, "hero_cards = 'AKo'");
  set(2, "hero_cards = 'KK'");
  set(3, "hero_cards = NULL");
  set(4, "hero_cards = 'AKs'");
  set(5, "hero_cards = 'AQs'");
  set(6, "hero_cards = 'AA'");
  // Pairs come first, then the ranks decide, then suited before offsuit: AKs and AKo tie on ranks,
  // and AQs follows both. Hand 3 has no cards and stays last in both directions.
  EXPECT_EQ(sorted(HandOrder::cardsStrongest), (std::vector<std::int64_t>{6, 2, 4, 1, 5, 3}));
  EXPECT_EQ(sorted(HandOrder::cardsWeakest), (std::vector<std::int64_t>{5, 1, 4, 2, 6, 3}));
}

TEST_F(HandOrdersStoreTest, Seats) {
  store_hands(4);
  set(1, "hero_position = 'bb'");
  set(2, "hero_position = NULL");
  set(3, "hero_position = 'utg'");
  set(4, "hero_position = 'co'");
  EXPECT_EQ(sorted(HandOrder::seatEarly), (std::vector<std::int64_t>{3, 4, 1, 2}));
  EXPECT_EQ(sorted(HandOrder::seatLate), (std::vector<std::int64_t>{1, 4, 3, 2}));
}

TEST_F(HandOrdersStoreTest, Boards) {
  store_hands(6);
  board(1, R"(["9h","8d","7c"])");
  board(2, R"(["9h","8h","2c"])");
  board(3, "[]");
  board(4, R"(["Ah","2h","3h","Kd","5s"])");
  board(5, R"(["9c","9d","5c","2d"])");
  board(6, R"(["Ad","7s","3c","4d"])");
  // Hands 4 and 6 both have an ace on the flop, and 4 is expected first although 6 is newer, so
  // something other than time breaks this tie.
  EXPECT_EQ(sorted(HandOrder::flopHighest), (std::vector<std::int64_t>{4, 6, 5, 2, 1, 3}));
  EXPECT_EQ(sorted(HandOrder::flopSuited), (std::vector<std::int64_t>{4, 5, 2, 6, 1, 3}));
  // 9-8-7 spans 2 ranks, 9-8-2 spans 7, A-7-3 spans 11 and A-2-3 spans 12 with the ace high. 9-9-5
  // spans just 4, yet the paired flop comes after the unpaired ones.
  EXPECT_EQ(sorted(HandOrder::flopConnected), (std::vector<std::int64_t>{1, 2, 6, 4, 5, 3}));
  EXPECT_EQ(sorted(HandOrder::turnHighest), (std::vector<std::int64_t>{4, 6, 5, 3, 2, 1}));
  EXPECT_EQ(sorted(HandOrder::riverLowest), (std::vector<std::int64_t>{4, 6, 5, 3, 2, 1}));
}

}  // namespace
}  // namespace tarvo
