/*
 * Checks the built-in sample hands for the two sites and the functions that prepare them for a
 * simulated table. The path is the same in most tests: pick_sample_hands gives a named text,
 * read_sample_hands turns it into pairs of text and parsed hand, and copy_sample_table renames a
 * set of pairs for another table. The expected players, stacks and ids are written out here, so a
 * change to a sample text must be matched in this code.
 */
#include "table_sim/sample_hands.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "hands/hand_dispatch.h"
#include "table_sim/sample_texts.h"
#include "table_sim/simulator_title.h"

namespace tarvo::table_sim {
namespace {

// In seat order, hero first; the comparison with players() therefore checks the order as well as
// the names.
const std::vector<std::string> SIX_PLAYERS = {"Tarvo Hero", "luckyduck",  "tarvofish77",
                                              "riverrat88", "foldmaster", "NitPicker42"};

std::vector<std::string> players(const ParsedHand& hand) {
  std::vector<std::string> names;
  for (const HandSeat& seat : hand.seats) names.push_back(seat.player);
  return names;
}

// Parses each text twice: straight through the hand parser, where a refused hand would show as a
// result without a value, and through read_sample_hands, which must give the same number of hands.
TEST(SampleHands, BothSamplesParseWholeWithTheSixPlayers) {
  const struct {
    SiteId site;
    std::string_view name;
    std::size_t hands;
    std::string_view table;
  } cases[] = {
      {SiteId::pokerstars, "table-6.txt", 2, "Tarvo Dojo"},
      {SiteId::winamax, "table-winamax-6.txt", 45, "Kyoto"},
  };
  for (const auto& c : cases) {
    const SampleFile sample = pick_sample_hands(c.site);
    EXPECT_EQ(sample.name, c.name);
    ASSERT_TRUE(sample.text.starts_with("\xEF\xBB\xBF"));
    // Every hand of the text reads: none is dropped.
    const auto results = parse_hand_results_of_site(detect_hand_site(sample.text), sample.text);
    ASSERT_EQ(results.size(), c.hands) << c.name;
    // The message after << is built only when the check fails, so error() is not asked of a result
    // that holds a value.
    for (const HandTextResult& result : results)
      EXPECT_TRUE(result.result.has_value()) << c.name << ": " << result.result.error().reason;

    const auto hands = read_sample_hands(sample);
    ASSERT_TRUE(hands) << hands.error();
    ASSERT_EQ(hands->size(), c.hands);
    // A set keeps one copy of each seat number, so its size is the number of different seats that
    // had the button.
    std::set<std::uint8_t> buttons;
    for (const HandTextPair& pair : *hands) {
      const ParsedHand& hand = pair.hand;
      EXPECT_EQ(hand.site, c.site);
      EXPECT_EQ(hand.table, c.table);
      EXPECT_EQ(hand.max_seats, 6);
      EXPECT_FALSE(hand.tournament.has_value());
      EXPECT_EQ(players(hand), SIX_PLAYERS);
      ASSERT_TRUE(hand.hero.has_value());
      EXPECT_EQ(hand.hero->player, "Tarvo Hero");
      EXPECT_EQ(hand.seats.front().number, 1);
      // Its own text: line feeds only, no mark, no blank line.
      EXPECT_FALSE(pair.text.starts_with("\xEF\xBB\xBF"));
      EXPECT_EQ(pair.text.find("\n\n"), std::string::npos);
      EXPECT_EQ(pair.text.find('\r'), std::string::npos);
      buttons.insert(hand.button_seat);
    }
    // Asked of the Winamax sample alone: the other one has two hands, too few for the button to
    // reach six seats.
    if (c.site == SiteId::winamax) {
      EXPECT_EQ(buttons.size(), 6u) << "the button goes round";
    }
  }
}

TEST(SampleHands, ThePokerStarsSampleIsTheDressedTable) {
  const auto hands = read_sample_hands(pick_sample_hands(SiteId::pokerstars));
  ASSERT_TRUE(hands);
  const ParsedHand& first = hands->front().hand;
  EXPECT_EQ(first.id, 100000000001u);
  EXPECT_EQ(hands->back().hand.id, 100000000002u);
  EXPECT_EQ(first.small_blind, 100);
  EXPECT_EQ(first.big_blind, 200);
  EXPECT_FALSE(first.currency.has_value());  // play money
  EXPECT_EQ(first.button_seat, 4);
  EXPECT_EQ(first.played_at.zone, "ET");
  // The stacks the simulator page shows on its seat plates.
  const std::vector<std::pair<std::string, Amount>> stacks = {{"Tarvo Hero", 8000},
                                                              {"luckyduck", 32752},
                                                              {"riverrat88", 47477},
                                                              {"foldmaster", 14900},
                                                              {"NitPicker42", 48716}};
  // Five of the six players; tarvofish77, third in the seat order, is checked below as the one
  // sitting out.
  for (const auto& [name, stack] : stacks) {
    // Looks the seat up by player name, so the list above need not follow the seat order.
    const auto seat = std::ranges::find(first.seats, name, &HandSeat::player);
    ASSERT_NE(seat, first.seats.end());
    EXPECT_EQ(seat->stack, stack) << name;
    EXPECT_FALSE(seat->sitting_out);
  }
  EXPECT_TRUE(first.seats[2].sitting_out);
  EXPECT_NE(hands->front().text.find("tarvofish77 is disconnected"), std::string::npos);
  // The hero wins both at showdown, the second all in; a player leaves, another joins.
  for (const HandTextPair& pair : *hands) {
    // A single collector means that no pot is split, and five board cards mean that the hand went
    // to the river.
    ASSERT_EQ(pair.hand.collected.size(), 1u);
    EXPECT_EQ(pair.hand.collected[0].player, "Tarvo Hero");
    EXPECT_EQ(pair.hand.board.size(), 5u);
  }
  const ParsedHand& second = hands->back().hand;
  // An all-in by another player would not be enough: both conditions must hold for the same
  // action.
  EXPECT_TRUE(std::ranges::any_of(
      second.actions, [](const HandAction& a) { return a.player == "Tarvo Hero" && a.all_in; }));
  EXPECT_NE(hands->back().text.find("leaves the table"), std::string::npos);
  EXPECT_NE(hands->back().text.find("joins the table at seat #3"), std::string::npos);
}

TEST(SampleHands, ASampleWithoutAReadableHandIsRefused) {
  // The text opens like a hand header but has nothing more to parse. The refusal names the sample,
  // so the name given here returns in the error.
  const auto read = read_sample_hands({"broken.txt", "PokerStars Hand #1: nothing else\n"});
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "broken.txt holds no hand the parser reads");
}

// Copies both samples under a table number and checks that the number reaches the file name, the
// parsed table, the table line in the text and the window title. Number 0 is a copy like any other
// and gives "Tarvo Dojo 0", not the plain name.
TEST(SampleHands, ACopyRenamesTheFileTheTablesAndTheTitle) {
  const struct {
    SiteId site;
    std::uint32_t number;
    std::string file;
    std::string table;
    std::string title_start;
    std::string table_line;
  } cases[] = {
      {SiteId::pokerstars, 2, "table-6 - table 2.txt", "Tarvo Dojo 2", "Tarvo Dojo 2 - ",
       "Table 'Tarvo Dojo 2' 6-max"},
      {SiteId::pokerstars, 0, "table-6 - table 0.txt", "Tarvo Dojo 0", "Tarvo Dojo 0 - ",
       "Table 'Tarvo Dojo 0' 6-max"},
      {SiteId::winamax, 2, "table-winamax-6 - table 2.txt", "Kyoto 2", "Kyoto 2 - €",
       "Table: 'Kyoto 2' 6-max"},
  };
  for (const auto& c : cases) {
    const SampleFile sample = pick_sample_hands(c.site);
    auto hands = read_sample_hands(sample);
    ASSERT_TRUE(hands);
    // Kept because the hands are moved into the copy; without it there would be nothing to compare
    // the ids and seats with.
    const std::vector<HandTextPair> original = *hands;
    const SampleCopy copy = copy_sample_table(sample.name, std::move(*hands), c.number);
    EXPECT_EQ(copy.file_name, c.file);
    ASSERT_EQ(copy.hands.size(), original.size());
    for (std::size_t i = 0; i < copy.hands.size(); ++i) {
      EXPECT_EQ(copy.hands[i].hand.table, c.table);
      EXPECT_NE(copy.hands[i].text.find(c.table_line), std::string::npos) << c.file;
      // Nothing else changes.
      EXPECT_EQ(copy.hands[i].hand.id, original[i].hand.id);
      EXPECT_EQ(copy.hands[i].hand.seats, original[i].hand.seats);
    }
    // The expected start runs past the table name, so "Tarvo Dojo 2 - " would not match a title
    // for table 20.
    EXPECT_TRUE(simulator_window_title(copy.hands.front().hand).starts_with(c.title_start))
        << simulator_window_title(copy.hands.front().hand);
  }
  // Every trailing .txt goes before the table number is added, not just the last: "a.txt.txt"
  // becomes "a". A name without the ending gets one, and an empty list of hands is accepted.
  EXPECT_EQ(copy_sample_table("a.txt.txt", {}, 7).file_name, "a - table 7.txt");
  EXPECT_EQ(copy_sample_table("b", {}, 7).file_name, "b - table 7.txt");
}

// The Winamax hand has no hero set and its folder still ends in Hero; the PokerStars folder ends
// in the hero's own player name.
TEST(SampleHands, TheHandFolderIsTheHeros) {
  ParsedHand hand;
  hand.site = SiteId::winamax;
  EXPECT_EQ(hand_folder("/s", hand), "/s/WinamaxHistory/Hero");
  hand.site = SiteId::pokerstars;
  hand.hero = PlayerCards{"Tarvo Hero", {}};
  EXPECT_EQ(hand_folder("/s", hand), "/s/HandHistory/Tarvo Hero");
}

}  // namespace
}  // namespace tarvo::table_sim
