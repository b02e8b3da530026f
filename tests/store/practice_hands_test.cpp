// Practice hands: the spot check and its reasons, saving with the limit of 500, renaming,
// deleting and putting back, and stored spots that no longer read.

#include "db/practice_hands.h"

#include <cmath>

#include <gtest/gtest.h>

#include "json/json.h"
#include "stored_hands_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

// Builds one valid two-player spot that the tests below start from. The check is tried first
// without a database, by changing a copy of that spot and comparing the reason. The database tests
// then save, list, rename, delete and restore hands, with plain SQL filling the table where
// hundreds of rows or broken spots are needed. Saving and restoring both prune down to 500 rows,
// oldest time first and lowest id among equal times, so the times given to the filled rows decide
// which hand goes.
PracticeSpot heads_up() {
  PracticeSpot spot;
  // The chances add up: 0.6 and 0.38 to win and 0.02 to tie make 1.
  spot.seats = {PracticeSeat{0, {"As", "Kd"}, 0.6, 0.02, std::nullopt},
                PracticeSeat{3, {"7h", "7c"}, 0.38, 0.02, std::uint8_t{1}}};
  spot.board = {"2c", "Td", "Jh"};
  spot.exact = true;
  // Four cards in hand and three on the board leave 45 unseen, and two more to come can fall in 45
  // * 44 / 2 = 990 ways.
  spot.deals = 990;
  return spot;
}

TEST(PracticeSpotCheck, ReasonsInCheckOrder) {
  struct Case {
    std::string_view what;
    void (*change)(PracticeSpot&);
    std::optional<std::string> reason;
  };
  // Each case changes the valid spot just enough to reach one reason, and no reason means the spot
  // passes. NaN needs its own case because every ordered comparison with it is false, so a test
  // for "below 0 or above 1" alone would let it through. Cards are two characters with an
  // upper-case rank and a lower-case suit, which is why "as" and "10h" fail.
  const Case cases[] = {
      {"good", [](PracticeSpot&) {}, std::nullopt},
      {"one seat", [](PracticeSpot& s) { s.seats.resize(1); }, "a spot has 2 to 10 players, not 1"},
      {"eleven seats", [](PracticeSpot& s) { s.seats.resize(11, s.seats[0]); },
       "a spot has 2 to 10 players, not 11"},
      {"two board cards", [](PracticeSpot& s) { s.board.resize(2); },
       "a board has 0, 3, 4 or 5 cards, not 2"},
      {"no board", [](PracticeSpot& s) { s.board.clear(); }, std::nullopt},
      {"seat twice", [](PracticeSpot& s) { s.seats[0].seat = 3; },
       "seat 3 is not a seat of its own"},
      {"seat 10", [](PracticeSpot& s) { s.seats[1].seat = 10; },
       "seat 10 is not a seat of its own"},
      {"three cards", [](PracticeSpot& s) { s.seats[1].cards.push_back("2d"); },
       "seat 3 has 3 cards, not 2"},
      {"win above 1", [](PracticeSpot& s) { s.seats[1].win = 1.2; },
       "seat 3's chances are not between 0 and 1"},
      {"tie not a number", [](PracticeSpot& s) { s.seats[0].tie = std::nan(""); },
       "seat 0's chances are not between 0 and 1"},
      {"win 1 tie 0",
       [](PracticeSpot& s) {
         // Both ends of the range are allowed: exactly 1 and exactly 0 pass.
         s.seats[0].win = 1;
         s.seats[0].tie = 0;
       },
       std::nullopt},
      {"made 9", [](PracticeSpot& s) { s.seats[1].made = 9; },
       "seat 3's hand made is not a kind of hand"},
      {"lower-case rank", [](PracticeSpot& s) { s.seats[1].cards = {"Ac", "as"}; },
       "as is not a card"},
      {"three characters", [](PracticeSpot& s) { s.board[0] = "10h"; }, "10h is not a card"},
      {"card twice", [](PracticeSpot& s) { s.board[2] = "Kd"; }, "Kd is there twice"},
      {"seat check before cards",
       [](PracticeSpot& s) {
         // Two faults at once: the reason returned is the seat's, so the seats are checked in full
         // before any card is read.
         s.board[0] = "xx";
         s.seats[1].made = 9;
       },
       "seat 3's hand made is not a kind of hand"},
  };
  for (const Case& c : cases) {
    // A new spot for each case, so no change carries over to the next.
    PracticeSpot spot = heads_up();
    c.change(spot);
    EXPECT_EQ(check_practice_spot(spot), c.reason) << c.what;
  }
}

