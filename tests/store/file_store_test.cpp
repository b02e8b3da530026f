// Storing whole files: PokerStars hand texts, refused hands and their reports,
// summaries of every site under the site of their reader, repeats, and a writer
// killed mid-file.

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "db/bulk_writes.h"
#include "db/hand_store.h"
#include "db/sound_file_check.h"
#include "stored_hands_fixture.h"
#include "support/ggpoker_hands.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

// A PokerStars cash hand of Lark (the user), Moth and Newt; Lark raises and
// wins uncalled.
std::string hand_text(std::uint64_t id, std::string_view time = "2024/03/07 9:05:00",
                      std::string_view hero = "Lark") {
  // The hero argument reaches only the opening; the lines below name Lark whatever it is, so a
  // hand dealt to Moth still has Lark raising and winning. The pot adds up: of the raise to $0.06,
  // $0.04 comes back uncalled, and the $0.02 left makes $0.05 with the blinds' $0.03.
  std::string text = testing::cash_opening(id, time, hero) +
                     "Lark: raises $0.04 to $0.06\n"
                     "Moth: folds\n"
                     "Newt: folds\n"
                     "Uncalled bet ($0.04) returned to Lark\n"
                     "Lark collected $0.05 from pot\n"
                     "Lark: doesn't show hand\n"
                     "*** SUMMARY ***\n"
                     "Total pot $0.05 | Rake $0\n"
                     "Seat 1: Lark (button) collected ($0.05)\n"
                     "Seat 2: Moth (small blind) folded before Flop\n"
                     "Seat 3: Newt (big blind) folded before Flop\n";
  return text;
}

// A hand the parser refuses: its action line names nobody at the table.
std::string refused_hand_text(std::uint64_t id) {
  std::string text = hand_text(id);
  // Both strings are 11 characters long, so nothing but this action line differs from a good hand.
  // The summary's "Moth (small blind) folded" does not match the search. If hand_text lost the
  // line, find would give npos and replace would throw.
  std::size_t at = text.find("Moth: folds");
  return text.replace(at, 11, "Zed: dances");
}

std::string two_lines_file_of(const std::vector<std::string>& hands) {
  std::string file;
  // A hand text already ends with a newline, so two more leave two empty lines after it.
  for (const std::string& hand : hands) file += hand + "\n\n";
  return file;
}

// The tournament number is the same as in WINAMAX_SUMMARY while the user's place differs, 2 here
// and 3 there, so a test can tell two rows apart by site and see that neither overwrote the other.
const std::string POKERSTARS_SUMMARY =
    "PokerStars Tournament #3456789012, Nightly Tethys, No Limit Hold'em\n"
    "Buy-In: $10.00/$1.00 USD\n"
    "3 players\n"
    "Total Prize Pool: $30.00 USD\n"
    "Tournament started 2024/03/07 20:00:00 ET\n"
    "\n"
    "  1: Moth (Utopia), $20.00 (66.67%)\n"
    "  2: Lark (Utopia), $10.00 (33.33%)\n"
    "  3: Newt (Utopia),\n"
    "\n"
    "You finished in 2nd place.\n";

const std::string WINAMAX_SUMMARY =
    "Winamax Poker - Tournament summary : Tethys Cup(3456789012)\n"
    "Player : Lark\n"
    "Buy-In : 0.90\xE2\x82\xAC + 0.10\xE2\x82\xAC\n"
    "Registered players : 40\n"
    "Prizepool : 40\xE2\x82\xAC\n"
    "Tournament started 2024/03/07 20:00:00 UTC\n"
    "You finished in 3rd place\n";

// A GGPoker tournament hand: the user is Hero, the opponent is relabelled by
// seat.
std::string ggpoker_hand(std::string_view id) {
  // The tournament name does not depend on the id, so two hands made here count as one tournament
  // in player_tournaments.
  return testing::ggpoker_tournament_hand(id, "Daily Test $5");
}

const std::string GGPOKER_SUMMARY =
    "Tournament #777888, Daily Test $5, Hold'em No Limit\n"
    "Buy-in: $4.60+$0.40\n"
    "120 Players\n"
    "Total Prize Pool: $552\n"
    "Tournament started 2024/02/01 20:00:00\n"
    "3rd : Hero, $55.20\n"
    "You finished the tournament in 3rd place.\n";

class FileStoreTest : public testing::StoreTest {
 protected:
  // Uses EXPECT, not ASSERT, because a fatal assertion of GoogleTest can only stand in a function
  // that returns void. When the store fails the caller gets an empty result, and its own checks on
  // the counts then fail too.
  FileStoreResult store(std::string_view text, SiteId site = SiteId::pokerstars,
                        std::vector<std::string> names = {"Lark"}) {
    auto transaction = db().begin();
    EXPECT_TRUE(transaction);
    auto result = store_file_hands(db(), text, site, names, zone_, FileSource::folder(), reporter_);
    EXPECT_TRUE(result) << result.error().message;
    EXPECT_TRUE(transaction->commit());
    return result.value_or(FileStoreResult{});
  }
};

