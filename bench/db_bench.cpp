// Database core figures:
//  1. opening a version-1 database that holds 100,000 hands: the backup of the
//  old version
//     and the 25 migrations to the newest;
//  2. reads answered while a write transaction stays open for 10 seconds;
//  3. the check of a backup of 100,000 hands stored as the watcher stores them
//  (hand_players
//     and the counters filled), with and without the queries that verify
//     quick_check's NULLs.
// Usage: db_bench [folder]   (default: a new folder under the temporary folder)

#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "db/backups.h"
#include "db/database.h"
#include "db/database_restore.h"
#include "db/hand_store.h"
#include "db/migrations.h"
#include "db/open_database.h"
#include "db/sound_file_check.h"
#include "logging/log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tarvo::Database;
using tarvo::Result;
using tarvo::sqlite::Connection;

// Keep this a multiple of 1,000, since stored_hands_backup composes whole files of that many hands
// and would otherwise store more than this number.
constexpr int HANDS = 100'000;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A hand text of a realistic length (about 1.3 KB) of Player3 and five others:
// Player1 to Player6 at `table` 0, other players at each other table.
std::string hand_text(int id, std::string_view played_at = "2024/05/02 21:14:07", int table = 0) {
  // Seat numbers plus 6 per table never collide: table 0 gives Player1 to Player6, table 1 gives
  // Player7, 8, 10, 11 and 12 around Player3, and table 499 ends at Player3000. Player3 alone sits
  // at every table, in seat 3.
  auto name = [&](int seat) { return "Player" + std::to_string(seat == 3 ? 3 : seat + 6 * table); };
  std::string text = "PokerStars Hand #" + std::to_string(250'000'000'000 + id) +
                     ":  Hold'em No Limit ($0.05/$0.10 USD) - " + std::string(played_at) +
                     " ET\n"
                     "Table 'Bench I' 6-max Seat #3 is the button\n";
  for (int seat = 1; seat <= 6; ++seat) {
    text += "Seat " + std::to_string(seat) + ": " + name(seat) + " ($10.00 in chips)\n";
  }
  // Seat 2 and Player3 put in $0.90 each and the blinds $0.15, so the pot is $1.95; less $0.10
  // rake, Player3 collects $1.85. The $1.05 flop bet is returned and doesn't count.
  text += name(4) + ": posts small blind $0.05\n" + name(5) + ": posts big blind $0.10\n" +
          "*** HOLE CARDS ***\nDealt to Player3 [Ah Kd]\n" + name(6) + ": folds\n" + name(1) +
          ": folds\n" + name(2) + ": raises $0.20 to $0.30\nPlayer3: raises $0.60 to $0.90\n" +
          name(4) + ": folds\n" + name(5) + ": folds\n" + name(2) + ": calls $0.60\n" +
          "*** FLOP *** [7c 2d 9h]\n" + name(2) + ": checks\nPlayer3: bets $1.05\n" + name(2) +
          ": folds\nUncalled bet ($1.05) returned to Player3\nPlayer3 "
          "collected $1.85 from pot\n"
          "*** SUMMARY ***\nTotal pot $1.95 | Rake $0.10\nBoard [7c 2d 9h]\n";
  for (int seat = 1; seat <= 6; ++seat) {
    text += "Seat " + std::to_string(seat) + ": " + name(seat) +
            (seat == 3 ? " (button) collected ($1.85)\n" : " folded before Flop (didn't bet)\n");
  }
  return text;
}

// Builds the old database by running only the first migration and inserting rows directly, so that
// the later migrations have 100,000 hands to convert. The connection closes on return, before main
// measures the file and opens it again.
bool make_version_1(const fs::path& path) {
  auto opened = Connection::open(path, tarvo::WRITE_CONNECTION_FLAGS);
  if (!opened) return false;
  const Connection& c = *opened;
  if (!tarvo::run_migration(c, 1)) return false;
  // One transaction holds all the inserts; committing each row alone would make building the file
  // far slower.
  auto tx = c.begin();
  if (!tx) return false;
  for (int id = 1; id <= HANDS; ++id) {
    // The columns have to agree with the text: hand_text's default time and table are the ones
    // written here, and 5 and 10 are the blinds in cents. Ids run from 1, which leaves id 0 free
    // for the write test in main.
    auto r = c.execute(
        "INSERT INTO hands (site, id, played_at, table_name, "
        "small_blind, big_blind, hero, "
        "raw_text, "
        "source) VALUES ('pokerstars', ?1, '2024-05-02 "
        "21:14:07', 'Bench I', 5, 10, 'Player3', ?2, "
        "'folder')",
        id, hand_text(id));
    if (!r) {
      std::fprintf(stderr, "insert: %s\n", r.error().message.c_str());
      return false;
    }
  }
  return static_cast<bool>(tx->commit());
}

// Errors go into `ec` instead of being thrown, so a folder that doesn't exist counts as 0 bytes.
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
    // Other records are dropped, since this sink takes the place of the usual log. The first field
    // is kept as the migration's label, and `at` throws if the event ever comes without fields.
    if (record.message == "Database updated")
      marks.emplace_back(record.fields.at(0).second, Clock::now());
  }
  // In order of completion. main takes the difference of neighbours, so the time between marks 0
  // and 1 is the cost of the migration named in mark 1.
  std::vector<std::pair<std::string, Clock::time_point>> marks;
};

