// Database core figures:
//  1. opening a version-1 database that holds 100,000 hands: the backup of the old version
//     and the 25 migrations to the newest;
//  2. reads answered while a write transaction stays open for 10 seconds.
// Usage: db_bench [folder]   (default: a new folder under the temporary folder)

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "db/database.h"
#include "db/migrations.h"
#include "db/open_database.h"
#include "logging/log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tarvo::Database;
using tarvo::Result;
using tarvo::sqlite::Connection;

constexpr int HANDS = 100'000;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A hand text of a realistic length (about 1.3 KB).
std::string hand_text(int id) {
  std::string text = "PokerStars Hand #" + std::to_string(250'000'000'000 + id) +
                     ":  Hold'em No Limit ($0.05/$0.10 USD) - 2024/05/02 21:14:07 ET\n"
                     "Table 'Bench I' 6-max Seat #3 is the button\n";
  for (int seat = 1; seat <= 6; ++seat) {
    text +=
        "Seat " + std::to_string(seat) + ": Player" + std::to_string(seat) + " ($10.00 in chips)\n";
  }
  text +=
      "Player4: posts small blind $0.05\nPlayer5: posts big blind $0.10\n*** HOLE CARDS ***\n"
      "Dealt to Player3 [Ah Kd]\nPlayer6: folds\nPlayer1: folds\nPlayer2: raises $0.20 to $0.30\n"
      "Player3: raises $0.60 to $0.90\nPlayer4: folds\nPlayer5: folds\nPlayer2: calls $0.60\n"
      "*** FLOP *** [7c 2d 9h]\nPlayer2: checks\nPlayer3: bets $1.05\nPlayer2: folds\n"
      "Uncalled bet ($1.05) returned to Player3\nPlayer3 collected $1.85 from pot\n"
      "*** SUMMARY ***\nTotal pot $1.95 | Rake $0.10\nBoard [7c 2d 9h]\n";
  for (int seat = 1; seat <= 6; ++seat) {
    text += "Seat " + std::to_string(seat) + ": Player" + std::to_string(seat) +
            (seat == 3 ? " (button) collected ($1.85)\n" : " folded before Flop (didn't bet)\n");
  }
  return text;
}

bool make_version_1(const fs::path& path) {
  auto opened = Connection::open(path, tarvo::WRITE_CONNECTION_FLAGS);
  if (!opened) return false;
  const Connection& c = *opened;
  if (!tarvo::run_migration(c, 1)) return false;
  auto tx = c.begin();
  if (!tx) return false;
  for (int id = 1; id <= HANDS; ++id) {
    auto r = c.execute(
        "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
        "raw_text, "
        "source) VALUES ('pokerstars', ?1, '2024-05-02 21:14:07', 'Bench I', 5, 10, 'Player3', ?2, "
        "'folder')",
        id, hand_text(id));
    if (!r) {
      std::fprintf(stderr, "insert: %s\n", r.error().message.c_str());
      return false;
    }
  }
  return static_cast<bool>(tx->commit());
}

std::uintmax_t folder_bytes(const fs::path& folder) {
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec)) total += entry.file_size(ec);
  }
  return total;
}

// Notes when each migration was done, from the "Database updated" events.
class MigrationTimes final : public tarvo::logging::Sink {
 public:
  void write(const tarvo::logging::Record& record) override {
    if (record.message == "Database updated")
      marks.emplace_back(record.fields.at(0).second, Clock::now());
  }
  std::vector<std::pair<std::string, Clock::time_point>> marks;
};

Result<std::int64_t> count_hands(const Connection& c) {
  return tarvo::sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hands");
}

}  // namespace

int main(int argc, char** argv) {
  auto times = std::make_shared<MigrationTimes>();
  tarvo::logging::set_sink(times);
  fs::path folder;
  if (argc > 1) {
    folder = argv[1];
    fs::create_directories(folder);
  } else {
    std::string pattern = (fs::temp_directory_path() / "tarvo-db-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    folder = pattern;
  }
  const fs::path path = folder / "tarvo-hud.sqlite";
  fs::remove_all(folder / "backups");
  fs::remove(path);
  fs::remove(path.string() + "-wal");
  fs::remove(path.string() + "-shm");

  // 1. Open and migrate a version-1 database of 100,000 hands.
  auto start = Clock::now();
  if (!make_version_1(path)) return 1;
  const double built_ms = ms_since(start);
  const auto v1_bytes = fs::file_size(path);

  start = Clock::now();
  auto opened = tarvo::open_database(path);
  const double open_ms = ms_since(start);
  if (!opened) {
    std::fprintf(stderr, "the open failed\n");
    return 1;
  }
  std::printf("version-1 database: %d hands, %.1f MB (built in %.0f ms)\n", HANDS,
              static_cast<double>(v1_bytes) / 1e6, built_ms);
  std::printf("open + backup v1 + migrate 1 -> 26: %.0f ms (backups folder %.1f MB)\n", open_ms,
              static_cast<double>(folder_bytes(folder / "backups")) / 1e6);
  if (!times->marks.empty()) {
    std::printf(
        "  open and backup until migration 2 done: %.0f ms\n",
        std::chrono::duration<double, std::milli>(times->marks.front().second - start).count());
    for (std::size_t i = 1; i < times->marks.size(); ++i) {
      const double step = std::chrono::duration<double, std::milli>(times->marks[i].second -
                                                                    times->marks[i - 1].second)
                              .count();
      if (step >= 50) std::printf("  migration %s: %.0f ms\n", times->marks[i].first.c_str(), step);
    }
  }

  start = Clock::now();
  auto reopened = tarvo::open_database(path);
  std::printf("open at version 26: %.2f ms\n", ms_since(start));
  reopened = std::unexpected(tarvo::DatabaseCheck::could_not_open());

  // 2. Reads while a write transaction stays open for 10 seconds.
  Database db(path, std::move(opened));
  const auto hold = std::chrono::seconds(10);
  std::thread writer([&] {
    (void)db.write_in_transaction([&](const Connection& c) -> tarvo::Status {
      auto r = c.execute(
          "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
          "raw_text, source) VALUES ('pokerstars', 0, 't', 'T', 5, 10, 'Player3', 'x', 'folder')");
      if (!r) return std::unexpected(r.error());
      std::this_thread::sleep_for(hold);
      return {};
    });
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::vector<double> latencies;
  bool saw_uncommitted = false;
  const auto reads_end = Clock::now() + hold - std::chrono::milliseconds(500);
  while (Clock::now() < reads_end) {
    const auto t = Clock::now();
    auto count = db.read(count_hands);
    latencies.push_back(ms_since(t));
    if (!count) {
      std::fprintf(stderr, "read failed: %s\n", std::string(count.error().text()).c_str());
      break;
    }
    saw_uncommitted = saw_uncommitted || *count != HANDS;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  writer.join();
  if (!latencies.empty()) {
    const double first = latencies.front();
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "reads during a 10 s write transaction: %zu reads; first %.2f ms, fastest %.2f ms, "
        "median %.2f ms, slowest %.2f ms (each a fresh read connection and count(*) of %d "
        "hands; uncommitted row seen: %s)\n",
        latencies.size(), first, latencies.front(), latencies[latencies.size() / 2],
        latencies.back(), HANDS, saw_uncommitted ? "yes" : "no");
  }
  auto after = db.read(count_hands);
  std::printf("after the commit: %lld hands\n", after ? static_cast<long long>(*after) : -1LL);
  if (argc <= 1) fs::remove_all(folder);
  return 0;
}
