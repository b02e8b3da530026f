#pragma once
// Small iPoker sessions composed for the tests, with made-up players: a six-seat euro cash
// table where the user "Hero" plays against "Bob" and "Cy", and the pieces to vary it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo::testing {

// The text with the first `from` made `to`; a fixture without `from` fails the test.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The same for every `from`.
inline std::string replaced_all(std::string text, const std::string& from, const std::string& to) {
  EXPECT_NE(text.find(from), std::string::npos) << "fixture lacks: " << from;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

inline std::string ipoker_player(int seat, const std::string& name, const std::string& chips,
                                 bool dealer, const std::string& win, const std::string& bet,
                                 const std::string& extra = "") {
  return "        <player seat=\"" + std::to_string(seat) + "\" name=\"" + name + "\" chips=\"" +
         chips + "\" dealer=\"" + (dealer ? "1" : "0") + "\" win=\"" + win + "\" bet=\"" + bet +
         "\"" + extra + " rebuy=\"0\" addon=\"0\"/>\n";
}

inline std::string ipoker_action(int no, const std::string& player, const std::string& type,
                                 const std::string& sum) {
  return "      <action no=\"" + std::to_string(no) + "\" player=\"" + player + "\" type=\"" +
         type + "\" sum=\"" + sum + "\" cards=\"\"/>\n";
}

inline std::string ipoker_cards(const std::string& type, const std::string& player,
                                const std::string& cards) {
  return "      <cards type=\"" + type + "\" player=\"" + player + "\">" + cards + "</cards>\n";
}

inline std::string ipoker_round(int no, const std::string& body) {
  return "    <round no=\"" + std::to_string(no) + "\">\n" + body + "    </round>\n";
}

inline std::string ipoker_game(const std::string& code, const std::string& players,
                               const std::string& rounds, const std::string& general_extra = "") {
  return "  <game gamecode=\"" + code + "\">\n    <general>\n" + general_extra +
         "      <startdate>2024-03-07 21:05:09</startdate>\n      <players>\n" + players +
         "      </players>\n    </general>\n" + rounds + "  </game>\n";
}

// The general part of a euro cash session, with `extra` children added at its end.
inline std::string ipoker_cash_general(const std::string& extra = "") {
  return "  <general>\n    <mode>real</mode>\n"
         "    <gametype>Holdem NL \xE2\x82\xAC"
         "0.05/\xE2\x82\xAC"
         "0.10</gametype>\n"
         "    <tablename>Paris, 6-max</tablename>\n    <tablecurrency>EUR</tablecurrency>\n"
         "    <tablesize>6</tablesize>\n    <smallblind>\xE2\x82\xAC"
         "0.05</smallblind>\n"
         "    <bigblind>\xE2\x82\xAC"
         "0.10</bigblind>\n    <nickname>Hero</nickname>\n" +
         extra + "  </general>\n";
}

// The general part of a tournament session in chips.
inline std::string ipoker_tournament_general(const std::string& extra = "") {
  return "  <general>\n    <mode>real</mode>\n    <gametype>Holdem NL</gametype>\n"
         "    <tablename>Sunday Cup, 7</tablename>\n    <tablesize>9</tablesize>\n"
         "    <smallblind>10</smallblind>\n    <bigblind>20</bigblind>\n"
         "    <nickname>Hero</nickname>\n    <tournamentcode>778899</tournamentcode>\n"
         "    <tournamentname>Sunday Cup</tournamentname>\n"
         "    <tournamentcurrency>EUR</tournamentcurrency>\n"
         "    <buyin>\xE2\x82\xAC"
         "10 + \xE2\x82\xAC"
         "1</buyin>\n"
         "    <totalbuyin>\xE2\x82\xAC"
         "11</totalbuyin>\n" +
         extra + "  </general>\n";
}

inline std::string ipoker_session(
    const std::string& general, const std::vector<std::string>& games,
    const std::string& root_attributes = " sessioncode=\"5551234567\"") {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<session" + root_attributes + ">\n";
  text += general;
  for (const std::string& game : games) text += game;
  text += "</session>\n";
  return text;
}

// A cash game at the six-seat table: Bob (site seat 1, button and small blind), Hero (site
// seat 3, big blind) and Cy (site seat 10). Cy folds, Bob raises to 0.30, Hero calls; on
// the flop Hero bets 0.50 and Bob folds. Hero wins 0.58 plus 0.02 rake from the pot of 0.60
// after 0.50 comes back uncalled.
inline std::string ipoker_basic_cash_game(const std::string& code = "4000000001") {
  const std::string e = "\xE2\x82\xAC";
  const std::string players = ipoker_player(1, "Bob", e + "5", true, e + "0", e + "0.30") +
                              ipoker_player(3, "Hero", e + "10", false, e + "0.58", e + "0.80",
                                            " rakeamount=\"" + e + "0.02\"") +
                              ipoker_player(10, "Cy", e + "7.50", false, e + "0", e + "0");
  const std::string rounds =
      ipoker_round(
          0, ipoker_action(1, "Bob", "1", e + "0.05") + ipoker_action(2, "Hero", "2", e + "0.10")) +
      ipoker_round(1,
                   ipoker_cards("Pocket", "Bob", "X X") + ipoker_cards("Pocket", "Hero", "SA H10") +
                       ipoker_cards("Pocket", "Cy", "X X") + ipoker_action(3, "Cy", "0", e + "0") +
                       ipoker_action(4, "Bob", "23", e + "0.30") +
                       ipoker_action(5, "Hero", "3", e + "0.20")) +
      ipoker_round(2, ipoker_cards("Flop", "", "D7 C4 CJ") +
                          ipoker_action(6, "Hero", "5", e + "0.50") +
                          ipoker_action(7, "Bob", "0", e + "0"));
  return ipoker_game(code, players, rounds);
}

}  // namespace tarvo::testing
