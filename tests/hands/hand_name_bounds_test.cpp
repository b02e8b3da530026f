// The bound on names: a hand of a file whose table or player name is longer than 256
// characters is refused at the line that holds it, for every site; 256 characters pass,
// however many bytes they take; a stored hand is read again as it is.

#include "hands/hand_name_bounds.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/hand_dispatch.h"
#include "ipoker_fixture.h"
#include "pokerstars_fixtures.h"
#include "support/ggpoker_hands.h"
#include "winamax_fixtures.h"

namespace tarvo {
namespace {

std::string every_replaced(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// `count` characters of two bytes each.
std::string wide_name(std::size_t count) {
  std::string name;
  for (std::size_t i = 0; i < count; ++i) name += "\xC3\xA9";
  return name;
}

struct SiteHand {
  SiteId site;
  std::string text;
  std::string table;         // as the text writes it
  std::string player;        // a seated player whose name is stored as the text writes it
  std::uint32_t table_line;  // 0: the line of the game, where an iPoker hand begins
  std::uint32_t player_line;
};

std::uint32_t line_of(std::string_view text, std::string_view part) {
  const std::string_view before = text.substr(0, text.find(part));
  return static_cast<std::uint32_t>(std::count(before.begin(), before.end(), '\n')) + 1;
}

std::vector<SiteHand> site_hands() {
  return {
      {SiteId::pokerstars, std::string(testing::CASH_HAND), "'Lyra'", "Bruno", 2, 4},
      {SiteId::winamax, testing::join_lines(testing::cash_hand()), "'Nowhere 01'", "carol", 2, 5},
      // GGPoker stores its opponents under the labels of their seats: only the table counts.
      {SiteId::ggpoker, testing::ggpoker_tournament_hand("TM1", "Daily"), "'12'", "", 2, 0},
      {SiteId::partypoker,
       testing::ipoker_session(testing::ipoker_cash_general(), {testing::ipoker_basic_cash_game()}),
       // Its opponents too are stored under their seats' labels: the player is the user.
       ">Paris, 6-max<", "Hero", 0, 0},
  };
}

TEST(HandNameBounds, ANameOverTheBoundRefusesItsHandAtItsLine) {
  for (const SiteHand& hand : site_hands()) {
    const std::string site(site_name(hand.site));
    ASSERT_EQ(parse_hand_results_of_site(hand.site, hand.text).at(0).result.has_value(), true)
        << site;
    struct Case {
      std::string name;
      std::string text;
      std::optional<std::string_view> reason;  // none: read
    };
    // The name between the marks the text writes around it ("'Lyra'", ">Paris<").
    const auto quoted = [](const std::string& form, const std::string& name) {
      std::string text;
      text += form.front();
      text += name;
      text += form.back();
      return text;
    };
    const Case cases[] = {
        {"a table of 256 wide characters",
         every_replaced(hand.text, hand.table, quoted(hand.table, wide_name(256))), std::nullopt},
        {"a table of 257 characters",
         every_replaced(hand.text, hand.table, quoted(hand.table, std::string(257, 't'))),
         TABLE_NAME_TOO_LONG},
        {"a player of 256 wide characters", every_replaced(hand.text, hand.player, wide_name(256)),
         std::nullopt},
        {"a player of 257 wide characters", every_replaced(hand.text, hand.player, wide_name(257)),
         PLAYER_NAME_TOO_LONG},
    };
    for (const Case& c : cases) {
      if (hand.player.empty() && c.name.find("player") != std::string::npos) continue;
      const std::vector<HandTextResult> results = parse_hand_results_of_site(hand.site, c.text);
      ASSERT_EQ(results.size(), 1u) << site << ", " << c.name;
      const HandResult& result = results[0].result;
      if (!c.reason) {
        EXPECT_TRUE(result.has_value())
            << site << ", " << c.name << ": " << (result ? "" : result.error().reason);
        continue;
      }
      ASSERT_FALSE(result.has_value()) << site << ", " << c.name;
      EXPECT_EQ(result.error().reason, *c.reason) << site << ", " << c.name;
      std::uint32_t line = *c.reason == TABLE_NAME_TOO_LONG ? hand.table_line : hand.player_line;
      if (line == 0) line = line_of(c.text, "<game ");
      EXPECT_EQ(result.error().line_number, line) << site << ", " << c.name;
      EXPECT_EQ(parse_hands_of_site(hand.site, c.text).at(0).has_value(), false)
          << site << ", " << c.name;
    }
  }
}

TEST(HandNameBounds, AStoredHandIsReadAgainAsItIs) {
  const std::string text =
      every_replaced(std::string(testing::CASH_HAND), "'Lyra'", "'" + std::string(300, 't') + "'");
  const HandResult stored = parse_stored_hand(text);
  ASSERT_TRUE(stored.has_value()) << stored.error().reason;
  EXPECT_EQ(stored->table.size(), 300u);
}

}  // namespace
}  // namespace tarvo