TEST_F(FileStoreTest, SameFileTwiceStoresNothingTheSecondTime) {
  const std::string file = two_lines_file_of(
      {hand_text(11), hand_text(12, "2024/03/07 9:06:00"), hand_text(13, "2024/03/07 9:07:00")});
  FileStoreResult first = store(file);
  EXPECT_EQ(first.stored, 3u);
  // The version counts changes to the stored data, not hands: three new hands in one file raise it
  // by one. The second store must leave it alone.
  const std::int64_t v = version();
  EXPECT_EQ(v, 1);
  // The counters are compared as well as the hands, since a repeat that added no hand row could
  // still count its players twice.
  const std::string counters = text("SELECT group_concat(player || hands) FROM counters");
  FileStoreResult second = store(file);
  EXPECT_EQ(second.stored, 0u);
  EXPECT_EQ(second.duplicates, 3u);
  EXPECT_EQ(version(), v);
  EXPECT_EQ(text("SELECT group_concat(player || hands) FROM counters"), counters);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 3);
  // The text is kept without the newline that ends it in the file, hence the one character taken
  // off.
  EXPECT_EQ(text("SELECT raw_text FROM hands WHERE id = 11"),
            hand_text(11).substr(0, hand_text(11).size() - 1));
}

TEST_F(FileStoreTest, RefusedHandsAreReportedAndTheRestStored) {
  // The refused hand stands between two good ones, so the test also shows that reading goes on
  // after a refusal.
  FileStoreResult result = store(two_lines_file_of(
      {hand_text(21), refused_hand_text(22), hand_text(23, "2024/03/07 9:06:00")}));
  EXPECT_EQ(result.stored, 2u);
  ASSERT_EQ(result.refused.size(), 1u);
  ASSERT_EQ(reporter_.calls.size(), 1u);
  EXPECT_EQ(reporter_.calls[0].site, SiteId::pokerstars);
  // The same refusal must reach both the caller's result and the reporter; the reporter also gets
  // the hand's text, checked next.
  EXPECT_EQ(reporter_.calls[0].refusal, result.refused[0]);
  EXPECT_NE(reporter_.calls[0].hand_text.find("Zed: dances"), std::string::npos);
}

TEST_F(FileStoreTest, RefusalsAreLogged) {
  // The capture has to exist before the stores, or their messages would be missed.
  testing::LogCapture log;
  store(two_lines_file_of({refused_hand_text(61)}));
  store("PokerStars Tournament #12a, x\nBuy-In: $1/$0.10 USD\n");
  // Called directly, as no store in this test reads an already stored hand again. It is the one
  // message expected at error level; the two refusals met while storing are warnings.
  report_stored_hand_refused(refused_hand_text(62),
                             HandRefusal{"a line the parser does not know", 12, "x"});
  std::vector<std::string> messages;
  for (const logging::Record& r : log.records()) {
    // Records below warn are left out, so that ordinary progress messages do not have to be listed
    // here.
    if (r.level >= logging::Level::warn)
      messages.push_back(r.message + " " + std::string(logging::level_name(r.level)));
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"The parser refused a hand warn",
                                                "Could not read a tournament summary warn",
                                                "A stored hand no longer parses error"}));
}

TEST_F(FileStoreTest, HandsOfOtherPlayers) {
  // The name given is "lark" in small letters while the hand's hero is "Lark": screen names are
  // matched by exact case, so both hands count as another player's.
  FileStoreResult result =
      store(two_lines_file_of({hand_text(31, "2024/03/07 9:05:00", "Moth"), hand_text(32)}),
            SiteId::pokerstars, {"lark"});
  EXPECT_EQ(result.stored, 0u);
  EXPECT_EQ(result.not_yours, 2u);
  EXPECT_EQ(result.not_yours_heroes, (std::set<std::string>{"Lark", "Moth"}));
  EXPECT_EQ(version(), 0);
}

