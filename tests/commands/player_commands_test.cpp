// The notes, labels and practice-hand commands on a real database: what is refused and with
// which sentence, what is kept, the events that go to which windows, and the empty answers
// while the database is not open.

#include "lib/commands/player_commands.h"

#include <string>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using nlohmann::json;
using Sent = testing::RecordingEventEmitter::Sent;

// Calls the commands by name with JSON payloads and compares the answer, the events the emitter
// recorded and, for refused notes, the log. `answer` gives the value of a call that should
// succeed, while `call` keeps the ok flag and the text so that a refusal can be read. Events pile
// up during a test, so the expected counts are running totals, and moving or adding a step changes
// the later ones. The name check runs on its own without a database, and a second fixture repeats
// the commands while none is open.
class PlayerCommands : public testing::CommandsTest {
 protected:
  std::vector<Sent> sent(std::string_view event) { return harness.events().sent(event); }
};

// A name that passes gives nullopt; otherwise the result is only the second half of a sentence,
// which the commands put after their own "Could not keep the note: " or "Could not keep the label:
// ".
TEST(CheckPlayerName, RefusesEmptyLongAndControlNames) {
  struct Case {
    std::string name;
    std::optional<std::string> refusal;
  };
  const std::string not_a_name = "that is not a player's name";
  const std::string no_breaks = "a player's name holds no line breaks or tabs";
  // The limit of 64 counts characters, not bytes. Control characters outside ASCII count as well:
  // U+0085 takes two bytes in UTF-8, so a check of single bytes below 0x20 would miss it, and 0x7f
  // too.
  const Case cases[] = {
      {"Alice", std::nullopt},
      {"  Alice  ", std::nullopt},
      {std::string(64, 'a'), std::nullopt},
      {std::string(63, 'a') + "é", std::nullopt},  // 64 characters, 65 bytes
      {std::string(65, 'a'), not_a_name},
      {"   ", not_a_name},
      {"", not_a_name},
      {"Al\tice", no_breaks},
      {"Al\nice", no_breaks},
      {"Al\u0085ice", no_breaks},
      {"Al\x7fice", no_breaks},
  };
  for (const Case& c : cases) EXPECT_EQ(commands::check_player_name(c.name), c.refusal) << c.name;
}

TEST_F(PlayerCommands, NotesAreKeptClearedAndRefused) {
  // Opened before the first call, so that the refusals further down are all captured and can be
  // counted.
  testing::LogCapture log;
  const json kept =
      answer("set_player_note",
             R"({"site":"pokerstars","player":" Alice ","note":"  calls a lot  "})", "overlay-3");
  EXPECT_EQ(kept["note"], "calls a lot");
  EXPECT_TRUE(kept["updatedAt"].get<std::string>().ends_with("Z"));
  // The event names no window and its payload is null, so a listener learns only that something
  // changed and has to ask for the notes again.
  EXPECT_EQ(sent("player-notes:changed"),
            (std::vector<Sent>{{std::nullopt, "player-notes:changed", "null"}}));
  const json notes = answer("get_player_notes");
  // The note was trimmed but the player's name was not: its spaces are part of the key. Clearing
  // the note further down therefore has to send " Alice " with the same spaces.
  ASSERT_TRUE(notes.contains("pokerstars/ Alice "));
  EXPECT_EQ(notes["pokerstars/ Alice "]["note"], "calls a lot");

  // 2,500 characters keep their first 2,000, and so do 64 KiB.
  for (std::size_t bytes : {2500, 64 * 1024}) {
    const json long_note = answer(
        "set_player_note",
        json{{"site", "winamax"}, {"player", "Zed7"}, {"note", std::string(bytes, 'x')}}.dump());
    EXPECT_EQ(long_note["note"].get<std::string>().size(), 2000u);
  }

  struct Refused {
    std::string payload;
    std::string sentence;
  };
  const Refused refused[] = {
      {json{{"site", "winamax"}, {"player", "Zed7"}, {"note", std::string(64 * 1024 + 1, 'x')}}
           .dump(),
       "Could not keep the note: the note is longer than 64 KiB"},
      {R"({"site":"ggpoker","player":"Bob","note":"tight"})",
       "Could not keep the note: nothing of another player is kept on this site"},
      {R"({"site":"pokerstars","player":"Bo\tb","note":"tight"})",
       "Could not keep the note: a player's name holds no line breaks or tabs"},
      {R"({"site":"pokerstars","player":"   ","note":"tight"})",
       "Could not keep the note: that is not a player's name"},
  };
  for (const Refused& r : refused) {
    const auto got = call("set_player_note", r.payload);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.text, r.sentence);
    // Each refusal is logged exactly once, in the same words as the answer.
    EXPECT_EQ(testing::records_of(log, r.sentence).size(), 1u) << r.sentence;
  }
  // One event for Alice's note and two for the long ones; the four refusals added none.
  EXPECT_EQ(sent("player-notes:changed").size(), 3u);

  // Only spaces clear the note, on a site that keeps nothing too.
  EXPECT_EQ(answer("set_player_note", R"({"site":"ggpoker","player":"Bob","note":"   "})"),
            nullptr);
  EXPECT_EQ(answer("set_player_note", R"({"site":"pokerstars","player":" Alice ","note":" "})"),
            nullptr);
  EXPECT_FALSE(answer("get_player_notes").contains("pokerstars/ Alice "));
  // Both clearing calls sent an event, 3 + 2 = 5, even the one for ggpoker, where no note had been
  // kept.
  EXPECT_EQ(sent("player-notes:changed").size(), 5u);
}

