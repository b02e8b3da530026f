// The statistics engine over every parsed hand of the real hand histories: the invariants
// that hold for any hand, whatever the site.

#include <string>

#include <gtest/gtest.h>

#include "hands/partypoker/ipoker_session.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/winamax/winamax_hands.h"
#include "stats/habit_masks.h"
#include "stats/hand_facts.h"
#include "stats/stat_tally.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

// The folder name picks the parser, and a name other than the first two goes to the iPoker one, so
// a new folder in the loop below needs its own branch here.
std::vector<HandTextResult> parse_file(const std::string& folder, const std::string& text) {
  if (folder == "pokerstars") return parse_pokerstars_hand_results(text);
  if (folder == "winamax") return parse_winamax_hand_results(text);
  return parse_ipoker_session(text);
}

TEST(TallyCorpusTest, InvariantsOfEveryParsedHand) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  const UserZone zone = *UserZone::named("UTC");
  std::size_t hands = 0;
  for (const std::string folder : {"pokerstars", "winamax", "ipoker"}) {
    for (const auto& path : testing::files_under(*corpus / folder)) {
      const std::string text = testing::read_file_bytes(path);
      for (const HandTextResult& pair : parse_file(folder, text)) {
        // Texts that gave no hand are passed over and do not count towards the minimum at the end.
        if (!pair.result.has_value()) continue;
        const ParsedHand& hand = pair.result.value();
        ++hands;
        // The map is new for each hand. Counters add up across calls, so a shared map would break
        // the limits of 1 below.
        PlayerStatsMap stats;
        hand_player_counters(stats, hand);
        const std::string where = path.filename().string() + " hand " + std::to_string(hand.id);
        for (const auto& [player, s] : stats) {
          EXPECT_LE(s.hands, 1u) << where << " " << player;
          EXPECT_LE(s.vpip.total, s.hands) << where << " " << player;  // less when sitting out
          for (const StatEntry& entry : STATS) {
            const CountTotal& pair_of = s.*entry.field;
            EXPECT_LE(pair_of.total, 1u) << where << " " << player << " " << entry.column;
            EXPECT_LE(pair_of.count, 1u) << where << " " << player << " " << entry.column;
            // The aggression columns set hands with a bet or raise against hands with a call, so 1
            // over 0 is valid there.
            if (!entry.column.starts_with("af")) {
              EXPECT_LE(pair_of.count, pair_of.total)
                  << where << " " << player << " " << entry.column;
            }
          }
        }
        HandFacts facts = count_hand_facts(hand, zone);
        EXPECT_EQ(facts.players, facts.dealt_in.size()) << where;
        if (const HeroSummary* hero = facts.hero()) {
          HabitMasks masks = unpack_street_codes(*hero);
          // Each habit done must also have been possible: did 0110 with could 0100 leaves 0010 and
          // fails.
          EXPECT_EQ(masks.did & ~masks.could, 0u) << where;
        }
      }
    }
  }
  // Without this floor, empty folders or failing parsers would let the test pass with nothing
  // checked.
  EXPECT_GT(hands, 50u);
}

}  // namespace
}  // namespace tarvo
