// The file operations whose system calls matter: a removal that never follows a link, not
// even one swapped in while it runs, and the crash-safe replacement of a file.

#include "platform/file_operations.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/corpus.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace {

// When armed: the first time the entry `name` is looked at and found a folder, it is moved
// to `away` and a link to `target` is put in its place.
struct Swap {
  std::string name;
  std::filesystem::path target;
  std::filesystem::path away;
  bool armed = true;
} swap{"", "", "", false};

}  // namespace

extern "C" int fstatat(int folder, const char* name, struct stat* info, int flags) noexcept {
  using Real = int (*)(int, const char*, struct stat*, int);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fstatat"));
  const int answer = real(folder, name, info, flags);
  if (answer == 0 && swap.armed && name == swap.name && S_ISDIR(info->st_mode)) {
    swap.armed = false;
    if (::renameat(folder, name, AT_FDCWD, swap.away.c_str()) == 0) {
      (void)::symlinkat(swap.target.c_str(), folder, name);
    }
  }
  return answer;
}

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::write_file;

TEST(RemovalWithoutLinks, LinksAreRemovedAndWhatTheyPointAtStays) {
  testing::TempFolder temp;
  write_file(temp / "outside" / "keep.txt", "k");
  write_file(temp / "tree" / "a" / "b" / "file.txt", "f");
  fs::create_directory_symlink(temp / "outside", temp / "tree" / "a" / "b" / "to-outside");
  fs::create_symlink(temp / "outside" / "keep.txt", temp / "tree" / "a" / "to-file");
  EXPECT_FALSE(platform::remove_without_following_links(temp / "tree"));
  EXPECT_FALSE(fs::exists(temp / "tree"));
  EXPECT_EQ(read_file_bytes(temp / "outside" / "keep.txt"), "k");
  // A link given itself is removed as one entry; a missing path is no error.
  fs::create_directory_symlink(temp / "outside", temp / "link");
  EXPECT_FALSE(platform::remove_without_following_links(temp / "link"));
  EXPECT_FALSE(fs::is_symlink(temp / "link"));
  EXPECT_TRUE(fs::exists(temp / "outside" / "keep.txt"));
  EXPECT_FALSE(platform::remove_without_following_links(temp / "missing"));
}

// A folder swapped for a link to a folder outside at the worst moment, just after the
// removal looked at it and found a folder: the link is removed, not followed.
TEST(RemovalWithoutLinks, ALinkSwappedInAfterTheLookIsNotFollowed) {
  testing::TempFolder temp;
  write_file(temp / "outside" / "keep.txt", "k");
  write_file(temp / "tree" / "victim" / "f.txt", "f");
  swap = {"victim", temp / "outside", temp / "away"};
  EXPECT_FALSE(platform::remove_without_following_links(temp / "tree"));
  EXPECT_FALSE(swap.armed) << "the swap did not happen";
  EXPECT_FALSE(fs::exists(temp / "tree"));
  EXPECT_EQ(read_file_bytes(temp / "outside" / "keep.txt"), "k");
  EXPECT_EQ(read_file_bytes(temp / "away" / "f.txt"), "f");
}

TEST(DurableReplacement, TheTargetHoldsTheNewBytesAndNoTemporaryFileStays) {
  testing::TempFolder temp;
  const fs::path target = temp / "file.json";
  const fs::path partial = temp / "file.json.partial";
  write_file(target, "old");
  EXPECT_FALSE(platform::replace_file_durably(target, partial, "new"));
  EXPECT_EQ(read_file_bytes(target), "new");
  EXPECT_FALSE(fs::exists(partial));
  EXPECT_EQ(platform::read_whole_file(target).value(), "new");
  EXPECT_EQ(platform::read_whole_file(temp / "none").error(), std::errc::no_such_file_or_directory);

  fs::create_directory(partial);
  EXPECT_EQ(platform::replace_file_durably(target, partial, "newer"), std::errc::is_a_directory);
  EXPECT_EQ(read_file_bytes(target), "new");
}

}  // namespace
}  // namespace tarvo
