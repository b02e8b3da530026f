#include "hands/winamax/winamax_hands.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/corpus.h"
#include "winamax_fixtures.h"

namespace tarvo {
namespace {

using testing::cash_hand;
using testing::join_lines;
using testing::Lines;
using testing::tournament_hand;

// Joins the lines and expects exactly one hand in them. The count is checked with EXPECT because
// the fatal ASSERT form can only be used in functions that return void; the function therefore
// goes on after a wrong count and must still return something.
HandResult parse_only(const Lines& lines) {
  auto results = parse_winamax_hands(join_lines(lines));
  EXPECT_EQ(results.size(), 1u);
  return results.empty() ? HandResult(std::unexpected(HandRefusal{"no hand", 0, ""}))
                         : results.front();
}

// Keeps the order of the cards, so comparing the texts also checks the order in which they were
// dealt.
std::vector<std::string> winamax_card_texts(const std::vector<Card>& cards) {
  std::vector<std::string> out;
  for (const Card& c : cards) out.push_back(c.text());
  return out;
}

TEST(WinamaxHands, CashHandSettlesTheUncalledBet) {
  HandResult result = parse_only(cash_hand());
  // The message after << is evaluated only when the check fails, so error() is not touched on a
  // result that holds a hand. The check must be fatal, since the next line takes the value.
  ASSERT_TRUE(result.has_value()) << result.error().reason << " at " << result.error().line;
  const ParsedHand& hand = result.value();
  EXPECT_EQ(hand.site, SiteId::winamax);
  EXPECT_EQ(hand.site_number, "1234-56-789");
  EXPECT_EQ(hand.format, TableFormat::regular);
  EXPECT_EQ(hand.currency, Currency::eur);
  EXPECT_EQ(hand.small_blind, 1u);
  EXPECT_EQ(hand.big_blind, 2u);
  // The header has "9:05:00"; the reader fills the hour up to two digits and keeps the zone apart
  // from the local time.
  EXPECT_EQ(hand.played_at, (SiteTime{"2020-01-16T09:05:00", "UTC"}));
  EXPECT_EQ(hand.table, "Nowhere 01");
  EXPECT_EQ(hand.max_seats, 6);
  EXPECT_EQ(hand.button_seat, 1);
  ASSERT_EQ(hand.seats.size(), 3u);
  EXPECT_EQ(hand.seats[1], (HandSeat{2, "bob smith", 250, false}));
  ASSERT_TRUE(hand.hero);
  EXPECT_EQ(hand.hero->player, "carol");
  EXPECT_EQ(winamax_card_texts(hand.hero->cards), (std::vector<std::string>{"Ah", "Kd"}));
  // Two posts, a raise, a fold and a call before the flop, then a check, a bet and a fold on it.
  // The dealt cards and the collected line are not actions.
  ASSERT_EQ(hand.actions.size(), 8u);
  EXPECT_EQ(hand.actions[0],
            (HandAction{Street::preflop, "bob smith", ActionKind::post_small_blind(1), false}));
  // The first figure is what the raise adds to the big blind of 2, the second what it brings the
  // player's bet to.
  EXPECT_EQ(hand.actions[2].kind, ActionKind::raise(4, 6));
  EXPECT_EQ(hand.actions[6], (HandAction{Street::flop, "alice", ActionKind::bet(10), false}));
  EXPECT_EQ(winamax_card_texts(hand.board), (std::vector<std::string>{"2c", "7d", "Ts"}));
  // Everything put in (23) less the uncalled bet; the collected entry is
  // lowered by it.
  EXPECT_EQ(hand.uncalled, (std::vector<PlayerAmount>{{"alice", 10}}));
  EXPECT_EQ(hand.collected, (std::vector<PlayerAmount>{{"alice", 12}}));
  // The pot kept here includes the rake but not the uncalled bet: 1 + 6 + 6 = 13, which is also
  // the 12 collected plus 1 rake. The 22 of the summary line is neither.
  EXPECT_EQ(hand.total_pot, 13u);
  EXPECT_EQ(hand.rake, 1u);
  EXPECT_FALSE(hand.tournament);
  EXPECT_TRUE(hand.finishes.empty());
  EXPECT_FALSE(hand.cash_drop);
}

TEST(WinamaxHands, TournamentHandWithAntesAndShowdown) {
  HandResult result = parse_only(tournament_hand());
  ASSERT_TRUE(result.has_value()) << result.error().reason << " at " << result.error().line;
  const ParsedHand& hand = result.value();
  // The chips have no currency, although the buy-in is in euros; that currency is kept with the
  // tournament.
  EXPECT_FALSE(hand.currency);
  // Of the three figures in "(10/20/40)" the first is the ante, so the blinds are the last two.
  EXPECT_EQ(hand.small_blind, 20u);
  EXPECT_EQ(hand.big_blind, 40u);
  EXPECT_EQ(hand.played_at.local, "2021-02-03T04:05:06");
  ASSERT_TRUE(hand.tournament);
  // 123 comes from the table name "Test Cup(123)#4", 3 is the level, and 100 is the buy-in in
  // cents with both parts added, 90 + 10.
  EXPECT_EQ(*hand.tournament, (Tournament{123, "0.90€ + 0.10€", 3, 100, Currency::eur}));
  EXPECT_EQ(hand.seats[0].stack, 1500u);  // the bounty is read, not kept
  EXPECT_EQ(hand.actions[0].kind, ActionKind::post_ante(10));
  ASSERT_EQ(hand.shown.size(), 2u);
  EXPECT_EQ(hand.shown[1].player, "carol");
  EXPECT_EQ(hand.board.size(), 5u);
  // The last action is alice's check on the river. The lines of the showdown go to the shown
  // cards, not to the actions.
  EXPECT_EQ(hand.actions.back().street, Street::river);
  EXPECT_TRUE(hand.uncalled.empty());  // the raise was called
  EXPECT_EQ(hand.total_pot, 290u);
  EXPECT_EQ(hand.rake, 0u);
}

TEST(WinamaxHands, PlayMoneyIsInHundredths) {
  Lines lines = cash_hand();
  lines[0] =
      "Winamax Poker - CashGame - HandId: #1-2-3 - Holdem no limit (10/20) - "
      "2020/01/16 09:05:00 UTC";
  lines[1] = "Table: 'Nowhere 01' 6-max (play money) Seat #1 is the button";
  for (std::string& line : lines) {
    // The euro sign takes three bytes in UTF-8 and find gives a byte position, hence the 3. The
    // loop condition both searches and tests, and runs until no sign is left: "Total pot 0.22€ |
    // Rake 0.01€" takes two rounds.
    for (std::size_t at; (at = line.find("€")) != std::string::npos;) line.erase(at, 3);
  }
  HandResult result = parse_only(lines);
  ASSERT_TRUE(result.has_value()) << result.error().reason << " at " << result.error().line;
  // Play chips are scaled like euros, so a small blind of 10 becomes 1000 and the 0.22 of the pot
  // line is still 22.
  EXPECT_EQ(result.value().small_blind, 1000u);
  EXPECT_EQ(result.value().big_blind, 2000u);
  EXPECT_FALSE(result.value().currency);
  EXPECT_EQ(result.value().total_pot, 13u);

  // The stakes in the first line still have no euro sign, so a table that now claims real money
  // contradicts them.
  lines[1] = "Table: 'Nowhere 01' 6-max (real money) Seat #1 is the button";
  EXPECT_EQ(parse_only(lines).error().reason, "the table's money differs from the stakes'");
}

TEST(WinamaxHands, FastFoldHand) {
  Lines lines = cash_hand();
  // Only the header changes, so the format must come from there. The rest is the cash hand, and
  // its currency must be found in the same way.
  lines[0] =
      "Winamax Poker - ESCAPE \"Quick\" - HandId: #1234-56-789 - Holdem "
      "no limit "
      "(0.01€/0.02€) - 2020/01/16 09:05:00 UTC";
  HandResult result = parse_only(lines);
  ASSERT_TRUE(result.has_value()) << result.error().reason;
  EXPECT_EQ(result.value().format, TableFormat::fastFold);
  EXPECT_EQ(result.value().currency, Currency::eur);
}

// One change to a good hand and the refusal it must give.
struct BodyCase {
  const char* name;
  // Edits the case's own copy of the hand in place, so no case sees the changes of another.
  std::function<void(Lines&)> change;
  std::string reason;
  // Counted in the hand after the change, so an inserted or erased line has already moved it.
  std::uint32_t line_number;
};

// Takes the number as written beside the fixture's lines. Nothing checks the range: 0 or a number
// past the end would write outside the list.
void set_line(Lines& lines, std::size_t number, std::string text) {
  lines[number - 1] = std::move(text);
}
// The new line takes the given number and the lines from there on move down by one. One more than
// the number of lines appends.
void insert_line(Lines& lines, std::size_t before, std::string text) {
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(before - 1), std::move(text));
}
// Lines after the erased one move up by one, so when several are erased the highest number has to
// go first.
void erase_line(Lines& lines, std::size_t number) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
}

