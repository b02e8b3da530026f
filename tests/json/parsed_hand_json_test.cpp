// The parsed hand as the pages receive it, on composed hands.

#include "hands/parsed_hand_json.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "hands/hand_text.h"
#include "json/json.h"
#include "parsed_hand_checks.h"

namespace tarvo {
namespace {

// The base hand of these tests. It leaves site_number, cash_drop, tournament, board, shown,
// finishes and bounties unset, and each call returns a fresh copy that a test may change. The
// literal text in the first test and the searches in the later ones depend on these values, so a
// change here has to be carried over to them.
ParsedHand cash_hand() {
  ParsedHand hand;
  hand.site = SiteId::pokerstars;
  hand.id = 250000000001;
  hand.format = TableFormat::fastFold;
  hand.small_blind = 5;
  hand.big_blind = 10;
  hand.currency = Currency::eur;
  hand.played_at = {"2024-03-07T09:05:00", "ET"};
  hand.table = "Alpha";
  hand.max_seats = 6;
  hand.button_seat = 2;
  hand.seats = {{1, "ann", 1000, false}, {2, "bob", 2000, true}};
  // parse_card is dereferenced without a check, so the card texts in these fixtures have to be
  // valid ones.
  hand.hero = PlayerCards{"ann", {*parse_card("Ah"), *parse_card("Kd")}};
  // The raise takes the step first and the total second: 20 and 30 are written as "by":20,"to":30.
  hand.actions = {{Street::preflop, "ann", ActionKind::post_small_blind(5), false},
                  {Street::preflop, "bob", ActionKind::raise(20, 30), false},
                  {Street::preflop, "ann", ActionKind::fold(), false},
                  {Street::flop, "bob", ActionKind::call(10), true}};
  hand.uncalled = {{"bob", 20}};
  hand.collected = {{"bob", 15}};
  hand.total_pot = 15;
  return hand;
}

// Compares the whole text, which fixes the order of the members as well as their values. An unset
// site_number and cash_drop leave no key at all, while an unset tournament is still written as
// null and the empty lists as [].
TEST(ParsedHandJson, CashHandWithoutTheLeftOutMembers) {
  const std::string text = json::to_compact(cash_hand());
  EXPECT_EQ(
      text,
      R"({"site":"pokerstars","id":250000000001,"format":"fastFold","smallBlind":5,"bigBlind":10,)"
      R"("currency":"eur","playedAt":{"local":"2024-03-07T09:05:00","zone":"ET"},"table":"Alpha",)"
      R"("maxSeats":6,"buttonSeat":2,"seats":[{"number":1,"player":"ann","stack":1000,"sittingOut":false},)"
      R"({"number":2,"player":"bob","stack":2000,"sittingOut":true}],"hero":{"player":"ann","cards":["Ah","Kd"]},)"
      R"("actions":[{"street":"preflop","player":"ann","kind":{"kind":"postSmallBlind","amount":5},"allIn":false},)"
      R"({"street":"preflop","player":"bob","kind":{"kind":"raise","by":20,"to":30},"allIn":false},)"
      R"({"street":"preflop","player":"ann","kind":{"kind":"fold"},"allIn":false},)"
      R"({"street":"flop","player":"bob","kind":{"kind":"call","amount":10},"allIn":true}],)"
      R"("board":[],"shown":[],"uncalled":[{"player":"bob","amount":20}],"collected":[{"player":"bob","amount":15}],)"
      R"("totalPot":15,"rake":0,"tournament":null,"finishes":[],"bounties":[]})");
  // 22 top-level members; the tournament hand below reaches 24 by adding siteNumber and cashDrop.
  EXPECT_EQ(json::parse_text(text)->size(), 22u);
  testing::expect_parsed_hand_json(text, cash_hand(), "cash hand");
}

TEST(ParsedHandJson, TournamentHandWithEveryMember) {
  ParsedHand hand = cash_hand();
  hand.site_number = "RC1234";
  // Zero on purpose: the key appears because the value is set, not because it differs from zero,
  // so "cashDrop":0 is expected at the end of the text.
  hand.cash_drop = 0;
  hand.currency.reset();
  hand.hero.reset();
  hand.board = {*parse_card("2c"), *parse_card("Th"), *parse_card("Ts")};
  hand.shown = {{"bob", {*parse_card("9s"), *parse_card("9d")}}};
  hand.tournament = Tournament{77, "10+1", 3, std::nullopt, Currency::usd};
  hand.finishes = {{"ann", std::nullopt, std::nullopt}, {"bob", 1, 5000}};
  hand.bounties = {{"bob", 250}};
  // Adds the action types that the cash hand does not use, so that the two tests together write
  // each of these kinds at least once.
  for (ActionType type :
       {ActionType::postAnte, ActionType::postBigBlind, ActionType::check, ActionType::bet}) {
    // Each kind gets the amount 7, even the check. The writer decides by type which numbers go
    // out, so the check below is expected as {"kind":"check"} without an amount.
    hand.actions.push_back({Street::river, "bob", ActionKind{type, 7, 0, 0}, false});
  }
  const nlohmann::json written = *json::parse_text(json::to_compact(hand));
  EXPECT_EQ(written.size(), 24u);
  const std::string text = json::to_compact(hand);
  testing::expect_parsed_hand_json(text, hand, "tournament hand");
  EXPECT_NE(
      text.find(
          R"({"site":"pokerstars","id":250000000001,"siteNumber":"RC1234","format":"fastFold",)"),
      std::string::npos);
  // Unlike siteNumber and cashDrop, a missing currency or hero keeps its key and is written as
  // null.
  EXPECT_NE(text.find(R"("currency":null,)"), std::string::npos);
  EXPECT_NE(text.find(R"("hero":null,)"), std::string::npos);
  EXPECT_NE(
      text.find(R"("board":["2c","Th","Ts"],"shown":[{"player":"bob","cards":["9s","9d"]}],)"),
      std::string::npos);
  EXPECT_NE(
      text.find(
          R"("tournament":{"id":77,"buyIn":"10+1","level":3,"buyInCents":null,"currency":"usd"},)"
          R"("finishes":[{"player":"ann","place":null,"prize":null},{"player":"bob","place":1,"prize":5000}],)"
          R"("bounties":[{"player":"bob","amount":250}],"cashDrop":0})"),
      std::string::npos);
  EXPECT_NE(text.find(R"({"kind":"postAnte","amount":7})"), std::string::npos);
  EXPECT_NE(text.find(R"({"kind":"postBigBlind","amount":7})"), std::string::npos);
  EXPECT_NE(text.find(R"({"kind":"check"})"), std::string::npos);
  EXPECT_NE(
      text.find(
          R"({"street":"river","player":"bob","kind":{"kind":"bet","amount":7},"allIn":false})"),
      std::string::npos);
}

// The cash hand's text with two neighbouring members swapped and their values kept, so only the
// order is wrong. The 28 is the length of the replaced piece, 15 characters up to the comma and 13
// after it. This is a function of its own because the statement inside EXPECT_FATAL_FAILURE cannot
// use local variables of the test.
std::string reordered_blinds() {
  std::string text = json::to_compact(cash_hand());
  text.replace(text.find(R"("smallBlind":5,"bigBlind":10)"), 28, R"("bigBlind":10,"smallBlind":5)");
  return text;
}

// The member check used on the corpus notices a member that does not match the hand.
TEST(ParsedHandJson, MemberCheckNoticesAWrongMember) {
  std::string text = json::to_compact(cash_hand());
  // The piece "rake":0 is 8 characters long, so the text stays valid JSON and just the one value
  // differs.
  text.replace(text.find(R"("rake":0)"), 8, R"("rake":1)");
  // A wrong value gives exactly one non-fatal failure, so the check goes on to the other members.
  EXPECT_NONFATAL_FAILURE(testing::expect_parsed_hand_json(text, cash_hand(), "changed rake"),
                          "changed rake");
  // Keys in the wrong order end the check at once with a fatal failure.
  EXPECT_FATAL_FAILURE(
      testing::expect_parsed_hand_json(reordered_blinds(), cash_hand(), "reordered"), "reordered");
}

// An empty optional becomes null and an empty list []. Two hands are joined by a bare comma, each
// with the same text it has alone.
TEST(ParsedHandJson, OptionalHandsAndLists) {
  EXPECT_EQ(json::to_compact(std::optional<ParsedHand>()), "null");
  EXPECT_EQ(json::to_compact(std::vector<ParsedHand>()), "[]");
  const std::string one = json::to_compact(cash_hand());
  EXPECT_EQ(json::to_compact(std::vector<ParsedHand>{cash_hand(), cash_hand()}),
            "[" + one + "," + one + "]");
}

}  // namespace
}  // namespace tarvo
