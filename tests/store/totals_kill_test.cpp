// A process killed while it stores hands or rebuilds the derived data leaves the hand digests
// and the players' totals either complete and equal to the rows or marked incomplete; the next
// start's rebuild of derived data makes them complete and equal.

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "db/digests/digest_store.h"
#include "db/open_database.h"
#include "db/rebuild/rebuild_derived.h"
#include "store/derived_rows.h"
#include "support/digest_rows.h"
#include "support/killed_child.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

// A file of `count` hands from `first` on, thirty seconds apart from 2024-03-01, with a break
// of an hour every fifty hands (so that sessions begin, and some join later files' hands).
std::string hands_file(std::uint64_t first, int count) {
  std::vector<std::string> hands;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t n = first + static_cast<std::uint64_t>(i);
    const std::uint64_t seconds = (n % 2000) * 30 + (n % 2000) / 50 * 3600;
    char time[40];
    std::snprintf(time, sizeof time, "2024/03/%02llu %llu:%02llu:%02llu",
                  static_cast<unsigned long long>(1 + n / 2000),
                  static_cast<unsigned long long>(seconds / 3600 % 24),
                  static_cast<unsigned long long>(seconds / 60 % 60),
                  static_cast<unsigned long long>(seconds % 60));
    hands.push_back(testing::stars_hand(1000 + n, time, "Lark", n % 3 ? "Moth" : "Gull"));
  }
  return testing::file_of(hands);
}

// What a start finds: complete digests and totals equal to the rows, or incomplete ones; and
// what its rebuild of derived data leaves.
void expect_recovered(const std::filesystem::path& path, const std::string& when) {
  SCOPED_TRACE(when);
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  auto current = digests_current(*opened);
  ASSERT_TRUE(current);
  if (*current) testing::expect_derived_totals_match(*opened);
  NoEvents events;
  ASSERT_TRUE(rebuild_derived(*opened, *UserZone::named("UTC"), events));
  testing::expect_derived_totals_match(*opened);
}

TEST(TotalsKillTest, AKilledImportLeavesThemEqualToTheRows) {
  for (int wait_ms : {0, 40, 150, 400}) {
    testing::TempFolder folder;
    const auto path = folder / "tarvo-hud.sqlite";
    const pid_t child = testing::start_child([&](int ready_fd) {
      auto opened = open_database(path);
      if (!opened) _exit(2);
      const UserZone zone = *UserZone::named("UTC");
      for (std::uint64_t first = 0;; first += 300) {
        testing::store_file(*opened, hands_file(first, 300), SiteId::pokerstars, {"Lark"}, zone,
                            FileSource::folder());
        if (first == 300) testing::tell_parent_ready(ready_fd);
      }
    });
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    testing::kill_child(child);
    expect_recovered(path, "killed " + std::to_string(wait_ms) + " ms into the import");
  }
}

TEST(TotalsKillTest, AKilledRebuildLeavesThemEqualToTheRows) {
  testing::TempFolder folder;
  const auto stored = folder / "stored.sqlite";
  {
    auto opened = open_database(stored);
    ASSERT_TRUE(opened);
    for (std::uint64_t first = 0; first < 6000; first += 600) {
      testing::store_file(*opened, hands_file(first, 600), SiteId::pokerstars, {"Lark"},
                          *UserZone::named("UTC"), FileSource::folder());
    }
    ASSERT_TRUE(opened->execute_batch("PRAGMA wal_checkpoint(TRUNCATE);"));
  }
  for (int wait_ms : {0, 30, 120, 500}) {
    const auto path = folder / ("rebuilt-" + std::to_string(wait_ms) + ".sqlite");
    std::filesystem::copy_file(stored, path);
    const pid_t child = testing::start_child([&](int ready_fd) {
      auto opened = open_database(path);
      if (!opened) _exit(2);
      // A build that derives otherwise: everything is made again.
      if (!opened->execute("DELETE FROM meta WHERE key = 'derived'")) _exit(3);
      testing::tell_parent_ready(ready_fd);
      NoEvents events;
      (void)rebuild_derived(*opened, *UserZone::named("UTC"), events);
      for (;;) pause();
    });
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    testing::kill_child(child);
    expect_recovered(path, "killed " + std::to_string(wait_ms) + " ms into the rebuild");
  }
}

}  // namespace
}  // namespace tarvo
