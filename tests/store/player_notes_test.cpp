// Player notes: trimming and the cut at 2,000 characters, clearing by an empty note, the
// renewed time, the map keyed by site and player, and rows of unknown sites left out.

#include "db/player_notes.h"

#include <gtest/gtest.h>

#include "json/json.h"
#include "stored_hands_fixture.h"

namespace tarvo {
namespace {

// Stores notes through one helper, which expects success and hands back the note as kept, or
// nothing once it is cleared. Each result is compared with the table or with the map that reads
// all notes back. Raw SQL prepares what the store function would not write itself, such as an old
// time or an unknown site. The failing write is called directly, since the helper would count its
// error as a test failure.
class PlayerNotesTest : public testing::StoredHandsTest {
 protected:
  std::optional<PlayerNote> keep(std::string_view player, std::string_view note,
                                 SiteId site = SiteId::pokerstars) {
    auto stored = store_player_note(db(), site, player, note);
    EXPECT_TRUE(stored) << (stored ? "" : stored.error().message);
    return stored.value_or(std::nullopt);
  }
};

TEST_F(PlayerNotesTest, NotesAreTrimmedAndCutByCharacters) {
  struct Case {
    std::string note;
    std::string kept;
  };
  const std::string emoji = "\xF0\x9F\x90\x9F";  // four bytes, one character
  // In the third case 1,999 letters and the emoji are exactly 2,000 characters but 2,003 bytes:
  // the emoji must stay whole and only "tail" goes. A cut by bytes would split or drop it.
  const Case cases[] = {
      {"  hello  ", "hello"},
      {std::string(2500, 'a'), std::string(2000, 'a')},
      {std::string(1999, 'b') + emoji + "tail", std::string(1999, 'b') + emoji},
      {"\n\t two words \r\n", "two words"},
  };
  for (const Case& c : cases) {
    // The player is the same in every case, so each note replaces the one before and the query
    // below finds one row.
    auto note = keep("Moth", c.note);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note, c.kept);
    EXPECT_EQ(text("SELECT note FROM player_notes WHERE player = 'Moth'"), c.kept);
  }
}

TEST_F(PlayerNotesTest, WhiteSpaceClearsTheNote) {
  ASSERT_TRUE(keep("Moth", "calls too much"));
  EXPECT_EQ(keep("Moth", " \n\t "), std::nullopt);
  EXPECT_EQ(count("SELECT count(*) FROM player_notes"), 0);
  EXPECT_EQ(keep("Moth", "   "), std::nullopt);  // nothing there: still no note, no error
}

TEST_F(PlayerNotesTest, KeepingAgainRenewsTheTime) {
  // The stored text equals the one kept next, so skipping an unchanged note would leave the old
  // time and fail the test.
  exec("INSERT INTO player_notes VALUES ('pokerstars', 'Moth', 'hello', '2020-01-01T00:00:00Z')");
  auto note = keep("Moth", "hello");
  ASSERT_TRUE(note);
  EXPECT_NE(note->updated_at, "2020-01-01T00:00:00Z");
  // Twenty characters is a time to the second, such as 2024-05-02T10:11:12Z.
  EXPECT_EQ(note->updated_at.size(), 20u);
  EXPECT_EQ(note->updated_at[10], 'T');
  EXPECT_EQ(note->updated_at.back(), 'Z');
}

TEST_F(PlayerNotesTest, MapKeyedBySiteAndPlayer) {
  ASSERT_TRUE(keep("Name", "one"));
  ASSERT_TRUE(keep("Name", "two", SiteId::winamax));
  ASSERT_TRUE(keep(" Inner  Spaces ", "three"));  // the name is kept as given
  // "party" is not the text of a known site, so this row is left out and the map has three
  // entries, not four.
  exec("INSERT INTO player_notes VALUES ('party', 'Name', 'lost', 't')");
  auto notes = read_player_notes(db());
  ASSERT_TRUE(notes) << notes.error().message;
  ASSERT_EQ(notes->size(), 3u);
  EXPECT_EQ(notes->at("pokerstars/Name").note, "one");
  EXPECT_EQ(notes->at("winamax/Name").note, "two");
  EXPECT_EQ(notes->at("pokerstars/ Inner  Spaces ").note, "three");
  EXPECT_EQ(json::to_compact(PlayerNote{"n", "2024-05-02T10:11:12Z"}),
            "{\"note\":\"n\",\"updatedAt\":\"2024-05-02T10:11:12Z\"}");
}

TEST_F(PlayerNotesTest, AFailedWriteKeepsTheOldNote) {
  ASSERT_TRUE(keep("Moth", "old"));
  // The trigger fires on UPDATE only, so the test rests on the store updating an existing row in
  // place; a delete followed by an insert would pass it by.
  exec(
      "CREATE TRIGGER no_update BEFORE UPDATE ON player_notes BEGIN SELECT RAISE(ABORT, 'no'); "
      "END");
  auto failed = store_player_note(db(), SiteId::pokerstars, "Moth", "new");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "no");
  EXPECT_EQ(text("SELECT note FROM player_notes"), "old");
}

}  // namespace
}  // namespace tarvo
