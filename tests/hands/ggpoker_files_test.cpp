// GGPoker files: recognising hands and summaries, cutting files into hands, relabelling
// opponents to their seats, and stored hand texts.

#include "hands/ggpoker/ggpoker_files.h"

#include <string>

#include <gtest/gtest.h>

#include "hands/ggpoker/ggpoker_relabel.h"
#include "hands/hand_file_kind.h"

namespace tarvo {
namespace {

// The UTF-8 byte order mark, which the tests put before a text, once or twice, to show that it is
// passed over.
const std::string BOM = "\xEF\xBB\xBF";

TEST(GgpokerFiles, RecognisesHands) {
  EXPECT_TRUE(is_ggpoker_hand("Poker Hand #HD1: Hold'em No Limit"));
  EXPECT_TRUE(is_ggpoker_hand(std::string(BOM) + "\n  \r\n  Poker Hand #RC12\n"));
  // Near misses, one fault in each: small letters, a single letter, fourteen digits, nothing after
  // the `#`, no text, another site's heading, and a heading that is not on the first line with
  // text.
  for (const char* text :
       {"Poker Hand #hd1: x", "Poker Hand #H1: x", "Poker Hand #HD12345678901234: x",
        "Poker Hand #", "", "PokerStars Hand #123: x", "x\nPoker Hand #HD1: x"}) {
    EXPECT_FALSE(is_ggpoker_hand(text)) << text;
  }
}

TEST(GgpokerFiles, RecognisesSummaries) {
  EXPECT_TRUE(is_ggpoker_summary("Tournament #1, A, B\nBuy-in: $1\n"));
  // Blank lines and spaces before the title, Windows line ends and a line between the title and
  // the buy-in are all accepted.
  EXPECT_TRUE(is_ggpoker_summary("\n Tournament #1, A, B \r\nx\r\nBuy-in: $1"));
  // The buy-in line must begin the line; no hand may stand anywhere.
  EXPECT_FALSE(is_ggpoker_summary("Tournament #1, A, B\n Buy-in: $1\n"));
  // A hand in the file outweighs the summary's marks, so a file that has both is not taken for a
  // summary.
  EXPECT_FALSE(is_ggpoker_summary("Tournament #1, A, B\nBuy-in: $1\nPoker Hand #HD1: x"));
  EXPECT_FALSE(is_ggpoker_summary("Tournament 1\nBuy-in: $1\n"));
}

TEST(GgpokerFiles, TheImportRecognisesGgpokerFiles) {
  EXPECT_EQ(
      recognise_hand_file("Poker Hand #RC1: Hold'em No Limit ($0.02/$0.05) - 2024/01/05 07:08:09\n"
                          "Table 'T' 6-max Seat #1 is the button\n"),
      (RecognisedFile{HandFileKind::hands, SiteId::ggpoker}));
  EXPECT_EQ(recognise_hand_file("Tournament #1, A, B\nBuy-in: $1\n"),
            (RecognisedFile{HandFileKind::summary, SiteId::ggpoker}));
}

TEST(GgpokerFiles, SplitsAtBlankLines) {
  // The lines are numbered in the file, not in the block. `a1` and `b2` are 1 and 2, three blank
  // lines follow, `c5` is 6, a line of spaces is 7 and `d7` is 8. A run of blank lines makes one
  // cut, and the marks and trailing spaces are gone from the text.
  const std::string text = BOM + BOM + "a1\r\nb2  \n\n \t\n\nc5\n   \nd7\n\n";
  const auto blocks = split_ggpoker_hands(text);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0], (HandBlock{{1, "a1"}, {2, "b2"}}));
  EXPECT_EQ(blocks[1], (HandBlock{{6, "c5"}}));
  EXPECT_EQ(blocks[2], (HandBlock{{8, "d7"}}));
  EXPECT_TRUE(split_ggpoker_hands(" \n\r\n\n").empty());
  EXPECT_TRUE(split_ggpoker_hands("").empty());
}

// Relabels the first block alone. `at` throws if the text has no block, so a bad sample ends the
// test instead of reading past the end.
std::string relabelled(std::string_view text) {
  const auto blocks = split_ggpoker_hands(text);
  std::string out;
  relabel_ggpoker_players(blocks.at(0), out);
  return out;
}