// A refusal that comes from reading one line names that line. Those that need the whole hand, such
// as a missing total pot, a differing board or sums that disagree, name the last line: 22 in the
// plain hand, 21 after an erased line, 23 after an inserted one.
TEST(WinamaxHands, BodyRefusals) {
  // Each case breaks one rule and leaves the others intact, because the reader gives a single
  // reason. Several sit right at a limit: the stack of 92233720368547758.08€ is
  // 9223372036854775808 cents, one more than a signed 64-bit number holds, and seat 256 is one
  // more than fits in eight bits.
  const BodyCase cases[] = {
      {"header without closing stars", [](Lines& l) { set_line(l, 14, "*** FLOP [2c 7d Ts]"); },
       "unreadable section", 14},
      {"unknown header", [](Lines& l) { set_line(l, 14, "*** FLOPS *** [2c 7d Ts]"); },
       "an unknown section", 14},
      {"cards on the preflop header", [](Lines& l) { set_line(l, 10, "*** PRE-FLOP *** [2c]"); },
       "cards where none are dealt", 10},
      {"flop of two cards", [](Lines& l) { set_line(l, 14, "*** FLOP *** [2c 7d]"); },
       "the board does not follow from the cards dealt before", 14},
      {"unreadable flop", [](Lines& l) { set_line(l, 14, "*** FLOP *** [2c 7d 1s]"); },
       "unreadable cards", 14},
      {"turn without the flop before it", [](Lines& l) { insert_line(l, 19, "*** TURN *** [9h]"); },
       "the board does not follow from the cards dealt before", 19},
      {"turn after another flop",
       [](Lines& l) { insert_line(l, 19, "*** TURN *** [2c 7d 9s][9h]"); },
       "the board does not follow from the cards dealt before", 19},
      {"second preflop header", [](Lines& l) { insert_line(l, 15, "*** PRE-FLOP ***"); },
       "the hand's sections are out of order", 15},
      {"blinds after the flop", [](Lines& l) { insert_line(l, 15, "*** ANTE/BLINDS ***"); },
       "the hand's sections are out of order", 15},
      {"seat without colon", [](Lines& l) { set_line(l, 3, "Seat 1 alice (2€)"); },
       "expected a seat", 3},
      {"seat without stack", [](Lines& l) { set_line(l, 3, "Seat 1: alice 2€"); }, "no stack", 3},
      {"bounty without sign", [](Lines& l) { set_line(l, 3, "Seat 1: alice (2€, 0.50 bounty)"); },
       "unreadable bounty", 3},
      {"seat number 256", [](Lines& l) { set_line(l, 3, "Seat 256: alice (2€)"); },
       "unreadable seat number", 3},
      {"stack without sign", [](Lines& l) { set_line(l, 3, "Seat 1: alice (2)"); },
       "unreadable stack", 3},
      {"stack above the storable range",
       [](Lines& l) { set_line(l, 3, "Seat 1: alice (92233720368547758.08€)"); },
       "unreadable stack", 3},
      {"post in the seats", [](Lines& l) { insert_line(l, 6, "alice posts ante 0.01€"); },
       "expected a seat", 6},
      {"bad hole cards", [](Lines& l) { set_line(l, 9, "Dealt to carol [Ah Kx]"); },
       "unreadable cards", 9},
      {"dealt to a stranger", [](Lines& l) { set_line(l, 9, "Dealt to dave [Ah Kd]"); },
       "a player who is not seated", 9},
      {"stranger acts", [](Lines& l) { set_line(l, 12, "dave folds"); },
       "a player who is not seated", 12},
      {"collected from nowhere", [](Lines& l) { set_line(l, 18, "alice collected 0.22€"); },
       "unreadable pot", 18},
      {"collected from an unnumbered side pot",
       [](Lines& l) { set_line(l, 18, "alice collected 0.22€ from side pot"); }, "an unknown pot",
       18},
      {"collected all-in",
       [](Lines& l) { set_line(l, 18, "alice collected 0.22€ from pot and is all-in"); },
       "an unknown pot", 18},
      {"bet without sign", [](Lines& l) { set_line(l, 16, "alice bets 0.10"); },
       "unreadable amount", 16},
      {"raise without to", [](Lines& l) { set_line(l, 11, "alice raises 0.04€"); },
       "unreadable raise", 11},
      {"raise by more than it adds",
       [](Lines& l) { set_line(l, 11, "alice raises 0.07€ to 0.06€"); },
       "a raise that does not add up", 11},
      {"raise below what the player put in",
       [](Lines& l) { set_line(l, 13, "carol raises 0.01€ to 0.01€"); },
       "a raise that does not add up", 13},
      {"fold all-in", [](Lines& l) { set_line(l, 12, "bob smith folds and is all-in"); },
       "an unknown line", 12},
      {"shows without hand name", [](Lines& l) { set_line(l, 17, "carol shows [Ah Kd]"); },
       "unreadable cards", 17},
      {"shows all-in", [](Lines& l) { set_line(l, 17, "carol shows [Ah Kd] (x) and is all-in"); },
       "an unknown line", 17},
      {"unknown player line", [](Lines& l) { set_line(l, 17, "carol sits out"); },
       "an unknown line", 17},
      {"total pot without bar", [](Lines& l) { set_line(l, 20, "Total pot 0.22€ Rake 0.01€"); },
       "unreadable total pot", 20},
      {"unreadable rake", [](Lines& l) { set_line(l, 20, "Total pot 0.22€ | Rakes 0.01€"); },
       "unreadable rake", 20},
      {"summary board unreadable", [](Lines& l) { set_line(l, 21, "Board: [2c 7d T]"); },
       "unreadable cards", 21},
      {"summary seat of another player",
       [](Lines& l) { set_line(l, 22, "Seat 2: alice won 0.22€"); },
       "a summary seat that is not the player's", 22},
      {"summary seat folded", [](Lines& l) { set_line(l, 22, "Seat 1: alice (button) folded"); },
       "an unknown line", 22},
      {"summary amount without sign", [](Lines& l) { set_line(l, 22, "Seat 1: alice won 0.22"); },
       "unreadable amount won", 22},
      {"summary line of no kind", [](Lines& l) { insert_line(l, 22, "Rake back 0.01€"); },
       "an unknown line", 22},
      {"no total pot", [](Lines& l) { erase_line(l, 20); },
       "the hand has no summary with a total pot", 21},
      {"no summary board", [](Lines& l) { erase_line(l, 21); },
       "the summary has no board, but cards were dealt", 21},
      {"summary board differs", [](Lines& l) { set_line(l, 21, "Board: [2c 7d Th]"); },
       "the summary's board differs from the cards dealt", 22},
      {"collected less than the pot",
       [](Lines& l) { set_line(l, 18, "alice collected 0.21€ from pot"); },
       "the pot does not add up: 21 collected is not 22", 22},
      {"pot and rake above what was put in",
       [](Lines& l) {
         // All three lines change together so that the collected amount, the pot and the summary
         // seat still agree at 23. Only the last sum is then wrong: 23 were put in, but 23 and 1
         // rake need 24.
         set_line(l, 18, "alice collected 0.23€ from pot");
         set_line(l, 20, "Total pot 0.23€ | Rake 0.01€");
         set_line(l, 22, "Seat 1: alice (button) won 0.23€");
       },
       "23 put in is not the pot of 23 and 1 rake", 22},
      {"summary won differs",
       [](Lines& l) {
         // 12 and 10 still make the pot of 22, so the pot check passes and the summary seat, which
         // says alice won 22, is what disagrees.
         set_line(l, 18, "alice collected 0.12€ from pot");
         insert_line(l, 19, "carol collected 0.10€ from pot");
       },
       "what the summary says was won differs from what was collected", 23},
      {"uncalled bet collected by another",
       [](Lines& l) {
         // Both the collected line and the summary give carol the 22, so they agree. Nobody called
         // alice's flop bet of 10, yet she has no collected entry it could be taken from.
         set_line(l, 18, "carol collected 0.22€ from pot");
         set_line(l, 22, "Seat 3: carol (big blind) won 0.22€");
       },
       "an uncalled bet its bettor did not collect", 22},
  };
  for (const BodyCase& c : cases) {
    Lines lines = cash_hand();
    c.change(lines);
    HandResult result = parse_only(lines);
    // Fatal, as there is no error to read in a hand that was accepted. It ends the loop, so the
    // cases after it are not tried in that run.
    ASSERT_FALSE(result.has_value()) << c.name;
    EXPECT_EQ(result.error().reason, c.reason) << c.name;
    EXPECT_EQ(result.error().line_number, c.line_number) << c.name;
    // The refusal quotes its line without the spaces at the end, so they are cut from the expected
    // line as well. For a line of spaces only, find_last_not_of gives npos, and adding 1 wraps to
    // 0, an empty text.
    EXPECT_EQ(result.error().line, lines[c.line_number - 1].substr(
                                       0, lines[c.line_number - 1].find_last_not_of(' ') + 1))
        << c.name;
  }
}

