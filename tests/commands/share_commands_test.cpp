// The sharing commands: the names offered for what a page shares, the dialog that goes with
// each extension, files written whole beside the chosen one, the CSV opened after saving, the
// picture copied or saved (or "unavailable" when the page gave none), and the videos that
// this platform does not record.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "share/shared_file_name.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each case pairs a suggested name with the exact result, which fixes the order of the steps.
// Disallowed characters become one dash each and runs are not collapsed: in "Hand #123:
// PokerStars.txt" the space and "#" give two dashes, and so do the colon and the space after it.
TEST(CleanFileName, MakesTheSuggestionSafe) {
  struct Case {
    std::string suggested;
    std::string cleaned;
  };
  // Dots and dashes at the front are dropped, so "../../etc/passwd" ends as "etc-passwd.txt", and
  // a name with nothing left becomes "hand.txt". The cut to 120 characters comes before the
  // extension is judged: 200 letters plus ".png" lose the ".png" and get ".txt", while 116 letters
  // plus ".png" are exactly 120 and stay whole.
  const Case cases[] = {
      {"Hand #123: PokerStars.txt", "Hand--123--PokerStars.txt"},
      {"..report", "report.txt"},
      {"   ", "hand.txt"},
      {"...", "hand.txt"},
      {"", "hand.txt"},
      {"my hand: 1/2", "my-hand--1-2.txt"},
      {"picture.jpg", "picture.jpg.txt"},
      {"table.PNG", "table.PNG"},
      {"run.exe", "run.exe.txt"},
      {"Händ_ß-字.csv", "Händ_ß-字.csv"},
      {"../../etc/passwd", "etc-passwd.txt"},
      {"a\tb\nc.mp4", "a-b-c.mp4"},
      {std::string(200, 'a') + ".png", std::string(120, 'a') + ".txt"},
      {std::string(116, 'a') + ".png", std::string(116, 'a') + ".png"},
  };
  for (const Case& c : cases) EXPECT_EQ(clean_file_name(c.suggested), c.cleaned) << c.suggested;
}

// The extension is compared with its case kept, so "t.CSV" is not taken for a table and falls to
// the text filter. The filter still carries the extension as written, "CSV", so that the dialog
// matches the proposed name.
TEST(SaveDialogFor, ChoosesTitleAndFilterByTheExtensionAsWritten) {
  struct Case {
    const char* name;
    const char* title;
    const char* filter;
    const char* extension;
  };
  const Case cases[] = {
      {"t.csv", "Save the table", "CSV", "csv"},    {"t.CSV", "Save the hand", "Text", "CSV"},
      {"t.png", "Save the hand", "Picture", "png"}, {"t.PNG", "Save the hand", "Text", "PNG"},
      {"t.txt", "Save the hand", "Text", "txt"},    {"t.mp4", "Save the hand", "Text", "mp4"},
  };
  for (const Case& c : cases) {
    const SaveDialogChoice choice = save_dialog_for(c.name);
    EXPECT_EQ(choice.title, c.title) << c.name;
    EXPECT_EQ(choice.filter.name, c.filter) << c.name;
    EXPECT_EQ(choice.filter.extensions, std::vector<std::string>{c.extension}) << c.name;
  }
}

// The saving command takes a raw body with the file's bytes and a separate name, so `save`
// dispatches to the core itself instead of using the JSON calls. A `name` of nullopt stands for a
// request without the name header.
class ShareCommands : public testing::CommandsTest {
 protected:
  CommandAnswer save(std::vector<std::uint8_t> bytes, std::optional<std::string> name,
                     std::string window = "replay") {
    testing::PendingAnswer pending;
    harness.core().dispatch(std::move(window), "save_shared_file",
                            RawBody{std::move(bytes), std::move(name), std::nullopt},
                            pending.responder());
    return pending.get();
  }
};

TEST_F(ShareCommands, SavesTheFileWholeAndOpensACsv) {
  const fs::path csv = app / "out" / "table.csv";
  fs::create_directories(csv.parent_path());
  // The old content shows that saving replaces a file that exists.
  testing::write_file(csv, "old");
  // The scripted dialog answers with this path. With no answer scripted it counts as cancelled,
  // which the tests below rely on.
  dialogs->answers = {{csv}};
  const auto saved = save({'a', ',', 'b', '\n'}, "report.csv");
  EXPECT_EQ(saved.text, "true");
  EXPECT_EQ(testing::read_file_bytes(csv), "a,b\n");
  // The folder must hold one entry only, so a temporary file left beside the target would fail
  // here.
  EXPECT_EQ(std::distance(fs::directory_iterator(csv.parent_path()), {}), 1);  // no partial left
  EXPECT_EQ(opener->opened, std::vector<std::string>{csv.string()});
  const auto asked = dialogs->asked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].owner, "replay");
  EXPECT_EQ(asked[0].title, "Save the table");
  EXPECT_EQ(asked[0].filters[0].name, "CSV");
  EXPECT_EQ(asked[0].proposed, "report.csv");

  // A CSV that does not open is a warning; the save stands.
  testing::LogCapture log;
  // The file is written before the opener runs, so a failure to open leaves the answer at "true"
  // and shows only in the log.
  opener->failure = "no program";
  dialogs->answers = {{csv}};
  EXPECT_EQ(save({'x'}, "report.csv").text, "true");
  EXPECT_EQ(testing::records_of(log, "Could not open the CSV just saved: no program").size(), 1u);
}

