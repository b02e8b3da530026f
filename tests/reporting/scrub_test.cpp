/*
 * Checks how personal parts of a text are replaced: home and user folders become "~", player
 * folders and screen names "<player>". A table of path cases runs through scrub_text and
 * scrub_paths without screen names, where both must agree; the tests after it add screen names,
 * the choice by field name and invalid UTF-8. The order of the passes shows in the outputs: the
 * context's home goes first, then the general user-folder pass, and screen names leave the
 * placeholders already written alone. An empty home turns off only the first of these.
 */
#include "reporting/scrub.h"

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utf8.h"

namespace tarvo {
namespace {

// The name also becomes part of the test's name, so it must stay unique once spaces and
// punctuation have turned into underscores.
struct ScrubCase {
  const char* name;
  std::string home;
  std::string input;
  std::string expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ScrubCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const ScrubCase& c, std::ostream* out) {
  *out << c.name;
}

const ScrubContext windows_home{.home = R"(C:\Users\sam)", .screen_names = {}};

class ScrubTable : public ::testing::TestWithParam<ScrubCase> {};

// scrub_text replaces screen names and scrub_paths does not, so one expected text fits both only
// while the list is empty.
TEST_P(ScrubTable, Scrubs) {
  const ScrubCase& c = GetParam();
  const ScrubContext context{.home = c.home, .screen_names = {}};
  EXPECT_EQ(scrub_text(c.input, context), c.expected) << c.name;
  EXPECT_EQ(scrub_paths(c.input, context), c.expected) << c.name;
}

const std::string WIN = R"(C:\Users\sam)";
const std::string LINUX = "/home/player";

// The separator in the output tells which pass matched. The home pass keeps what follows, so
// C:\Users\sam\AppData gives ~\AppData, while the user-folder pass takes the separators on both
// sides and writes ~/, so D:\Data\Users\bob\x.log gives D:\Data~/x.log. HandHistory and
// TournSummary do not match right after a letter, but Online Poker does. The History\Data rule
// replaces the segment before its marker and keeps the separators as they were.
INSTANTIATE_TEST_SUITE_P(
    Paths, ScrubTable,
    ::testing::Values(
        // The worked examples keep their outputs.
        ScrubCase{"profile", WIN, R"(C:\Users\sam\AppData\Local\x.log)",
                  R"(~\AppData\Local\x.log)"},
        ScrubCase{"longer user name", WIN, R"(C:\Users\samuel\x.log)", "~/x.log"},
        ScrubCase{"users folder elsewhere", WIN, R"(D:\Data\Users\bob\x.log)", R"(D:\Data~/x.log)"},
        ScrubCase{"winamax poker accounts", WIN,
                  R"(C:\Users\sam\Documents\Winamax Poker\accounts\Ann Lee\history\h.txt)",
                  R"(~\Documents\Winamax Poker/accounts/<player>/history\h.txt)"},
        ScrubCase{"partypoker history data", WIN,
                  R"(E:\Games\partypoker\Ann\History\Data\Tables\t.xml)",
                  R"(E:\Games\partypoker\<player>\History\Data\Tables\t.xml)"},
        ScrubCase{"hand history", WIN, R"(E:\PokerStars\HandHistory\Ann\HH1.txt)",
                  R"(E:\PokerStars\HandHistory/<player>/HH1.txt)"},
        // Edge cases.
        ScrubCase{"profile doubled", WIN, R"(C:\\Users\\sam\\AppData\\x.log)",
                  R"(~\\AppData\\x.log)"},
        ScrubCase{"hand history folder ends the line", "",
                  "E:\\PokerStars\\HandHistory\\Ann\nnext line\n",
                  "E:\\PokerStars\\HandHistory/<player>\nnext line\n"},
        ScrubCase{"winamax marker ends the text", "", R"(D:\winamax\documents\accounts\)",
                  R"(D:\winamax\documents\accounts\)"},
        ScrubCase{"winamax marker ends the text bare", "", R"(D:\Winamax\Documents\accounts)",
                  R"(D:\Winamax\Documents\accounts)"},
        ScrubCase{"winamax documents accounts", "", R"(D:\Winamax\Documents\accounts\Ann\x)",
                  R"(D:\winamax/documents/accounts/<player>/x)"},
        ScrubCase{"hand history after a letter", "", R"(E:\myhandhistory\Ann\x)",
                  R"(E:\myhandhistory\Ann\x)"},
        ScrubCase{"online poker after a letter", "", R"(E:\myonline poker\Ann\x)",
                  R"(E:\myOnline Poker/<player>/x)"},
        ScrubCase{"case ignored", "", R"(C:\USERS\ANN\x)", "~/x"},
        ScrubCase{"separator runs", "", R"(C:\\/Users\\bob\\x)", "~/x"},
        ScrubCase{"segment already player", "", R"(E:\p\<player>\History\Data\t)",
                  R"(E:\p\<player>\History\Data\t)"},
        ScrubCase{"history data doubled", "", R"(E:\\p\\Ann\\History\\Data\\t)",
                  R"(E:\\p\\<player>\\History\\Data\\t)"},
        ScrubCase{"history data ends at the line start", "", "opened /tmp/x\nAnn\\History\\Data\\t",
                  "opened /tmp/x\n<player>\\History\\Data\\t"},
        ScrubCase{"tournament summary", "", R"(C:\PokerStars\TournSummary\Ann Lee\TS1.txt)",
                  R"(C:\PokerStars\TournSummary/<player>/TS1.txt)"},
        ScrubCase{"tournament summary doubled", "", R"(C:\\PokerStars\\TournSummary\\Ann\\TS1.txt)",
                  R"(C:\\PokerStars\\TournSummary/<player>/TS1.txt)"},
        ScrubCase{"tournament summary after a letter", "", R"(C:\myTournSummary\Ann\x)",
                  R"(C:\myTournSummary\Ann\x)"},
        // Pass 1 keeps another user's folder; the user-folder pass still removes it.
        ScrubCase{"profile then a digit", WIN, R"(C:\Users\sam2)", "~"},
        ScrubCase{"nothing personal", WIN, "no path here: 12 / 3", "no path here: 12 / 3"},
        ScrubCase{"empty", WIN, "", ""},
        // Linux and Wine forms.
        ScrubCase{"linux home", LINUX, "/home/player/.local/share/x.log", "~/.local/share/x.log"},
        ScrubCase{"wine prefix", LINUX, "/home/player/.wine/drive_c/users/player/x.txt",
                  "~/.wine/drive_c~/x.txt"},
        ScrubCase{"wine prefix home unknown", "", "/home/player/.wine/drive_c/users/player/",
                  "~/.wine/drive_c~/"},
        ScrubCase{"wine drive z", LINUX, R"(Z:\home\player\x.txt)", R"(~\x.txt)"},
        ScrubCase{"wine drive z doubled", LINUX, R"(Z:\\home\\player\\x.txt)", R"(~\\x.txt)"},
        ScrubCase{"wine drive z home unknown", "", R"(Z:\home\player\)", "~/"},
        ScrubCase{"wine home outside home", "/srv/ann", R"(open Z:\srv\ann\h.txt)",
                  R"(open ~\h.txt)"},
        ScrubCase{
            "wine hand history", LINUX,
            R"(Z:\\home\\player\\.wine\\drive_c\\Program Files\\PokerStars\\HandHistory\\Ann\\a.txt)",
            R"(~\\.wine\\drive_c\\Program Files\\PokerStars\\HandHistory/<player>/a.txt)"},
        ScrubCase{"home too short", "/", "/x", "/x"}),
    [](const ::testing::TestParamInfo<ScrubCase>& info) {
      // GoogleTest allows only letters, digits and underscores here, so "wine drive z" becomes
      // wine_drive_z. The cast is needed because isalnum is undefined for a negative char.
      std::string name;
      for (char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
      return name;
    });

struct NameCase {
  std::string input;
  std::string expected;
};

// "Ann Lee" must win over "Ann", else the first case would end up with "<player> Lee". Case
// folding reaches beyond ASCII, so a capital \xC3\x96 in the text matches the small \xC3\xB6 in
// the name.
TEST(ScrubScreenNames, ReplacedWhereNoLetterOrDigitIsBeside) {
  const ScrubContext context{.home = "/home/player",
                             .screen_names = {"Ann", "Ann Lee", "Bj\xC3\xB6rn", "player"}};
  const std::vector<NameCase> cases = {
      {R"(D:\hands\Ann Lee\x.txt)", R"(D:\hands\<player>\x.txt)"},
      {"ann said hello", "<player> said hello"},
      {"ANN", "<player>"},
      {"Annabel and Ann2 keep", "Annabel and Ann2 keep"},
      {"xAnn keeps", "xAnn keeps"},
      {"(Ann)", "(<player>)"},
      {"BJ\xC3\x96RN wins", "<player> wins"},
      {"Bj\xC3\xB6rnx keeps", "Bj\xC3\xB6rnx keeps"},
      // Placeholders already written stay as they are, even for a name that looks like one.
      {"/home/player/x", "~/x"},
      {R"(E:\HandHistory\Bob\x)", R"(E:\HandHistory/<player>/x)"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(scrub_text(c.input, context), c.expected) << c.input;
  }
  // The protocol fields keep look-alikes of a name.
  EXPECT_EQ(scrub_paths("Ann", context), "Ann");
  // The key decides: level is a protocol field and keeps its value, while message is free text.
  // Otherwise a player named "error" would turn an event's level into "<player>".
  EXPECT_EQ(scrub_field("level", "Ann", context), "Ann");
  EXPECT_EQ(scrub_field("message", "Ann", context), "<player>");
}

// An empty name would match at every position. The name \xFF is not valid UTF-8, and the same byte
// in the text comes out as U+FFFD, the bytes EF BF BD, not as "<player>".
TEST(ScrubScreenNames, EmptyAndInvalidNamesAreIgnored) {
  const ScrubContext context{.home = "", .screen_names = {"", "\xFF"}};
  EXPECT_EQ(scrub_text("text \xFF here", context), "text \xEF\xBF\xBD here");
}

// The comparison is exact: "Level" with a capital and the empty key are not exempt.
TEST(ScrubProtocolFields, ListsTheProtocolsOwnFields) {
  for (const char* key : {"level", "platform", "event_id", "timestamp", "release"}) {
    EXPECT_TRUE(is_protocol_field(key)) << key;
  }
  for (const char* key : {"message", "value", "extra", "", "Level"}) {
    EXPECT_FALSE(is_protocol_field(key)) << key;
  }
}

TEST(ScrubText, InvalidUtf8BecomesReplacementCharacters) {
  // \xC3 opens a two-byte sequence that the bracket breaks off, and \xFF occurs in no valid UTF-8.
  // Both sit in the user folder's name, which must still be removed as one segment.
  const std::string bytes = "C:\\Users\\\xC3(sam\xFF\\x";
  const std::string out = scrub_text(bytes, windows_home);
  EXPECT_TRUE(is_valid_utf8(out));
  EXPECT_EQ(out, "~/x");
  // A home that is not valid text only skips its own pass.
  const ScrubContext bad_home{.home = "C:\\Users\\\xFF", .screen_names = {}};
  EXPECT_EQ(scrub_text("C:\\Users\\\xFF\\x", bad_home), "~/x");
}

TEST(ScrubText, UnicodeLetterAfterTheProfileKeepsIt) {
  // "samé" is another user's folder: pass 1 keeps it, the user-folder pass removes it.
  EXPECT_EQ(scrub_text("C:\\Users\\sam\xC3\xA9\\x", windows_home), "~/x");
  // A full stop does not continue the user name, so the home pass matches and the stop survives.
  EXPECT_EQ(scrub_text("at C:\\Users\\sam.", windows_home), "at ~.");
}

}  // namespace
}  // namespace tarvo
