// A process killed while it writes its settings leaves `settings.json` holding either the
// settings before the write or those after it, never an empty or damaged file.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvo
