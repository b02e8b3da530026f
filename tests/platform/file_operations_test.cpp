// The file operations whose system calls matter: a removal that never follows a link, not
// even one swapped in while it runs, the crash-safe replacement of a file, whole writes and
// appends that never make a file again, and a folder of this user's alone.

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
  fs::remove(partial);

  // A link left where the temporary file goes is not written through.
  write_file(temp / "elsewhere", "kept");
  fs::create_symlink(temp / "elsewhere", partial);
  EXPECT_EQ(platform::replace_file_durably(target, partial, "newest"),
            std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(read_file_bytes(temp / "elsewhere"), "kept");
  EXPECT_EQ(read_file_bytes(target), "new");
}

TEST(WholeReads, OnlyARegularFileWithinTheBoundIsReadAndNothingWaits) {
  testing::TempFolder temp;
  write_file(temp / "ten", "0123456789");
  fs::create_symlink(temp / "ten", temp / "link");
  ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", temp / "zero");
  struct Case {
    std::string name;
    std::uint64_t bound;
    std::string read;        // when it is read
    std::error_code failed;  // else
  };
  const Case cases[] = {
      {"ten", 10, "0123456789", {}},
      {"ten", 9, "", std::make_error_code(std::errc::file_too_large)},
      {"link", 10, "0123456789", {}},
      {"pipe", 10, "", platform::not_a_regular_file()},
      {"zero", 1 << 20, "", platform::not_a_regular_file()},
      {"", 10, "", std::make_error_code(std::errc::is_a_directory)},
  };
  for (const Case& c : cases) {
    auto read = platform::read_whole_file(temp / c.name, c.bound);
    if (c.failed) {
      ASSERT_FALSE(read) << c.name;
      EXPECT_EQ(read.error(), c.failed) << c.name;
    } else {
      ASSERT_TRUE(read) << c.name << ": " << read.error().message();
      EXPECT_EQ(*read, c.read) << c.name;
    }
  }
  EXPECT_EQ(platform::not_a_regular_file().message(), "not a regular file");
}

TEST(WholeWritesAndAppends, AnAppendNeverMakesTheFileAndAWriteFollowsNoLink) {
  testing::TempFolder temp;
  const fs::path file = temp / "hands.txt";
  EXPECT_EQ(platform::append_to_file(file, "x"), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(file));
  write_file(file, "old");
  EXPECT_FALSE(platform::write_whole_file(file, "ab"));
  EXPECT_FALSE(platform::append_to_file(file, "cd"));
  EXPECT_EQ(read_file_bytes(file), "abcd");
  write_file(temp / "target", "t");
  fs::create_symlink(temp / "target", temp / "link");
  EXPECT_EQ(platform::write_whole_file(temp / "link", "x"),
            std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(read_file_bytes(temp / "target"), "t");
}

TEST(OwnFolder, MadeForThisUserAloneAndNeverALinkOrAFile) {
  testing::TempFolder temp;
  const fs::path folder = temp / "a" / "b" / "sim";
  const platform::OwnFolder made = platform::make_own_folder(folder);
  EXPECT_FALSE(made.error);
  EXPECT_TRUE(made.owned);
  for (const fs::path& level : {temp / "a", temp / "a" / "b", folder})
    EXPECT_EQ(fs::status(level).permissions(), fs::perms::owner_all) << level;
  // One that exists with wider rights is cut to this user's.
  fs::create_directory(temp / "wide");
  fs::permissions(temp / "wide", fs::perms::all);
  EXPECT_TRUE(platform::make_own_folder(temp / "wide").owned);
  EXPECT_EQ(fs::status(temp / "wide").permissions(), fs::perms::owner_all);

  fs::create_directory_symlink(folder, temp / "link");
  EXPECT_FALSE(platform::make_own_folder(temp / "link").owned);
  EXPECT_FALSE(platform::make_own_folder(temp / "link").error);
  write_file(temp / "file", "");
  EXPECT_FALSE(platform::make_own_folder(temp / "file").owned);
  EXPECT_TRUE(platform::make_own_folder(temp / "file" / "below").error);

  if (::geteuid() != 0) return;  // only the superuser can give a folder away
  fs::create_directory(temp / "theirs");
  ASSERT_EQ(::chown((temp / "theirs").c_str(), 65534, 65534), 0);
  EXPECT_FALSE(platform::make_own_folder(temp / "theirs").owned);
}

}  // namespace
}  // namespace tarvo
