// Conformance over the real iPoker sessions of the corpus: every game and every tournament
// part gives a result the parsers' rules allow, with a listed reason when refused; every
// stored one-game text reads back to the same hand and names no opponent.

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/partypoker/ipoker_session.h"
#include "hands/partypoker/ipoker_tournament.h"
#include "hands/partypoker/ipoker_xml.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The required children of a session's general part, in the order they are checked.
constexpr std::array<std::string_view, 8> SESSION_CHILDREN = {
    "gametype",  "mode",     "tablecurrency", "tablename",
    "tablesize", "nickname", "smallblind",    "bigblind"};

const std::set<std::string, std::less<>> LISTED_REASONS = {
    // The XML reader.
    "text where an element should be",
    "a name that does not read",
    "an attribute that does not read",
    "the file ends too soon",
    "an element closed by another's end",
    "a part of XML not read",
    "an entity that does not read",
    "more after the end of the session",
    "elements nested too deeply",
    // Sessions.
    "not an iPoker session",
    "a session without its general part",
    // Games.
    "a game other than No Limit Hold'em",
    "a mode other than real or play money",
    "a currency not read yet",
    "a table size that does not read",
    "a game without its number",
    "a game without its general part",
    "a game without its start",
    "a start that does not read",
    "an amount that does not read",
    "a tournament number that does not read",
    "a level that does not read",
    "a game without its players",
    "a player missing a field",
    "a seat that does not read",
    "seats numbered as no table seen yet",
    "two players of the same name",
    "a round that does not read",
    "an action without its number",
    "an action of nobody",
    "an action without its sum",
    "an action without its type",
    "a player not at the table",
    "cards that do not read",
    "cards of a kind not read yet",
    "cards of nobody",
    "a board card not shown",
    "a part of a round not read yet",
    "an action of a type not read yet",
    "a raise to no more than the bet",
    "a fold or check with money in it",
    "more than the player had",
    "an all-in that leaves the player chips",
    "the actions do not add up to what a player bet",
    "what was won and the rake do not add up to the pot",
    "no player on the button",
};

bool is_listed(std::string_view reason) {
  if (LISTED_REASONS.contains(reason)) return true;
  for (std::string_view child : SESSION_CHILDREN) {
    if (reason == "no " + std::string(child) + " in the session") return true;
  }
  return false;
}

// Counts of results by folder and by reason ("parsed" for parsed games).
using Tally = std::map<std::string, std::map<std::string, int>>;

void print_tally(const char* title, const Tally& tally) {
  std::printf("%s\n", title);
  for (const auto& [folder, reasons] : tally) {
    for (const auto& [reason, count] : reasons) {
      std::printf("  %-14s %5d  %s\n", folder.c_str(), count, reason.c_str());
    }
  }
}

// What the rules give every game of a session whose general part fails the session
// checks, independently of the games (none of whose general parts gives blinds in the
// corpus); none when the session facts read.
std::optional<std::string> expected_session_refusal(XmlElement general) {
  auto text = [&](std::string_view name) { return child_text(general, name); };
  auto missing = [](std::string_view name) {
    return "no " + std::string(name) + " in the session";
  };
  auto game_type = text("gametype");
  if (!game_type) return missing("gametype");
  std::string_view stakes;
  if (game_type->starts_with("Holdem NL ") || game_type->starts_with("Holdem SL ")) {
    stakes = game_type->substr(10);
  } else if (*game_type != "Holdem NL" && *game_type != "Holdem SL") {
    return "a game other than No Limit Hold'em";
  }
  const bool tournament = first_child(general, "tournamentcode").has_value();
  auto mode = text("mode");
  if (!mode) return missing("mode");
  if (*mode != "real" && *mode != "play") return "a mode other than real or play money";
  if (*mode == "real" && !tournament) {
    auto currency = text("tablecurrency");
    if (!currency && !text("currency").value_or("").empty()) currency = text("currency");
    if (!currency) {
      if (!stakes.starts_with("$") && !stakes.starts_with("\xE2\x82\xAC") &&
          !stakes.starts_with("\xC2\xA3")) {
        return missing("tablecurrency");
      }
    } else if (*currency != "EUR" && *currency != "USD" && *currency != "GBP" &&
               *currency != "CAD") {
      return "a currency not read yet";
    }
  }
  if (!text("tablename")) return missing("tablename");
  if (!text("nickname")) return missing("nickname");
  if (!text("smallblind") && stakes.find('/') == std::string_view::npos) {
    return missing("smallblind");
  }
  return std::nullopt;
}

