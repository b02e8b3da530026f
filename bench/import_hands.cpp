// Throughput of the hand store: hand-history files stored through store_file_hands into a
// database on disk (created when missing), one transaction per file, as an import does.
//   build/bench/import_hands --db PATH --hero NAME... [--renumber N] [--days-per-copy D]
//     [--copies-per-day K] FILES_OR_FOLDERS...
// --hero takes the names that follow it up to the next option or the first argument that
// names an existing file or folder; it may be given more than once.
// --renumber N stores every PokerStars and GGPoker hand file N times: the file's text is
// stored as one file holding N copies of its hands, the first as they are, each further copy
// under new hand ids, moved later in time and, for PokerStars, with the opponents renamed
// (the user's names kept; GGPoker names every opponent by seat anyway), so that a large
// database grows in sessions and players as a real one does; a tournament's copies get new
// tournament numbers, so that each copy is a tournament (and a session) of its own. Other
// files are stored once. --days-per-copy D moves each copy D days after the one before
// (default 400).
// The last line printed is the JSON object
//   {"files":N,"hands":N,"stored":N,"duplicates":N,"notYours":N,"refused":N,"seconds":S,
//    "handsPerSecond":R,"first50k":F,"middle50k":H,"last50k":L,"peakRssMb":M}
// where seconds is the time spent in the stores (transaction begin to commit), hands are
// all hands met (stored, duplicates, not the user's, refused), and first50k and last50k the
// hands per second of the first files that hold 50,000 hands met and of the last ones (the
// speed of a small database against that of the large one it grew into), middle50k of the
// files from the one that holds the 25,000th hand before the middle on. The line before it
// gives the thread's CPU time of the same stores, which waits for the disk (and, on a busy
// machine, for the processor) leave out.
// The files are stored in one bulk run, as an import stores them (db/bulk_writes.h); the
// run's end, which waits for the disk, is timed too. IMPORT_NOT_BULK in the environment
// stores them with the usual commits instead. IMPORT_PRAGMA in the environment: statements
// run on the connection once it is open, to compare settings.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>

#include "core/heap_slack.h"
#include "db/bulk_writes.h"
#include "db/hand_store.h"
#include "db/open_database.h"
#include "hands/hand_file_kind.h"
#include "stats/local_time.h"
#include "thread_cpu_time.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