TEST(GgpokerFiles, RelabelsEveryOpponentToTheirSeat) {
  // The names are chosen to overlap. `ab` begins `abc`, so `abc: folds` must give Seat 8 and not a
  // piece of Seat 7, and `a1b2c3x` has no seat line, so its line stays though it begins with a
  // seated name.
  const std::string text =
      "Seat 2: a1b2c3 ($1.50 in chips)\n"
      "Seat 5: Hero ($2 in chips)\n"
      "Seat 7: ab ($1 in chips) is sitting out\n"
      "Seat 8: abc ($1 in chips)\n"
      "a1b2c3: posts small blind $0.01\n"
      "a1b2c3 collected $1 from pot\n"
      "a1b2c3x: folds\n"
      "abc: folds\n"
      "ab: folds\n"
      "Dealt to a1b2c3\n"
      "Dealt to a1b2c3 [Ah Kd]\n"
      "Uncalled bet ($1) returned to a1b2c3\n"
      "Uncalled bet ($1) returned to a1b2c3 \n"
      "Seat 2: a1b2c3 (small blind) folded\n"
      "Hero: folds";
  EXPECT_EQ(relabelled(text),
            "Seat 2: Seat 2 ($1.50 in chips)\n"
            "Seat 5: Hero ($2 in chips)\n"
            "Seat 7: Seat 7 ($1 in chips) is sitting out\n"
            "Seat 8: Seat 8 ($1 in chips)\n"
            "Seat 2: posts small blind $0.01\n"
            "Seat 2 collected $1 from pot\n"
            "a1b2c3x: folds\n"
            "Seat 8: folds\n"
            "Seat 7: folds\n"
            "Dealt to Seat 2\n"
            "Dealt to Seat 2 [Ah Kd]\n"
            "Uncalled bet ($1) returned to Seat 2\n"
            "Uncalled bet ($1) returned to Seat 2\n"
            "Seat 2: Seat 2 (small blind) folded\n"
            "Hero: folds");
  // A relabelled text stays as it is.
  const std::string once = relabelled(text);
  // Stored texts are read again through the same code, so a second pass must map `Seat 2` in seat
  // 2 to itself.
  EXPECT_EQ(relabelled(once), once);
}

TEST(GgpokerFiles, RelabelsOneNamePerLine) {
  // The longer name goes first; only one replacement is made on a line.
  const std::string text =
      "Seat 1: ab ($1 in chips)\n"
      "Seat 3: ab cd ($1 in chips)\n"
      "ab cd: calls $1\n"
      "ab: raises $1 to $2 against ab cd";
  // The last line starts with the shorter name and its colon, which gives Seat 1; the name after
  // `against` is left as it was.
  EXPECT_EQ(relabelled(text),
            "Seat 1: Seat 1 ($1 in chips)\n"
            "Seat 3: Seat 3 ($1 in chips)\n"
            "Seat 3: calls $1\n"
            "Seat 1: raises $1 to $2 against ab cd");
}

TEST(GgpokerFiles, OneStoredHandMustBeOneBlock) {
  // The blocks are counted before their content matters: a lone `z` makes the second. The refusal
  // quotes the text's first line as given, with its mark but without the carriage return.
  const HandResult two = parse_one_ggpoker_hand(std::string(BOM) + "Poker Hand #HD1: x\r\ny\n\nz");
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error().reason, "expected one hand, found 2");
  EXPECT_EQ(two.error().line_number, 1u);
  EXPECT_EQ(two.error().line, std::string(BOM) + "Poker Hand #HD1: x");
  // Blank text has no block to quote, so the refusal carries the first raw line, here two spaces.
  const HandResult none = parse_one_ggpoker_hand("  \n");
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error().reason, "expected one hand, found 0");
  EXPECT_EQ(none.error().line, "  ");
}