// No dialog answer is scripted for the first three saves, so each is cancelled. A cancelled save
// is the answer "false", not an error, and what each dialog was asked can still be checked.
TEST_F(ShareCommands, NamesCancelAndFailures) {
  // Without the header, or with a header of other characters: "hand.txt".
  EXPECT_EQ(save({'x'}, std::nullopt).text, "false");
  // The bytes c3 a4 are "ä" in UTF-8. `clean_file_name` keeps such letters, so the fall back to
  // "hand.txt" belongs to the reading of the header and not to the cleaning.
  EXPECT_EQ(save({'x'}, "h\xc3\xa4nd.txt").text, "false");
  EXPECT_EQ(save({'x'}, "report.CSV").text, "false");
  const auto asked = dialogs->asked();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].proposed, "hand.txt");
  EXPECT_EQ(asked[0].filters[0].name, "Text");
  EXPECT_EQ(asked[1].proposed, "hand.txt");
  EXPECT_EQ(asked[2].proposed, "report.CSV");
  EXPECT_EQ(asked[2].title, "Save the hand");
  EXPECT_TRUE(opener->opened.empty());

  // A JSON body has no place for the file's bytes, so the command refuses it with a sentence of
  // its own.
  EXPECT_EQ(call("save_shared_file", "{}").text,
            "Could not save the file: the file's bytes are missing");
  // The parent folder does not exist, so the write fails after a path was chosen. Only the start
  // of the sentence is compared, because the reason that follows comes from the failed write.
  dialogs->answers = {{app / "no such folder" / "hand.txt"}};
  const auto failed = save({'x'}, "hand.txt");
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(failed.text.starts_with("Could not save the file: ")) << failed.text;
}

TEST_F(ShareCommands, PictureToTheClipboardOrAFile) {
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
  // The fake's answer has three outcomes, each used below: bytes for a picture, an empty optional
  // for no picture, and a failure with its sentence.
  pictures->answer = std::optional<std::vector<std::uint8_t>>(png);
  const std::string rect = R"({"x":1.5,"y":2,"width":30,"height":40})";
  EXPECT_EQ(
      answer("share_table_picture",
             R"({"rect":)" + rect + R"(,"destination":"clipboard","fileName":"x"})", "replay"),
      "done");
  EXPECT_EQ(clipboard->png, png);
  ASSERT_EQ(pictures->asked.size(), 1u);
  EXPECT_EQ(pictures->asked[0].first, "replay");
  EXPECT_EQ(pictures->asked[0].second, (Rect{1.5, 2, 30, 40}));

  // "Clipboard" is a file; the picture is taken before the dialog, which may be cancelled.
  EXPECT_EQ(answer("share_table_picture",
                   R"({"rect":)" + rect + R"(,"destination":"Clipboard","fileName":"t: 1"})"),
            "cancelled");
  // The count goes from 1 to 2 although the dialog was cancelled, which shows that the picture was
  // already taken by then.
  EXPECT_EQ(pictures->asked.size(), 2u);
  const fs::path file = app / "table.png";
  dialogs->answers = {{file}};
  EXPECT_EQ(answer("share_table_picture",
                   R"({"rect":)" + rect + R"(,"destination":"file","fileName":"t: 1.png"})"),
            "done");
  EXPECT_EQ(testing::read_file_bytes(file), std::string(png.begin(), png.end()));
  // Two dialogs for three calls: the copy to the clipboard asked for none, the cancelled save is
  // asked[0] and the completed one asked[1].
  const auto asked = dialogs->asked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].title, "Save the picture");
  EXPECT_EQ(asked[1].filters[0].name, "Picture");
  EXPECT_EQ(asked[1].proposed, "t--1.png");

  // No picture is an ordinary answer, "unavailable", which the page can tell apart from the error
  // that a failed capture gives next.
  pictures->answer = std::optional<std::vector<std::uint8_t>>{};
  EXPECT_EQ(answer("share_table_picture",
                   R"({"rect":)" + rect + R"(,"destination":"clipboard","fileName":"x"})"),
            "unavailable");
  pictures->answer = fail("The webview did not draw the picture in time");
  EXPECT_EQ(call("share_table_picture",
                 R"({"rect":)" + rect + R"(,"destination":"clipboard","fileName":"x"})")
                .text,
            "Could not share the picture: The webview did not draw the picture in time");
}

// The arguments are read before the command answers "unavailable", so a malformed call is still an
// error. A pace may be absent or 2, but 2.5 is refused, and the header call fails without its
// rect.
TEST_F(ShareCommands, VideosAreUnavailableOnceTheirArgumentsRead) {
  const std::string rect = R"({"x":0,"y":0,"width":10,"height":10})";
  EXPECT_EQ(answer("start_table_video", R"({"rect":)" + rect + "}"), "unavailable");
  EXPECT_EQ(answer("start_table_video", R"({"rect":)" + rect + R"(,"pace":2})"), "unavailable");
  EXPECT_EQ(answer("table_video_header", R"({"rect":)" + rect + "}"), nullptr);
  EXPECT_EQ(answer("finish_table_video", R"({"fileName":null})"), "unavailable");
  EXPECT_EQ(answer("finish_table_video", R"({"fileName":"h.mp4"})"), "unavailable");
  EXPECT_FALSE(call("start_table_video", R"({"rect":)" + rect + R"(,"pace":2.5})").ok);
  EXPECT_FALSE(call("table_video_header", "{}").ok);
}

}  // namespace
}  // namespace tarvo
