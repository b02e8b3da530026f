// Throughput of the full rebuild of derived data on an existing database (for example one
// made by bench/import_hands --renumber): the stored "derived" version is removed so that
// rebuild_derived makes everything again from every stored hand.
//   build/bench/rebuild_derived --db PATH [--zone NAME]
// Without --zone the computer's own zone is used. The last line printed is the JSON object
//   {"hands":N,"batches":N,"seconds":S,"handsPerSecond":R,"cpuSeconds":C,"peakRssMb":M}
// where seconds is the wall-clock time of the whole rebuild and batches the progress events.
// Work on a copy: the database is rewritten.

#include "db/rebuild/rebuild_derived.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "db/open_database.h"
#include "thread_cpu_time.h"

namespace {

class CountingEvents final : public tarvo::EventEmitter {
 public:
  void emit_all(std::string_view, std::string) override { ++sent; }
  void emit_to(std::string_view, std::string_view, std::string) override {}
  std::uint64_t sent = 0;
};

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int usage() {
  std::cerr << "usage: rebuild_derived --db PATH [--zone NAME]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path db_path;
  std::optional<tarvo::UserZone> zone;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--db" && i + 1 < argc) {
      db_path = argv[++i];
    } else if (arg == "--zone" && i + 1 < argc) {
      zone = tarvo::UserZone::named(argv[++i]);
      if (!zone) {
        std::cerr << "no such zone: " << argv[i] << "\n";
        return 2;
      }
    } else {
      return usage();
    }
  }
  if (db_path.empty() || !std::filesystem::exists(db_path)) return usage();

  auto opened = tarvo::open_database(db_path);
  if (!opened) {
    std::cerr << "the database " << db_path << " did not open\n";
    return 1;
  }
  const tarvo::sqlite::Connection& connection = *opened;
  if (auto s = connection.execute("DELETE FROM meta WHERE key = 'derived'"); !s) {
    std::cerr << s.error().message << "\n";
    return 1;
  }
  auto hands = tarvo::query_count(connection, "SELECT count(*) FROM hands");
  if (!hands) {
    std::cerr << hands.error().message << "\n";
    return 1;
  }

  CountingEvents events;
  const auto started = std::chrono::steady_clock::now();
  const auto started_cpu = thread_cpu_time();
  auto changed = tarvo::rebuild_derived(connection, zone, events);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double cpu_seconds = std::chrono::duration<double>(thread_cpu_time() - started_cpu).count();
  if (!changed) {
    std::cerr << "the rebuild failed: " << changed.error().message << "\n";
    return 1;
  }
  std::printf(
      "{\"hands\":%lld,\"batches\":%llu,\"seconds\":%.3f,\"handsPerSecond\":%.0f,\"cpuSeconds\":%."
      "3f,"
      "\"peakRssMb\":%.1f}\n",
      static_cast<long long>(*hands), static_cast<unsigned long long>(events.sent), seconds,
      seconds > 0 ? static_cast<double>(*hands) / seconds : 0.0, cpu_seconds, peak_rss_mb());
  return 0;
}
