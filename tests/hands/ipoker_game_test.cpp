/*
 * Feeds composed session texts to parse_ipoker_session and checks the hands it reads or the reason
 * and element with which it refuses them. Each test starts from a good session built by the
 * fixture functions, changes the attributes or elements under test, and looks at the result,
 * mostly through only_result. Two local builders, heads_up and tournament_game, make games the
 * basic cash hand cannot express. Because the parser cross-checks stacks, bets, wins, rake and
 * pot, the amounts in a composed cash game have to balance, or the hand is refused for another
 * reason than the one being tested.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/ipoker_fixture.h"
#include "hands/partypoker/ipoker_session.h"

namespace tarvo {
namespace {

using namespace tarvo::testing;

// The euro sign in UTF-8, kept apart from the digits that follow it: a hex escape takes every hex
// digit after it, so writing "\xAC" and "0.05" in one literal would read the 0 as part of the
// escape.
const std::string E = "\xE2\x82\xAC";

// Expects one item but does not stop the test when there is none: gtest's ASSERT macros cannot be
// used in a function that returns a value. An empty list therefore becomes a refusal of its own,
// which keeps items[0] from being read out of range.
HandResult only_result(const std::string& text) {
  std::vector<HandTextResult> items = parse_ipoker_session(text);
  EXPECT_EQ(items.size(), 1u);
  if (items.empty()) return std::unexpected(HandRefusal{"no item", 0, ""});
  return items[0].result;
}

// Keeps the order of the cards, so comparing the texts also checks the order in which they were
// read.
std::vector<std::string> card_texts(const std::vector<Card>& cards) {
  std::vector<std::string> texts;
  for (const Card& card : cards) texts.push_back(card.text());
  return texts;
}

// Reads the fixture's basic hand and compares it field by field. Amounts come out in cents, so the
// blinds of 0.05 and 0.10 are 5 and 10. The user keeps the screen name, while the opponents are
// renamed after their table seats.
TEST(IpokerGame, ReadsCashHand) {
  const HandResult result =
      only_result(ipoker_session(ipoker_cash_general(), {ipoker_basic_cash_game()}));
  // Has to stop the test here, since value() on a refused result throws.
  ASSERT_TRUE(result.has_value()) << result.error().reason;
  const ParsedHand& hand = result.value();
  EXPECT_EQ(hand.site, SiteId::partypoker);
  EXPECT_EQ(hand.id, 4000000001u);
  EXPECT_EQ(hand.site_number, std::nullopt);
  EXPECT_EQ(hand.format, TableFormat::regular);
  EXPECT_EQ(hand.small_blind, 5u);
  EXPECT_EQ(hand.big_blind, 10u);
  EXPECT_EQ(hand.currency, Currency::eur);
  // The start has no zone in the session text; the hand joins date and time with a T and carries
  // the zone label beside them.
  EXPECT_EQ(hand.played_at, (SiteTime{"2024-03-07T21:05:09", "CET"}));
  // The session says "Paris, 6-max"; the part from the comma on is dropped.
  EXPECT_EQ(hand.table, "Paris");
  EXPECT_EQ(hand.max_seats, 6);
  EXPECT_EQ(hand.button_seat, 1);
  // Site seats 1, 3 and 10 become table seats 1, 2 and 6 at a six-seat table. Bob and Cy appear as
  // "Seat 1" and "Seat 6", and the stacks of 5, 10 and 7.50 as 500, 1000 and 750.
  const std::vector<HandSeat> seats = {
      {1, "Seat 1", 500, false}, {2, "Hero", 1000, false}, {6, "Seat 6", 750, false}};
  EXPECT_EQ(hand.seats, seats);
  ASSERT_TRUE(hand.hero);
  EXPECT_EQ(hand.hero->player, "Hero");
  // The session writes the suit first and the ten as 10, so "SA H10" has to come out as "As" and
  // "Th".
  EXPECT_EQ(card_texts(hand.hero->cards), (std::vector<std::string>{"As", "Th"}));
  // A type 23 sum is the total the player raises to, while a type 3 sum is what the call adds.
  // Bob's 0.30 over the big blind of 10 is therefore raise(20, 30), and Hero's 0.20 on top of the
  // 10 posted is call(20). Rounds 0 and 1 both count as preflop.
  const std::vector<HandAction> actions = {
      {Street::preflop, "Seat 1", ActionKind::post_small_blind(5), false},
      {Street::preflop, "Hero", ActionKind::post_big_blind(10), false},
      {Street::preflop, "Seat 6", ActionKind::fold(), false},
      {Street::preflop, "Seat 1", ActionKind::raise(20, 30), false},
      {Street::preflop, "Hero", ActionKind::call(20), false},
      {Street::flop, "Hero", ActionKind::bet(50), false},
      {Street::flop, "Seat 1", ActionKind::fold(), false},
  };
  EXPECT_EQ(hand.actions, actions);
  EXPECT_EQ(card_texts(hand.board), (std::vector<std::string>{"7d", "4c", "Jc"}));
  EXPECT_TRUE(hand.shown.empty());
  // Hero put in 10 + 20 + 50 = 80 and Bob 30, so 50 comes back. That leaves 30 + 30 = 60 in the
  // pot, which equals the 58 collected plus the rake of 2.
  EXPECT_EQ(hand.uncalled, (std::vector<PlayerAmount>{{"Hero", 50}}));
  EXPECT_EQ(hand.collected, (std::vector<PlayerAmount>{{"Hero", 58}}));
  EXPECT_EQ(hand.total_pot, 60u);
  EXPECT_EQ(hand.rake, 2u);
  EXPECT_EQ(hand.tournament, std::nullopt);
  EXPECT_TRUE(hand.finishes.empty());
}

// Where in the session a change is made.
enum class Part { general, game };

// Makes one change at a time to a session that otherwise reads, and checks both the reason and the
// element the refusal points at. An error in the session's general part is reported at that part's
// opening tag; one inside a game is reported at the nearest element named in the case.
TEST(IpokerGame, RefusesWithReasonAtElement) {
  struct Case {
    Part part;
    // Replaced at its first occurrence only, so the text must be long enough to hit the intended
    // element. For example, the type 0 action with a zero sum matches Cy's fold, number 3, and
    // leaves Bob's later fold alone.
    std::string from;
    std::string to;
    std::string reason;
    std::string line_start;  // the refusal's line begins so
  };
  // Some values sit just past a limit. 9223372036854775808 is 2^63, one more than a signed 64-bit
  // number holds. "B&#111;b" decodes to "Bob", so names are compared after decoding. A raise to
  // 0.10 only equals the big blind. Hero has 9.70 left on the flop, so a bet of 20 is too much and
  // an all-in of 0.50 leaves chips. With a win of 0.59, adding the rake of 0.02 gives 0.61 against
  // a pot of 0.60.
  const Case cases[] = {
      {Part::general, "Holdem NL " + E, "Holdem PL " + E, "a game other than No Limit Hold'em",
       "<general>"},
      {Part::general, "Holdem NL " + E, "Holdem NLx", "a game other than No Limit Hold'em",
       "<general>"},
      {Part::general, "<gametype>Holdem NL " + E + "0.05/" + E + "0.10</gametype>", "",
       "no gametype in the session", "<general>"},
      {Part::general, "<mode>real</mode>", "", "no mode in the session", "<general>"},
      {Part::general, "<mode>real", "<mode>fun", "a mode other than real or play money",
       "<general>"},
      {Part::general, ">EUR<", ">RSD<", "a currency not read yet", "<general>"},
      {Part::general, "<tablename>Paris, 6-max</tablename>", "", "no tablename in the session",
       "<general>"},
      {Part::general, "<tablesize>6", "<tablesize>six", "a table size that does not read",
       "<general>"},
      {Part::general, "<nickname>Hero</nickname>", "", "no nickname in the session", "<general>"},
      {Part::general, E + "0.05</smallblind", E + "0.0x</smallblind",
       "an amount that does not read", "<general>"},
      {Part::game, "gamecode=\"4000000001\"", "gamecode=\"x1\"", "a game without its number",
       "<game "},
      {Part::game, "gamecode=\"4000000001\"", "gamecode=\"9223372036854775808\"",
       "a game without its number", "<game "},
      {Part::game, "<general>", "<info>", "a game without its general part", "<game "},
      {Part::game, "<startdate>2024-03-07 21:05:09</startdate>", "", "a game without its start",
       "<general>"},
      {Part::game, "2024-03-07 21", "2024/03/07 21", "a start that does not read", "<general>"},
      {Part::game, "<startdate>", "<bigblind>ten</bigblind><startdate>",
       "an amount that does not read", "<bigblind>ten"},
      {Part::game, "<players>", "<seated>", "a game without its players", "<general>"},
      {Part::game, " dealer=\"1\"", "", "a player missing a field", "<player seat=\"1\""},
      {Part::game, "name=\"Bob\"", "name=\"B&bad;\"", "a player missing a field",
       "<player seat=\"1\""},
      {Part::game, "seat=\"1\"", "seat=\"one\"", "a seat that does not read",
       "<player seat=\"one\""},
      {Part::game, "chips=\"" + E + "5\"", "chips=\"" + E + "5x\"", "an amount that does not read",
       "<player seat=\"1\""},
      {Part::game, "rakeamount=\"" + E + "0.02\"", "rakeamount=\"two\"",
       "an amount that does not read", "<player seat=\"3\""},
      {Part::game, "seat=\"10\"", "seat=\"7\"", "seats numbered as no table seen yet", "<players>"},
      {Part::game, "name=\"Cy\"", "name=\"Bob\"", "two players of the same name", "<players>"},
      {Part::game, "name=\"Cy\"", "name=\"B&#111;b\"", "two players of the same name", "<players>"},
      {Part::game, "<round no=\"2\">", "<round no=\"5\">", "a round that does not read",
       "<round no=\"5\">"},
      {Part::game, "<round no=\"2\">", "<round no=\"22\">", "a round that does not read",
       "<round no=\"22\">"},
      {Part::game, "<action no=\"3\"", "<action", "an action without its number",
       "<action player=\"Cy\""},
      {Part::game, "no=\"3\" player=\"Cy\"", "no=\"3\"", "an action of nobody", "<action no=\"3\""},
      {Part::game, "type=\"0\" sum=\"" + E + "0\"", "type=\"0\"", "an action without its sum",
       "<action no=\"3\""},
      {Part::game, "sum=\"" + E + "0.30\"", "sum=\"lots\"", "an amount that does not read",
       "<action no=\"4\""},
      {Part::game, "type=\"23\" ", "", "an action without its type", "<action no=\"4\""},
      {Part::game, "player=\"Cy\" type", "player=\"Dan\" type", "a player not at the table",
       "<action no=\"3\""},
      {Part::game, "\"Hero\">SA H10<", "\"Hero\">SA H1<", "cards that do not read",
       "<cards type=\"Pocket\" player=\"Hero\""},
      {Part::game, "\"Hero\">SA H10<", "\"Hero\"> <", "cards that do not read",
       "<cards type=\"Pocket\" player=\"Hero\""},
      {Part::game, "\"Hero\">SA H10<", "\"Hero\">SA X<", "cards that do not read",
       "<cards type=\"Pocket\" player=\"Hero\""},
      {Part::game, "type=\"Pocket\" player=\"Cy\"", "type=\"Pocket\"", "cards of nobody",
       "<cards type=\"Pocket\">"},
      {Part::game, "type=\"Pocket\" player=\"Cy\"", "type=\"Pocket\" player=\"Dan\"",
       "a player not at the table", "<cards type=\"Pocket\" player=\"Dan\""},
      {Part::game, ">D7 C4 CJ<", ">X X X<", "a board card not shown", "<cards type=\"Flop\""},
      {Part::game, "type=\"Flop\"", "type=\"Board\"", "cards of a kind not read yet",
       "<cards type=\"Board\""},
      {Part::game, "<cards type=\"Flop\"", "<chat/><cards type=\"Flop\"",
       "a part of a round not read yet", "<chat/>"},
      {Part::game, "type=\"23\"", "type=\"8\"", "an action of a type not read yet",
       "<action no=\"4\""},
      {Part::game, "type=\"23\" sum=\"" + E + "0.30\"", "type=\"23\" sum=\"" + E + "0.10\"",
       "a raise to no more than the bet", "<action no=\"4\""},
      {Part::game, "player=\"Cy\" type=\"0\" sum=\"" + E + "0\"",
       "player=\"Cy\" type=\"0\" sum=\"" + E + "0.10\"", "a fold or check with money in it",
       "<action no=\"3\""},
      {Part::game, "type=\"5\" sum=\"" + E + "0.50\"", "type=\"5\" sum=\"" + E + "20\"",
       "more than the player had", "<action no=\"6\""},
      {Part::game, "type=\"5\" sum=\"" + E + "0.50\"", "type=\"7\" sum=\"" + E + "0.50\"",
       "an all-in that leaves the player chips", "<action no=\"6\""},
      {Part::game, "bet=\"" + E + "0.80\"", "bet=\"" + E + "0.70\"",
       "the actions do not add up to what a player bet", "<players>"},
      {Part::game, "win=\"" + E + "0.58\"", "win=\"" + E + "0.59\"",
       "what was won and the rake do not add up to the pot", "<players>"},
  };
  // Both parts are built afresh for each case, so no change carries over into the next one.
  for (const Case& c : cases) {
    std::string general = ipoker_cash_general();
    std::string game = ipoker_basic_cash_game();
    if (c.part == Part::general) {
      general = replaced(general, c.from, c.to);
    } else {
      game = replaced(game, c.from, c.to);
      // The closing tag is renamed along with the opening one. Otherwise the XML would no longer
      // be balanced, and the case would not test an absent element in a well-formed game.
      if (c.from == "<general>") game = replaced(game, "</general>", "</info>");
      if (c.from == "<players>") game = replaced(game, "</players>", "</seated>");
    }
    const HandResult result = only_result(ipoker_session(general, {game}));
    ASSERT_FALSE(result.has_value()) << c.from << " -> " << c.to;
    EXPECT_EQ(result.error().reason, c.reason) << c.from << " -> " << c.to;
    // Only the beginning is compared, because the reported line goes on with the rest of the
    // element.
    EXPECT_TRUE(result.error().line.starts_with(c.line_start))
        << c.from << " -> " << c.to << ": " << result.error().line;
  }
}

// The site numbers seats up to 10 whatever the size of the table, and the parser turns these into
// table seats from 1 to the table size. Each case gives the site's numbers and the seats expected
// for them.
TEST(IpokerGame, NumbersSeatsByTableSize) {
  struct Case {
    std::string size;  // empty: the session gives none, the smallest table that seats all
    std::vector<int> site_seats;
    std::vector<int> table_seats;  // empty: refused
    int max_seats = 0;
  };
  // At nine seats the result for site seat 8 depends on who else sits there: in {2, 8, 10} it
  // becomes 7, but beside a player on 7 it stays 8. Without a size the smallest fitting table is
  // taken: {1, 3} does not fit two seats and gives six, {1, 7} does not fit six and gives nine,
  // and {1, 7, 10} needs ten. Seat 11 fits none and is refused.
  const Case cases[] = {
      {"6", {1, 5, 10}, {1, 3, 6}, 6},
      {"10", {1, 5, 10}, {1, 5, 10}, 10},
      {"9", {2, 8, 10}, {2, 7, 9}, 9},
      {"9", {7, 8}, {7, 8}, 9},
      {"6", {1, 7}, {}},
      {"2", {1, 3}, {}},
      {"", {1, 2}, {1, 2}, 2},
      {"", {1, 3}, {1, 2}, 6},
      {"", {1, 5, 10}, {1, 3, 6}, 6},
      {"", {2, 8, 10}, {2, 7, 9}, 9},
      {"", {1, 7}, {1, 7}, 9},
      {"", {1, 7, 10}, {1, 7, 10}, 10},
      {"", {1, 11}, {}},
  };
  for (const Case& c : cases) {
    // Everybody folds to the last player's big blind... of nothing: a game
    // without actions, the button on the first player.
    std::string players;
    // None of the names P0, P1 and so on is the nickname "Hero", so each player is an opponent and
    // must be renamed after the table seat.
    for (std::size_t i = 0; i < c.site_seats.size(); ++i) {
      players += ipoker_player(c.site_seats[i], "P" + std::to_string(i), "1", i == 0, "0", "0");
    }
    // An empty size takes out the whole tablesize line; an empty element would be a different case
    // from an absent one.
    const std::string general =
        c.size.empty() ? replaced(ipoker_cash_general(), "    <tablesize>6</tablesize>\n", "")
                       : replaced(ipoker_cash_general(), "<tablesize>6", "<tablesize>" + c.size);
    const HandResult result = only_result(ipoker_session(general, {ipoker_game("1", players, "")}));
    // The same misfit has two reasons. With a stated size the seat numbers are at fault; without
    // one, no table size could be worked out from them.
    if (c.table_seats.empty()) {
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error().reason, c.size.empty() ? "no tablesize in the session"
                                                      : "seats numbered as no table seen yet");
      continue;
    }
    ASSERT_TRUE(result.has_value()) << result.error().reason;
    EXPECT_EQ(result.value().max_seats, c.max_seats) << c.size;
    std::vector<int> seats;
    for (const HandSeat& seat : result.value().seats) {
      seats.push_back(seat.number);
      EXPECT_EQ(seat.player, "Seat " + std::to_string(seat.number));
      // The game has no rounds and so no Pocket cards, which is what marks a player as sitting
      // out.
      EXPECT_TRUE(seat.sitting_out);
    }
    EXPECT_EQ(seats, c.table_seats) << c.size;
  }
}

// Sessions of older clients leave table facts out of their general part: the table size
// (see NumbersSeatsByTableSize), the table's currency (then the session's currency, else
// the sign of the game type's stakes) and the blinds (then the game type's stakes); the
// Spanish client names the game "Holdem SL". Corpus sessions of these forms: without
// tablesize and blinds, cash/hhsmithy--Seats-6_Max.txt and others; without tablecurrency,
// cash/fpdb--NLHE-USD-0.02-0.04-201111.txt; "Holdem SL",
// cash/fpdb--NLHE-6max-USD-0.01-0.02-201111.Spanish.sample.xml.
TEST(IpokerGame, ReadsSessionsWithoutTableFacts) {
  // These strings must match the fixture's general part character for character, indentation and
  // line ends included, since replaced fails the test when the text is not found.
  const std::string game_type = "<gametype>Holdem NL " + E + "0.05/" + E + "0.10</gametype>";
  const std::string currency = "    <tablecurrency>EUR</tablecurrency>\n";
  const std::string blinds =
      "    <smallblind>" + E + "0.05</smallblind>\n    <bigblind>" + E + "0.10</bigblind>\n";
  const std::string size = "    <tablesize>6</tablesize>\n";
  struct Edit {
    std::string from;
    std::string to;
  };
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    std::string reason;  // empty: read
    // Compared only for sessions that read, so the refused cases leave the default as it is.
    std::optional<Currency> currency = Currency::eur;
  };
  // The order in which sources are tried shows in the results. With USD as the session's currency
  // the stakes still carry the euro sign, and USD wins; an empty currency element counts as none
  // and the sign decides. The signs on the amounts are not held against the currency either: in
  // the pound case the blinds and the whole game keep their euro signs and the hand still reads.
  // Stakes of a single amount give no blinds at all.
  const Case cases[] = {
      {"no table facts at all", {{currency, ""}, {blinds, ""}, {size, ""}}, ""},
      {"blinds from the game type", {{blinds, ""}}, ""},
      {"the session's currency", {{currency, "    <currency>USD</currency>\n"}}, "", Currency::usd},
      {"an empty currency, the stakes' sign",
       {{currency, "    <currency></currency>\n"}},
       "",
       Currency::eur},
      {"the pound's sign",
       {{currency, ""},
        {game_type,
         "<gametype>Holdem NL \xC2\xA3"
         "0.05/\xC2\xA3"
         "0.10</gametype>"}},
       "",
       Currency::gbp},
      {"the Spanish client's name", {{"Holdem NL", "Holdem SL"}, {blinds, ""}}, ""},
      {"no currency anywhere",
       {{currency, ""}, {game_type, "<gametype>Holdem NL</gametype>"}},
       "no tablecurrency in the session"},
      {"a currency not read",
       {{currency, "    <currency>RSD</currency>\n"}},
       "a currency not read yet"},
      {"no blinds anywhere",
       {{blinds, ""}, {game_type, "<gametype>Holdem NL</gametype>"}},
       "no smallblind in the session"},
      {"stakes of one amount",
       {{blinds, ""}, {game_type, "<gametype>Holdem NL " + E + "0.05</gametype>"}},
       "no smallblind in the session"},
      {"stakes that do not read",
       {{blinds, ""}, {game_type, "<gametype>Holdem NL " + E + "0.05/" + E + "x</gametype>"}},
       "an amount that does not read"},
      {"another game of the Spanish client",
       {{"Holdem NL", "Holdem SLx"}},
       "a game other than No Limit Hold'em"},
  };
  for (const Case& c : cases) {
    std::string general = ipoker_cash_general();
    // Edits are applied in turn to the text the previous one left, so a later `from` must still be
    // present after the earlier ones.
    for (const Edit& edit : c.edits) general = replaced(general, edit.from, edit.to);
    const HandResult result = only_result(ipoker_session(general, {ipoker_basic_cash_game()}));
    if (!c.reason.empty()) {
      ASSERT_FALSE(result.has_value()) << c.what;
      EXPECT_EQ(result.error().reason, c.reason) << c.what;
      EXPECT_TRUE(result.error().line.starts_with("<general>")) << c.what;
      continue;
    }
    ASSERT_TRUE(result.has_value()) << c.what << ": " << result.error().reason;
    const ParsedHand& hand = result.value();
    EXPECT_EQ(hand.currency, c.currency) << c.what;
    // The blinds, seats and pot are the same in each case that reads, whichever source they came
    // from; only the currency may differ.
    EXPECT_EQ(hand.small_blind, 5u) << c.what;
    EXPECT_EQ(hand.big_blind, 10u) << c.what;
    EXPECT_EQ(hand.max_seats, 6) << c.what;
    EXPECT_EQ(hand.total_pot, 60u) << c.what;
  }
}

// A heads-up cash game with `rounds` between Hero (site seat 1) and Bob (site
// seat 3), nobody on the button unless `dealer` says so.
std::string heads_up(const std::string& hero_attrs, const std::string& bob_attrs,
                     const std::string& rounds) {
  // The dealer, win and bet attributes come in as ready text, so a test can set them freely. Both
  // stacks are fixed at 10, and tests needing another stack replace it in the finished text. The
  // table keeps its six seats, so Bob's site seat 3 becomes table seat 2 and he is called "Seat
  // 2".
  const std::string players =
      "        <player seat=\"1\" name=\"Hero\" chips=\"10\" " + hero_attrs + "/>\n" +
      "        <player seat=\"3\" name=\"Bob\" chips=\"10\" " + bob_attrs + "/>\n";
  return ipoker_session(ipoker_cash_general(), {ipoker_game("7", players, rounds)});
}

// Checks that the action numbers, not the places in the text, set the order, and how running
// totals turn sums into raises and calls.
TEST(IpokerGame, ReplaysActionsByNumber) {
  // Written out of order; the two actions numbered 4 keep their written order.
  // Bob's ante does not count towards the bet his raise is measured against.
  const std::string rounds = ipoker_round(
      0, ipoker_action(4, "Hero", "23", "0.60") + ipoker_action(2, "Bob", "2", "0.20") +
             ipoker_action(1, "Hero", "1", "0.10") + ipoker_action(0, "Bob", "15", "0.05") +
             ipoker_action(4, "Bob", "7", "9.75") + ipoker_action(6, "Hero", "3", "9.40"));
  const HandResult result = only_result(
      heads_up("dealer=\"0\" win=\"20\" bet=\"10\"", "dealer=\"0\" win=\"0\" bet=\"10\"", rounds));
  ASSERT_TRUE(result.has_value()) << result.error().reason;
  const ParsedHand& hand = result.value();
  // Hero puts in 10, raises to 60 and calls 940, which makes 1000, the whole stack. Bob puts in 5
  // + 20 + 975 = 1000 as well, so both last actions are all-in, nothing comes back and the pot is
  // 2000. Bob's raise is to 995, leaving the ante out, and by 995 - 60 = 935.
  const std::vector<HandAction> actions = {
      {Street::preflop, "Seat 2", ActionKind::post_ante(5), false},
      {Street::preflop, "Hero", ActionKind::post_small_blind(10), false},
      {Street::preflop, "Seat 2", ActionKind::post_big_blind(20), false},
      {Street::preflop, "Hero", ActionKind::raise(40, 60), false},
      // 20 in, 9.75 more: 9.95 in all against Hero's 0.60.
      {Street::preflop, "Seat 2", ActionKind::raise(935, 995), true},
      {Street::preflop, "Hero", ActionKind::call(940), true},
  };
  EXPECT_EQ(hand.actions, actions);
  EXPECT_TRUE(hand.uncalled.empty());
  EXPECT_EQ(hand.total_pot, 2000u);
  // No dealer: the small blind's seat 1 puts the button on the last seat.
  EXPECT_EQ(hand.button_seat, 6);
  // Nobody's cards: both sit out.
  EXPECT_TRUE(hand.seats[0].sitting_out && hand.seats[1].sitting_out);
  // Hero sits at the table, but without cards there is no hero entry in the hand.
  EXPECT_EQ(hand.hero, std::nullopt);
}

TEST(IpokerGame, ReadsAllInsAsCallBetOrRaise) {
  // Hero posts 0.25 and calls, Bob posts 0.50; on the flop Bob's "7" is an
  // all-in whose kind depends on what faces it.
  struct Case {
    bool hero_bets;  // Hero bets 0.50 first on the flop
    std::string bob_chips;
    std::string bob_sum;
    // These have to agree with the actions. In the first case Hero puts in 0.25 + 0.25 + 0.50 = 1
    // and Bob 0.50 + 9.50 = 10; Hero folds, 9 goes back to Bob, and he wins the pot of 2.
    std::string hero_bet, bob_bet, hero_win, bob_win;
    ActionKind kind;
    bool hero_folds;
  };
  // The bet to match starts from zero on the flop, so Bob's blind does not count here. 9.50
  // against Hero's 0.50 is a raise by 900 to 950, 0.30 against the same bet is a call although it
  // is less, and 9.50 with nothing before it is a bet.
  const Case cases[] = {
      {true, "10", "9.50", "1", "10", "0", "2", ActionKind::raise(900, 950), true},
      {true, "0.80", "0.30", "1", "0.80", "1.60", "0", ActionKind::call(30), false},
      {false, "10", "9.50", "0.50", "10", "0", "1", ActionKind::bet(950), true},
  };
  for (const Case& c : cases) {
    std::string flop = ipoker_cards("Flop", "", "S2 S3 S4");
    // Hero's preflop call is numbered 3 too. It is written first and belongs to an earlier round,
    // so it still comes before this bet.
    if (c.hero_bets) flop += ipoker_action(3, "Hero", "5", "0.50");
    flop += ipoker_action(4, "Bob", "7", c.bob_sum);
    if (c.hero_folds) flop += ipoker_action(5, "Hero", "0", "0");
    const std::string rounds =
        ipoker_round(0,
                     ipoker_action(1, "Hero", "1", "0.25") + ipoker_action(2, "Bob", "2", "0.50")) +
        ipoker_round(1, ipoker_action(3, "Hero", "3", "0.25")) + ipoker_round(2, flop);
    std::string text =
        heads_up("dealer=\"1\" win=\"" + c.hero_win + "\" bet=\"" + c.hero_bet + "\"",
                 "dealer=\"0\" win=\"" + c.bob_win + "\" bet=\"" + c.bob_bet + "\"", rounds);
    // Bob's stack has to be used up exactly by the blind and the all-in, as 0.50 + 0.30 = 0.80 in
    // the second case; an all-in that leaves chips is refused.
    text =
        replaced(text, "name=\"Bob\" chips=\"10\"", "name=\"Bob\" chips=\"" + c.bob_chips + "\"");
    const HandResult result = only_result(text);
    ASSERT_TRUE(result.has_value()) << result.error().reason;
    const auto& actions = result.value().actions;
    // The street is part of the search because Bob also acts before the flop, when he posts his
    // blind.
    const auto bob = std::find_if(actions.begin(), actions.end(), [](const HandAction& a) {
      return a.street == Street::flop && a.player == "Seat 2";
    });
    ASSERT_NE(bob, actions.end());
    EXPECT_EQ(bob->kind, c.kind) << c.bob_sum;
    EXPECT_TRUE(bob->all_in);
  }
}

// Cards present in the text are not by themselves shown cards. The cases vary Bob's Pocket element
// and whether Hero folds, and compare the list of players shown, in order.
TEST(IpokerGame, ShowsCardsAtShowdownOnly) {
  struct Case {
    std::string bob_cards;
    bool hero_folds;
    std::vector<std::string> shown;  // players whose cards are shown
    bool bob_sits_out;
  };
  const Case cases[] = {
      {"X X", false, {}, false},                    // hidden: dealt, not shown
      {"", false, {}, true},                        // no Pocket element: sitting out
      {"C2 D2", false, {"Hero", "Seat 2"}, false},  // a showdown shows the hero too
      {"C2 D2", true, {"Seat 2"}, false},           // unless the hero folded
  };
  for (const Case& c : cases) {
    std::string preflop = ipoker_action(1, "Hero", "1", "0.25") +
                          ipoker_action(2, "Bob", "2", "0.50") +
                          ipoker_cards("Pocket", "Hero", "HA DK");
    if (!c.bob_cards.empty()) preflop += ipoker_cards("Pocket", "Bob", c.bob_cards);
    preflop +=
        c.hero_folds ? ipoker_action(3, "Hero", "0", "0") : ipoker_action(3, "Hero", "3", "0.25");
    // When Hero folds the small blind of 0.25, Bob gets 0.25 of his 0.50 back and wins the
    // remaining 0.50. When Hero calls, both have 0.50 in and Hero wins 1.
    const std::string bets = c.hero_folds ? "bet=\"0.25\"" : "bet=\"0.50\"";
    const std::string bob_win = c.hero_folds ? "win=\"0.50\"" : "win=\"0\"";
    const std::string hero_win = c.hero_folds ? "win=\"0\"" : "win=\"1\"";
    const HandResult result = only_result(heads_up("dealer=\"1\" " + hero_win + " " + bets,
                                                   "dealer=\"0\" " + bob_win + " bet=\"0.50\"",
                                                   ipoker_round(1, preflop)));
    ASSERT_TRUE(result.has_value()) << result.error().reason;
    const ParsedHand& hand = result.value();
    // The user's own cards are known in each case, the folded one included; the fold only keeps
    // them out of the shown list.
    ASSERT_TRUE(hand.hero);
    EXPECT_EQ(card_texts(hand.hero->cards), (std::vector<std::string>{"Ah", "Kd"}));
    std::vector<std::string> shown;
    for (const PlayerCards& cards : hand.shown) shown.push_back(cards.player);
    EXPECT_EQ(shown, c.shown) << c.bob_cards;
    EXPECT_EQ(hand.seats[1].sitting_out, c.bob_sits_out) << c.bob_cards;
  }
}

TEST(IpokerGame, ReturnsTheUncalledBet) {
  // Hero raises to 3; Bob folds his big blind: 3 - 0.50 comes back.
  const std::string rounds =
      ipoker_round(0, ipoker_action(1, "Hero", "1", "0.25") + ipoker_action(2, "Bob", "2", "0.50") +
                          ipoker_action(3, "Hero", "23", "3") + ipoker_action(4, "Bob", "0", "0"));
  // The bet attribute is the full 3 that Hero put in, before anything is returned. The raise's sum
  // is a total, so the 0.25 already posted is part of the 3. After 2.50 comes back the pot is 0.50
  // + 0.50 = 1, which is the win given here.
  const HandResult result = only_result(
      heads_up("dealer=\"1\" win=\"1\" bet=\"3\"", "dealer=\"0\" win=\"0\" bet=\"0.50\"", rounds));
  ASSERT_TRUE(result.has_value()) << result.error().reason;
  EXPECT_EQ(result.value().uncalled, (std::vector<PlayerAmount>{{"Hero", 250}}));
  EXPECT_EQ(result.value().total_pot, 100u);
  EXPECT_EQ(result.value().collected, (std::vector<PlayerAmount>{{"Hero", 100}}));
}

TEST(IpokerGame, ReadsAWinThatHoldsTheReturnedBet) {
  // Real clients write the returned bet into the `win` of the player it goes back to. Folded
  // to: Hero raises to 3, Bob folds his big blind, 2.50 comes back and Hero collects 1. Shown
  // down: Hero's all-in of 10 meets Bob's 5, 5 comes back, Bob collects the 10.
  const std::string fold =
      ipoker_round(0, ipoker_action(1, "Hero", "1", "0.25") + ipoker_action(2, "Bob", "2", "0.50") +
                          ipoker_action(3, "Hero", "23", "3") + ipoker_action(4, "Bob", "0", "0"));
  // The sums of type 7 are added to the blinds: 0.25 + 9.75 = 10 for Hero and 0.50 + 4.50 = 5 for
  // Bob.
  const std::string shown_down = ipoker_round(
      0, ipoker_action(1, "Hero", "1", "0.25") + ipoker_action(2, "Bob", "2", "0.50") +
             ipoker_action(3, "Hero", "7", "9.75") + ipoker_action(4, "Bob", "7", "4.50"));
  struct Case {
    const char* what;
    bool folded;
    const char* hero_win;
    const char* bob_win;
    std::vector<PlayerAmount> collected;  // none: refused
  };
  const std::vector<PlayerAmount> hero_collects = {{"Hero", 100}};
  const std::vector<PlayerAmount> bob_collects = {{"Seat 2", 1000}};
  // Hero's win of 3 fits neither reading, as 3 and 3 - 2.50 = 0.50 both differ from the pot of 1.
  // Wins of 2 and 1.50 do add up to 3.50, the pot plus the returned bet, but Hero's 2 is less than
  // the 2.50 it would have to contain, so that is refused too. When the win is just the returned
  // 5, nothing is left and Hero must not appear among the collectors.
  const Case cases[] = {
      {"the returned bet in the win", true, "3.50", "0", hero_collects},
      {"the win as read without it", true, "1", "0", hero_collects},
      {"adding up neither way", true, "3", "0", {}},
      {"a win below the returned bet", true, "2", "1.50", {}},
      {"a win of the returned bet alone", false, "5", "10", bob_collects},
      {"no win without it", false, "0", "10", bob_collects},
  };
  for (const Case& c : cases) {
    const std::string hero_bet = c.folded ? "3" : "10";
    const std::string bob_bet = c.folded ? "0.50" : "5";
    std::string text =
        heads_up("dealer=\"1\" win=\"" + std::string(c.hero_win) + "\" bet=\"" + hero_bet + "\"",
                 "dealer=\"0\" win=\"" + std::string(c.bob_win) + "\" bet=\"" + bob_bet + "\"",
                 c.folded ? fold : shown_down);
    // Bob's all-in has to empty his stack, so the builder's 10 is brought down to 5 for the
    // showdown.
    if (!c.folded) text = replaced(text, "name=\"Bob\" chips=\"10\"", "name=\"Bob\" chips=\"5\"");
    // Calls the parser directly because the item's text is needed further down as well as its
    // result.
    const std::vector<HandTextResult> items = parse_ipoker_session(text);
    ASSERT_EQ(items.size(), 1u) << c.what;
    const HandResult& result = items[0].result;
    if (c.collected.empty()) {
      ASSERT_FALSE(result.has_value()) << c.what;
      EXPECT_EQ(result.error().reason, "what was won and the rake do not add up to the pot");
      continue;
    }
    ASSERT_TRUE(result.has_value()) << c.what << ": " << result.error().reason;
    const ParsedHand& hand = *result;
    EXPECT_EQ(hand.collected, c.collected) << c.what;
    EXPECT_EQ(hand.uncalled,
              (std::vector<PlayerAmount>{{"Hero", static_cast<Amount>(c.folded ? 250 : 500)}}))
        << c.what;
    EXPECT_EQ(hand.total_pot, c.folded ? 100u : 1000u) << c.what;
    EXPECT_EQ(hand.rake, 0u) << c.what;
    // The stored text reads back to the same hand.
    EXPECT_EQ(parse_one_partypoker_hand(items[0].text), result) << c.what;
  }
  // Both readings of a win give one and the same hand.
  auto hand_of = [&](const char* hero_win) {
    // The lambda returns the result by value, so it is copied out before the temporary list it
    // belongs to goes away.
    return parse_ipoker_session(
               heads_up("dealer=\"1\" win=\"" + std::string(hero_win) + "\" bet=\"3\"",
                        "dealer=\"0\" win=\"0\" bet=\"0.50\"", fold))[0]
        .result;
  };
  EXPECT_EQ(hand_of("3.50"), hand_of("1"));
}

// A missing dealer mark can be made up for by the small blind, as in ReplaysActionsByNumber. Here
// only a big blind is posted, so there is nothing to place the button by and the hand is refused.
TEST(IpokerGame, NeedsSomebodyOnTheButton) {
  const std::string rounds = ipoker_round(0, ipoker_action(1, "Bob", "2", "0.50"));
  const HandResult result = only_result(
      heads_up("dealer=\"0\" win=\"0\" bet=\"0\"", "dealer=\"0\" win=\"0\" bet=\"0.50\"", rounds));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().reason, "no player on the button");
  EXPECT_EQ(result.error().line, "<players>");
}

TEST(IpokerGame, RefusesPlayersTheHandCouldNotTellApart) {
  // Two opponents on one seat would both be "Seat 2"; so would a player named
  // as the user's "Seat 2" beside an opponent on seat 2; and an opponent on
  // seat 2 would pass for a user whose screen name is "Seat 2".
  struct Case {
    std::string hero_seat, hero_name, nickname;
  };
  // Site seat 3 is table seat 2. In the first case the user is not at the table and both players
  // sit on site seat 3; in the second the nickname matches the player on seat 1, who therefore
  // keeps the name "Seat 2" next to Bob's new one; in the third nobody at the table bears the
  // nickname, but Bob's new name equals it.
  const Case cases[] = {
      {"3", "Hero", "Nobody"}, {"1", "Seat 2", "Seat 2"}, {"1", "Hero", "Seat 2"}};
  for (const Case& c : cases) {
    std::string text =
        heads_up("dealer=\"1\" win=\"0\" bet=\"0\"", "dealer=\"0\" win=\"0\" bet=\"0\"", "");
    text = replaced(text, "seat=\"1\" name=\"Hero\"",
                    "seat=\"" + c.hero_seat + "\" name=\"" + c.hero_name + "\"");
    text = replaced(text, "<nickname>Hero", "<nickname>" + c.nickname);
    const HandResult result = only_result(text);
    ASSERT_FALSE(result.has_value()) << c.nickname;
    // The reason is the one given for two equal names in the text, although here the names in the
    // text differ: what counts is what the players would be called in the hand.
    EXPECT_EQ(result.error().reason, "two players of the same name");
  }
}

TEST(IpokerGame, RefusesAPotTooLargeToStore) {
  // Each stack is the largest storable amount; the pot of both is not storable.
  const std::string max = "92233720368547758.07";
  // Each all-in fills its blind up to the limit: 0.01 plus the amount ending in .06, and 0.02 plus
  // the one ending in .05. In cents a stack is 2^63 - 1 and the pot 2^64 - 2. That would still fit
  // an unsigned 64-bit number, so looking for wraparound alone would not catch it.
  const std::string rounds =
      ipoker_round(0, ipoker_action(1, "Hero", "1", "0.01") + ipoker_action(2, "Bob", "2", "0.02") +
                          ipoker_action(3, "Hero", "7", "92233720368547758.06") +
                          ipoker_action(4, "Bob", "7", "92233720368547758.05"));
  const std::string each = "win=\"" + max + "\" bet=\"" + max + "\"";
  std::string text = heads_up("dealer=\"1\" " + each, "dealer=\"0\" " + each, rounds);
  text = replaced(text, "name=\"Hero\" chips=\"10\"", "name=\"Hero\" chips=\"" + max + "\"");
  text = replaced(text, "name=\"Bob\" chips=\"10\"", "name=\"Bob\" chips=\"" + max + "\"");
  const HandResult result = only_result(text);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().reason, "an amount that does not read");
  // Each amount reads by itself, so the refusal points at the players as a whole and not at one of
  // them.
  EXPECT_EQ(result.error().line, "<players>");
}

// A tournament game in chips between Hero (site seat 1) and Bob (site seat 8)
// with the blinds of the game's own general part.
std::string tournament_game(const std::string& code, int small, int big, const std::string& extra,
                            bool hero_all_in) {
  const std::string s = std::to_string(small);
  const std::string b = std::to_string(big);
  std::string players;
  std::string rounds;
  if (hero_all_in) {
    // The bet of 999 is wrong on purpose, since Hero puts in 300. In a cash game it would be
    // refused.
    players = ipoker_player(1, "Hero", "300", true, "0", "999") +
              ipoker_player(8, "Bob", "2000", false, "600", "300");
    // The all-in and the call are worked out from the blinds so that both players end at 300 and
    // the pot at 600. Both blinds must stay below 300 for this to hold.
    rounds = ipoker_round(0, ipoker_action(1, "Hero", "1", s) + ipoker_action(2, "Bob", "2", b)) +
             ipoker_round(1, ipoker_cards("Pocket", "Hero", "HA DK") +
                                 ipoker_cards("Pocket", "Bob", "C2 D2") +
                                 ipoker_action(3, "Hero", "7", std::to_string(300 - small)) +
                                 ipoker_action(4, "Bob", "3", std::to_string(300 - big))) +
             ipoker_round(2, ipoker_cards("Flop", "", "S7 S8 C9")) +
             ipoker_round(3, ipoker_cards("Turn", "", "H3")) +
             ipoker_round(4, ipoker_cards("River", "", "D4"));
  } else {
    // Hero folds the small blind, so the part of the big blind above it goes back and Bob wins
    // twice the small blind: 20 at blinds of 10 and 20. The comma in the stacks checks that
    // thousands separators are read.
    players = ipoker_player(1, "Hero", "1,500", true, "0", "0") +
              ipoker_player(8, "Bob", "1,500", false, std::to_string(2 * small), "0");
    rounds = ipoker_round(0, ipoker_action(1, "Hero", "1", s) + ipoker_action(2, "Bob", "2", b)) +
             ipoker_round(1, ipoker_action(3, "Hero", "0", "0"));
  }
  // The blinds go into the game's own general part, where they take the place of the session's 10
  // and 20.
  return ipoker_game(
      code, players, rounds,
      "      <smallblind>" + s + "</smallblind>\n      <bigblind>" + b + "</bigblind>\n" + extra);
}

TEST(IpokerGame, ReadsTournamentHands) {
  const std::string general =
      ipoker_tournament_general("    <place>7</place>\n    <win>" + E + "12.50</win>\n");
  // The first two games state no level and the third states 5. The expected levels are 1, 2 and 5,
  // so a rise in the blinds from one game to the next counts as a new level until a game names its
  // own.
  const std::vector<std::string> games = {
      tournament_game("11", 10, 20, "", false),
      tournament_game("12", 20, 40, "", true),
      tournament_game("13", 50, 100, "      <level>5</level>\n", false),
  };
  std::vector<HandTextResult> items = parse_ipoker_session(ipoker_session(general, games));
  ASSERT_EQ(items.size(), 3u);
  std::vector<std::uint32_t> levels;
  for (const HandTextResult& item : items) {
    ASSERT_TRUE(item.result.has_value()) << item.result.error().reason;
    levels.push_back(item.result.value().tournament->level);
  }
  EXPECT_EQ(levels, (std::vector<std::uint32_t>{1, 2, 5}));
  const ParsedHand& hand = items[1].result.value();
  // Stacks and blinds are chips, so the hand itself has no currency; the euro belongs to the
  // tournament's buy-in.
  EXPECT_EQ(hand.currency, std::nullopt);
  EXPECT_EQ(hand.table, "Sunday Cup");
  EXPECT_EQ(hand.small_blind, 20u);
  EXPECT_EQ(hand.big_blind, 40u);
  // The spaces around the plus sign are dropped and the currency code is added to the buy-in text.
  // The 1100 is the total buy-in of 11 in cents.
  const Tournament expected{778899, E + "10+" + E + "1 EUR", 2, 1100, Currency::eur};
  EXPECT_EQ(hand.tournament, expected);
  // Nine seats: site seat 8 is table seat 7.
  EXPECT_EQ(hand.seats[1].number, 7);
  EXPECT_EQ(hand.seats[1].player, "Seat 7");
  // Hero's 280 on top of the small blind of 20 makes 300, which is 260 more than the big blind of
  // 40.
  EXPECT_EQ(hand.actions[2].kind, ActionKind::raise(260, 300));
  EXPECT_TRUE(hand.actions[2].all_in);
  EXPECT_EQ(hand.board.size(), 5u);
  EXPECT_EQ(hand.total_pot, 600u);
  // The bets of a tournament are not checked; the user out of chips finishes.
  EXPECT_EQ(hand.finishes, (std::vector<Finish>{{"Hero", 7, 1250}}));
  // Place and winnings stand once in the session's general part and go to the game in which Hero
  // loses the last chips, not to the earlier game he survived.
  EXPECT_TRUE(items[0].result.value().finishes.empty());
  EXPECT_EQ(items[0].result.value().seats[0].stack, 1500u);
}

TEST(IpokerGame, TournamentAmountsAreChips) {
  const std::string general = ipoker_tournament_general();
  std::string game = tournament_game("11", 10, 20, "", false);
  // An amount with a currency sign and cents reads in a cash game but not here, where the blinds
  // must be plain chips.
  game = replaced(game, "<smallblind>10<", "<smallblind>" + E + "0.01<");
  const HandResult refused = only_result(ipoker_session(general, {game}));
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().reason, "an amount that does not read");
  // A freeroll keeps no currency; a tournament number that does not read is
  // refused.
  const std::string freeroll = replaced(general, "<totalbuyin>" + E + "11<", "<totalbuyin>0<");
  // Only the total buy-in was set to 0; the buy-in text and the tournament currency still name
  // euros. The zero total alone must decide that there is no currency.
  const HandResult free =
      only_result(ipoker_session(freeroll, {tournament_game("11", 10, 20, "", false)}));
  ASSERT_TRUE(free.has_value()) << free.error().reason;
  EXPECT_EQ(free.value().tournament->currency, std::nullopt);
  EXPECT_EQ(free.value().tournament->buy_in_cents, 0u);
  const HandResult bad = only_result(ipoker_session(replaced(general, "778899", "77x"),
                                                    {tournament_game("11", 10, 20, "", false)}));
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().reason, "a tournament number that does not read");
}

}  // namespace
}  // namespace tarvo
