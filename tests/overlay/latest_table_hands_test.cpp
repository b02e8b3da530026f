/*
 * Checks how the tables being played are worked out from hand-history files. latest_table_hands
 * lists the given folders, skips files that have not changed lately, takes the last hand of each
 * remaining file through a HandCache, and keeps one table for each key. The tests write fixture
 * hands into a temporary folder and set the file times by hand against a fixed NOW, so the age
 * limits are exact. The last test passes a built hand straight to table_of_hand, to check who is
 * still in.
 */
#include "overlay/latest_table_hands.h"

#include <fcntl.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "hands/pokerstars_fixtures.h"
#include "hands/winamax_fixtures.h"
#include "support/hand_builder.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using WallTime = std::chrono::system_clock::time_point;

// Sets a file's modification time to `when`.
void touch_at(const fs::path& file, WallTime when) {
  // The time is split into whole seconds and the nanoseconds left over, as timespec needs. The
  // first entry is the access time and the second the modification time. The time must not be
  // before 1970, or the remainder could be negative, which utimensat does not accept.
  const auto since = when.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
  const timespec times[2] = {
      {seconds.count(), 0},
      {seconds.count(),
       static_cast<long>(
           std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count())}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// A fixed time is passed in as the current one, so the results do not depend on when the tests
// run.
const WallTime NOW = WallTime(std::chrono::seconds(1'800'000'000));

// Replaces the first occurrence of a piece of a hand's text, which may be the table, the stakes or
// the heading. The piece must be there: otherwise find gives npos and replace throws
// std::out_of_range.
std::string with_table(std::string_view hand, std::string_view from, std::string_view to) {
  std::string text(hand);
  text.replace(text.find(from), from.size(), to);
  return text;
}

UserNames user(std::string name) {
  return UserNames{{std::move(name)}, {}};
}

// The files a.txt and b.txt hold the same table and stakes and so share a key, which leaves one
// table for the two. Other stakes make another key: $0.02/$0.05 becomes "2-5", in cents.
TEST(LatestTableHands, NewestFileOfEachKeyRecentFilesOnly) {
  testing::TempFolder folder;
  const std::string cash(testing::CASH_HAND);
  const fs::path older = testing::write_file(folder / "a.txt", cash + "\n\n");
  const fs::path newer = testing::write_file(folder / "b.txt", cash + "\n\n" + cash);
  const fs::path other_stakes = testing::write_file(
      folder / "c.txt", with_table(cash, "($0.01/$0.02 USD)", "($0.02/$0.05 USD)"));
  const fs::path stale =
      testing::write_file(folder / "d.txt", with_table(cash, "'Lyra'", "'Vega'"));
  const fs::path just_in =
      testing::write_file(folder / "e.txt", with_table(cash, "'Lyra'", "'Orion'"));
  touch_at(older, NOW - 100s);
  touch_at(newer, NOW - 50s);
  touch_at(other_stakes, NOW - 10s);
  // These two sit on either side of the age limit: 601 seconds is too old, 600 is just recent
  // enough.
  touch_at(stale, NOW - 601s);
  touch_at(just_in, NOW - 600s);

  HandCache cache;
  const std::vector<FolderEntry> folders = {{SiteId::pokerstars, folder.path()}};
  auto tables = latest_table_hands(cache, folders, user("Amsel"), false, NOW);
  ASSERT_TRUE(tables.has_value()) << tables.error().message;
  ASSERT_EQ(tables->size(), 3u);
  // The tables come in the order of their keys, not of their times: the file of the second is
  // newer than that of the first.
  EXPECT_EQ((*tables)[0].key, "PokerStars/Lyra/1-2");
  EXPECT_EQ((*tables)[1].key, "PokerStars/Lyra/2-5");
  EXPECT_EQ((*tables)[2].key, "PokerStars/Orion/1-2");
  const HistoryTable& lyra = (*tables)[0];
  EXPECT_EQ(lyra.name, "Lyra");
  EXPECT_EQ(lyra.hero_seat, 1);
  EXPECT_EQ(lyra.hero_stack, 200u);
  EXPECT_EQ(lyra.table_size, 6);
  EXPECT_EQ(lyra.currency, Currency::usd);
  EXPECT_FALSE(lyra.in_tournament || lyra.hero_out || lyra.waiting || lyra.simulated);
  EXPECT_EQ(lyra.players.size(), 4u);
  // The old file has no cache entry, so its age ruled it out before its hand was taken.
  EXPECT_FALSE(cache.contains(stale));
  EXPECT_TRUE(cache.contains(newer));

  // Another letter case of the hero's name is not the user; a simulated folder's hero is.
  EXPECT_TRUE(latest_table_hands(cache, folders, user("amsel"), false, NOW)->empty());
  EXPECT_EQ(latest_table_hands(cache, folders, UserNames{}, true, NOW)->size(), 3u);
}

TEST(LatestTableHands, TournamentsKeepTheirKeyAndFastFoldGivesNothing) {
  testing::TempFolder folder;
  const fs::path tournament = testing::write_file(folder / "t.txt", testing::TOURNAMENT_HAND);
  const fs::path zoom = testing::write_file(
      folder / "z.txt", with_table(testing::CASH_HAND, "PokerStars Hand", "PokerStars Zoom Hand"));
  // Both files are as new as can be, so the Zoom hand is left out for its format and not for its
  // age.
  touch_at(tournament, NOW);
  touch_at(zoom, NOW);
  HandCache cache;
  const std::vector<FolderEntry> folders = {{SiteId::pokerstars, folder.path()}};
  // The user may have several names, and the hero of the hand has to match just one of them.
  UserNames names{{"Amselbach", "Amsel"}, {}};
  auto tables = latest_table_hands(cache, folders, names, false, NOW);
  ASSERT_TRUE(tables.has_value());
  ASSERT_EQ(tables->size(), 1u);
  const HistoryTable& t = tables->front();
  EXPECT_EQ(t.key, "PokerStars/3456789012 14");
  EXPECT_TRUE(t.in_tournament);
  EXPECT_EQ(t.tournament_id, 3456789012u);
  EXPECT_EQ(t.level, 4u);
  EXPECT_EQ(t.hero_seat, 7);
}

TEST(LatestTableHands, WinamaxFilesGiveTheirLastHandOtherSitesNothing) {
  testing::TempFolder folder;
  testing::Lines second = testing::cash_hand();
  // Only the table line of the second hand differs, so the table name in the result tells which of
  // the two hands was used.
  second[1] = "Table: 'Nowhere 02' 6-max (real money) Seat #1 is the button";
  const fs::path winamax =
      testing::write_file(folder / "w.txt", testing::join_lines(testing::cash_hand()) + "\n\n" +
                                                testing::join_lines(second));
  const fs::path party =
      testing::write_file(folder / "p.txt", "<session sessioncode=\"1\"></session>");
  touch_at(winamax, NOW);
  touch_at(party, NOW);
  HandCache cache;
  const std::vector<FolderEntry> folders = {{SiteId::winamax, folder.path()}};
  auto tables = latest_table_hands(cache, folders, user("carol"), false, NOW);
  ASSERT_TRUE(tables.has_value());
  ASSERT_EQ(tables->size(), 1u);
  EXPECT_EQ(tables->front().key, "Winamax/Nowhere 02/1-2");
  EXPECT_EQ(tables->front().currency, Currency::eur);
  // A file that gives no hand still gets a cache entry, with the hand empty. The call to at would
  // throw if there were none.
  EXPECT_FALSE(cache.at(party).hand.has_value());
}

TEST(LatestTableHands, AFileIsReadAgainOnlyWhenItChanges) {
  testing::TempFolder folder;
  const std::string cash(testing::CASH_HAND);
  const fs::path file = testing::write_file(folder / "a.txt", cash);
  touch_at(file, NOW - 5s);
  HandCache cache;
  const std::vector<FolderEntry> folders = {{SiteId::pokerstars, folder.path()}};
  ASSERT_EQ(latest_table_hands(cache, folders, user("Amsel"), false, NOW)->size(), 1u);

  // Same length and time: the cached hand stands, whatever the bytes say now.
  testing::write_file(file, with_table(cash, "'Lyra'", "'Nova'"));
  touch_at(file, NOW - 5s);
  EXPECT_EQ(latest_table_hands(cache, folders, user("Amsel"), false, NOW)->front().name, "Lyra");

  // A hand half written at the end: the table stays the one of the hand before until the
  // rest arrives (it never goes for a moment, closing its overlay).
  const std::string nova = with_table(cash, "'Lyra'", "'Nova'");
  testing::write_file(file, cash + "\n\n" + nova.substr(0, nova.size() / 2));
  // Each later step moves the time on by a second, so the change is noticed by its time as well as
  // by its length.
  touch_at(file, NOW - 4s);
  EXPECT_EQ(latest_table_hands(cache, folders, user("Amsel"), false, NOW)->front().name, "Lyra");
  testing::write_file(file, cash + "\n\n" + nova);
  touch_at(file, NOW - 3s);
  EXPECT_EQ(latest_table_hands(cache, folders, user("Amsel"), false, NOW)->front().name, "Nova");

  // Rewritten shorter, a file that ends in half a hand gives no table: it holds no hand.
  testing::write_file(file, nova.substr(0, nova.size() / 2));
  touch_at(file, NOW - 2s);
  EXPECT_TRUE(latest_table_hands(cache, folders, user("Amsel"), false, NOW)->empty());
}

TEST(LatestTableHands, FoldersThatCannotBeListed) {
  testing::TempFolder folder;
  touch_at(testing::write_file(folder / "a.txt", testing::CASH_HAND), NOW);
  HandCache cache;
  // One folder that can be listed is enough for an answer, and the failure of the other is passed
  // over. An error comes back only when no folder could be listed, while an empty list of folders
  // gives an empty result.
  const std::vector<FolderEntry> one_fails = {{SiteId::pokerstars, folder / "missing"},
                                              {SiteId::pokerstars, folder.path()}};
  EXPECT_EQ(latest_table_hands(cache, one_fails, user("Amsel"), false, NOW)->size(), 1u);
  // The error of the last folder is the answer: a file where a folder should be.
  const std::vector<FolderEntry> both_fail = {{SiteId::pokerstars, folder / "missing"},
                                              {SiteId::winamax, folder / "a.txt"}};
  auto failed = latest_table_hands(cache, both_fail, user("Amsel"), false, NOW);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().message, "Not a directory");
  EXPECT_TRUE(latest_table_hands(cache, {}, user("Amsel"), false, NOW)->empty());
}

// Ann puts in all her 100, Bob 5 + 95 and Cid 10, which makes the pot of 210. With Bob collecting,
// Ann is left with 0 and is out, yet as the hero she stays in the player list.
TEST(LatestTableHands, BustedPlayersLeaveAndABustedHeroIsOut) {
  testing::HandBuilder h;
  h.seat(1, "Ann", 100).seat(2, "Bob", 500).seat(3, "Cid", 300).button(1).hero("Ann");
  h.small_blind("Bob", 5)
      .big_blind("Cid", 10)
      .raise("Ann", 100, true)
      .call("Bob", 95)
      .fold("Cid")
      .collect("Bob", 210);
  const std::vector<std::string> ann = {"Ann"};
  auto busted = table_of_hand(h, ann);
  ASSERT_TRUE(busted.has_value());
  EXPECT_TRUE(busted->hero_out);
  EXPECT_EQ(busted->players, (std::vector<TablePlayer>{{"Ann", 1}, {"Bob", 2}, {"Cid", 3}}));

  // The same actions with the other result: Bob now starts with 100, puts it all in and is dropped
  // from the list, while Ann ends with 100 - 100 + 210 = 210.
  h.hand().collected = {{"Ann", 210}};
  h.hand().seats[1].stack = 100;
  auto won = table_of_hand(h, ann);
  EXPECT_FALSE(won->hero_out);
  EXPECT_EQ(won->players, (std::vector<TablePlayer>{{"Ann", 1}, {"Cid", 3}}));

  // A recorded finish puts the hero out even though the chips still add up to 210.
  h.hand().finishes = {{"Ann", 3, std::nullopt}};
  EXPECT_TRUE(table_of_hand(h, ann)->hero_out);
  // Bob played the hand but is not its hero, so under his name alone it gives no table.
  EXPECT_FALSE(table_of_hand(h, std::vector<std::string>{"Bob"}).has_value());
}

}  // namespace
}  // namespace tarvo