// The cash hand played on to the street where carol folds ("flop", "turn" or "river"),
// checked down before it, in the older client's forms: the later board cards after
// "] [" and a summary line for every player who folded.
Lines older_client_hand(const std::string& street) {
  Lines lines = cash_hand();
  lines.resize(15);  // up to carol's check on the flop
  std::string board = "2c 7d Ts";
  const std::vector<std::pair<std::string, std::string>> later = {{"TURN", "9h"}, {"RIVER", "3s"}};
  // The number of streets to deal after the flop: 0, 1 or 2. Any other word would be dealt like
  // "river" and still be written into carol's fold line, so callers must keep to the three names.
  const std::size_t dealt = street == "flop" ? 0 : street == "turn" ? 1 : 2;
  for (std::size_t i = 0; i < dealt; ++i) {
    if (i > 0) lines.push_back("carol checks");
    lines.push_back("alice checks");
    lines.push_back("*** " + later[i].first + " *** [" + board + "] [" + later[i].second + "]");
    // Added only after the header is written, because the first bracket shows the cards dealt
    // earlier and the second the new one.
    board += " " + later[i].second;
  }
  if (dealt > 0) lines.push_back("carol checks");
  // Checks put no money in, so the same bet, pot and rake balance on whichever street the hand
  // ends.
  for (const char* line : {"alice bets 0.10€", "carol folds", "alice collected 0.22€ from pot",
                           "*** SUMMARY ***", "Total pot 0.22€ | Rake 0.01€"}) {
    lines.push_back(line);
  }
  lines.push_back("Board: [" + board + "]");
  lines.push_back("Seat 1: alice (button) won 0.22€");
  lines.push_back("Seat 2: bob smith (small blind) folded on the pre-flop");
  lines.push_back("Seat 3: carol (big blind) folded on the " + street);
  return lines;
}

