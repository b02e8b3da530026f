// A process killed while it writes its settings leaves `settings.json` holding either the
// settings before the write or those after it, never an empty or damaged file.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "logging/log.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"
#include "settings_test_files.h"
#include "support/killed_child.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

class Discard final : public logging::Sink {
 public:
  void write(const logging::Record&) override {}
};

// Two records of a megabyte each in the file, so that a kill often lands mid-write.
Settings record(char letter) {
  Settings s;
  s.screen_names = {std::string(1, letter)};
  s.hud = nlohmann::json{{"filler", std::string(1'000'000, letter)}};
  return s;
}

// In the child: writes A and B by turns for ever, telling the parent after the first write.
[[noreturn]] void write_by_turns(const std::filesystem::path& folder, int ready_fd) {
  logging::set_sink(std::make_shared<Discard>());
  SettingsStore store(folder, nullptr);
  for (long n = 0;; ++n) {
    const Settings next = record(n % 2 == 0 ? 'A' : 'B');
    if (!store.update([&](Settings& s) { s = next; })) _exit(2);
    if (n == 0) testing::tell_parent_ready(ready_fd);
  }
}

TEST(SettingsKillTest, AKilledWriterLeavesTheOldOrTheNewSettings) {
  const std::string a = settings_file_text(record('A')).value();
  const std::string b = settings_file_text(record('B')).value();
  int saw_a = 0;
  int saw_b = 0;
  int midway = 0;  // rounds killed between creating the temporary file and renaming it
  for (int round = 0; round < 12; ++round) {
    testing::TempFolder folder;
    const pid_t child =
        testing::start_child([&](int ready_fd) { write_by_turns(folder.path(), ready_fd); });
    ASSERT_GT(child, 0) << "the child did not write its first settings";
    std::this_thread::sleep_for(std::chrono::microseconds(round * 23000));
    testing::kill_child(child);

    const std::string on_disk = testing::read_file_bytes(folder / "settings.json");
    ASSERT_TRUE(on_disk == a || on_disk == b)
        << "round " << round << ": " << on_disk.size() << " bytes";
    (on_disk == a ? saw_a : saw_b)++;
    midway += std::filesystem::exists(folder / "settings.json.partial");
    EXPECT_TRUE(settings_from_json_text(on_disk)) << "round " << round;
  }
  std::printf("killed %d times mid-write, leaving A %d times and B %d times\n", midway, saw_a,
              saw_b);
}

// The number of a save: the screen name "save-<n>" it wrote; 0 for the defaults.
long save_number(const Settings& s) {
  if (s.screen_names.size() != 1 || !s.screen_names[0].starts_with("save-")) return 0;
  return std::stol(s.screen_names[0].substr(5));
}

// Save `n`: its number in the screen names, and a filler that makes its write take a while.
bool save(SettingsStore& store, long n) {
  static const nlohmann::json filler{{"filler", std::string(100'000, 'f')}};
  return store
      .update([&](Settings& s) {
        s.screen_names = {"save-" + std::to_string(n)};
        s.hud = filler;
      })
      .has_value();
}

// In the child: saves the numbers after the one on disk for ever, writing each number to
// `fd` before its save begins.
[[noreturn]] void save_numbered(const std::filesystem::path& folder, int fd) {
  logging::set_sink(std::make_shared<Discard>());
  SettingsStore store(folder, nullptr);
  for (long n = save_number(store.snapshot()) + 1;; ++n) {
    if (write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    if (!save(store, n)) _exit(2);
  }
}

// How long one save takes on this disk.
std::chrono::microseconds time_of_a_save() {
  testing::TempFolder folder;
  SettingsStore store(folder.path(), nullptr);
  const auto start = std::chrono::steady_clock::now();
  for (long n = 1; n <= 10; ++n) EXPECT_TRUE(save(store, n));
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start) /
         10;
}

// 1,000 kills at random moments of saves that follow one another in one folder: after each,
// the settings loaded are those of the last save begun or of the one before, never the
// defaults once a save was done.
TEST(SettingsKillTest, AKillDuringASaveLeavesTheLastSettingsOrTheOnesBefore) {
  testing::TempFolder folder;
  std::mt19937 random(20240545);
  // From no time to about three saves: the kills land in every step of a save.
  std::uniform_int_distribution<long> pause_us(0, 3 * time_of_a_save().count() + 100);
  int finished = 0;  // kills after the last save begun had landed
  int midway = 0;    // kills that left a temporary file behind
  long begun = 0;
  for (int round = 0; round < 1000; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      save_numbered(folder.path(), fds[1]);
    }
    close(fds[1]);
    long n = 0;
    ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "round " << round;
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    testing::kill_child(child);
    while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
    }
    close(fds[0]);
    begun = n;

    const Settings loaded = load_settings_file(folder / "settings.json");
    const long kept = save_number(loaded);
    ASSERT_TRUE(kept == begun || kept == begun - 1)
        << "round " << round << ": save " << begun << " begun, " << kept << " loaded";
    if (begun > 1) {
      ASSERT_GT(kept, 0) << "round " << round << ": the defaults came back";
    }
    finished += kept == begun;
    midway += std::filesystem::exists(folder / "settings.json.partial") ||
              std::filesystem::exists(folder / "settings.json.last.partial");
  }
  std::printf("1000 kills over %ld saves: %d after the save begun, %d before it, %d mid-write\n",
              begun, finished, 1000 - finished, midway);
}

}  // namespace
}  // namespace tarvo