TEST_F(FileStoreTest, SummariesAreStoredUnderTheirReadersSite) {
  // Both found in another site's folder: each keeps its own site, so the same
  // number on two sites is two rows.
  FileStoreResult stars = store(POKERSTARS_SUMMARY, SiteId::winamax);
  FileStoreResult winamax = store(WINAMAX_SUMMARY, SiteId::pokerstars);
  EXPECT_EQ(stars.summaries_stored, 1u);
  EXPECT_EQ(winamax.summaries_stored, 1u);
  // The inner query puts the rows in order of site before they are joined, so the expected text
  // does not hang on the order of insertion.
  EXPECT_EQ(text("SELECT group_concat(site || ':' || place) FROM (SELECT * "
                 "FROM tournament_summaries "
                 "ORDER BY site)"),
            "pokerstars:2,winamax:3");
  EXPECT_EQ(version(), 2);  // once per row inserted
  // A repeated summary is still counted as read, but adds no row and so leaves the version as it
  // was.
  FileStoreResult again = store(POKERSTARS_SUMMARY, SiteId::pokerstars);
  EXPECT_EQ(again.summaries, 1u);
  EXPECT_EQ(again.summaries_stored, 0u);
  EXPECT_EQ(version(), 2);
}

TEST_F(FileStoreTest, SummariesThatAreSkipped) {
  FileStoreResult other_language = store("PokerStars Turnier #123, Tethys\nBuy-In: 1\n");
  EXPECT_EQ(other_language.summaries_skipped, 1u);
  FileStoreResult refused = store("PokerStars Tournament #12a, x\nBuy-In: $1/$0.10 USD\n");
  EXPECT_EQ(refused.summaries_skipped, 1u);
  // The summary itself reads well; it is skipped because the names given do not include Lark,
  // whose result it tells.
  FileStoreResult not_the_user = store(POKERSTARS_SUMMARY, SiteId::pokerstars, {"Somebody"});
  EXPECT_EQ(not_the_user.summaries_skipped, 1u);
  EXPECT_TRUE(reporter_.calls.empty());  // a refused summary is never reported
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries"), 0);
  EXPECT_EQ(version(), 0);
}

TEST_F(FileStoreTest, GgpokerHeroIsAlwaysTheUser) {
  // The list of names is empty, yet both hands are stored: on this site the hero needs no match
  // with the user's names, and none is noted in heroes.
  FileStoreResult result =
      store(ggpoker_hand("TM5000001") + "\n\n" + ggpoker_hand("TM5000002"), SiteId::ggpoker, {});
  EXPECT_EQ(result.stored, 2u);
  EXPECT_TRUE(result.heroes.empty());
  EXPECT_TRUE(result.not_yours_heroes.empty());
  EXPECT_EQ(count("SELECT count(*) FROM counters WHERE site = 'ggpoker'"),
            1);  // Hero's only
  EXPECT_EQ(count("SELECT hands FROM counters WHERE player = 'Hero'"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM players_seen"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM player_tournaments"), 1);
  // Two hands with two players each give four rows. This table keeps the opponents too, while the
  // counters and players_seen above hold Hero alone.
  EXPECT_EQ(count("SELECT count(*) FROM hand_players WHERE site = 'ggpoker'"), 4);
  EXPECT_EQ(version(), 1);

  FileStoreResult summary = store(GGPOKER_SUMMARY, SiteId::ggpoker, {});
  EXPECT_EQ(summary.summaries_stored, 1u);
  EXPECT_EQ(count("SELECT place FROM tournament_summaries WHERE site = "
                  "'ggpoker' AND hero = 'Hero'"),
            3);
  EXPECT_EQ(version(), 2);
}

TEST_F(FileStoreTest, GgpokerFileOfAnotherFormGivesNothing) {
  // A PokerStars hand and summary handed to the GGPoker reader are no GGPoker
  // file.
  EXPECT_EQ(store(two_lines_file_of({hand_text(41)}), SiteId::ggpoker), FileStoreResult{});
  EXPECT_EQ(store(POKERSTARS_SUMMARY, SiteId::ggpoker), FileStoreResult{});
  EXPECT_EQ(
      count("SELECT count(*) FROM hands") + count("SELECT count(*) FROM tournament_summaries"), 0);
}

TEST_F(FileStoreTest, HeroOfPokerStarsCountsOnlyAsAScreenName) {
  std::string text = hand_text(51);
  // The new name is as long as the old one and does not contain it, so searching on from the same
  // place finds the next name and the loop ends.
  for (std::size_t at = text.find("Lark"); at != std::string::npos; at = text.find("Lark", at)) {
    text.replace(at, 4, "Hero");
  }
  FileStoreResult result = store(text, SiteId::pokerstars, {"Lark"});
  EXPECT_EQ(result.not_yours, 1u);
  // The heroes set lists whoever the hands were dealt to, even when the hand is not stored. "Hero"
  // gets no special treatment here, unlike on GGPoker.
  EXPECT_EQ(result.heroes, (std::set<std::string>{"Hero"}));
  EXPECT_EQ(result.not_yours_heroes, (std::set<std::string>{"Hero"}));
}

