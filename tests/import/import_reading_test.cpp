// Reading collected files: plain files within the size limit and as UTF-8, ZIP archives entry
// by entry with their skips, and every inflated byte counted toward the archive's limit.

#include "import/import_reading.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "support/zip_archive.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::ZipEntry;
using Kind = ZipEntry::Kind;

// What the recogniser was handed, as one line per call.
struct Recorded {
  std::vector<std::string> calls;
  // Compared with the number of calls including the current one, so 2 fails the second call, and
  // -1 matches none.
  int fail_at = -1;  // the call that answers a storing failure

  // The returned function keeps a pointer to this object, which must therefore stay in place for
  // as long as the function is used.
  ImportRecogniser recogniser() {
    return [this](std::string_view name, const ImportFileContent& content) -> DbResult<void> {
      std::string line(name);
      if (const auto* text = std::get_if<std::string>(&content)) {
        line += " = " + *text;
      } else if (std::holds_alternative<TooBigContent>(content)) {
        line += " too big";
      } else {
        // ReadFailure is the kind left over after text and too big. std::get would throw if the
        // content held something else.
        line += std::get<ReadFailure>(content).invalid_data ? " invalid data" : " failed";
      }
      // The call is recorded before the failure is decided, so a failing call also appears in the
      // list.
      calls.push_back(line);
      if (static_cast<int>(calls.size()) == fail_at) {
        return std::unexpected(DbError::failed(Error{"database or disk is full"}));
      }
      return {};
    };
  }
};

// Replaces whatever the file held, which the checksum test uses to put a damaged archive back in
// place. The folder must already exist.
void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ReadImportFile, PlainFilesAreTextTooBigOrFailures) {
  TempFolder temp;
  // Only the text limit is lowered, and the other limits keep their defaults. Ten bytes just fit,
  // while eleven are too big.
  const ImportLimits limits{.text = 10};
  write_bytes(temp / "ten.txt", "0123456789");
  write_bytes(temp / "eleven.txt", "0123456789X");
  // The length is given because the text contains zero bytes. Without it the view would end at the
  // first one, after three bytes instead of six.
  write_bytes(temp / "utf16.txt", std::string_view("\xFF\xFEP\0S\0", 6));
  write_bytes(temp / "euro.txt", "\xE2\x82\xAC 5");

  Recorded seen;
  ImportReport report;
  // Each call succeeds, even for the file that does not exist: trouble with a plain file is handed
  // on as content and is not returned as an error.
  for (const char* name : {"ten.txt", "eleven.txt", "utf16.txt", "euro.txt", "vanished.txt"}) {
    EXPECT_TRUE(read_import_file(temp / name, seen.recogniser(), report, limits).has_value());
  }
  EXPECT_EQ(seen.calls, (std::vector<std::string>{
                            "ten.txt = 0123456789", "eleven.txt too big", "utf16.txt invalid data",
                            "euro.txt = \xE2\x82\xAC 5", "vanished.txt failed"}));
  EXPECT_TRUE(report.skipped.empty()) << "the recogniser decides what a plain file's content means";
}

// Resource forks, folders and files of other kinds are no hand histories and pass without a
// word; every entry named as one is read or listed as skipped with its reason.
TEST(ReadImportFile, ArchivesGiveTheirHandHistoryEntriesAndListTheRest) {
  TempFolder temp;
  // Entries are shown as the archive's name, the sign U+203A and the last part of the entry's
  // path. A hidden folder or a ".." anywhere in the path makes the name bad, even for
  // "a/../b.txt", which would end up inside the archive's own root.
  std::vector<ZipEntry> entries = {
      {"__MACOSX/._HH1.txt", "resource fork"},
      {"HH1.txt", "first hand"},
      {"inner.zip", "an archive inside"},
      {"2026/", "", Kind::folder},
      {"2026/HH20260918 Keid III.txt", "second hand", Kind::store},
      {".hidden/x.txt", "hidden"},
      {"../escape.txt", "outside"},
      {"a/../b.txt", "climbs"},
      {"notes.docx", "notes"},
  };
  // Skips are expected in the order of the entries. The kinds added below stand later in the
  // archive, so their skips are appended here in step.
  std::vector<SkippedFile> skipped = {{"hands.zip \xE2\x80\xBA x.txt", SkipReason::badName},
                                      {"hands.zip \xE2\x80\xBA escape.txt", SkipReason::badName},
                                      {"hands.zip \xE2\x80\xBA b.txt", SkipReason::badName}};
  for (const auto& [kind, name] :
       {std::pair{Kind::bzip2, "bzip.txt"}, std::pair{Kind::lzma, "lzma.txt"},
        std::pair{Kind::encrypted, "secret.txt"}}) {
    // A kind that cannot be written here is left out of both the archive and the expected skips,
    // so the two lists still match.
    if (!testing::zip_can_write(kind)) continue;
    entries.push_back({name, "cannot be read", kind});
    skipped.push_back({std::string("hands.zip \xE2\x80\xBA ") + name, SkipReason::unreadable});
  }
  // Placed after the unreadable entries to show that reading goes on past them. Its extension is
  // in capitals and is accepted too.
  entries.push_back({"HH3.TXT", "third hand"});
  testing::write_zip(temp / "hands.zip", entries);

  Recorded seen;
  ImportReport report;
  ASSERT_TRUE(read_import_file(temp / "hands.zip", seen.recogniser(), report).has_value());
  EXPECT_EQ(seen.calls, (std::vector<std::string>{
                            "hands.zip \xE2\x80\xBA HH1.txt = first hand",
                            "hands.zip \xE2\x80\xBA HH20260918 Keid III.txt = second hand",
                            "hands.zip \xE2\x80\xBA HH3.TXT = third hand"}));
  EXPECT_EQ(report.skipped, skipped);
}

