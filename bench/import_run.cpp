// Throughput of the import run: the chosen files, folders or ZIP archives
// imported through run_import into a database on disk (created when missing),
// as the import command does: collection, reading, recognition, storing one
// file per transaction and progress events.
//   build/bench/import_run --db PATH --hero NAME...
//   FILES_FOLDERS_OR_ARCHIVES...
// --hero takes the names that follow it up to the next option or the first
// argument that names an existing file or folder; it may be given more than
// once. The last line printed is the JSON object
//   {"files":N,"hands":N,"stored":N,"duplicates":N,"notYours":N,"refused":N,"skipped":N,
//    "seconds":S,"handsPerSecond":R}
// where seconds is the whole run and hands are all hands met (stored,
// duplicates, not the user's, refused), as bench/import_hands counts them. The
// line before it gives the thread's CPU time of the run.

#include "import/import_run.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/heap_slack.h"
#include "db/open_database.h"
#include "platform/linux/proc_processes.h"
#include "thread_cpu_time.h"

namespace {

namespace fs = std::filesystem;

class SilentReporter : public tarvo::ParserRefusalReporter {
 public:
  void report_parser_refusal(tarvo::SiteId, std::string_view, const tarvo::HandRefusal&) override {}
};

int usage() {
  std::cerr << "usage: import_run --db PATH --hero NAME... "
               "FILES_FOLDERS_OR_ARCHIVES...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tarvo::keep_heap_slack();
  fs::path db_path;
  tarvo::UserAccounts accounts;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--db" && i + 1 < argc) {
      db_path = argv[++i];
    } else if (arg == "--hero") {
      std::error_code ec;
      while (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--") &&
             !fs::exists(argv[i + 1], ec)) {
        accounts.screen_names.emplace_back(argv[++i]);
      }
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (db_path.empty() || accounts.screen_names.empty() || inputs.empty()) return usage();

  tarvo::Database db(db_path, tarvo::open_database(db_path));
  if (!db.is_open()) {
    std::cerr << "the database " << db_path << " did not open\n";
    return 1;
  }
  tarvo::platform::ProcProcesses processes;
  SilentReporter reporter;
  std::uint64_t events = 0;
  const tarvo::ImportServices services{processes, reporter,
                                       [&](std::string_view, std::string) { ++events; }};
  const std::atomic<bool> stop = false;

  const auto started_cpu = thread_cpu_time();
  const auto started = std::chrono::steady_clock::now();
  auto report = tarvo::run_import(db, inputs, accounts, std::nullopt, stop, services);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double cpu_seconds = std::chrono::duration<double>(thread_cpu_time() - started_cpu).count();
  if (!report) {
    std::cerr << "the import failed: " << report.error().text() << "\n";
    return 1;
  }
  const std::uint64_t hands = std::uint64_t{report->imported} + report->duplicates +
                              report->not_yours + report->refused.size();
  std::printf("CPU time of the run: %.3f s, %.0f hands per CPU second\n", cpu_seconds,
              cpu_seconds > 0 ? static_cast<double>(hands) / cpu_seconds : 0.0);
  std::printf(
      "{\"files\":%u,\"hands\":%llu,\"stored\":%u,\"duplicates\":%u,"
      "\"notYours\":%u,\"refused\":%"
      "zu,"
      "\"skipped\":%zu,\"seconds\":%.3f,\"handsPerSecond\":%.0f}\n",
      report->files_read, static_cast<unsigned long long>(hands), report->imported,
      report->duplicates, report->not_yours, report->refused.size(), report->skipped.size(),
      seconds, seconds > 0 ? static_cast<double>(hands) / seconds : 0.0);
  return 0;
}