TEST_F(FileStoreTest, TextOfNoKnownFormStoresNothing) {
  FileStoreResult result = store("just some words\n");
  EXPECT_EQ(result.refused.size(),
            1u);  // PokerStars cut a block it could not read
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
  EXPECT_EQ(store("").stored, 0u);
}

// In the child: commits one file, then dies by SIGKILL while the second is half
// stored (at its 100th hand row), in a bulk run or not.
[[noreturn]] void child_stores_and_dies(const std::filesystem::path& path, const std::string& first,
                                        const std::string& second, bool bulk_run) {
  // The child leaves by _exit, which skips the exit handlers and stream buffers copied from the
  // test process. Each failed step has its own code, which the parent prints.
  auto opened = open_database(path);
  if (!opened) _exit(2);
  const sqlite::Connection& connection = *opened;
  // Declared outside the inner block so that a bulk run still lasts when the second file is being
  // stored.
  std::unique_ptr<BulkWrites> bulk;
  if (bulk_run) {
    auto started = BulkWrites::start(connection);
    if (!started) _exit(8);
    bulk = std::move(*started);
  }
  testing::RecordingRefusalReporter reporter;
  const UserZone zone = *UserZone::named("UTC");
  const std::vector<std::string> names{"Lark"};
  {
    auto transaction = connection.begin();
    if (!transaction) _exit(3);
    if (!store_file_hands(connection, first, SiteId::pokerstars, names, zone, FileSource::folder(),
                          reporter)) {
      _exit(4);
    }
    if (!transaction->commit()) _exit(5);
  }
  // Static because SQLite takes a plain function pointer, so the lambda cannot capture a local
  // variable.
  static int hand_rows = 0;
  // Set only after the first file is committed, so its two hands are not counted. SQLite calls the
  // hook during the insert, with the second transaction still open.
  sqlite3_update_hook(
      connection.handle(),
      [](void*, int operation, const char*, const char* table, sqlite3_int64) {
        if (operation == SQLITE_INSERT && std::string_view(table) == "hands" &&
            ++hand_rows == 100) {
          // SIGKILL cannot be caught, so no destructor runs and nothing is rolled back by the
          // dying process.
          raise(SIGKILL);
        }
      },
      nullptr);
  auto transaction = connection.begin();
  if (!transaction) _exit(6);
  (void)store_file_hands(connection, second, SiteId::pokerstars, names, zone, FileSource::folder(),
                         reporter);
  // Reached only if the kill did not happen; the parent then sees a normal exit with code 7 and
  // fails.
  _exit(7);
}

// The parameter says whether the child stores in a bulk run. The test opens no database before the
// fork, because an SQLite connection must not be carried into a child process.
class FileStoreKillTest : public ::testing::TestWithParam<bool> {};

TEST_P(FileStoreKillTest, KilledMidFileLeavesNoneOfThatFilesHands) {
  testing::TempFolder folder;
  const auto path = folder / "tarvo-hud.sqlite";
  std::vector<std::string> second_hands;
  for (std::uint64_t id = 200; id < 400; ++id) second_hands.push_back(hand_text(id));
  // Ids 200 to 299 come before the refused hand and 300 to 399 after it. With 200 good hands, the
  // 100th row falls in the middle of the file.
  second_hands.insert(second_hands.begin() + 100, refused_hand_text(999));
  const std::string first =
      two_lines_file_of({hand_text(100), hand_text(101, "2024/03/07 9:06:00")});
  const std::string second = two_lines_file_of(second_hands);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) child_stores_and_dies(path, first, second, GetParam());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);

  // Opening the file again lets SQLite drop what the killed transaction had written.
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(sound_file_check(*opened).value_or("<failed>"), "ok");
  // A failed query gives -1, which no count can equal, so it cannot pass for a right answer.
  EXPECT_EQ(sqlite::query_value<std::int64_t>(*opened, "SELECT count(*) FROM hands").value_or(-1),
            2);
  EXPECT_EQ(sqlite::query_value<std::int64_t>(*opened, "SELECT count(*) FROM hands WHERE id >= 200")
                .value_or(-1),
            0);
  // The counters must have gone back together with the hand rows: two hands from the first file
  // and none of the second's.
  EXPECT_EQ(sqlite::query_value<std::int64_t>(
                *opened, "SELECT sum(hands) FROM counters WHERE player = 'Lark'")
                .value_or(-1),
            2);
  EXPECT_EQ(
      sqlite::query_value<std::int64_t>(*opened, "SELECT value FROM meta WHERE key = 'version'")
          .value_or(-1),
      1);
}

// A bulk run's commits wait for no disk, yet a crash of the application keeps
// them.
INSTANTIATE_TEST_SUITE_P(Commits, FileStoreKillTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InABulkRun" : "OneByOne"; });

}  // namespace
}  // namespace tarvo