TEST(WinamaxHands, OlderClientFormsRead) {
  for (const std::string street : {"flop", "turn", "river"}) {
    const HandResult result = parse_only(older_client_hand(street));
    // Fatal inside the loop: a street that does not read ends the test, so the comparison after
    // the loop is reached only when the river hand is known to read. Two equal refusals would
    // otherwise also count as equal.
    ASSERT_TRUE(result.has_value())
        << street << ": " << result.error().reason << " at " << result.error().line;
    const ParsedHand& hand = result.value();
    EXPECT_EQ(hand.board.size(), street == "flop" ? 3u : street == "turn" ? 4u : 5u) << street;
    EXPECT_EQ(hand.collected, (std::vector<PlayerAmount>{{"alice", 12}})) << street;
    EXPECT_EQ(hand.total_pot, 13u) << street;
    EXPECT_EQ(hand.rake, 1u) << street;
  }
  // The same forms without the space and without the fold lines read to the same hand.
  Lines usual = older_client_hand("river");
  for (std::string& line : usual) {
    if (line.starts_with("*** ")) {
      // Takes out just the space, turning "] [" into "][". Only the turn and river headers contain
      // it.
      if (const std::size_t at = line.find("] ["); at != std::string::npos) line.erase(at + 1, 1);
    }
  }
  // Drops the last two lines, the summary's fold lines of bob smith and carol.
  usual.resize(usual.size() - 2);
  EXPECT_EQ(parse_only(usual), parse_only(older_client_hand("river")));
}

