// The hand commands: from the database while it is open (a number two sites hold, by its
// site or not at all; texts of Winamax hands never), and from the hand library read straight
// from the clients' folders while the database is from a newer version: the user's hands
// only, kept while the folders' files stay the same, and partypoker's left out while its
// client runs.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "hands/winamax_fixtures.h"
#include "store/stored_hands_fixture.h"
#include "support/log_capture.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::quiet_hand;
using testing::showdown_hand;

std::string showdown_at(std::uint64_t id, int minute) {
  return showdown_hand(
      id, "2024/03/07 9:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":00");
}

class HandCommands : public testing::CommandsTest {};

TEST_F(HandCommands, AHandByItsNumberAndItsSiteFromTheDatabase) {
  set_screen_names({"Lark", "Hero", "carol"});
  std::vector<std::string> stars = {quiet_hand(12, "2024/03/07 8:00:00")};
  for (int i = 0; i < 7; ++i) stars.push_back(showdown_at(11 + (i == 0 ? 0 : 90 + i), 10 + i));
  write_hands(app / "chosen" / "stars.txt", stars);
  testing::write_file(app / "chosen" / "party.txt", testing::ipoker_session_text("11"));
  testing::write_file(app / "chosen" / "wina.txt",
                      testing::join_lines(testing::cash_hand()) + "\n\n\n");
  const nlohmann::json report =
      answer("import_hands", nlohmann::json{{"paths", {(app / "chosen").string()}}}.dump());
  ASSERT_EQ(report["imported"], 10) << report.dump();
  struct Case {
    const char* command;
    const char* payload;
    nlohmann::json answer;  // exact, or for a hand its site
  };
  const std::string party_text =
      value_of(call("get_hand_history", R"({"id":11,"site":"partypoker"})", "replay"));
  EXPECT_TRUE(party_text.starts_with("<?xml"));
  const Case cases[] = {
      // Two sites hold 11: nobody's without a site.
      {"get_hand", R"({"id":11})", nullptr},
      {"get_hand", R"({"id":11,"site":"pokerstars"})", "pokerstars"},
      {"get_hand", R"({"id":11,"site":"partypoker"})", "partypoker"},
      {"get_hand", R"({"id":11,"site":"winamax"})", nullptr},
      {"get_hand", R"({"id":12})", "pokerstars"},
      {"get_hand", R"({"id":13})", nullptr},
      {"get_hand_history", R"({"id":11})", nullptr},
      {"get_mucked", R"({"id":11})", nlohmann::json::array()},
      {"get_mucked", R"({"id":11,"site":"pokerstars"})", nlohmann::json::array({"Newt"})},
      {"get_mucked", R"({"id":11,"site":"partypoker"})", nlohmann::json::array()},
  };
  for (const Case& c : cases) {
    const nlohmann::json got = answer(c.command, c.payload, "replay");
    if (std::string_view(c.command) == "get_hand" && !c.answer.is_null()) {
      EXPECT_EQ(got["site"], c.answer) << c.command << " " << c.payload;
    } else {
      EXPECT_EQ(got, c.answer) << c.command << " " << c.payload;
    }
  }
  // A Winamax hand is stored and given, but never as text.
  const std::int64_t winamax = count("SELECT id FROM hands WHERE site = 'winamax'");
  const std::string id = std::to_string(winamax);
  EXPECT_EQ(answer("get_hand", R"({"id":)" + id + "}")["site"], "winamax");
  EXPECT_EQ(answer("get_hand_history", R"({"id":)" + id + "}", "replay"), nullptr);
  // The five newest of the seven hands Moth showed in.
  const nlohmann::json shown =
      answer("get_shown_hands", R"({"site":"pokerstars","player":"Moth"})");
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0]["id"], 107);
  EXPECT_EQ(shown[4]["id"], 103);
  // A number is a whole number.
  EXPECT_TRUE(call("get_hand", R"({"id":"x"})").text.starts_with("invalid args `id`"));
}

class HandCommandsFromTheLibrary : public testing::CommandsTest {
 protected:
  HandCommandsFromTheLibrary() : CommandsTest(testing::DatabaseKind::newer) {}

  int folder_reads(const testing::LogCapture& log) {
    int reads = 0;
    for (const auto& record : log.records())
      reads += record.message == "Read the hand history folder";
    return reads;
  }
};

TEST_F(HandCommandsFromTheLibrary, TheUsersHandsFromTheFoldersReadOnceWhileTheyStayTheSame) {
  testing::LogCapture log;
  // No client, no folder: an empty library.
  EXPECT_EQ(answer("get_hand", R"({"id":21})"), nullptr);
  EXPECT_EQ(answer("get_shown_hands", R"({"site":"pokerstars","player":"Moth"})"),
            nlohmann::json::array());
  EXPECT_EQ(folder_reads(log), 0u);

  const fs::path stars = install_pokerstars("Lark") / "Lark";
  std::vector<std::string> hands = {quiet_hand(21, "2024/03/07 8:00:00")};
  for (int i = 0; i < 7; ++i) hands.push_back(showdown_at(100 + i, 10 + i));
  write_hands(stars / "HH1.txt", hands);
  // Lark is not among the user's names yet.
  EXPECT_EQ(answer("get_hand", R"({"id":21})"), nullptr);
  set_screen_names({"Lark"});
  EXPECT_EQ(answer("get_hand", R"({"id":21})")["id"], 21);
  EXPECT_EQ(folder_reads(log), 1u) << "the names changed, the files did not";
  EXPECT_EQ(answer("get_hand_history", R"({"id":21})", "replay"), nullptr);
  EXPECT_EQ(answer("get_mucked", R"({"id":100})"), nlohmann::json::array());
  const nlohmann::json shown =
      answer("get_shown_hands", R"({"site":"pokerstars","player":"Moth"})");
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0]["id"], 106) << "the library's order: newest first";
  EXPECT_EQ(folder_reads(log), 1u);

  // A new file: the folders are read again.
  write_hands(stars / "HH2.txt", {quiet_hand(22, "2024/03/08 8:00:00")});
  EXPECT_EQ(answer("get_hand", R"({"id":22})")["id"], 22);
  EXPECT_EQ(folder_reads(log), 2u);
}

TEST_F(HandCommandsFromTheLibrary, PartypokersHandsStayOutWhileItsClientRuns) {
  set_screen_names({"Lark", "Hero"});
  write_hands(install_pokerstars("Lark") / "Lark" / "HH1.txt", {quiet_hand(31)});
  const fs::path party = wine.program_files_x86() / "PartyPoker";
  testing::write_file(party / "Hero" / "History" / "Data" / "Tables" / "t.xml",
                      testing::ipoker_session_text("31"));
  testing::write_file(party / "PartyPoker.exe");
  EXPECT_EQ(answer("get_hand", R"({"id":31})"), nullptr) << "both sites hold 31";
  EXPECT_EQ(answer("get_hand", R"({"id":31,"site":"partypoker"})")["site"], "partypoker");
  processes->add((party / "PartyPoker.exe").string());
  EXPECT_EQ(answer("get_hand", R"({"id":31,"site":"partypoker"})"), nullptr);
  EXPECT_EQ(answer("get_hand", R"({"id":31})")["site"], "pokerstars")
      << "only PokerStars holds 31 now";
  processes->processes.clear();
  EXPECT_EQ(answer("get_hand", R"({"id":31,"site":"partypoker"})")["site"], "partypoker");
}

}  // namespace
}  // namespace tarvo
