// Listing a folder's hand-history files: which names are listed, links, unreadable folders
// and the modification-time text.

#include "import/hand_history_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// An ofstream creates no folders, so the missing parents are made first. A file that already
// exists is replaced, not added to.
void touch(const fs::path& path, std::string_view text = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A failed listing is noted as a test failure and gives an empty vector, so the caller's
// comparison still runs and nothing is read from a missing result.
std::vector<fs::path> listed_paths(const fs::path& root) {
  auto files = list_hand_history_files(root);
  EXPECT_TRUE(files.has_value());
  std::vector<fs::path> paths;
  if (files) {
    for (const auto& f : *files) paths.push_back(f.path);
  }
  return paths;
}

TEST(ListHandHistoryFiles, TextFilesAndPartypokerSessions) {
  testing::TempFolder temp;
  const fs::path root = temp / "hh";
  for (const char* name : {"a.TXT", "b.txt", "c.log", ".hidden.txt"}) touch(root / name);
  touch(root / "acct" / "History" / "Data" / "Tables" / "x.xml");
  touch(root / "acct" / "History" / "Data" / "Tournaments" / "t.xml");
  // Expected to be left out, although a.TXT is listed: here .txt matches in either case and .xml
  // in lower case.
  touch(root / "acct" / "History" / "Data" / "Tables" / "y.XML");
  // There is no History folder above Data, so this file does not count as a session.
  touch(root / "acct" / "Data" / "Tables" / "z.xml");
  touch(root / "deep" / "er" / "d.txt");
  touch(temp / "other" / "o.txt");
  // The link leads to a folder that holds o.txt. That file must not turn up under root, or the
  // walk would have followed the link.
  fs::create_directory_symlink(temp / "other", root / "junction");
  // The comparison covers the order too. Paths sort by byte: "a.TXT" comes before "acct" because
  // '.' is lower than 'c'.
  EXPECT_EQ(listed_paths(root), (std::vector<fs::path>{
                                    root / ".hidden.txt",
                                    root / "a.TXT",
                                    root / "acct" / "History" / "Data" / "Tables" / "x.xml",
                                    root / "acct" / "History" / "Data" / "Tournaments" / "t.xml",
                                    root / "b.txt",
                                    root / "deep" / "er" / "d.txt",
                                }));
}

TEST(ListHandHistoryFiles, SizesAndTimesComeWithEachFile) {
  testing::TempFolder temp;
  touch(temp / "hh" / "a.txt", "12345");
  // The first entry is the access time, which UTIME_OMIT leaves alone. The second sets the
  // modification time to 1,700,000,000 seconds and 5 nanoseconds, and the text pads the 5 to nine
  // digits.
  const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 5}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (temp / "hh" / "a.txt").c_str(), times, 0), 0);
  auto files = list_hand_history_files(temp / "hh");
  ASSERT_TRUE(files.has_value());
  ASSERT_EQ(files->size(), 1u);
  EXPECT_EQ((*files)[0].size, 5u);
  EXPECT_EQ(file_time_text((*files)[0].modified), "1700000000.000000005");
  EXPECT_EQ(file_time_text(std::nullopt), "");
  // A time before the epoch gives the same empty text as no time at all.
  EXPECT_EQ(file_time_text(FileTime{-1, 0}), "");
}

TEST(ListHandHistoryFiles, AnUnreadableSubfolderIsLeftOut) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder rights do not bind the superuser";
  testing::TempFolder temp;
  touch(temp / "hh" / "ok.txt");
  touch(temp / "hh" / "locked" / "no.txt");
  // The rights are taken away after no.txt is written, since the file could not be created in a
  // locked folder.
  fs::permissions(temp / "hh" / "locked", fs::perms::none);
  testing::LogCapture log;
  EXPECT_EQ(listed_paths(temp / "hh"), (std::vector<fs::path>{temp / "hh" / "ok.txt"}));
  // Asserted rather than expected, because the next line reads the first record.
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_TRUE(log.records()[0].message.starts_with("Left out a folder that could not be read: "));
}

TEST(ListHandHistoryFiles, AMissingRootIsTheError) {
  testing::TempFolder temp;
  EXPECT_FALSE(list_hand_history_files(temp / "missing").has_value());
}

}  // namespace
}  // namespace tarvo
