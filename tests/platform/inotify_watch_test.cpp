// The inotify folder watcher on real folders: whole trees are watched, folders made or moved
// in later join, links and folders moved out do not, and an overflowing queue still reports.

#include "platform/linux/inotify_watch.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempFolder;

// Counts the watcher's events and lets a test wait for the next one.
class EventCounter {
 public:
  FolderEventHandler handler() {
    return [this](const Status& event) {
      std::lock_guard lock(mutex_);
      (event ? changes_ : errors_) += 1;
      changed_.notify_all();
    };
  }

  // Whether a change comes within `wait`; the changes seen so far are used up.
  bool change_within(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    const bool seen = changed_.wait_for(lock, wait, [&] { return changes_ > 0; });
    changes_ = 0;
    return seen;
  }

  // Lets events settle, then forgets them.
  void settle() {
    std::this_thread::sleep_for(150ms);
    std::lock_guard lock(mutex_);
    changes_ = 0;
  }

  int errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int changes_ = 0;
  int errors_ = 0;
};

void write_file(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << text;
}

// A new watcher reporting to `events`, watching `folder`.
std::unique_ptr<FolderWatcher> watching(EventCounter& events, const fs::path& folder) {
  auto made = InotifyFsWatch().make_watcher(events.handler());
  EXPECT_TRUE(made.has_value());
  if (!made) return nullptr;
  EXPECT_TRUE((*made)->watch_recursively(folder).has_value());
  return std::move(*made);
}

struct WatchedTree {
  TempFolder temp;
  fs::path root = temp / "HandHistory";
  EventCounter events;
  std::unique_ptr<FolderWatcher> watcher;

  WatchedTree() {
    fs::create_directories(root / "Player" / "2026");
    watcher = watching(events, root);
  }
};

TEST(InotifyWatch, ReportsChangesAnywhereInTheTree) {
  WatchedTree tree;
  write_file(tree.root / "a.txt", "hand");
  EXPECT_TRUE(tree.events.change_within(2s));
  tree.events.settle();
  write_file(tree.root / "Player" / "2026" / "b.txt", "hand");
  EXPECT_TRUE(tree.events.change_within(2s));
  tree.events.settle();
  fs::last_write_time(tree.root / "a.txt", fs::file_time_type::clock::now() - 1h);
  EXPECT_TRUE(tree.events.change_within(2s)) << "a touched file";
  tree.events.settle();
  fs::remove(tree.root / "a.txt");
  EXPECT_TRUE(tree.events.change_within(2s)) << "a removed file";
  EXPECT_EQ(tree.events.errors(), 0);
}

TEST(InotifyWatch, FoldersMadeLaterAreWatchedToo) {
  WatchedTree tree;
  fs::create_directories(tree.root / "New" / "Deeper");
  EXPECT_TRUE(tree.events.change_within(2s));
  tree.events.settle();
  write_file(tree.root / "New" / "Deeper" / "c.txt", "hand");
  EXPECT_TRUE(tree.events.change_within(2s));

  // A folder moved in from outside the tree, with a folder inside it.
  fs::create_directories(tree.temp / "Outside" / "Inner");
  tree.events.settle();
  fs::rename(tree.temp / "Outside", tree.root / "MovedIn");
  EXPECT_TRUE(tree.events.change_within(2s));
  tree.events.settle();
  write_file(tree.root / "MovedIn" / "Inner" / "d.txt", "hand");
  EXPECT_TRUE(tree.events.change_within(2s));
}

TEST(InotifyWatch, LinksAndFoldersMovedOutAreNotFollowed) {
  WatchedTree tree;
  fs::create_directories(tree.temp / "Elsewhere");
  fs::create_directory_symlink(tree.temp / "Elsewhere", tree.root / "Link");
  tree.events.settle();
  // A watcher made after the link exists does not watch through it either.
  EventCounter later_events;
  auto later = watching(later_events, tree.root);
  write_file(tree.temp / "Elsewhere" / "e.txt", "hand");
  EXPECT_FALSE(tree.events.change_within(300ms));
  EXPECT_FALSE(later_events.change_within(300ms));

  fs::rename(tree.root / "Player", tree.temp / "Gone");
  EXPECT_TRUE(tree.events.change_within(2s));
  tree.events.settle();
  write_file(tree.temp / "Gone" / "2026" / "f.txt", "hand");
  EXPECT_FALSE(tree.events.change_within(300ms));
}

TEST(InotifyWatch, ARootThatIsALinkIsWatchedThroughIt) {
  TempFolder temp;
  fs::create_directories(temp / "Real" / "Sub");
  fs::create_directory_symlink(temp / "Real", temp / "Linked");
  EventCounter events;
  auto watcher = watching(events, temp / "Linked");
  write_file(temp / "Real" / "Sub" / "g.txt", "hand");
  EXPECT_TRUE(events.change_within(2s));
}

TEST(InotifyWatch, AMissingFolderCannotBeWatched) {
  TempFolder temp;
  EventCounter events;
  auto watcher = InotifyFsWatch().make_watcher(events.handler());
  ASSERT_TRUE(watcher.has_value());
  EXPECT_FALSE((*watcher)->watch_recursively(temp / "missing").has_value());
  write_file(temp / "plain.txt", "not a folder");
  EXPECT_FALSE((*watcher)->watch_recursively(temp / "plain.txt").has_value());
}

TEST(InotifyWatch, AnOverflowingQueueCountsAsAChangeAndFindsLostFolders) {
  TempFolder temp;
  fs::create_directories(temp / "Root");
  std::mutex gate;
  std::unique_lock hold(gate);
  EventCounter events;
  auto inner = events.handler();
  // The first event blocks the watcher's thread until the test lets it go, so the queue
  // fills while nobody reads it.
  auto watcher = InotifyFsWatch().make_watcher([&](const Status& event) {
    std::lock_guard wait(gate);
    inner(event);
  });
  ASSERT_TRUE(watcher.has_value());
  ASSERT_TRUE((*watcher)->watch_recursively(temp / "Root").has_value());
  write_file(temp / "Root" / "first.txt", "x");
  write_file(temp / "Root" / "second.txt", "x");
  std::this_thread::sleep_for(200ms);  // the thread now waits in the handler
  // Touching two files by turns: the kernel folds only repeats of the last queued event.
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 20000; ++i) {
    fs::last_write_time(temp / "Root" / (i % 2 == 0 ? "first.txt" : "second.txt"), now);
  }
  fs::create_directories(temp / "Root" / "LostFolder");
  hold.unlock();
  EXPECT_TRUE(events.change_within(2s));
  events.settle();
  write_file(temp / "Root" / "LostFolder" / "h.txt", "hand");
  EXPECT_TRUE(events.change_within(2s)) << "the folder made during the overflow is watched";
}

}  // namespace
}  // namespace tarvo::platform
