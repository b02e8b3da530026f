// The hand library over real folders: every hand of every hero, newest first, summaries
// passed over, missing folders, reuse while nothing changed, and the screen-name candidates.

#include "import/hand_library.h"

#include <fcntl.h>

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fakes/recording_refusal_reporter.h"
#include "hands/pokerstars_fixtures.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::numbered_cash_hand;

void write(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every hand, the last one included, is followed by three line feeds, which keep neighbouring
// hands apart within one file.
std::string hands_of(std::initializer_list<std::string> hands) {
  std::string text;
  for (const std::string& hand : hands) text += hand + "\n\n\n";
  return text;
}

// A hand of `hero` played at `time` ("9:05:00").
std::string hand_at(int number, const std::string& hero, const std::string& time) {
  // The number is added to a fixed base, so hand 2 gets the id 201234567812. The tests compare
  // against these sums. The time goes into the header as given, so an hour below ten has one
  // digit.
  return testing::with_line(numbered_cash_hand(number, hero), "PokerStars Hand #",
                            "PokerStars Hand #" + std::to_string(201234567810LL + number) +
                                ":  Hold'em No Limit ($0.01/$0.02 USD) - 2024/03/07 " + time +
                                " ET");
}

// Members are set up in the order they are declared, so temp must stay above stars, whose path is
// built from it.
class Library : public ::testing::Test {
 protected:
  testing::TempFolder temp;
  fs::path stars = temp / "stars";
  testing::RecordingRefusalReporter reporter;
};

TEST_F(Library, HoldsEveryHandNewestFirstAndPassesOverSummaries) {
  // The order in the files differs from the order of play: hand 1 is at 9:05, hand 2 at 11:00, and
  // hand 3 in the next file at 10:00.
  write(stars / "a.txt", hands_of({hand_at(1, "Amsel", "9:05:00"), hand_at(2, "Zed", "11:00:00")}));
  // Hand 4 carries an action line that is not understood. It must be refused and reported once,
  // without costing hand 3 in the same file.
  write(stars / "b.txt", hands_of({hand_at(3, "Amsel", "10:00:00"),
                                   testing::with_line_before(numbered_cash_hand(4), "Bruno: folds",
                                                             "Bruno: juggles")}));
  write(
      stars / "TS1.txt",
      "PokerStars Tournament #3456789012, Nightly Lyra, No Limit Hold'em\nBuy-In: $1/$0.10 USD\n");
  const LibraryFolder folders[] = {{SiteId::pokerstars, stars, true}};
  auto library = load_library_hands(folders, reporter);
  ASSERT_TRUE(library.has_value()) << library.error().message;
  ASSERT_EQ(library->hands.size(), 3u);
  // Newest first gives hand 2 (11:00), hand 3 (10:00), then hand 1 (9:05). This is neither the
  // order of the ids nor that of the files, so sorting by either would fail here.
  EXPECT_EQ(library->hands[0].id, 201234567812u);
  EXPECT_EQ(library->hands[1].id, 201234567813u);
  EXPECT_EQ(library->hands[2].id, 201234567811u);
  EXPECT_EQ(library->summaries.size(), 3u);
  EXPECT_EQ(library->summaries[0].id, 201234567812u);
  EXPECT_EQ(library->refused, 1u);
  EXPECT_EQ(reporter.calls.size(), 1u);
  EXPECT_EQ(library->files.size(), 3u) << "the summary file is listed, only not read";
  // Statistics cover the players at the table, not just the hero: Amsel is in hands 1 and 3, Zed
  // in hand 2, and Cato in all three. The refused hand 4 adds to nobody's count.
  EXPECT_EQ(library->stats.at("Amsel").hands, 2u);
  EXPECT_EQ(library->stats.at("Zed").hands, 1u);
  EXPECT_EQ(library->stats.at("Cato").hands, 3u);
  EXPECT_EQ(library->folders, (std::vector<LibraryFolder>(std::begin(folders), std::end(folders))));
}

TEST_F(Library, MissingFoldersArePassedOverUnlessAllAreMissing) {
  write(stars / "a.txt", numbered_cash_hand(1));
  // The missing folder stands first, so the load has to go on past it to reach the one that
  // exists.
  const LibraryFolder one_missing[] = {{SiteId::winamax, temp / "gone", false},
                                       {SiteId::pokerstars, stars, false}};
  auto library = load_library_hands(one_missing, reporter);
  ASSERT_TRUE(library.has_value());
  EXPECT_EQ(library->hands.size(), 1u);

  const LibraryFolder all_missing[] = {{SiteId::pokerstars, temp / "gone", false},
                                       {SiteId::winamax, temp / "also gone", false}};
  EXPECT_FALSE(load_library_hands(all_missing, reporter).has_value());
  // No folders at all is a success with no hands, unlike a list whose folders are all missing,
  // which is an error.
  auto empty = load_library_hands({}, reporter);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->hands.empty());
}

TEST_F(Library, IsReusedOnlyWhileFoldersAndFilesStayTheSame) {
  write(stars / "a.txt", numbered_cash_hand(1));
  const LibraryFolder folders[] = {{SiteId::pokerstars, stars, false}};
  auto library = load_library_hands(folders, reporter);
  ASSERT_TRUE(library.has_value());
  EXPECT_TRUE(same_history_folders(*library, folders));

  // Only the modification time is changed. The path and the size stay as they were, so the time
  // alone must make the library stale.
  const timespec times[2] = {{0, UTIME_OMIT}, {1'600'000'000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (stars / "a.txt").c_str(), times, 0), 0);
  EXPECT_FALSE(same_history_folders(*library, folders)) << "touched: same size, new time";

  // Loading again takes in the new time, after which the library matches the folders once more.
  library = load_library_hands(folders, reporter);
  EXPECT_TRUE(same_history_folders(*library, folders));
  // The same path under another site is a different folder, since the site belongs to what is
  // compared.
  const LibraryFolder other_site[] = {{SiteId::winamax, stars, false}};
  EXPECT_FALSE(same_history_folders(*library, other_site));
  EXPECT_FALSE(same_history_folders(*library, {}));
  // A new library holds no folders and therefore matches an empty list, while the loaded one above
  // does not.
  EXPECT_TRUE(same_history_folders(new_hand_library(), {}));
}

TEST_F(Library, ScreenNameCandidatesGoByHandsThenByName) {
  // The library is filled by hand, with nothing but the site and the hero of each hand, so no
  // files are needed to set the counts.
  HandLibrary library;
  auto add = [&](const std::string& hero, int hands, SiteId site = SiteId::pokerstars) {
    for (int i = 0; i < hands; ++i) {
      ParsedHand hand;
      hand.site = site;
      hand.hero = PlayerCards{hero, {}};
      library.hands.push_back(hand);
    }
  };
  // Zora and Adam tie at 30 hands, and Zora is added first. Adam leading the result therefore
  // shows that ties go by name and not by order of arrival.
  add("Zora", 30);
  add("Miles", 10);
  add("Adam", 30);
  add("Wina", 5, SiteId::winamax);
  library.hands.push_back(ParsedHand{});  // no hero
  EXPECT_EQ(screen_name_candidates(library, std::nullopt),
            (std::vector<std::string>{"Adam", "Zora", "Miles", "Wina"}));
  // With a site given, hands from other sites are left out before ranking, so Wina's 5 hands are
  // enough to stand alone.
  EXPECT_EQ(screen_name_candidates(library, SiteId::winamax), (std::vector<std::string>{"Wina"}));
  EXPECT_TRUE(screen_name_candidates(library, SiteId::partypoker).empty());
}

}  // namespace
}  // namespace tarvo
