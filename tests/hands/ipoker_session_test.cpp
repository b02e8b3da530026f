/*
 * Builds iPoker session texts from fixture pieces and checks what comes back when they are read: a
 * list of items, each with a hand or a refusal in `result` and a stored text in `text`. A stored
 * text is itself a session of one game, so the writer tests feed it to parse_one_partypoker_hand
 * and want the same hand again. The reader tests cover recognition, refusals with their reason and
 * line, and how a bad game leaves its neighbours alone. The writer tests cover renamed opponents,
 * escaping and the added tournament level.
 */
#include "hands/partypoker/ipoker_session.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/ipoker_fixture.h"

namespace tarvo {
namespace {

using namespace tarvo::testing;

// The UTF-8 byte order mark, which a text may carry in front of its first tag.
const std::string XML_BOM = "\xEF\xBB\xBF";

// Parses a session of one game and checks its stored text reads back to the same hand.
std::string stored_text_of(const std::string& session) {
  std::vector<HandTextResult> items = parse_ipoker_session(session);
  EXPECT_EQ(items.size(), 1u);
  // gtest's ASSERT macros return without a value, so they cannot be used in a function that
  // returns a string. The EXPECT above records the failure and this return keeps items[0] from
  // being read out of an empty list.
  if (items.size() != 1) return "";
  EXPECT_TRUE(items[0].result.has_value())
      << (items[0].result.has_value() ? "" : items[0].result.error().reason);
  if (!items[0].result.has_value()) return "";
  // Whole results are compared, not just ids, so a detail lost in writing shows up here.
  const HandResult again = parse_one_partypoker_hand(items[0].text);
  EXPECT_EQ(again, items[0].result) << items[0].text;
  return items[0].text;
}

TEST(IpokerSession, RecognisesSessions) {
  const std::string code = "<session sessioncode=\"1\">";
  struct Case {
    std::string text;
    bool session;
  };
  // Byte order marks may be repeated, but only ahead of the blanks: a mark after a space is
  // refused. The tag must open with sessioncode as its first attribute, so the second case fails
  // although the attribute is there. The session need not be closed, since the first case ends
  // right after its opening tag.
  const Case cases[] = {
      {XML_BOM + XML_BOM + "\n\n  <?xml version=\"1.0\"?>\n" + code, true},
      {XML_BOM + "<?xml version=\"1.0\"?>\n<session id=\"2\" sessioncode=\"1\">", false},
      {" \t" + code + "</session>", true},
      {"<sess", false},
      {"Poker Hand #1 " + code, false},
      {XML_BOM + " " + XML_BOM + code, false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_ipoker_session(c.text), c.session) << c.text;
}

TEST(IpokerSession, RefusesTextsThatAreNoSession) {
  struct Case {
    std::string text;
    std::string reason;
    std::uint32_t line;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<history>\n" + ipoker_cash_general() + "</history>",
       "not an iPoker session", 2},
      {"<?xml version=\"1.0\"?>\n\n<session sessioncode=\"1\">\n" + ipoker_basic_cash_game() +
           "</session>",
       "a session without its general part", 3},
      {"<session sessioncode=\"1\">\n" + ipoker_cash_general(), "the file ends too soon", 12},
  };
  for (const Case& c : cases) {
    std::vector<HandTextResult> items = parse_ipoker_session(c.text);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].text.empty());
    ASSERT_FALSE(items[0].result.has_value());
    EXPECT_EQ(items[0].result.error().reason, c.reason);
    EXPECT_EQ(items[0].result.error().line_number, c.line) << c.reason;
  }
  // A session with a general part and no games is no error: the list is simply empty, without a
  // refusal item.
  EXPECT_TRUE(parse_ipoker_session(ipoker_session(ipoker_cash_general(), {})).empty());
}