// Checks a parsed partypoker hand for the facts every one of them keeps.
void expect_consistent_hand(const ParsedHand& hand, const std::string& nickname,
                            const std::string& where) {
  EXPECT_EQ(hand.site, SiteId::partypoker) << where;
  Amount collected = 0;
  for (const PlayerAmount& c : hand.collected) collected += c.amount;
  EXPECT_EQ(hand.total_pot, collected + hand.rake) << where;
  std::set<std::string> players;
  std::set<int> seats;
  for (const HandSeat& seat : hand.seats) {
    EXPECT_TRUE(players.insert(seat.player).second) << where;
    EXPECT_TRUE(seats.insert(seat.number).second) << where;
    EXPECT_GE(seat.number, 1) << where;
    EXPECT_LE(seat.number, hand.max_seats) << where;
    if (seat.player != nickname) {
      EXPECT_EQ(seat.player, "Seat " + std::to_string(seat.number)) << where;
    }
  }
  EXPECT_GE(hand.button_seat, 1) << where;
  EXPECT_LE(hand.button_seat, hand.max_seats) << where;
  for (const HandAction& a : hand.actions) EXPECT_TRUE(players.contains(a.player)) << where;
  for (const PlayerAmount& c : hand.collected) EXPECT_TRUE(players.contains(c.player)) << where;
  for (const PlayerAmount& u : hand.uncalled) EXPECT_TRUE(players.contains(u.player)) << where;
  for (const PlayerCards& s : hand.shown) EXPECT_TRUE(players.contains(s.player)) << where;
  if (hand.tournament) {
    EXPECT_EQ(hand.currency, std::nullopt) << where;
  }
}

// Every `name` and `player` attribute of a stored text is the user's, a seat's or empty.
void expect_no_opponent_names(const std::string& stored, const std::string& nickname,
                              const std::string& where) {
  auto document = read_xml_document(stored);
  ASSERT_TRUE(document) << where;
  std::vector<XmlElement> pending = {document->root()};
  while (!pending.empty()) {
    const XmlElement element = pending.back();
    pending.pop_back();
    for (XmlElement child : element.children()) pending.push_back(child);
    for (std::string_view attribute : {"name", "player"}) {
      auto value = attribute_value(element, attribute);
      if (!value || value->empty() || *value == nickname) continue;
      EXPECT_TRUE(value->starts_with("Seat ")) << where << ": " << *value;
    }
  }
}

struct CorpusRun {
  Tally games;
  Tally tournaments;
  int parsed = 0;
};