class PracticeHandsTest : public testing::StoredHandsTest {
 protected:
  PracticeHand save(std::string_view name, const PracticeSpot& spot = heads_up()) {
    auto saved = insert_practice_hand(db(), name, spot);
    EXPECT_TRUE(saved) << (saved ? "" : saved.error().message);
    return saved.value_or(PracticeHand{});
  }
  std::int64_t hands() const { return count("SELECT count(*) FROM practice_hands"); }
  // `n` hands that share one time, inserted directly.
  void fill(int n, std::string_view saved_at = "2024-01-01T00:00:00.000Z") {
    // The recursive query counts from 1 to n and inserts one row per number. It goes past the save
    // function, so nothing is pruned and the time can be chosen; in an empty table the ids run
    // from 1 to n.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(n) + ") INSERT INTO practice_hands (name, saved_at, spot) SELECT 'old', '" +
         std::string(saved_at) + "', '" + json::to_compact(heads_up()) + "' FROM n");
  }
};

TEST_F(PracticeHandsTest, SavedHandsComeBackNewestFirst) {
  const PracticeHand first = save("  First  ");
  EXPECT_EQ(first.name, "First");
  EXPECT_EQ(first.spot, heads_up());
  EXPECT_EQ(first.saved_at.size(), 24u);  // 2024-05-02T10:11:12.345Z
  EXPECT_EQ(first.saved_at.back(), 'Z');
  const PracticeHand second = save(std::string(100, 'n'));
  // Names are cut at 80 characters.
  EXPECT_EQ(second.name, std::string(80, 'n'));
  EXPECT_EQ(save("   ").name, "");

  // The saves may fall within the same millisecond; the higher id then comes first, so the order
  // holds either way.
  auto list = list_practice_hands(db());
  ASSERT_TRUE(list) << list.error().message;
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[1], second);
  EXPECT_EQ((*list)[2], first);
  EXPECT_EQ(read_practice_hand(db(), first.id).value(), first);
  // An unknown id is a successful read with no hand, not an error.
  EXPECT_EQ(read_practice_hand(db(), 999).value(), std::nullopt);
}

TEST_F(PracticeHandsTest, The501stRemovesTheOldest) {
  fill(499, "2020-01-01T00:00:00.000Z");
  // The oldest hand is put in the middle of the ids, so pruning by id instead of time would remove
  // the wrong row.
  exec("UPDATE practice_hands SET saved_at = '2019-01-01T00:00:00.000Z' WHERE id = 250");
  save("500th");
  // 499 filled and one saved reach the limit exactly, and nothing is removed yet.
  EXPECT_EQ(hands(), 500);
  save("501st");
  EXPECT_EQ(hands(), 500);
  EXPECT_EQ(count("SELECT count(*) FROM practice_hands WHERE id = 250"), 0);
}

TEST_F(PracticeHandsTest, WithOneTimeForAllTheLowestIdGoes) {
  // Hands from a clock ahead: the new hand is itself the oldest and pruned at once, so the
  // read-back fails and nothing is saved or pruned.
  fill(500, "2099-01-01T00:00:00.000Z");
  auto saved = insert_practice_hand(db(), "new", heads_up());
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().message, sqlite::NO_ROWS);
  EXPECT_EQ(hands(), 500);
  // Hand 1 is still there, so the pruning was undone together with the insert.
  EXPECT_EQ(count("SELECT min(id) FROM practice_hands"), 1);

  // Now the new hand is the newest and the 500 others share one time, so the lowest id, 1, goes
  // and 2 becomes the smallest.
  exec("UPDATE practice_hands SET saved_at = '2000-01-01T00:00:00.000Z'");
  save("newest");
  EXPECT_EQ(hands(), 500);
  EXPECT_EQ(count("SELECT min(id) FROM practice_hands"), 2);
}

TEST_F(PracticeHandsTest, RenameDeleteAndPutBack) {
  const PracticeHand older = save("older");
  const PracticeHand hand = save("hand");
  auto renamed = rename_practice_hand_row(db(), older.id, " renamed ");
  ASSERT_TRUE(renamed);
  ASSERT_TRUE(*renamed);
  EXPECT_EQ((*renamed)->name, "renamed");
  EXPECT_EQ((*renamed)->saved_at, older.saved_at);
  EXPECT_EQ(rename_practice_hand_row(db(), 999, "x").value(), std::nullopt);
  // Renaming an unknown id must not create a row.
  EXPECT_EQ(count("SELECT count(*) FROM practice_hands WHERE name = 'x'"), 0);

  // The value is the number of rows deleted: 1 the first time, 0 when the hand is already gone.
  EXPECT_EQ(delete_practice_hand_row(db(), hand.id).value(), 1);
  EXPECT_EQ(delete_practice_hand_row(db(), hand.id).value(), 0);
  PracticeHand back = hand;
  // Putting back trims the name as saving does, while id, time and spot return as they were.
  back.name = "  back  ";
  ASSERT_TRUE(restore_practice_hand_row(db(), back));
  auto restored = read_practice_hand(db(), hand.id);
  ASSERT_TRUE(restored && *restored);
  EXPECT_EQ((*restored)->name, "back");
  EXPECT_EQ((*restored)->saved_at, hand.saved_at);
  EXPECT_EQ((*restored)->spot, hand.spot);
  // Ids are never given again after a deletion.
  EXPECT_GT(save("later").id, hand.id);
}

