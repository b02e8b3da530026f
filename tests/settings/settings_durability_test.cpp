// The settings reach the disk before they count: the temporary file is flushed before it is
// renamed over `settings.json`, and the folder is flushed after, for every saved change and
// for a restore; the file replaced is first kept as `settings.json.last` the same way. The system
// calls are seen by wrapping fsync and rename in this program.

#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings_store.h"
#include "settings_test_files.h"
#include "support/temp_folder.h"

namespace {

// Guards the two variables below. They are global because the wrappers are plain C functions that
// cannot reach a fixture, and a wrapped call may come from any thread.
std::mutex trace_mutex;
bool tracing = false;
std::vector<std::string> trace;

// Asks Linux which file a descriptor is open on, as fsync is given no path. The answer has its
// symbolic links resolved. `readlink` adds no terminating zero, so the string is built from the
// length.
std::string path_of(int fd) {
  char buffer[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer);
  return n < 0 ? "?" : std::string(buffer, static_cast<std::size_t>(n));
}

// Finds the definition that comes after this program's own, the C library's. A wrapper calling its
// function by name would call itself without end.
template <class Fn>
Fn next_definition(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void note(std::string step) {
  std::lock_guard lock(trace_mutex);
  if (tracing) trace.push_back(std::move(step));
}

}  // namespace

// Having the C library's name and linkage, this takes the calls made in this program. The step is
// noted before the real call, so the trace follows the order of the calls.
extern "C" int fsync(int fd) {
  static const auto real = next_definition<int (*)(int)>("fsync");
  note("fsync " + path_of(fd));
  return real(fd);
}

// Notes the paths just as they were passed, unlike fsync's resolved ones. `noexcept` matches the C
// library's own declaration.
extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = next_definition<int (*)(const char*, const char*)>("rename");
  note(std::string("rename ") + from + " " + to);
  return real(from, to);
}

namespace tarvo {
namespace {

class SettingsDurabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::lock_guard lock(trace_mutex);
    trace.clear();
    tracing = true;
  }
  void TearDown() override {
    std::lock_guard lock(trace_mutex);
    tracing = false;
  }
  std::vector<std::string> steps() {
    std::lock_guard lock(trace_mutex);
    return trace;
  }
  // The three steps of one write, in order. The fsync steps use the canonical folder and the
  // rename step the path as the store was given it; the two differ if the temporary folder lies
  // behind a symbolic link.
  std::vector<std::string> one_write() const {
    const std::string folder = std::filesystem::canonical(temp_.path()).string();
    return {"fsync " + folder + "/settings.json.partial",
            "rename " + temp_.path().string() + "/settings.json.partial " + temp_.path().string() +
                "/settings.json",
            "fsync " + folder};
  }

  testing::TempFolder temp_;
};

TEST_F(SettingsDurabilityTest, ASavedChangeIsFlushedBeforeAndAfterItsRename) {
  SettingsStore store(temp_.path(), nullptr);
  ASSERT_TRUE(store.update([](Settings& s) { s.onboarded = true; }));
  // A first save has no earlier file to keep, so no step for `settings.json.last` appears.
  EXPECT_EQ(steps(), one_write());
}

TEST_F(SettingsDurabilityTest, TheLastGoodCopyIsWrittenAsSafelyBeforeTheNewFile) {
  SettingsStore store(temp_.path(), nullptr);
  ASSERT_TRUE(store.update([](Settings& s) { s.onboarded = true; }));
  ASSERT_TRUE(store.update([](Settings& s) { s.screen_names = {"ann"}; }));
  const std::string folder = std::filesystem::canonical(temp_.path()).string();
  // Nine steps in all: three for the first save, three that keep its file as the last good copy,
  // and three for the second save.
  std::vector<std::string> expected = one_write();
  const std::vector<std::string> last = {"fsync " + folder + "/settings.json.last.partial",
                                         "rename " + temp_.path().string() +
                                             "/settings.json.last.partial " +
                                             temp_.path().string() + "/settings.json.last",
                                         "fsync " + folder};
  expected.insert(expected.end(), last.begin(), last.end());
  const std::vector<std::string> second = one_write();
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(steps(), expected);
}

TEST_F(SettingsDurabilityTest, ARestoreWritesTheSameWay) {
  const auto source = temp_ / "backup" / "settings.json";
  // Written while tracing is on, yet the trace must hold the restore's three steps alone, so this
  // helper may use neither fsync nor rename.
  testing::write_file(source, R"({"onboarded": true})");
  SettingsStore store(temp_.path(), nullptr);
  ASSERT_TRUE(store.restore_file(source));
  EXPECT_EQ(steps(), one_write());
  EXPECT_TRUE(store.snapshot().onboarded);
}

}  // namespace
}  // namespace tarvo