Result<std::int64_t> count_hands(const Connection& c) {
  return tarvo::sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hands");
}

class SilentReporter final : public tarvo::ParserRefusalReporter {
 public:
  // A refusal still comes to light, because stored_hands_backup compares the number of stored
  // hands with the number it composed.
  void report_parser_refusal(tarvo::SiteId, std::string_view, const tarvo::HandRefusal&) override {}
};

// "2024/05/02 08:00:00" plus `seconds`, as a hand's header writes it.
std::string played_at(std::int64_t seconds) {
  // The constant is 2024-05-02 08:00:00 UTC, and gmtime_r keeps the machine's time zone out of the
  // result. 60 seconds give 08:01:00; the last hand, at 6,000,000 seconds, gives 2024/07/10
  // 18:40:00.
  const time_t t = 1'714'636'800 + seconds;
  tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &parts);
  return text;
}

// 100,000 hands of Player3 at 500 tables of five others each, a minute apart,
// stored through the hand store in files of 1,000 hands; then a backup taken as
// the application takes one. Answers the backup's path.
std::optional<fs::path> stored_hands_backup(const fs::path& path) {
  constexpr int HANDS_A_FILE = 1000;
  auto opened = tarvo::open_database(path);
  if (!opened) return std::nullopt;
  const Connection& c = *opened;
  const tarvo::UserZone zone = *tarvo::UserZone::named("UTC");
  const std::vector<std::string> names = {"Player3"};
  SilentReporter reporter;
  for (int first = 1; first <= HANDS; first += HANDS_A_FILE) {
    std::string file;
    for (int id = first; id < first + HANDS_A_FILE; ++id) {
      // `id % 500` spreads the hands over the tables in turn, so each table comes up twice in a
      // file and 200 times in all.
      file += hand_text(id, played_at(60 * id), id % 500) + "\n\n\n";
    }
    // Each file gets its own transaction, which makes 100 commits for the whole database.
    auto tx = c.begin();
    if (!tx) return std::nullopt;
    auto stored = tarvo::store_file_hands(c, file, tarvo::SiteId::pokerstars, names, zone,
                                          tarvo::FileSource::folder(), reporter);
    // The count must be exact: a refused or skipped hand ends the bench instead of quietly making
    // the measured database smaller. The commit stands last in the condition, so it runs only when
    // the whole file was stored.
    if (!stored || stored->stored != HANDS_A_FILE || !tx->commit()) {
      std::fprintf(stderr, "storing the hands failed\n");
      return std::nullopt;
    }
  }
  if (!tarvo::back_up_database(c, path, "bench")) return std::nullopt;
  auto listed = tarvo::list_backups_of_kind(tarvo::backups_folder(path), "bench");
  // The caller emptied the folder beforehand, so exactly one backup of this kind is expected; any
  // other number means the path can't be relied on.
  if (!listed || listed->size() != 1) return std::nullopt;
  return listed->front();
}

// Steps `sql` to its end; answers the rows it gave.
Result<std::int64_t> rows_of(const Connection& c, std::string_view sql) {
  // The macros return early with the error, so a count comes back only if every step succeeded.
  // Stepping to the end matters for quick_check, which does its work while its rows are being
  // fetched.
  TARVO_ASSIGN_OR_RETURN(auto statement, c.prepare(sql));
  std::int64_t rows = 0;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) return rows;
    ++rows;
  }
}