TEST(WinamaxHands, NearMissesOfOlderClientForms) {
  struct Case {
    const char* name;
    std::string from;  // the line of older_client_hand("river") changed
    std::string to;
    std::string reason;
  };
  // Cards that cannot be read and cards that do not fit get different reasons: "9x" is no card at
  // all, while "Th" is a good card but not the "Ts" of the flop. One space between the brackets is
  // allowed, two are not, and a fold line must name a known street and end there.
  const Case cases[] = {
      {"a bad card after the space", "*** TURN *** [2c 7d Ts] [9h]", "*** TURN *** [2c 7d Ts] [9x]",
       "unreadable cards"},
      {"two spaces between the brackets", "*** RIVER *** [2c 7d Ts 9h] [3s]",
       "*** RIVER *** [2c 7d Ts 9h]  [3s]", "unreadable cards"},
      {"earlier cards that differ", "*** TURN *** [2c 7d Ts] [9h]", "*** TURN *** [2c 7d Th] [9h]",
       "the board does not follow from the cards dealt before"},
      {"two new cards on the river", "*** RIVER *** [2c 7d Ts 9h] [3s]",
       "*** RIVER *** [2c 7d Ts 9h] [3s 4s]",
       "the board does not follow from the cards dealt before"},
      {"a fold at another point", "Seat 3: carol (big blind) folded on the river",
       "Seat 3: carol (big blind) folded on the showdown", "an unknown line"},
      {"a fold line with more after it", "Seat 3: carol (big blind) folded on the river",
       "Seat 3: carol (big blind) folded on the river (didn't bet)", "an unknown line"},
      {"a fold on another player's seat", "Seat 3: carol (big blind) folded on the river",
       "Seat 2: carol (big blind) folded on the river", "a summary seat that is not the player's"},
  };
  for (const Case& c : cases) {
    Lines lines = older_client_hand("river");
    const auto at = std::find(lines.begin(), lines.end(), c.from);
    // A change in older_client_hand that makes the text of a case out of date fails here, before
    // the end iterator would be written through.
    ASSERT_NE(at, lines.end()) << c.name;
    *at = c.to;
    const HandResult result = parse_only(lines);
    ASSERT_FALSE(result.has_value()) << c.name;
    EXPECT_EQ(result.error().reason, c.reason) << c.name;
    // The refusal has to quote the changed line itself, which shows that it was this line that
    // stopped the reader and not a later one.
    EXPECT_EQ(result.error().line, c.to) << c.name;
  }
}