TEST(IpokerSession, GivesOneItemPerGame) {
  // The middle game is made unreadable by an action type the reader does not know, with good games
  // on both sides. This shows that the reader goes on after a refusal and keeps the order of the
  // games.
  const std::string refused =
      replaced_all(ipoker_basic_cash_game("4000000002"), "type=\"23\"", "type=\"6\"");
  const std::string text = ipoker_session(
      ipoker_cash_general(),
      {ipoker_basic_cash_game("4000000001"), refused, ipoker_basic_cash_game("4000000003")});
  std::vector<HandTextResult> items = parse_ipoker_session(text);
  ASSERT_EQ(items.size(), 3u);
  ASSERT_TRUE(items[0].result.has_value());
  EXPECT_EQ(items[0].result.value().id, 4000000001u);
  EXPECT_FALSE(items[0].text.empty());
  ASSERT_FALSE(items[1].result.has_value());
  EXPECT_EQ(items[1].result.error().reason, "an action of a type not read yet");
  EXPECT_TRUE(items[1].text.empty());
  ASSERT_TRUE(items[2].result.has_value());
  EXPECT_EQ(items[2].result.value().id, 4000000003u);
  EXPECT_EQ(parse_one_partypoker_hand(items[2].text), items[2].result);
}

TEST(IpokerSession, CollectsSessionBigBlinds) {
  // An empty blind leaves the bigblind element out altogether, which is not the same as an empty
  // element.
  auto game = [](const std::string& blind) {
    return "<game><general>" + (blind.empty() ? "" : "<bigblind>" + blind + "</bigblind>") +
           "</general></game>";
  };
  const std::string text = "<session>" + game("100") + game("50") + game("") + game("100") +
                           game("1,0") + "<other><bigblind>7</bigblind></other></session>";
  auto doc = read_xml_document(text);
  ASSERT_TRUE(doc);
  // The blinds come back in rising order with duplicates dropped: 100, 50, 100 gives 50, 100. The
  // game without a blind and the one with the unreadable "1,0" are skipped, and the 7 is ignored
  // because it does not stand in a game's general part. "100" stays 100, so the values are read as
  // chips and not as cents.
  EXPECT_EQ(session_big_blinds(doc->root()), (std::vector<Amount>{50, 100}));
}

TEST(IpokerSession, ReReadsOnlyOneGame) {
  const std::string two = ipoker_session(
      ipoker_cash_general(), {ipoker_basic_cash_game("1"), ipoker_basic_cash_game("2")});
  // Swaps the fixture's first line for one with outer blanks and a carriage return, to pin what
  // the refusal quotes.
  const std::string with_cr = "  <?xml version=\"1.0\"?> \r\n" + two.substr(two.find('\n') + 1);
  const HandResult refused = parse_one_partypoker_hand(with_cr);
  EXPECT_EQ(refused, HandResult(std::unexpected(HandRefusal{"expected one hand, found 2", 1,
                                                            "  <?xml version=\"1.0\"?> "})));
  const HandResult none = parse_one_partypoker_hand(ipoker_session(ipoker_cash_general(), {}));
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error().reason, "expected one hand, found 0");
  // A session-level refusal is the one result.
  const HandResult broken = parse_one_partypoker_hand("<a>");
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().reason, "the file ends too soon");
}

