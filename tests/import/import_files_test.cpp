// Collecting the files of an import from the chosen paths: accepted extensions,
// folder walks without links, hidden entries or simulator folders, order,
// duplicates and the limit.

#include "import/import_files.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Missing parent folders are created first, since an ofstream does not do so. The file ends up
// holding one byte.
void touch_empty(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

// Taking a vector lets the tests pass the paths as a braced list. What was left out comes back
// through the report.
std::vector<fs::path> collect(std::vector<fs::path> paths, ImportReport& report) {
  return collect_import_files(paths, report);
}

TEST(ImportFileNames, ExtensionsAndDisplayNames) {
  struct Case {
    std::string_view name;
    bool txt;
    bool zip;
  };
  // In std::filesystem a name that starts with its only dot has no extension, so ".txt" matches
  // nothing, while "..txt" is the stem "." with the extension ".txt". Just the last extension
  // counts, which rules out "hands.txt.bak".
  const Case cases[] = {
      {"HH.TXT", true, false},  {"hands.Zip", false, true}, {"hands.txt.bak", false, false},
      {"README", false, false}, {".txt", false, false},     {"..txt", true, false},
      {"a.tx", false, false},   {"a.txtx", false, false},   {"notes.docx", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(has_extension(fs::path("/h") / std::string(c.name), "txt"), c.txt) << c.name;
    EXPECT_EQ(has_extension(fs::path("/h") / std::string(c.name), "zip"), c.zip) << c.name;
  }
  EXPECT_EQ(display_file_name("/h/2026/HH20260918 Keid III.txt"), "HH20260918 Keid III.txt");
  // The byte FF cannot occur in UTF-8. It is shown as U+FFFD, whose encoding is the three bytes EF
  // BF BD.
  EXPECT_EQ(display_file_name("/h/bad\xFFname.txt"), "bad\xEF\xBF\xBDname.txt");
  // The root path has no file name, so the path itself is shown instead of an empty text.
  EXPECT_EQ(display_file_name("/"), "/");
}

TEST(CollectImportFiles, ChosenFilesAreTakenOrSkippedWithAReason) {
  TempFolder temp;
  for (const char* name : {"HH.TXT", "hands.Zip", "notes.docx", ".txt", "README"})
    touch_empty(temp / name);
  // The marker file makes sim a simulator folder, which matters for the path chosen inside it
  // below.
  touch_empty(temp / "sim" / ".tarvo-hud-simulator");
  ImportReport report;
  // Seven paths go in: two are taken, four are listed as skipped, and sim/gone.txt leaves no
  // trace. It does not exist either, so its marked folder must count before its absence does.
  const auto files =
      collect({temp / "notes.docx", temp / "HH.TXT", temp / "hands.Zip", temp / ".txt",
               temp / "gone.txt", temp / "sim" / "gone.txt", temp / "README"},
              report);
  EXPECT_EQ(files, (std::vector<fs::path>{temp / "HH.TXT", temp / "hands.Zip"}));
  // The skips keep the order in which the paths were chosen.
  EXPECT_EQ(report.skipped, (std::vector<SkippedFile>{
                                {"notes.docx", SkipReason::notHandHistory},
                                {".txt", SkipReason::notHandHistory},
                                {"gone.txt", SkipReason::unreadable},
                                {"README", SkipReason::notHandHistory},
                            }));
  EXPECT_FALSE(report.too_many_files);
}

TEST(CollectImportFiles, FolderWalksPassOverHiddenLinkedAndSimulatorEntries) {
  TempFolder temp;
  const fs::path chosen = temp / "chosen";
  touch_empty(chosen / "b.txt");
  touch_empty(chosen / "a" / "z.txt");
  // This is a second file beside b.txt, so the test needs a file system that tells upper from
  // lower case.
  touch_empty(chosen / "B.txt");
  touch_empty(chosen / "deep" / "er" / "hands.zip");
  touch_empty(chosen / "notes.docx");
  touch_empty(chosen / ".hidden.txt");
  touch_empty(chosen / ".cache" / "c.txt");
  touch_empty(chosen / "simulated" / ".tarvo-hud-simulator");
  touch_empty(chosen / "simulated" / "HandHistory" / "s.txt");
  touch_empty(temp / "elsewhere" / "e.txt");
  // Links met during a walk, to a folder or to a file, are passed over. The link made last is
  // itself the chosen path, and that one is followed.
  fs::create_directory_symlink(temp / "elsewhere", chosen / "junction");
  fs::create_symlink(temp / "elsewhere" / "e.txt", chosen / "link.txt");
  fs::create_directory_symlink(chosen, temp / "linked-choice");

  ImportReport report;
  // The folder is chosen twice, and one of its files once more by itself. Each file must still
  // come out once.
  const auto files = collect({chosen, chosen / "b.txt", chosen}, report);
  // Names sort by byte, with capitals before small letters: "B.txt", then the folder "a", then
  // "b.txt", then "deep".
  EXPECT_EQ(files, (std::vector<fs::path>{chosen / "B.txt", chosen / "a" / "z.txt",
                                          chosen / "b.txt", chosen / "deep" / "er" / "hands.zip"}));
  EXPECT_TRUE(report.skipped.empty());

  ImportReport through_link;
  EXPECT_EQ(collect({temp / "linked-choice"}, through_link).size(), 4u)
      << "a chosen link is walked";

  // The marker lies one level above the chosen folder, so the folders above a choice have to be
  // looked at too. Nothing is listed as skipped for it.
  ImportReport inside_simulator;
  EXPECT_TRUE(collect({chosen / "simulated" / "HandHistory"}, inside_simulator).empty());
  EXPECT_TRUE(inside_simulator.skipped.empty());
}

// A name that is not text cannot be shown or stored with the import: the file, or the folder
// with all in it, is listed as skipped under the name with its bad bytes replaced.
TEST(CollectImportFiles, NamesThatAreNotTextAreListedAsSkipped) {
  TempFolder temp;
  const fs::path chosen = temp / "chosen";
  touch_empty(chosen / "good.txt");
  touch_empty(chosen / "bad\xFF.txt");
  touch_empty(chosen / "bad\xFE.zip");
  // This file, the hidden one and the marked folder would be passed over under readable names as
  // well, so their bad bytes are not reported.
  touch_empty(chosen / "other\xFF.docx");
  // The folder is listed once under its own name, and inner.txt is not listed separately.
  touch_empty(chosen / "folder\xFF" / "inner.txt");
  touch_empty(chosen / ".hidden\xFF.txt");
  touch_empty(chosen / "sim\xFF" / ".tarvo-hud-simulator");

  ImportReport report;
  EXPECT_EQ(collect({chosen}, report), std::vector<fs::path>{chosen / "good.txt"});
  // A copy is sorted by the shown name, so the comparison does not depend on the order in which
  // the walk met the entries.
  std::vector<SkippedFile> skipped = report.skipped;
  std::sort(skipped.begin(), skipped.end(),
            [](const SkippedFile& a, const SkippedFile& b) { return a.file < b.file; });
  EXPECT_EQ(skipped, (std::vector<SkippedFile>{{"bad\xEF\xBF\xBD.txt", SkipReason::badName},
                                               {"bad\xEF\xBF\xBD.zip", SkipReason::badName},
                                               {"folder\xEF\xBF\xBD", SkipReason::badName}}));
}

TEST(CollectImportFiles, AtMostTwentyThousandFilesInPathOrder) {
  TempFolder temp;
  const fs::path chosen = temp / "many";
  fs::create_directories(chosen);
  char name[32];
  // Exactly 20,000 files, which is still within the limit. Numbers padded to five digits make the
  // order by name the same as the order by number.
  for (int i = 0; i < 20'000; ++i) {
    std::snprintf(name, sizeof name, "HH%05d.txt", i);
    std::ofstream(chosen / name).put('x');
  }
  ImportReport all;
  EXPECT_EQ(collect({chosen}, all).size(), 20'000u);
  EXPECT_FALSE(all.too_many_files);

  // One file more than the limit. It sorts behind HH19999.txt, so it is the one to be dropped, and
  // the flag must be set.
  std::ofstream(chosen / "HH99999.txt").put('x');
  ImportReport cut;
  const auto files = collect({chosen}, cut);
  ASSERT_EQ(files.size(), 20'000u);
  EXPECT_TRUE(cut.too_many_files);
  EXPECT_EQ(files.back(), chosen / "HH19999.txt");
}

}  // namespace
}  // namespace tarvo