// The corpus files that carry the older forms: every hand of them with such a line reads.
TEST(WinamaxHands, OlderClientFormsOfTheCorpusRead) {
  auto root = testing::corpus_dir();
  if (!root || !std::filesystem::is_directory(*root / "winamax")) {
    GTEST_SKIP() << "no Winamax corpus on this machine";
  }
  struct Form {
    const char* file;
    const char* marker;  // a text of a line in the form
  };
  const Form forms[] = {
      {"cash/hhsmithy--StreetTests-Turn.txt", "] ["},
      {"cash/hhsmithy--Limits-Limit3.txt", "] ["},
      {"cash/fpdb--NLHE-FR-EUR-0.02-0.05-201010.Real.side.pot.with.bad.collected.Biggest.stack."
       "wins.txt",
       " folded on the "},
      {"tournament/fpdb--NLHE-Ticket-MTT-201207.ticket.only.txt", "buyIn: Ticket only"},
      {"tournament/fpdb--NLHE-Free-MTT-201206-Ticket.only.sample.txt", "buyIn: Ticket only"},
  };
  // The marker is looked for in the text of each hand. Hands without it are passed over, so other
  // refusals in these files do not fail the test.
  for (const Form& form : forms) {
    const std::string text = testing::read_file_bytes(*root / "winamax" / form.file);
    std::size_t with_form = 0;
    for (const HandTextResult& pair : parse_winamax_hand_results(text)) {
      if (pair.text.find(form.marker) == std::string::npos) continue;
      ++with_form;
      EXPECT_TRUE(pair.result.has_value())
          << form.file << ": " << pair.result.error().reason << " at " << pair.result.error().line;
    }
    // If the marker matched no hand, the loop above would have checked nothing and still passed.
    EXPECT_GT(with_form, 0u) << form.file;
  }
}

