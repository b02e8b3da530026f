// Command figures on a database of 100,000 stored hands, through the command core as the
// pages call it:
//  1. get_shown_hands for a player who showed cards in many hands, and for one who never did;
//  2. screen_name_suggestions for PokerStars and for every site;
//  3. back_up_data, then restore_backup of that backup.
// The hands are composed here (six players, a quarter of them shown down, ~1.3 KB each) in
// files of 500 in a PokerStars hand-history folder, and stored as the watcher stores them.
// Usage: commands [folder]   (default: a new folder under the temporary folder)

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "data/app_folders.h"
#include "db/database.h"
#include "db/open_database.h"
#include "import/changed_files.h"
#include "lib/command_core.h"
#include "lib/hand_library_state.h"
#include "lib/importing.h"
#include "logging/log.h"
#include "platform/file_dialogs.h"
#include "platform/linux/proc_processes.h"
#include "platform/linux/wine_folders.h"
#include "platform/linux/wine_registry.h"
#include "settings/settings_store.h"
#include "sites/site_locations.h"
#include "watcher/hand_watcher.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Keep this a multiple of HANDS_PER_FILE: write_hand_files fills whole files, so 100,100 would
// write 201 files and 100,500 hands while the printed figures said 100,100 and 200.
constexpr int HANDS = 100'000;
constexpr int HANDS_PER_FILE = 500;
// About 100,000 / 40 = 2,500 hands fall to each regular, and a quarter of those, about 625, are
// shown down.
constexpr int REGULARS = 40;   // the players who show down, in seat 3
constexpr int OTHERS = 3'000;  // everyone else
const char* const HEROES[] = {"Hero One", "Hero Two"};

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A linear congruential generator that wraps at 32 bits by unsigned overflow. The low bits of such
// a state repeat after a few steps (the lowest just alternates), so the shift drops eight of them.
// Without it, the `% 4` that picks the showdowns would follow a fixed cycle.
std::uint32_t next_random(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// "2024/01/01 00:00:00" and one minute more per hand.
std::string played_at(int index) {
  using namespace std::chrono;
  // 1,440 is the minutes in a day. Index 1,500 gives day 1 and minute 60, so "2024/01/02
  // 01:00:00"; the last index, 99,999, gives day 69 and minute 639, so "2024/03/10 10:39:00".
  const sys_days day = sys_days(year{2024} / January / 1) + days(index / 1440);
  const year_month_day ymd(day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d:00", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                (index % 1440) / 60, index % 60);
  return text;
}

// A cash hand: the hero raises on the button, the big blind calls, the hero bets the flop;
// the big blind folds, or calls down and shows.
std::string hand_text(int index, const std::string& hero, const std::string names[6],
                      bool showdown) {
  // Seat 1 is taken from `hero`, so names[0] is never read and the caller may leave it empty.
  const auto name = [&](int seat) { return seat == 1 ? hero : names[seat - 1]; };
  std::string text = "PokerStars Hand #" + std::to_string(250'000'000'000LL + index) +
                     ":  Hold'em No Limit ($0.05/$0.10 USD) - " + played_at(index) + " ET\n" +
                     "Table 'Bench " + std::to_string(index / HANDS_PER_FILE) +
                     "' 6-max Seat #1 is the button\n";
  for (int seat = 1; seat <= 6; ++seat) {
    text += "Seat " + std::to_string(seat) + ": " + name(seat) + " ($10 in chips)\n";
  }
  // The amounts must add up in both endings. Before the flop the hero and the big blind put in
  // $0.30 each and the small blind leaves $0.05, which makes $0.65.
  text += name(2) + ": posts small blind $0.05\n" + name(3) + ": posts big blind $0.10\n" +
          "*** HOLE CARDS ***\nDealt to " + hero + " [Ah Kd]\n" + name(4) + ": folds\n" + name(5) +
          ": folds\n" + name(6) + ": folds\n" + hero + ": raises $0.20 to $0.30\n" + name(2) +
          ": folds\n" + name(3) + ": calls $0.20\n*** FLOP *** [2c 7d Th]\n" + name(3) +
          ": checks\n" + hero + ": bets $0.40\n";
  if (!showdown) {
    // The $0.40 bet was not called and goes back, so the pot stays at $0.65; less $0.03 rake, the
    // hero collects $0.62.
    text += name(3) + ": folds\nUncalled bet ($0.40) returned to " + hero + "\n" + hero +
            " collected $0.62 from pot\n" + hero +
            ": doesn't show hand\n*** SUMMARY ***\nTotal pot $0.65 | Rake $0.03\n"
            "Board [2c 7d Th]\nSeat 1: " +
            hero + " (button) collected ($0.62)\nSeat 2: " + name(2) +
            " (small blind) folded before Flop\nSeat 3: " + name(3) +
            " (big blind) folded on the Flop\n";
  } else {
    // The called bet adds twice $0.40 to the $0.65, which gives $1.45, and less $0.07 rake the
    // winner collects $1.38. Only seat 3 shows cards here, which is why get_shown_hands is asked
    // about a seat 3 name and about one from another seat.
    text += name(3) + ": calls $0.40\n*** TURN *** [2c 7d Th] [Js]\n" + name(3) + ": checks\n" +
            hero + ": checks\n*** RIVER *** [2c 7d Th Js] [3h]\n" + name(3) + ": checks\n" + hero +
            ": checks\n*** SHOW DOWN ***\n" + name(3) + ": shows [Qs Qd] (a pair of Queens)\n" +
            hero + ": mucks hand\n" + name(3) +
            " collected $1.38 from pot\n*** SUMMARY ***\nTotal pot $1.45 | Rake $0.07\n"
            "Board [2c 7d Th Js 3h]\nSeat 1: " +
            hero + " (button) mucked [Ah Kd]\nSeat 2: " + name(2) +
            " (small blind) folded before Flop\nSeat 3: " + name(3) +
            " (big blind) showed [Qs Qd] and won ($1.38) with a pair of Queens\n";
  }
  for (int seat = 4; seat <= 6; ++seat) {
    text +=
        "Seat " + std::to_string(seat) + ": " + name(seat) + " folded before Flop (didn't bet)\n";
  }
  return text;
}

// The hand-history files: HANDS hands in files of HANDS_PER_FILE, each file of one hero.
void write_hand_files(const fs::path& folder) {
  fs::create_directories(folder);
  // The fixed seed gives the same hands on each run, so figures of two runs can be compared. Each
  // hand takes six draws, five names and then the showdown; one draw more or less changes every
  // hand after it.
  std::uint32_t random = 7;
  for (int file = 0; file * HANDS_PER_FILE < HANDS; ++file) {
    // Files alternate between the heroes: with 200 files each hero gets 100, or 50,000 hands. All
    // of them go into the one folder.
    const std::string hero = HEROES[file % 2];
    std::ofstream out(folder / ("HH2024 Bench " + std::to_string(file) + ".txt"), std::ios::binary);
    for (int i = 0; i < HANDS_PER_FILE; ++i) {
      const int index = file * HANDS_PER_FILE + i;
      std::string names[6];
      for (int seat = 2; seat <= 6; ++seat) {
        // Only seat 3 draws from the regulars. The other four seats share one range, so two of
        // them can draw the same number.
        names[seat - 1] = seat == 3 ? "Regular " + std::to_string(next_random(random) % REGULARS)
                                    : "Player " + std::to_string(next_random(random) % OTHERS);
      }
      // No name twice at one table.
      for (int seat = 2; seat <= 6; ++seat) names[seat - 1] += "#" + std::to_string(seat);
      out << hand_text(index, hero, names, next_random(random) % 4 == 0) << "\n\n\n";
    }
  }
}

class NoReports final : public tarvo::ParserRefusalReporter {
 public:
  // A refused hand leaves no message here; compare the stored count that main prints with HANDS to
  // notice one.
  void report_parser_refusal(tarvo::SiteId, std::string_view, const tarvo::HandRefusal&) override {}
};

// Every folder dialog chooses `chosen`.
class ChosenFolder final : public tarvo::platform::FileDialogs {
 public:
  // Read at the moment a dialog opens. main sets it before back_up_data and again before
  // restore_backup, and changes it only between calls, when `call` has already returned the
  // previous answer.
  fs::path chosen;
  std::optional<fs::path> pick_folder(std::string_view, std::string_view) override {
    return chosen;
  }
  std::vector<fs::path> pick_folders(std::string_view, std::string_view,
                                     const std::optional<fs::path>&) override {
    return {chosen};
  }
  std::vector<fs::path> pick_files(std::string_view, std::string_view,
                                   const std::vector<tarvo::platform::FileFilter>&,
                                   const std::optional<fs::path>&) override {
    return {};
  }
  std::optional<fs::path> save_file(std::string_view, std::string_view,
                                    const tarvo::platform::FileFilter&, std::string_view) override {
    return std::nullopt;
  }
};

tarvo::CommandAnswer call(tarvo::CommandCore& core, const std::string& command,
                          const std::string& payload) {
  // The responder's lambda shares ownership of the promise because the answer may come from
  // another thread: `get` can return while set_value is still finishing there, and the promise
  // must outlive that. A command has to answer exactly once, since a second set_value would throw.
  auto promise = std::make_shared<std::promise<tarvo::CommandAnswer>>();
  auto future = promise->get_future();
  core.dispatch("main", command, payload,
                tarvo::Responder([promise](tarvo::CommandAnswer a) { promise->set_value(a); }));
  // Blocks until the answer arrives, so commands sent through here run one after another and a
  // measured time covers the whole trip there and back.
  return future.get();
}

// Runs the command `runs` times; prints the median, the fastest and the slowest.
void time_command(tarvo::CommandCore& core, const char* what, const std::string& command,
                  const std::string& payload, int runs) {
  // `runs` must be at least 1, because the summary reads the first, middle and last time.
  std::vector<double> times;
  std::size_t answer_size = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    const tarvo::CommandAnswer answer = call(core, command, payload);
    times.push_back(ms_since(start));
    // A refused command is reported but its time still counts, so look at the error output before
    // trusting a figure.
    if (!answer.ok) std::fprintf(stderr, "%s: %s\n", command.c_str(), answer.text.c_str());
    answer_size = answer.text.size();
  }
  std::sort(times.begin(), times.end());
  // After the sort the middle index is the median: 11 runs give index 5 and 21 runs give index 10.
  // An even count would give the upper of the two middle times. The answer size is that of the
  // last run.
  std::printf("%-44s median %8.1f ms  (min %.1f, max %.1f; %d runs, answer %zu bytes)\n", what,
              times[times.size() / 2], times.front(), times.back(), runs, answer_size);
}

}  // namespace

int main(int argc, char** argv) {
  tarvo::logging::Filter quiet(tarvo::logging::Level::warn);
  tarvo::logging::set_filter(quiet);
  fs::path root;
  if (argc > 1) {
    root = argv[1];
  } else {
    std::string pattern = (fs::temp_directory_path() / "tarvo-commands-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so `pattern` has to be a writable
    // string and `root` is taken from it only afterwards.
    if (!mkdtemp(pattern.data())) return 1;
    root = pattern;
  }
  const fs::path data = root / "data";
  const fs::path hands_folder = root / "PokerStars" / "HandHistory" / "Hero One";
  fs::create_directories(data);

  auto start = Clock::now();
  write_hand_files(hands_folder);
  std::printf("hand files written: %d hands in %d files, %.1f s\n", HANDS, HANDS / HANDS_PER_FILE,
              ms_since(start) / 1000);

  auto store =
      std::make_shared<tarvo::SettingsStore>(data, std::make_shared<std::atomic<bool>>(false));
  (void)store->update([&](tarvo::Settings& s) {
    // Both heroes are the user's names while the hands are stored. One is taken out after storing,
    // which leaves 50,000 stored hands under a name the settings no longer list.
    s.screen_names = {HEROES[0], HEROES[1]};
    s.sites[tarvo::SiteId::pokerstars].hand_history = hands_folder;
  });
  const fs::path path = data / "tarvo-hud.sqlite";
  auto db = std::make_shared<tarvo::Database>(path, tarvo::open_database(path),
                                              *tarvo::UserZone::named("UTC"));
  NoReports reports;
  tarvo::StoreFailureLog failures;
  const tarvo::UserAccounts accounts{{HEROES[0], HEROES[1]}, {}};
  const tarvo::UserZone zone = *tarvo::UserZone::named("UTC");
  start = Clock::now();
  auto stored = tarvo::db_read_changed_files(
      *db, [] { return std::vector<tarvo::SiteId>{}; },
      tarvo::ChangedFilesRequest{tarvo::SiteId::pokerstars, hands_folder, accounts, zone,
                                 db->note_generation()},
      reports, failures);
  if (!stored) {
    std::fprintf(stderr, "storing: %s\n", std::string(stored.error().text()).c_str());
    return 1;
  }
  // This should say 100,000; fewer means that some of the composed hands were not stored.
  std::printf("stored as the watcher does: %llu hands, %.1f s\n",
              static_cast<unsigned long long>(stored->stored), ms_since(start) / 1000);
  // Only one of the two is the user's now: the other is suggested.
  (void)store->update([&](tarvo::Settings& s) { s.screen_names = {HEROES[0]}; });

  // `state` and `events` are declared before the core, which is built on them, so they are
  // destroyed after it.
  tarvo::ManagedState state;
  tarvo::NoEvents events;
  state.manage(store);
  state.manage(db);
  state.manage(std::make_shared<tarvo::HandLibraryState>());
  state.manage(std::make_shared<tarvo::Importing>());
  state.manage(std::make_shared<tarvo::SiteSearchMemory>());
  state.manage(std::make_shared<tarvo::AppFolders>(tarvo::app_folders(data, data, root / "logs")));
  // The explicit template argument registers the object under its interface type, not its concrete
  // one. The same goes for the platform services below.
  state.manage<tarvo::ParserRefusalReporter>(std::make_shared<NoReports>());
  // The paths lie under `root`, so the commands are not pointed at a Wine folder the user of this
  // machine may have.
  const tarvo::platform::WineEnvironment machine{(root / "wine").string(), root.string(), "me"};
  state.manage<tarvo::platform::Folders>(std::make_shared<tarvo::platform::WineFolders>(machine));
  state.manage<tarvo::platform::Registry>(
      std::make_shared<tarvo::platform::WineRegistry>(root / "wine"));
  state.manage<tarvo::platform::Processes>(std::make_shared<tarvo::platform::ProcProcesses>());
  // Kept as the concrete type as well, so that `chosen` can still be changed after the dialogs are
  // handed to the state.
  auto dialogs = std::make_shared<ChosenFolder>();
  state.manage<tarvo::platform::FileDialogs>(dialogs);
  state.manage(std::make_shared<tarvo::Watcher>(std::make_shared<tarvo::WatcherChannel>()));
  tarvo::CommandCore core(state, events, 2);

  time_command(core, "get_shown_hands, a regular who showed often", "get_shown_hands",
               R"({"site":"pokerstars","player":"Regular 7#3"})", 11);
  time_command(core, "get_shown_hands, a player who never showed", "get_shown_hands",
               R"({"site":"pokerstars","player":"Player 7#2"})", 11);
  time_command(core, "screen_name_suggestions for PokerStars", "screen_name_suggestions",
               R"({"site":"pokerstars"})", 21);
  time_command(core, "screen_name_suggestions for every site", "screen_name_suggestions", "{}", 21);

  // The folder is made before the clock starts, so that only the command itself is measured.
  dialogs->chosen = root / "backup-to";
  fs::create_directories(dialogs->chosen);
  start = Clock::now();
  const tarvo::CommandAnswer backup = call(core, "back_up_data", R"({"stamp":"2026-01-01 10-00"})");
  std::printf("back_up_data: %.1f s (%s)\n", ms_since(start) / 1000, backup.text.c_str());
  // This name must match the stamp passed to back_up_data above; change the two together.
  dialogs->chosen = root / "backup-to" / "Tarvo HUD backup 2026-01-01 10-00";
  // The same backup is restored twice, the second time over whatever the first run left. A failure
  // does not stop the loop and shows only in the printed answer.
  for (int run = 1; run <= 2; ++run) {
    start = Clock::now();
    const tarvo::CommandAnswer restored = call(core, "restore_backup", "{}");
    std::printf("restore_backup of %d hands, run %d: %.1f s (%s)\n", HANDS, run,
                ms_since(start) / 1000, restored.text.c_str());
  }
  // A folder given as an argument is kept for inspection. The store and the database still exist
  // here and go only when main returns; Linux allows removing files that are open.
  if (argc <= 1) fs::remove_all(root);
  return 0;
}