TEST(IpokerWriter, WritesASelfContainedSession) {
  const std::string general = ipoker_cash_general();
  const std::string text = stored_text_of(ipoker_session(general, {ipoker_basic_cash_game()}));
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<session sessioncode=\"5551234567\">\n ";
  ASSERT_TRUE(text.starts_with(head)) << text;
  // The general part exactly as in the file, then the game, each after one space.
  const std::string general_element = general.substr(2, general.size() - 3);
  EXPECT_EQ(text.substr(head.size(), general_element.size()), general_element);
  EXPECT_TRUE(text.substr(head.size() + general_element.size())
                  .starts_with("\n <game gamecode=\"4000000001\">"));
  EXPECT_TRUE(text.ends_with("</game>\n</session>\n"));
  // Opponents are their seats everywhere; the user keeps the name.
  EXPECT_EQ(text.find("Bob"), std::string::npos);
  // Searched with its quotes, so that the two letters inside some longer word would not fail the
  // test.
  EXPECT_EQ(text.find("\"Cy\""), std::string::npos);
  EXPECT_NE(text.find("<player seat=\"1\" name=\"Seat 1\""), std::string::npos);
  // The number in the new name is not the seat attribute of the file: this player sits at
  // seat="10" there and becomes "Seat 6".
  EXPECT_NE(text.find("player=\"Seat 6\" type=\"0\""), std::string::npos);
  EXPECT_NE(text.find("name=\"Hero\""), std::string::npos);
  // A cash game has no level, so the writer must not add one.
  EXPECT_EQ(text.find("<level>"), std::string::npos);
  // Without a session code the attribute is empty.
  const std::string no_code =
      stored_text_of(ipoker_session(general, {ipoker_basic_cash_game()}, ""));
  EXPECT_NE(no_code.find("<session sessioncode=\"\">\n"), std::string::npos);
}

TEST(IpokerWriter, RenamesEveryFormOfAName) {
  struct Case {
    std::string what;
    std::string from;
    std::string to;
  };
  // Each case rewrites how the fixture's opponents are written; the stored text must read
  // back to the same hand and hold no opponent's name.
  const Case cases[] = {
      {"single quotes", "name=\"Bob\"", "name='Bob'"},
      {"single-quoted player", "player=\"Bob\" type=\"23\"", "player='Bob' type=\"23\""},
      {"blanks around =", "player=\"Bob\" type=\"0\"", "player = \"Bob\" type=\"0\""},
      {"other entities", "name=\"Bob\"", "name=\"B&#111;b\""},
  };
  for (const Case& c : cases) {
    const std::string game = replaced_all(ipoker_basic_cash_game(), c.from, c.to);
    const std::string text = stored_text_of(ipoker_session(ipoker_cash_general(), {game}));
    EXPECT_EQ(text.find("Bob"), std::string::npos) << c.what << "\n" << text;
    // 111 is the character code of "o", so this spelling decodes to Bob. The plain search above
    // would miss it if the writer copied it through.
    EXPECT_EQ(text.find("B&#111;b"), std::string::npos) << c.what;
  }
  // Names that swap: Bob is written as Cy's new name and Cy as Bob's.
  std::string swapped = replaced_all(ipoker_basic_cash_game(), "\"Bob\"", "\"Seat 6\"");
  // Safe in this order because the second call looks for "Cy", which the first call does not
  // write.
  swapped = replaced_all(swapped, "\"Cy\"", "\"Seat 1\"");
  const std::string text = stored_text_of(ipoker_session(ipoker_cash_general(), {swapped}));
  // A writer that replaced one name after the other over the whole text would fail here: "Seat 6"
  // would become "Seat 1", and the next pass would turn both players into "Seat 6". The new names
  // must be worked out from the names as read.
  EXPECT_NE(text.find("<player seat=\"1\" name=\"Seat 1\""), std::string::npos) << text;
  EXPECT_NE(text.find("<player seat=\"10\" name=\"Seat 6\""), std::string::npos) << text;
}