TEST(WinamaxHands, BlindsPostsAndFirstBets) {
  // Out-of-position small blinds and antes are dead money, not preflop betting.
  Lines lines = cash_hand();
  set_line(lines, 7, "bob smith posts small blind 0.01€ out of position");
  set_line(lines, 18, "alice collected 0.22€ from pot");
  HandResult dead = parse_only(lines);
  ASSERT_TRUE(dead.has_value()) << dead.error().reason;
  // The post becomes an ante of 1 and not a small blind. It still counts as money put in, so the
  // 23 against 22 and 1 rake holds and the hand reads.
  EXPECT_EQ(dead.value().actions[0].kind, ActionKind::post_ante(1));

  // A big blind out of position is an ordinary big blind.
  lines = cash_hand();
  set_line(lines, 8, "carol posts big blind 0.02€ out of position");
  HandResult big = parse_only(lines);
  ASSERT_TRUE(big.has_value()) << big.error().reason;
  // Unlike the small blind, the big blind keeps its kind when it is posted out of position.
  EXPECT_EQ(big.value().actions[1].kind, ActionKind::post_big_blind(2));

  // Without any blind, a call cannot open the hand; on the flop it could.
  lines = cash_hand();
  erase_line(lines, 8);
  erase_line(lines, 7);
  set_line(lines, 9, "alice calls 0.06€");
  HandResult first = parse_only(lines);
  ASSERT_FALSE(first.has_value());
  EXPECT_EQ(first.error().reason, "a bet before any blind");
  EXPECT_EQ(first.error().line_number, 9u);

  // The uncalled bet of a street where one player bet alone.
  lines = cash_hand();
  set_line(lines, 11, "alice raises 0.04€ to 0.06€ and is all-in");
  HandResult all_in = parse_only(lines);
  ASSERT_TRUE(all_in.has_value()) << all_in.error().reason;
  // The words "and is all-in" after a raise become a flag on the action, here alice's raise after
  // the two posts. After a fold the same words make an unknown line.
  EXPECT_TRUE(all_in.value().actions[2].all_in);
}

TEST(WinamaxHands, SummarySeatMarkersAndRepeatedShows) {
  Lines lines = tournament_hand();
  // Two markers in brackets may follow a name, and the words after "with" may differ from those of
  // the showdown line.
  set_line(lines, 34,
           "Seat 3: carol (big blind) (button) showed [Ah Kd] and lost with "
           "High card");
  set_line(lines, 33,
           "Seat 1: alice (button) (small blind) showed [Qs Qh] and won 290 "
           "with a pair");
  HandResult result = parse_only(lines);
  ASSERT_TRUE(result.has_value()) << result.error().reason << " " << result.error().line;
  EXPECT_EQ(result.value().shown.size(), 2u);

  // Cards shown at showdown stay; the summary's are not added a second time.
  set_line(lines, 34, "Seat 3: carol (big blind) showed [2h 3h] and lost with nothing");
  // The cards here contradict the showdown on purpose. Were the summary's cards taken, 2h and 3h
  // would appear in the check below or a third entry would be added.
  result = parse_only(lines);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(winamax_card_texts(result.value().shown[1].cards),
            (std::vector<std::string>{"Ah", "Kd"}));
}

TEST(WinamaxHands, NoBoardNoSeatsAndSidePots) {
  // A hand that ends before the flop needs no summary board.
  Lines lines = cash_hand();
  lines.erase(lines.begin() + 13, lines.begin() + 17);  // the flop and its lines
  // With the flop bet gone, 13 were put in, which is the 12 collected plus 1 rake, and nothing is
  // left uncalled.
  set_line(lines, 14, "alice collected 0.12€ from pot");
  set_line(lines, 16, "Total pot 0.12€ | Rake 0.01€");
  erase_line(lines, 17);
  set_line(lines, 17, "Seat 1: alice (button) won 0.12€");
  HandResult result = parse_only(lines);
  ASSERT_TRUE(result.has_value()) << result.error().reason << " " << result.error().line;
  EXPECT_TRUE(result.value().board.empty());

  // Side pots are read by their number.
  lines = cash_hand();
  // The two entries add up to the pot of 22. They are kept in the order of their lines, so the
  // main pot's 20 is the last one and drops to 10, while the 2 of the side pot stays whole.
  set_line(lines, 18, "alice collected 0.02€ from side pot 2");
  insert_line(lines, 19, "alice collected 0.20€ from main pot");
  result = parse_only(lines);
  ASSERT_TRUE(result.has_value()) << result.error().reason;
  // The uncalled 0.10€ comes off the last entry first.
  EXPECT_EQ(result.value().collected, (std::vector<PlayerAmount>{{"alice", 2}, {"alice", 10}}));

  // Header, table and a summary with a pot of 0 are enough to get past the checks for a total pot
  // and a board, which leaves the missing seats as the reason.
  lines = {cash_hand()[0], cash_hand()[1], "*** SUMMARY ***", "Total pot 0€ | No rake"};
  result = parse_only(lines);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().reason, "the hand has no seats");
}