TEST_F(PracticeHandsTest, PuttingBackAHandOlderThanTheNewest500PrunesItAgain) {
  fill(500, "2030-01-01T00:00:00.000Z");
  PracticeHand old{9000, "old", "2000-01-01T00:00:00.000Z", heads_up()};
  // The 501st row is the oldest and goes at once, yet the call succeeds; a save in the same
  // position fails, because it reads its new row back.
  ASSERT_TRUE(restore_practice_hand_row(db(), old));
  EXPECT_EQ(hands(), 500);
  EXPECT_EQ(count("SELECT count(*) FROM practice_hands WHERE id = 9000"), 0);
}

TEST_F(PracticeHandsTest, ASpotThatNoLongerReadsIsLeftOutWithAWarning) {
  const PracticeHand kept = save("kept");
  // The JSON is well formed, but "seats" is a number where a list is expected.
  exec(
      "INSERT INTO practice_hands (id, name, saved_at, spot) VALUES (77, 'bad', 'z', "
      "'{\"seats\":1}')");
  // Capturing starts just before the list is read, so the first record is the one about hand 77.
  testing::LogCapture log;
  auto list = list_practice_hands(db());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].id, kept.id);
  EXPECT_EQ(read_practice_hand(db(), 77).value(), std::nullopt);
  const auto records = log.records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].level, logging::Level::warn);
  EXPECT_TRUE(records[0].message.starts_with("Practice hand 77 could not be read: "))
      << records[0].message;
}

// A restored database may hold spots that a save refuses: each is left out of the list, with
// the check's reason in the warning, and stays in the file.
TEST_F(PracticeHandsTest, AStoredSpotThatBreaksTheRulesIsLeftOutAndKept) {
  struct Case {
    std::int64_t id;
    std::string_view spot;
    std::string_view reason;
  };
  // All three are readable JSON of the right shape and break one rule each: a card that does not
  // exist, a seat number above 9, and an ace of spades both in a hand and on the board.
  const Case cases[] = {
      {81,
       R"({"seats":[{"seat":0,"cards":["Zz","Kd"],"win":0.5,"tie":0,"made":null},)"
       R"({"seat":1,"cards":["7h","7c"],"win":0.5,"tie":0,"made":null}],)"
       R"("board":[],"exact":false,"deals":40000})",
       "Zz is not a card"},
      {82,
       R"({"seats":[{"seat":0,"cards":["As","Kd"],"win":0.5,"tie":0,"made":null},)"
       R"({"seat":12,"cards":["7h","7c"],"win":0.5,"tie":0,"made":null}],)"
       R"("board":[],"exact":false,"deals":40000})",
       "seat 12 is not a seat of its own"},
      {83,
       R"({"seats":[{"seat":0,"cards":["As","Kd"],"win":0.5,"tie":0,"made":1},)"
       R"({"seat":1,"cards":["7h","7c"],"win":0.5,"tie":0,"made":1}],)"
       R"("board":["As","2c","3d"],"exact":true,"deals":990})",
       "As is there twice"},
  };
  const PracticeHand kept = save("kept");
  for (const Case& c : cases) {
    exec("INSERT INTO practice_hands (id, name, saved_at, spot) VALUES (" + std::to_string(c.id) +
         ", 'restored', '2024-01-01T00:00:00.000Z', '" + std::string(c.spot) + "')");
  }
  testing::LogCapture log;
  auto list = list_practice_hands(db());
  ASSERT_TRUE(list) << list.error().message;
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].id, kept.id);
  std::vector<std::string> warnings;
  for (const auto& record : log.records()) {
    if (record.level == logging::Level::warn) warnings.push_back(record.message);
  }
  // In store order: the same time for all three, so the highest id first.
  ASSERT_EQ(warnings.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The cases are written with ascending ids but listed in descending order, so the index runs
    // backwards: warning 0 belongs to case 2, id 83.
    const Case& c = cases[std::size(cases) - 1 - i];
    EXPECT_EQ(warnings[i], "Practice hand " + std::to_string(c.id) +
                               " could not be read: " + std::string(c.reason));
    EXPECT_EQ(read_practice_hand(db(), c.id).value(), std::nullopt);
  }
  // Never deleted: the rows stay for a later version that may read them.
  EXPECT_EQ(hands(), 4);
}

TEST_F(PracticeHandsTest, AFailedSaveLeavesNothing) {
  // The table is full, so a save would both insert and prune. The trigger comes after the filling,
  // which it would otherwise stop as well.
  fill(500);
  exec(
      "CREATE TRIGGER no_insert AFTER INSERT ON practice_hands BEGIN SELECT RAISE(ABORT, 'full'); "
      "END");
  auto saved = insert_practice_hand(db(), "x", heads_up());
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().message, "full");
  // The trigger fires once the row is in, so 500 shows that the insert was taken back and no old
  // hand was pruned.
  EXPECT_EQ(hands(), 500);
  EXPECT_FALSE(db().in_transaction());
}

}  // namespace
}  // namespace tarvo