TEST(ReadImportFile, ArchivesThatCannotBeReadAreSkipped) {
  TempFolder temp;
  // Two failures with different reasons: a file that exists but is no archive is not a hand
  // history, while a missing one is unreadable. Neither reaches the recogniser, and neither makes
  // the call fail.
  write_bytes(temp / "fake.zip", "PokerStars Hand #1: not an archive");
  Recorded seen;
  ImportReport report;
  EXPECT_TRUE(read_import_file(temp / "fake.zip", seen.recogniser(), report).has_value());
  EXPECT_TRUE(read_import_file(temp / "gone.zip", seen.recogniser(), report).has_value());
  EXPECT_TRUE(seen.calls.empty());
  EXPECT_EQ(report.skipped, (std::vector<SkippedFile>{{"fake.zip", SkipReason::notHandHistory},
                                                      {"gone.zip", SkipReason::unreadable}}));
}

TEST(ReadImportFile, AnEntryWhoseChecksumFailsIsInvalidData) {
  TempFolder temp;
  // The first entry is stored without compression, so its text stands in the archive as it is and
  // can be found and changed.
  testing::write_zip(temp / "bad.zip",
                     {{"a.txt", "MARKER-of-the-entry", Kind::store}, {"b.txt", "fine"}});
  std::string bytes;
  {
    // The inner block closes this stream before the same file is written again.
    std::ifstream in(temp / "bad.zip", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t at = bytes.find("MARKER");
  ASSERT_NE(at, std::string::npos);
  // One letter is swapped for another of the same length. Sizes and offsets in the archive stay
  // right, and just the checksum no longer fits the content.
  bytes[at] = 'm';
  write_bytes(temp / "bad.zip", bytes);

  Recorded seen;
  ImportReport report;
  EXPECT_TRUE(read_import_file(temp / "bad.zip", seen.recogniser(), report).has_value());
  // The damaged entry is handed over as invalid data and the archive is not given up, so b.txt is
  // still read.
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"bad.zip \xE2\x80\xBA a.txt invalid data",
                                                  "bad.zip \xE2\x80\xBA b.txt = fine"}));
}

TEST(ReadImportFile, EntriesPastTheLimitAreListedAsSkipped) {
  TempFolder temp;
  // With a limit of three entries, 4.txt and 5.txt are listed as too many. The folder and the
  // picture would not have been read in any case and are not listed.
  testing::write_zip(temp / "many.zip", {{"1.txt", "a"},
                                         {"2.txt", "b"},
                                         {"3.txt", "c"},
                                         {"4.txt", "d"},
                                         {"late/", "", Kind::folder},
                                         {"late/5.txt", "e"},
                                         {"6.png", "f"}});
  Recorded seen;
  ImportReport report;
  EXPECT_TRUE(read_import_file(temp / "many.zip", seen.recogniser(), report, {.archive_entries = 3})
                  .has_value());
  EXPECT_EQ(seen.calls.size(), 3u);
  EXPECT_EQ(report.skipped,
            (std::vector<SkippedFile>{{"many.zip \xE2\x80\xBA 4.txt", SkipReason::tooMany},
                                      {"many.zip \xE2\x80\xBA 5.txt", SkipReason::tooMany}}));
  // The flag stays off: entries left out of an archive are told by their skips alone.
  EXPECT_FALSE(report.too_many_files);
}

TEST(ReadImportFile, EveryInflatedByteCountsTowardTheArchiveLimit) {
  TempFolder temp;
  // Per-entry limit 10, archive limit 25: the too-big entry adds its 11 bytes read, the
  // invalid one its 4, so the fourth entry crosses the limit; it is still handed over, then
  // the archive is reported too big and the fourth is not read.
  testing::write_zip(temp / "bomb.zip", {{"1.txt", "0123456789"},
                                         {"2.txt", std::string(1'000'000, 'z')},
                                         {"3.txt", "\xFF\xFF\xFF\xFF"},
                                         {"4.txt", "x"},
                                         {"5.txt", "never"}});
  Recorded seen;
  ImportReport report;
  EXPECT_TRUE(read_import_file(temp / "bomb.zip", seen.recogniser(), report,
                               {.text = 10, .archive_text = 25})
                  .has_value());
  // The running total is 10, then 21, then 25, which reaches the limit without crossing it. The
  // one byte of 4.txt makes it 26, so 5.txt is not handed over.
  EXPECT_EQ(seen.calls,
            (std::vector<std::string>{
                "bomb.zip \xE2\x80\xBA 1.txt = 0123456789", "bomb.zip \xE2\x80\xBA 2.txt too big",
                "bomb.zip \xE2\x80\xBA 3.txt invalid data", "bomb.zip \xE2\x80\xBA 4.txt = x"}));
  // The archive gets a single skip under its own name, and there is none for 5.txt or for the
  // entry that was too big by itself.
  EXPECT_EQ(report.skipped, (std::vector<SkippedFile>{{"bomb.zip", SkipReason::tooBig}}));
}

TEST(ReadImportFile, AStoringFailureEndsTheArchive) {
  TempFolder temp;
  testing::write_zip(temp / "two.zip", {{"1.txt", "a"}, {"2.txt", "b"}, {"3.txt", "c"}});
  Recorded seen;
  // The second of three entries fails to be stored. The error must come back unchanged and the
  // third entry must not be handed over, which the count of two calls shows.
  seen.fail_at = 2;
  ImportReport report;
  const auto read = read_import_file(temp / "two.zip", seen.recogniser(), report);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().text(), "database or disk is full");
  EXPECT_EQ(seen.calls.size(), 2u);
}

}  // namespace
}  // namespace tarvo