TEST_F(PlayerCommands, LabelsAnswerTheListAndTellTheLabelWindows) {
  const json labels = answer("player_labels", "{}", "replay");
  ASSERT_EQ(labels["colors"].size(), 7u);
  EXPECT_EQ(labels["players"], json::object());
  // Taken from the answer, so the test does not depend on how the database numbers its labels.
  const std::int64_t red = labels["colors"][0]["id"];

  const json set = answer("set_player_label",
                          json{{"site", "winamax"}, {"player", "Zed7"}, {"label", red}}.dump());
  EXPECT_EQ(set["players"], (json{{"winamax/Zed7", red}}));
  // Unlike the notes' event, this one is sent to windows by name, one event each. The vectors are
  // compared in order, so "main" has to come before "replay".
  EXPECT_EQ(sent("player-labels:changed"),
            (std::vector<Sent>{{"main", "player-labels:changed", "null"},
                               {"replay", "player-labels:changed", "null"}}));

  // The name is trimmed first and cut to 24 characters afterwards. Cut first, the two leading
  // spaces would use up part of the length and "of" would be lost. The color is trimmed and put in
  // lower case.
  const json added = answer(
      "save_label_color", R"({"name":"  Friends from the club of the town ","color":" #A1B2C3 "})");
  ASSERT_EQ(added["colors"].size(), 8u);
  EXPECT_EQ(added["colors"][7]["name"], "Friends from the club of");  // 24 characters
  EXPECT_EQ(added["colors"][7]["color"], "#a1b2c3");

  struct Refused {
    const char* command;
    std::string payload;
    const char* sentence;
  };
  // Each payload is wrong in one way only: the partypoker case uses a label that exists, so the
  // site alone refuses it. The overlong name comes without a label, which shows that the name is
  // checked even when a label is only being cleared.
  const Refused refused[] = {
      {"set_player_label", R"({"site":"pokerstars","player":"Bob","label":99})",
       "Could not keep the label: there is no such label"},
      {"set_player_label",
       R"({"site":"partypoker","player":"Bob","label":)" + std::to_string(red) + "}",
       "Could not keep the label: nothing of another player is kept on this site"},
      {"set_player_label", R"({"site":"pokerstars","player":")" + std::string(65, 'b') + R"("})",
       "Could not keep the label: that is not a player's name"},
      {"save_label_color", R"({"name":"x","color":"#abc"})",
       "Could not keep the label: the color is not #rrggbb"},
  };
  // Taken here because the calls above have already sent events; only a rise during the refusals
  // would be wrong.
  const std::size_t events_before = sent("player-labels:changed").size();
  for (const Refused& r : refused) {
    const auto got = call(r.command, r.payload);
    EXPECT_FALSE(got.ok) << r.payload;
    EXPECT_EQ(got.text, r.sentence);
  }
  EXPECT_EQ(sent("player-labels:changed").size(), events_before);

  // Up to twelve labels; the thirteenth is refused.
  for (int i = 0; i < 4; ++i) answer("save_label_color", R"({"name":"","color":"#000000"})");
  const auto thirteenth = call("save_label_color", R"({"name":"","color":"#000000"})");
  EXPECT_EQ(thirteenth.text, "Could not keep the label: there are 12 labels already");

  // Clearing on another site is allowed; deleting a label takes it off its players.
  EXPECT_TRUE(call("set_player_label", R"({"site":"ggpoker","player":"Bob"})").ok);
  // Twelve less one leaves eleven. Zed7 was the only player with a label, so the map of players
  // ends up empty.
  const json deleted = answer("delete_label_color", json{{"id", red}}.dump());
  EXPECT_EQ(deleted["colors"].size(), 11u);
  EXPECT_EQ(deleted["players"], json::object());
}

TEST_F(PlayerCommands, PracticeHandsAreSavedRenamedRestoredAndRefused) {
  // The spot has to come back equal to what was sent, nulls and fractions included, so the
  // comparison below is made on the whole JSON value.
  const json spot = json::parse(R"({"seats":[
      {"seat":0,"cards":["As","Ah"],"win":0.8,"tie":0.01,"made":null},
      {"seat":3,"cards":["Ks","Kh"],"win":0.19,"tie":0.01,"made":null}],
      "board":[],"exact":true,"deals":1712304})");
  const json saved =
      answer("save_practice_hand", json{{"name", "  aces  "}, {"spot", spot}}.dump());
  EXPECT_EQ(saved["name"], "aces");
  EXPECT_EQ(saved["spot"], spot);
  const std::int64_t id = saved["id"];

  const json renamed =
      answer("rename_practice_hand", json{{"id", id}, {"name", std::string(100, 'n')}}.dump());
  EXPECT_EQ(renamed["name"], std::string(80, 'n'));
  // An id that no hand has is answered with null and is not an error.
  EXPECT_EQ(answer("rename_practice_hand", R"({"id":9999,"name":"x"})"), nullptr);

  // Only the board is changed, to two cards, so nothing else in the spot can be the reason for the
  // refusal.
  json bad = spot;
  bad["board"] = {"2c", "3c"};
  const auto refused = call("save_practice_hand", json{{"name", "x"}, {"spot", bad}}.dump());
  EXPECT_EQ(refused.text,
            "Could not save the practice hand: a board has 0, 3, 4 or 5 cards, not 2");
  // Putting a hand back checks its spot just as saving does, under its own opening words. The id
  // and time given here are well formed, which leaves the board as the cause.
  const auto refused_back = call(
      "restore_practice_hand",
      json{{"hand",
            {{"id", 5}, {"name", "x"}, {"savedAt", "2026-01-01T00:00:00.000Z"}, {"spot", bad}}}}
          .dump());
  EXPECT_EQ(refused_back.text,
            "Could not put the practice hand back: a board has 0, 3, 4 or 5 cards, not 2");

  // Deleted, then put back with its id and time.
  const json listed = answer("practice_hands");
  // Still one hand: neither of the refused calls stored anything.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(answer("delete_practice_hand", json{{"id", id}}.dump()), nullptr);
  EXPECT_EQ(answer("practice_hands"), json::array());
  EXPECT_EQ(answer("restore_practice_hand", json{{"hand", listed[0]}}.dump()), nullptr);
  // Comparing the whole list shows that the hand returned under its old id and time and was not
  // saved as a new one.
  EXPECT_EQ(answer("practice_hands"), listed);

  EXPECT_EQ(answer("clear_practice_hands"), nullptr);
  EXPECT_EQ(answer("practice_hands"), json::array());
}

class PlayerCommandsWithoutTheDatabase : public testing::CommandsTest {
 protected:
  // With this kind of database the fixture still starts, but the commands find no open database.
  PlayerCommandsWithoutTheDatabase() : CommandsTest(testing::DatabaseKind::newer) {}
};

// Reads answer in their usual shape with nothing in it, so a page needs no special case. The
// colors are empty as well, although an open database starts with seven.
TEST_F(PlayerCommandsWithoutTheDatabase, ReadsAreEmptyAndWritesSaySo) {
  EXPECT_EQ(answer("get_player_notes"), json::object());
  EXPECT_EQ(answer("player_labels"),
            (json{{"colors", json::array()}, {"players", json::object()}}));
  EXPECT_EQ(answer("practice_hands"), json::array());
  struct Case {
    const char* command;
    const char* payload;
    const char* sentence;
  };
  // Each payload would pass the argument checks, so the sentence can only come from the missing
  // database. The opening words differ by command, while setting and saving a label share theirs.
  const Case cases[] = {
      {"set_player_note", R"({"site":"pokerstars","player":"Al","note":"x"})",
       "Could not keep the note: the database is not open"},
      {"set_player_label", R"({"site":"pokerstars","player":"Al","label":1})",
       "Could not keep the label: the database is not open"},
      {"save_label_color", R"({"name":"","color":"#000000"})",
       "Could not keep the label: the database is not open"},
      {"delete_label_color", R"({"id":1})", "Could not delete the label: the database is not open"},
      {"rename_practice_hand", R"({"id":1,"name":"x"})",
       "Could not rename the practice hand: the database is not open"},
      {"delete_practice_hand", R"({"id":1})",
       "Could not delete the practice hand: the database is not open"},
      {"clear_practice_hands", "{}",
       "Could not clear the practice hands: the database is not open"},
  };
  for (const Case& c : cases) {
    const auto got = call(c.command, c.payload);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.text, c.sentence);
  }
  // Asks for events of every name: a write that failed must not make a window read its data again.
  EXPECT_TRUE(harness.events().sent().empty());
}

}  // namespace
}  // namespace tarvo