TEST(IpokerWriter, EscapesTheUsersName) {
  struct Case {
    std::string nickname;   // as in the general part
    std::string attribute;  // the user's name attributes in the game
    std::string written;    // as the stored game writes them
  };
  // The nickname and the game may spell the same name differently, as O'Neil and O&apos;Neil, so
  // the user is found by the decoded name. The writer keeps the kind of quotes the file used and
  // escapes the apostrophe even inside double quotes, where XML does not ask for it.
  const Case cases[] = {
      {"O'Neil", "\"O'Neil\"", "\"O&apos;Neil\""},
      {"O'Neil", "'O&apos;Neil'", "'O&apos;Neil'"},
      {"Tom &amp; Jerry", "\"Tom &amp; Jerry\"", "\"Tom &amp; Jerry\""},
      {"&lt;Max&gt;", "\"&lt;Max&gt;\"", "\"&lt;Max&gt;\""},
  };
  for (const Case& c : cases) {
    std::string general =
        replaced_all(ipoker_cash_general(), "<nickname>Hero", "<nickname>" + c.nickname);
    // The quotes are replaced along with the name, which lets a case choose single or double ones.
    std::string game = replaced_all(ipoker_basic_cash_game(), "\"Hero\"", c.attribute);
    const std::string text = stored_text_of(ipoker_session(general, {game}));
    EXPECT_NE(text.find("name=" + c.written), std::string::npos) << text;
    EXPECT_NE(text.find("player=" + c.written), std::string::npos) << text;
  }
}

TEST(IpokerWriter, AddsTheLevelOfATournamentGame) {
  const std::string general = ipoker_tournament_general();
  // Makes a two-player game whose big blind, general tag and level element can vary. The tag
  // matters because the writer puts the level right behind it.
  auto game = [](const std::string& code, const std::string& big, const std::string& general_tag,
                 const std::string& level) {
    const std::string players = ipoker_player(1, "Hero", "1500", true, "0", "0") +
                                ipoker_player(8, "Bob", "1500", false, "40", "0");
    const std::string rounds =
        ipoker_round(0, ipoker_action(1, "Hero", "1", "20") + ipoker_action(2, "Bob", "2", big)) +
        ipoker_round(1, ipoker_action(3, "Hero", "0", "0"));
    std::string text = ipoker_game(
        code, players, rounds,
        "      <smallblind>20</smallblind>\n      <bigblind>" + big + "</bigblind>\n" + level);
    return replaced_all(text, "    <general>\n", "    " + general_tag + "\n");
  };
  // The first two games have no level and get 1 and 2, which match the places of 40 and 80 in the
  // session's rising big blinds. The third brings its own 9, which wins over the 3 its place would
  // give.
  const std::vector<std::string> games = {
      game("1", "40", "<general>", ""),
      game("2", "80", "<general kind=\"hand\" >", ""),
      game("3", "160", "<general>", "      <level>9</level>\n"),
  };
  std::vector<HandTextResult> items = parse_ipoker_session(ipoker_session(general, games));
  ASSERT_EQ(items.size(), 3u);
  // The added level shows by its indent of three spaces. The tag in front keeps its attribute and
  // its blank, and the third game gets no second level.
  const std::vector<std::string> expected_general = {
      "<general>\n   <level>1</level>\n      <smallblind>",
      "<general kind=\"hand\" >\n   <level>2</level>\n      <smallblind>",
      "<general>\n      <smallblind>",
  };
  const std::vector<std::uint32_t> levels = {1, 2, 9};
  for (std::size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(items[i].result.has_value()) << items[i].result.error().reason;
    EXPECT_EQ(items[i].result.value().tournament->level, levels[i]);
    EXPECT_NE(items[i].text.find(expected_general[i]), std::string::npos) << items[i].text;
    // A stored text holds a single game and so a single big blind, from which the second game's
    // place could not be told. The written level is what keeps it at 2.
    EXPECT_EQ(parse_one_partypoker_hand(items[i].text), items[i].result);
  }
}

TEST(IpokerWriter, KeepsAQuotedSessionCodeReadable) {
  // The last argument is raw attribute text with its leading space. The code holds a double quote,
  // legal in the file's single quotes, but the writer uses double quotes and must escape it or the
  // stored text would not read back.
  const std::string text = stored_text_of(
      ipoker_session(ipoker_cash_general(), {ipoker_basic_cash_game()}, " sessioncode='12\"34'"));
  EXPECT_NE(text.find("<session sessioncode=\"12&quot;34\">"), std::string::npos) << text;
}

}  // namespace
}  // namespace tarvo