TEST(GgpokerFiles, RefusedHandKeepsItsRelabelledText) {
  const std::string text =
      "Poker Hand #HD1: Hold'em No Limit ($1/$2) - 2024/01/05 07:08:09\n"
      "Table 'T' 6-max Seat #1 is the button\n"
      "Seat 1: qwerty ($100 in chips)\n"
      "Seat 2: Hero ($100 in chips)\n"
      "qwerty: dances\n"
      "\n"
      "Poker Hand #HD2: Omaha\n"
      "Table 'T' 6-max Seat #1 is the button\n";
  const auto pairs = collect_ggpoker_blocks(split_ggpoker_hands(text));
  ASSERT_EQ(pairs.size(), 2u);
  ASSERT_FALSE(pairs[0].result.has_value());
  // The refusal quotes the relabelled line, so the opponent's name does not slip out through the
  // error either. Its number, 5, is still the line's place in the file.
  EXPECT_EQ(pairs[0].result.error(),
            (HandRefusal{"a line the parser does not know", 5, "Seat 1: dances"}));
  EXPECT_EQ(pairs[0].text.find("qwerty"), std::string::npos);
  EXPECT_TRUE(pairs[0].text.ends_with("Seat 1: dances"));
  ASSERT_FALSE(pairs[1].result.has_value());
  // The second hand starts after the blank sixth line; its refusal counts from the top of the
  // file, not from the hand.
  EXPECT_EQ(pairs[1].result.error().line_number, 7u);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// A table with more players than the readers try one by one: the names are found through
// their index, with the same results ("p1" is the start of "p10" to "p19").
TEST(GgpokerFiles, ReadsTablesWithManyPlayers) {
  std::string text =
      "Poker Hand #HD7: Hold'em No Limit ($1/$2) - 2024/01/05 07:08:09\n"
      "Table 'Big' 20-max Seat #1 is the button\n";
  for (int seat = 1; seat <= 19; ++seat) {
    text += "Seat " + std::to_string(seat) + ": p" + std::to_string(seat) + " ($100 in chips)\n";
  }
  text +=
      "Seat 20: Hero ($100 in chips)\n"
      "p1: posts small blind $1\n"
      "Hero: posts big blind $2\n"
      "*** HOLE CARDS ***\n"
      "Dealt to p1\n"
      "Dealt to Hero [Ah Ad]\n";
  // The folds run from seat 19 down to seat 1, so that the order of the actions differs from the
  // order of the seats and a mix-up of names shows.
  for (int seat = 19; seat >= 1; --seat) text += "p" + std::to_string(seat) + ": folds\n";
  // The amounts must add up or the hand is refused: blinds of 1 and 2, less the 1 returned, leave
  // the pot of 2 that Hero collects.
  text +=
      "Uncalled bet ($1) returned to Hero\n"
      "*** SHOWDOWN ***\n"
      "Hero collected $2 from pot\n"
      "*** SUMMARY ***\n"
      "Total pot $2 | Rake $0\n"
      "Seat 1: p1 (small blind) folded before Flop\n";
  for (int seat = 2; seat <= 19; ++seat) {
    text += "Seat " + std::to_string(seat) + ": p" + std::to_string(seat) + " folded before Flop\n";
  }
  text += "Seat 20: Hero (big blind) collected ($2)\n";
  const auto pairs = collect_ggpoker_blocks(split_ggpoker_hands(text));
  ASSERT_EQ(pairs.size(), 1u);
  const HandTextResult& pair = pairs[0];
  ASSERT_TRUE(pair.result.has_value())
      << pair.result.error().reason << ": " << pair.result.error().line;
  for (int seat = 1; seat <= 19; ++seat) {
    const std::string name = "p" + std::to_string(seat);
    // The characters around the name matter: a bare search for `p1` would also match inside `p10`.
    // The two searches cover a name after a seat label and one that starts a line.
    EXPECT_EQ(pair.text.find(": " + name + " "), std::string::npos) << name;
    EXPECT_EQ(pair.text.find("\n" + name + ":"), std::string::npos) << name;
  }
  // Matching `p1` inside `p10` would have left `Seat 10: Seat 10` here as Seat 1 with a stray
  // zero.
  EXPECT_NE(pair.text.find("\nSeat 10: Seat 10 folded before Flop\n"), std::string::npos);
  EXPECT_NE(pair.text.find("\nDealt to Seat 1\n"), std::string::npos);
  const ParsedHand& hand = pair.result.value();
  ASSERT_EQ(hand.actions.size(), 21u);
  for (int seat = 19; seat >= 1; --seat) {
    // The 19 folds fill the end of the 21 actions after the two blinds: seat 19 is at index 21 -
    // 19 = 2 and seat 1 at index 20.
    EXPECT_EQ(
        hand.actions[static_cast<std::size_t>(21 - seat)],
        (HandAction{Street::preflop, "Seat " + std::to_string(seat), ActionKind::fold(), false}));
  }
  // The whole result is compared, so the stored text of a large table must also read back to the
  // same hand.
  EXPECT_EQ(parse_one_ggpoker_hand(pair.text), pair.result);
}

}  // namespace
}  // namespace tarvo