// Parses one session text the way the store does and checks every result.
void check_session(const std::string& text, const std::string& folder, const std::string& where,
                   CorpusRun& run, bool check_prescribed) {
  EXPECT_TRUE(is_ipoker_session(text)) << where;
  const std::vector<HandTextResult> items = parse_ipoker_session(text);
  auto document = read_xml_document(text);
  std::optional<std::string> session_refusal;
  std::string nickname;
  bool tournament_session = false;
  if (document) {
    if (auto general = first_child(document->root(), "general")) {
      session_refusal = expected_session_refusal(*general);
      nickname = std::string(child_text(*general, "nickname").value_or(""));
      // Named a tournament, also where the tournament code (which the parser goes by) is
      // missing.
      tournament_session = first_child(*general, "tournamentcode").has_value() ||
                           first_child(*general, "tournamentname").has_value();
    }
  } else if (check_prescribed && text.find("</session>") == std::string::npos) {
    ASSERT_EQ(items.size(), 1u) << where;
    EXPECT_EQ(items[0].result.error().reason, "the file ends too soon") << where;
  }
  for (const HandTextResult& item : items) {
    if (!item.result.has_value()) {
      const HandRefusal& refusal = item.result.error();
      EXPECT_TRUE(item.text.empty()) << where;
      EXPECT_TRUE(is_listed(refusal.reason)) << where << ": " << refusal.reason;
      // Tournament games take no rake: their wins add up once a returned bet may stand in
      // the win of the player it went back to.
      if (tournament_session) {
        EXPECT_NE(refusal.reason, "what was won and the rake do not add up to the pot") << where;
      }
      if (check_prescribed && session_refusal) {
        EXPECT_EQ(refusal.reason, *session_refusal) << where;
      }
      ++run.games[folder][refusal.reason];
      continue;
    }
    ++run.games[folder]["parsed"];
    ++run.parsed;
    EXPECT_FALSE(session_refusal) << where;
    expect_consistent_hand(item.result.value(), nickname, where);
    EXPECT_EQ(parse_one_partypoker_hand(item.text), item.result) << where << "\n" << item.text;
    expect_no_opponent_names(item.text, nickname, where);
  }
  const std::vector<std::string> screen_names = {nickname};
  auto tournament = parse_ipoker_tournament(text, screen_names);
  if (!tournament) {
    ++run.tournaments[folder]["nothing"];
  } else if (*tournament) {
    ++run.tournaments[folder]["summary"];
    EXPECT_EQ((*tournament)->game, "No Limit Hold'em") << where;
  } else {
    const std::string& reason = tournament->error().reason;
    EXPECT_TRUE(reason == "a buy-in that does not read" || reason == "a prize that does not read")
        << where << ": " << reason;
    ++run.tournaments[folder][reason];
  }
}

std::optional<fs::path> ipoker_corpus() {
  auto root = testing::corpus_dir();
  if (!root || !fs::is_directory(*root / "ipoker")) return std::nullopt;
  return *root / "ipoker";
}

std::string folder_of(const fs::path& base, const fs::path& file) {
  return fs::relative(file, base).begin()->string();
}

TEST(IpokerCorpus, EveryGameGivesItsPrescribedResult) {
  auto base = ipoker_corpus();
  if (!base) GTEST_SKIP() << "no iPoker corpus on this machine";
  CorpusRun run;
  for (const fs::path& file : testing::files_under(*base)) {
    check_session(testing::read_file_bytes(file), folder_of(*base, file), file.filename().string(),
                  run, true);
  }
  print_tally("iPoker games by folder and result:", run.games);
  print_tally("iPoker tournament parts by folder and result:", run.tournaments);
}

// The corpus sessions come from clients that leave out table facts (the table size, the
// blinds, the table's currency), which the games then stand in for, and some leave out
// facts that nothing stands in for. Here each session is given them in its general part,
// so that the real games behind them are read, written and read again under facts given
// outright as well.
std::string with_session_facts(const std::string& text) {
  auto document = read_xml_document(text);
  if (!document) return text;
  auto general = first_child(document->root(), "general");
  if (!general) return text;
  std::string added;
  if (!first_child(*general, "tablesize")) added += "<tablesize>10</tablesize>";
  if (!first_child(*general, "smallblind")) added += "<smallblind>1</smallblind>";
  if (!first_child(*general, "bigblind")) added += "<bigblind>2</bigblind>";
  if (!first_child(*general, "tablecurrency")) {
    added += "<tablecurrency>" + std::string(child_text(*general, "currency").value_or("")) +
             "</tablecurrency>";
  }
  std::string out = text;
  out.insert(general->content_start(), added);
  return out;
}

TEST(IpokerCorpus, RealGamesReadBackUnderTheFactsTheyLack) {
  auto base = ipoker_corpus();
  if (!base) GTEST_SKIP() << "no iPoker corpus on this machine";
  CorpusRun run;
  for (const fs::path& file : testing::files_under(*base)) {
    check_session(with_session_facts(testing::read_file_bytes(file)), folder_of(*base, file),
                  file.filename().string(), run, false);
  }
  print_tally("iPoker games with the session facts they lack:", run.games);
}

}  // namespace
}  // namespace tarvo