std::vector<fs::path> collect_files(const std::vector<fs::path>& inputs) {
  std::vector<fs::path> files;
  for (const fs::path& input : inputs) {
    std::error_code ec;
    if (fs::is_regular_file(input, ec)) {
      files.push_back(input);
      continue;
    }
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(input, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

class SilentReporter : public tarvo::ParserRefusalReporter {
 public:
  void report_parser_refusal(tarvo::SiteId, std::string_view, const tarvo::HandRefusal&) override {}
};

// --- Copies of PokerStars texts ---

// How far each copy moves the hand ids: PokerStars ids are numbers; GGPoker ids are two
// capitals and at most 13 digits, of which the corpus uses about 10.
constexpr std::uint64_t POKERSTARS_ID_STEP = 1'000'000'000'000ULL;
constexpr std::uint64_t GGPOKER_ID_STEP = 10'000'000'000ULL;
constexpr std::uint64_t TOURNAMENT_ID_STEP = 10'000'000'000ULL;
constexpr int DEFAULT_DAYS_PER_COPY = 400;

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY/MM/DD" moved `days` later, in place, wherever it stands in the line.
std::string shift_dates(std::string line, int days) {
  for (std::size_t at = 0; at + 10 <= line.size(); ++at) {
    std::string_view s(line.data() + at, 10);
    if (!digits(s.substr(0, 4)) || s[4] != '/' || !digits(s.substr(5, 2)) || s[7] != '/' ||
        !digits(s.substr(8, 2))) {
      continue;
    }
    using namespace std::chrono;
    year_month_day date{year{std::stoi(std::string(s.substr(0, 4)))},
                        month{static_cast<unsigned>(std::stoi(std::string(s.substr(5, 2))))},
                        day{static_cast<unsigned>(std::stoi(std::string(s.substr(8, 2))))}};
    if (!date.ok()) continue;
    year_month_day moved{sys_days{date} + std::chrono::days{days}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(moved.year()),
                  static_cast<unsigned>(moved.month()), static_cast<unsigned>(moved.day()));
    line.replace(at, 10, text);
    at += 9;
  }
  return line;
}

// The number after `marker` (and, when `capitals`, the capitals that may lead it) moved by
// `offset`; a line without one, or with a longer one, stays as it is.
std::string shift_number_after(std::string line, std::string_view marker, bool capitals,
                               std::size_t most_digits, std::uint64_t offset) {
  std::size_t at = line.find(marker);
  if (at == std::string::npos) return line;
  at += marker.size();
  while (capitals && at < line.size() && line[at] >= 'A' && line[at] <= 'Z') ++at;
  std::size_t end = at;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end == at || end - at > most_digits) return line;
  std::uint64_t id = std::stoull(line.substr(at, end - at)) + offset;
  line.replace(at, end - at, std::to_string(id));
  return line;
}

// The hand id after "Hand #" (and the capitals that may lead it) moved by `offset`.
std::string shift_hand_id(std::string line, std::uint64_t offset) {
  return shift_number_after(std::move(line), "Hand #", true, 18, offset);
}

// The tournament number after "Tournament #" moved by `offset`.
std::string shift_tournament_id(std::string line, std::uint64_t offset) {
  return shift_number_after(std::move(line), "Tournament #", false, 12, offset);
}

// The seated names of one hand (the "Seat N: NAME (" lines before the summary).
std::vector<std::string> seat_names(const std::vector<std::string_view>& lines) {
  std::vector<std::string> names;
  for (std::string_view line : lines) {
    if (line.starts_with("*** SUMMARY")) break;
    if (!line.starts_with("Seat ")) continue;
    std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos || !digits(line.substr(5, colon - 5))) continue;
    std::size_t open = line.rfind(" (");
    if (open == std::string_view::npos || open <= colon + 2) continue;
    names.emplace_back(line.substr(colon + 2, open - colon - 2));
  }
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return names;
}

// Renames a player where the text names him: at the start of a line, after "Seat N: " and
// after "returned to ".
std::string rename_in_line(std::string line, const std::string& name, const std::string& renamed) {
  auto followed = [&](std::size_t end) {
    return end == line.size() || line[end] == ':' || line[end] == ' ';
  };
  if (line.starts_with(name) && followed(name.size())) {
    return renamed + line.substr(name.size());
  }
  if (line.starts_with("Seat ")) {
    std::size_t colon = line.find(": ");
    if (colon != std::string::npos && line.compare(colon + 2, name.size(), name) == 0 &&
        followed(colon + 2 + name.size())) {
      return line.replace(colon + 2, name.size(), renamed);
    }
  }
  const std::string returned = "returned to " + name;
  if (line.ends_with(returned))
    return line.replace(line.size() - name.size(), name.size(), renamed);
  return line;
}

std::string hands_copy(std::string_view text, int copy, int days_shift, tarvo::SiteId site,
                       const std::vector<std::string>& heroes) {
  if (copy == 0) return std::string(text);
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines = split_lines(text);
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  std::size_t start = 0;
  while (start < lines.size()) {
    std::size_t end = start;
    while (end < lines.size() && !lines[end].empty() && lines[end] != "\r") ++end;
    std::vector<std::string_view> hand(lines.begin() + static_cast<std::ptrdiff_t>(start),
                                       lines.begin() + static_cast<std::ptrdiff_t>(end));
    const bool ggpoker = site == tarvo::SiteId::ggpoker;
    std::vector<std::string> names = ggpoker ? std::vector<std::string>{} : seat_names(hand);
    const std::uint64_t id_step = ggpoker ? GGPOKER_ID_STEP : POKERSTARS_ID_STEP;
    for (std::size_t i = 0; i < hand.size(); ++i) {
      std::string line(hand[i]);
      if (i == 0) {
        const auto n = static_cast<std::uint64_t>(copy);
        line = shift_dates(shift_tournament_id(shift_hand_id(std::move(line), id_step * n),
                                               TOURNAMENT_ID_STEP * n),
                           days_shift);
      }
      for (const std::string& name : names) {
        if (std::find(heroes.begin(), heroes.end(), name) != heroes.end()) continue;
        line = rename_in_line(std::move(line), name, name + "~" + std::to_string(copy));
      }
      out += line;
      out += '\n';
    }
    for (; end < lines.size() && (lines[end].empty() || lines[end] == "\r"); ++end) out += '\n';
    start = end;
  }
  return out;
}

// One file's store: the hands it met and the time it took.
struct FileTime {
  std::uint64_t hands = 0;
  double seconds = 0;
};

constexpr std::uint64_t STRETCH_HANDS = 50'000;

// Hands per second over the files of `times` from the first on (or from the last back) until
// they hold STRETCH_HANDS hands.
template <typename Iterator>
double stretch_rate(Iterator begin, Iterator end) {
  std::uint64_t hands = 0;
  double seconds = 0;
  for (auto it = begin; it != end && hands < STRETCH_HANDS; ++it) {
    hands += it->hands;
    seconds += it->seconds;
  }
  return seconds > 0 ? static_cast<double>(hands) / seconds : 0.0;
}

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int usage() {
  std::cerr << "usage: import_hands --db PATH --hero NAME... [--renumber N] [--days-per-copy D] "
               "[--copies-per-day K] FILES_OR_FOLDERS...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tarvo::keep_heap_slack();
  fs::path db_path;
  std::vector<std::string> heroes;
  int copies = 1;
  int days_per_copy = DEFAULT_DAYS_PER_COPY;
  int copies_per_day = 1;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--db" && i + 1 < argc) {
      db_path = argv[++i];
    } else if (arg == "--renumber" && i + 1 < argc) {
      copies = std::atoi(argv[++i]);
    } else if (arg == "--days-per-copy" && i + 1 < argc) {
      days_per_copy = std::atoi(argv[++i]);
    } else if (arg == "--copies-per-day" && i + 1 < argc) {
      copies_per_day = std::atoi(argv[++i]);
    } else if (arg == "--hero") {
      std::error_code ec;
      while (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--") &&
             !fs::exists(argv[i + 1], ec)) {
        heroes.emplace_back(argv[++i]);
      }
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (db_path.empty() || heroes.empty() || inputs.empty() || copies < 1 || copies_per_day < 1) {
    return usage();
  }

  auto opened = tarvo::open_database(db_path);
  if (!opened) {
    std::cerr << "the database " << db_path << " did not open\n";
    return 1;
  }
  const tarvo::sqlite::Connection& connection = *opened;
  if (const char* pragma = std::getenv("IMPORT_PRAGMA")) (void)connection.execute_batch(pragma);
  const tarvo::UserZone zone = tarvo::UserZone::from_setting(std::nullopt);
  SilentReporter reporter;

  std::uint64_t files = 0, hands = 0, stored = 0, duplicates = 0, not_yours = 0, refused = 0;
  std::chrono::nanoseconds storing{0};
  std::vector<FileTime> file_times;
  std::chrono::nanoseconds storing_cpu{0};
  // As an import does: the run's commits wait for the disk once, at its end (timed too).
  auto bulk = std::getenv("IMPORT_NOT_BULK")
                  ? nullptr
                  : tarvo::BulkWrites::start(connection).value_or(nullptr);
  for (const fs::path& path : collect_files(inputs)) {
    const std::string original = read_file(path);
    const tarvo::RecognisedFile kind = tarvo::recognise_hand_file(original);
    if (kind.kind != tarvo::HandFileKind::hands && kind.kind != tarvo::HandFileKind::summary)
      continue;
    ++files;
    {
      std::string text = original;
      if ((kind.site == tarvo::SiteId::pokerstars || kind.site == tarvo::SiteId::ggpoker) &&
          kind.kind == tarvo::HandFileKind::hands) {
        for (int copy = 1; copy < copies; ++copy) {
          text += "\n\n" + hands_copy(original, copy, days_per_copy * (copy / copies_per_day),
                                      kind.site, heroes);
        }
      }
      const auto started = std::chrono::steady_clock::now();
      const auto started_cpu = thread_cpu_time();
      auto transaction = connection.begin();
      if (!transaction) {
        std::cerr << "BEGIN: " << transaction.error().message << "\n";
        return 1;
      }
      auto result = tarvo::store_file_hands(connection, text, kind.site, heroes, zone,
                                            tarvo::FileSource::folder(), reporter);
      if (!result) {
        std::cerr << path << ": " << result.error().message << "\n";
        return 1;
      }
      if (auto committed = transaction->commit(); !committed) {
        std::cerr << "COMMIT: " << committed.error().message << "\n";
        return 1;
      }
      const auto took = std::chrono::steady_clock::now() - started;
      storing += took;
      storing_cpu += thread_cpu_time() - started_cpu;
      file_times.push_back(
          {result->stored + result->duplicates + result->not_yours + result->refused.size(),
           std::chrono::duration<double>(took).count()});
      stored += result->stored;
      duplicates += result->duplicates;
      not_yours += result->not_yours;
      refused += result->refused.size();
      hands += result->stored + result->duplicates + result->not_yours + result->refused.size();
    }
  }

  if (bulk) {
    const auto started = std::chrono::steady_clock::now();
    const auto started_cpu = thread_cpu_time();
    if (auto finished = bulk->finish(); !finished) {
      std::cerr << "finishing the run: " << finished.error().message << "\n";
      return 1;
    }
    storing += std::chrono::steady_clock::now() - started;
    storing_cpu += thread_cpu_time() - started_cpu;
  }
  auto middle = file_times.begin();
  const std::uint64_t middle_from =
      hands / 2 > STRETCH_HANDS / 2 ? hands / 2 - STRETCH_HANDS / 2 : 0;
  for (std::uint64_t met = 0; middle != file_times.end() && met + middle->hands <= middle_from;
       ++middle) {
    met += middle->hands;
  }
  const double seconds = std::chrono::duration<double>(storing).count();
  const double rate = seconds > 0 ? static_cast<double>(hands) / seconds : 0.0;
  const double cpu_seconds = std::chrono::duration<double>(storing_cpu).count();
  std::printf("CPU time of the stores: %.3f s, %.0f hands per CPU second\n", cpu_seconds,
              cpu_seconds > 0 ? static_cast<double>(hands) / cpu_seconds : 0.0);
  std::printf(
      "{\"files\":%llu,\"hands\":%llu,\"stored\":%llu,\"duplicates\":%llu,\"notYours\":%llu,"
      "\"refused\":%llu,\"seconds\":%.3f,\"handsPerSecond\":%.0f,\"first50k\":%.0f,"
      "\"middle50k\":%.0f,\"last50k\":%.0f,\"peakRssMb\":%.1f}\n",
      static_cast<unsigned long long>(files), static_cast<unsigned long long>(hands),
      static_cast<unsigned long long>(stored), static_cast<unsigned long long>(duplicates),
      static_cast<unsigned long long>(not_yours), static_cast<unsigned long long>(refused), seconds,
      rate, stretch_rate(file_times.begin(), file_times.end()),
      stretch_rate(middle, file_times.end()), stretch_rate(file_times.rbegin(), file_times.rend()),
      peak_rss_mb());
  return 0;
}