// Drops the file's pages from the system's file cache, as for a file not read
// lately.
void forget_cached_pages(const fs::path& path) {
  // Only clean pages can be dropped, so the data is synced to disk first. Offset 0 with length 0
  // covers the whole file. If the file can't be opened nothing happens, and the run that follows
  // is timed with whatever is cached.
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  (void)fdatasync(fd);
  (void)posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

// The fastest of five runs of each way of checking, the ways taking turns.
struct CheckTimes {
  // Times are in milliseconds. The start value is larger than any real run, so the first
  // measurement always replaces it.
  double capped = 1e12;    // quick_check to its end, at its default cap of 100 problems
  double uncapped = 1e12;  // quick_check to its end, uncapped: the check without verification
  double verified = 1e12;  // sound_file_check: uncapped, with the verification queries
  double restore = 1e12;   // check_backup_database: its own connection and the
                           // schema checks too
  double claim = 1e12;     // the verification of "NULL value in hand_players.site" alone
};

std::optional<CheckTimes> time_checks(const Connection& c, const fs::path& backup, bool cold) {
  CheckTimes times;
  // Runs one check and keeps its time if it is the fastest so far. The cached pages are dropped
  // before the clock starts, so that work stays out of the figure. The answer says whether the
  // check gave the expected result.
  auto timed = [&](double& fastest, auto&& run) {
    if (cold) forget_cached_pages(backup);
    const auto start = Clock::now();
    const bool done = run();
    fastest = std::min(fastest, ms_since(start));
    return done;
  };
  // Asks only that the statement ran to its end, not that it answered "ok": lines reporting
  // problems are allowed here, and bench_backup_check prints how many there are.
  const auto quick_check = [&](std::string_view sql) { return rows_of(c, sql).has_value(); };
  // Running all five checks in each round, not five runs of one check after another, spreads a
  // change in the machine's load over all of them. The && chain fixes their order and stops at the
  // first failure.
  for (int round = 0; round < 5; ++round) {
    const bool done =
        timed(times.capped, [&] { return quick_check("PRAGMA quick_check"); }) &&
        timed(times.uncapped, [&] { return quick_check("PRAGMA quick_check(2147483647)"); }) &&
        timed(times.verified, [&] { return tarvo::sound_file_check(c).value_or("") == "ok"; }) &&
        timed(times.restore, [&] { return tarvo::check_backup_database(backup).has_value(); }) &&
        timed(times.claim, [&] {
          // The claim has to be found untrue. An error turns into `true` through value_or and so
          // counts as a failure as well, just as an error in the check above turns into "" and not
          // "ok".
          return !tarvo::check_answer_stands(c, "NULL value in hand_players.site").value_or(true);
        });
    if (!done) return std::nullopt;
  }
  return times;
}

// 3. The check of a backup of 100,000 stored hands, as a restore runs it.
bool bench_backup_check(const fs::path& folder) {
  const fs::path path = folder / "stored" / "tarvo-hud.sqlite";
  // Clears what an earlier run left in a folder given by the user; old hands or backups would
  // upset the exact counts that stored_hands_backup demands.
  fs::remove_all(path.parent_path());
  fs::create_directories(path.parent_path());
  const auto start = Clock::now();
  const std::optional<fs::path> backup = stored_hands_backup(path);
  if (!backup) return false;
  std::printf("backup of %d stored hands: %.1f MB (stored and backed up in %.0f ms)\n", HANDS,
              static_cast<double>(fs::file_size(*backup)) / 1e6, ms_since(start));
  auto opened = tarvo::open_connection_with_flags(*backup, tarvo::CHECK_CONNECTION_FLAGS);
  if (!opened) return false;
  const Connection& c = *opened;
  // These passes are not timed. They supply the counts printed below, and they also read the
  // backup into the system's cache before the first timed series.
  auto players = tarvo::sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hand_players");
  auto capped = rows_of(c, "PRAGMA quick_check");
  auto uncapped = rows_of(c, "PRAGMA quick_check(2147483647)");
  auto answer = tarvo::sound_file_check(c);
  if (!players || !capped || !uncapped || !answer) return false;
  std::printf(
      "  hand_players rows: %lld; quick_check lines: %lld at the "
      "default cap, %lld "
      "uncapped; verified answer: %s\n",
      static_cast<long long>(*players), static_cast<long long>(*capped),
      static_cast<long long>(*uncapped), answer->c_str());
  // The cached series goes first, while the pages read above are still there; the second drops
  // them before each run.
  for (const bool cold : {false, true}) {
    const auto times = time_checks(c, *backup, cold);
    if (!times) {
      std::fprintf(stderr, "a check failed or refused the backup\n");
      return false;
    }
    // The extra cost relative to the uncapped check: 400 ms uncapped and 420 ms verified give +5.0
    // %.
    const double more = 100.0 * (times->verified - times->uncapped) / times->uncapped;
    std::printf(
        "  %s (fastest of 5): quick_check %.0f ms at the default cap, "
        "%.0f ms uncapped; "
        "with the verification queries %.0f ms (%+.1f %%; the query of "
        "the one claim alone "
        "%.0f ms); check_backup_database %.0f ms\n",
        cold ? "file not in the system's cache" : "file in the system's cache", times->capped,
        times->uncapped, times->verified, more, times->claim, times->restore);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  auto times = std::make_shared<MigrationTimes>();
  // Set before any database is opened, so that no migration event is missed.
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
  // A folder given as an argument may hold an earlier run. The -wal and -shm files belong to the
  // SQLite database beside them and must go with it, or the new file would meet an old log.
  // Removing a file that isn't there is no error.
  fs::remove_all(folder / "backups");
  fs::remove(path);
  fs::remove(path.string() + "-wal");
  fs::remove(path.string() + "-shm");

  // 1. Open and migrate a version-1 database of 100,000 hands.
  auto start = Clock::now();
  if (!make_version_1(path)) return 1;
  const double built_ms = ms_since(start);
  // Taken before open_database, since the migrations change the size of the file.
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
  // No event marks the end of the backup, so the first figure covers the open, the backup and
  // migration 2 together. Later ones are printed only from 50 ms up, to leave out the quick steps.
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
  // The first connection stays open meanwhile. The file is already at the newest version, so this
  // measures an open with nothing to migrate.
  auto reopened = tarvo::open_database(path);
  std::printf("open at version 26: %.2f ms\n", ms_since(start));
  // Assigning an error destroys the connection held in the result and so closes it before the next
  // part. The error itself is only a filler.
  reopened = std::unexpected(tarvo::DatabaseCheck::could_not_open());

  // 2. Reads while a write transaction stays open for 10 seconds.
  Database db(path, std::move(opened));
  const auto hold = std::chrono::seconds(10);
  // The row is inserted before the sleep, so the transaction holds an uncommitted change the whole
  // time. The thread uses `db` and `hold` by reference and must be joined before they go.
  std::thread writer([&] {
    (void)db.write_in_transaction([&](const Connection& c) -> tarvo::Status {
      TARVO_TRY(
          c.execute("INSERT INTO hands (site, id, played_at, table_name, "
                    "small_blind, big_blind, hero, "
                    "raw_text, source) VALUES ('pokerstars', 0, 't', 'T', "
                    "5, 10, 'Player3', 'x', 'folder')"));
      std::this_thread::sleep_for(hold);
      return {};
    });
  });
  // Gives the writer time to begin its transaction before the first read.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::vector<double> latencies;
  bool saw_uncommitted = false;
  // Reading starts about 200 ms after the writer and stops 9.5 seconds later, at about 9.7
  // seconds, while the writer holds on for at least 10. That leaves some 300 ms for the last read
  // to finish before the commit.
  const auto reads_end = Clock::now() + hold - std::chrono::milliseconds(500);
  while (Clock::now() < reads_end) {
    const auto t = Clock::now();
    auto count = db.read(count_hands);
    latencies.push_back(ms_since(t));
    if (!count) {
      std::fprintf(stderr, "read failed: %s\n", std::string(count.error().text()).c_str());
      break;
    }
    // A count of 100,001 would mean that a read saw the writer's row. Once set, the flag stays
    // set.
    saw_uncommitted = saw_uncommitted || *count != HANDS;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  writer.join();
  if (!latencies.empty()) {
    // Saved before the sort, which loses the order in which the reads were made.
    const double first = latencies.front();
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "reads during a 10 s write transaction: %zu reads; first %.2f "
        "ms, fastest %.2f ms, "
        "median %.2f ms, slowest %.2f ms (each a fresh read connection "
        "and count(*) of %d "
        "hands; uncommitted row seen: %s)\n",
        latencies.size(), first, latencies.front(), latencies[latencies.size() / 2],
        latencies.back(), HANDS, saw_uncommitted ? "yes" : "no");
  }
  // Read after the join, so the writer has finished. 100,001 shows that its row was committed, and
  // -1 stands for a failed read; the writer's own result is not kept, so this is where a failed
  // write would show.
  auto after = db.read(count_hands);
  std::printf("after the commit: %lld hands\n", after ? static_cast<long long>(*after) : -1LL);

  if (!bench_backup_check(folder)) {
    std::fprintf(stderr, "the backup check bench failed\n");
    return 1;
  }
  if (argc <= 1) fs::remove_all(folder);
  return 0;
}