// Amounts are bounded to the storable range and sums are exact: a sum that
// would wrap in 64 bits is refused with its real value.
TEST(WinamaxHands, SumsDoNotOverflow) {
  // The largest signed 64-bit number, 2^63 - 1, which is the highest amount the reader accepts.
  constexpr const char* MAX = "9223372036854775807";
  // Builds a hand in which three players each post an ante of the maximum. The collected amounts
  // and the pot are given as text, so a test can also write figures that no 64-bit number holds.
  auto huge_hand = [&](const std::vector<std::string>& collected, const std::string& pot) {
    Lines lines = {
        "Winamax Poker - Tournament \"Big\" buyIn: 1€ level: 1 - HandId: "
        "#1-2-3 - Holdem no "
        "limit (10/20) - 2021/02/03 04:05:06 UTC",
        "Table: 'Big(7)#1' 3-max (real money) Seat #1 is the button",
        std::string("Seat 1: alice (") + MAX + ")",
        std::string("Seat 2: bob (") + MAX + ")",
        std::string("Seat 3: carol (") + MAX + ")",
        "*** ANTE/BLINDS ***",
        std::string("alice posts ante ") + MAX,
        std::string("bob posts ante ") + MAX,
        std::string("carol posts ante ") + MAX,
        "*** SUMMARY ***",
    };
    for (const std::string& c : collected) {
      // The last entry of the list is the summary header. Inserting just before it keeps the
      // collected lines inside the hand and in the order given.
      lines.insert(lines.end() - 1, "alice collected " + c + " from pot");
    }
    lines.push_back("Total pot " + pot + " | No rake");
    return parse_only(lines);
  };
  // Three collected maxima wrap to 9223372036854775805 in 64 bits.
  HandResult wrapped = huge_hand({MAX, MAX, MAX}, "9223372036854775805");
  ASSERT_FALSE(wrapped.has_value());
  EXPECT_EQ(wrapped.error().reason,
            "the pot does not add up: 27670116110564327421 collected is not "
            "9223372036854775805");

  // Three antes of the maximum were put in; that too would wrap to the pot.
  HandResult put_in = huge_hand({"9223372036854775805"}, "9223372036854775805");
  ASSERT_FALSE(put_in.has_value());
  EXPECT_EQ(put_in.error().reason,
            "27670116110564327421 put in is not the pot "
            "of 9223372036854775805 and 0 rake");

  // One above the maximum. The collected line comes before the pot line, so the reason speaks of
  // an amount and not of the total pot.
  HandResult above = huge_hand({"9223372036854775808"}, "9223372036854775808");
  ASSERT_FALSE(above.has_value());
  EXPECT_EQ(above.error().reason, "unreadable amount");
}

TEST(WinamaxHands, PotWithRakeMustBeStorable) {
  // The figures do balance: the maximum plus 1 was put in, and the pot plus 1 rake is the same.
  // The hand is still refused because the pot including the rake is one above the highest storable
  // amount. The antes are far larger than the stacks of 5, yet the reason given is the pot's, so
  // the stacks do not limit what a line may post.
  Lines lines = {
      "Winamax Poker - Tournament \"Big\" buyIn: 1€ level: 1 - HandId: #1-2-3 "
      "- Holdem no "
      "limit (10/20) - 2021/02/03 04:05:06 UTC",
      "Table: 'Big(7)#1' 3-max (real money) Seat #1 is the button",
      "Seat 1: alice (5)",
      "Seat 2: bob (5)",
      "*** ANTE/BLINDS ***",
      "alice posts ante 9223372036854775807",
      "bob posts ante 1",
      "alice collected 9223372036854775807 from pot",
      "*** SUMMARY ***",
      "Total pot 9223372036854775807 | Rake 1",
      "Seat 1: alice won 9223372036854775807",
  };
  HandResult result = parse_only(lines);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().reason,
            "9223372036854775808 put in is not the pot "
            "of 9223372036854775807 and 1 rake");
}

}  // namespace
}  // namespace tarvo
