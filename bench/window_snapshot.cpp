// Table tracking's costs on a private Xvfb that the program starts: a window snapshot of
// 100 top-level windows (10 of them a poker client's, titles read), a tracker pass over it
// with 10 tables, and `latest_table_hands` over 20 recent hand-history files, with a warm
// cache and with none. Prints the median and the best of many runs.
//   window_snapshot [runs]   (default 200)

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <xcb/xcb.h>

#include "overlay/latest_table_hands.h"
#include "overlay/table_tracker.h"
#include "overlay/window_source.h"
#include "platform/linux/proc_processes.h"
#include "platform/linux/x11_window_table.h"

// Times three stages of table tracking in one process: reading windows and titles from an X
// server, updating the tracker, and finding the newest hands in files. The real windows made first
// supply the snapshot for the tracker, and the history tables carry the same names as the window
// titles. Timed bodies abort on an unexpected result, so no figure is printed for work that
// failed. The connection that created the windows stays open through the timings, because the
// server destroys a client's windows when it disconnects.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace tarvo;

constexpr int WINDOWS = 100;
constexpr int TABLES = 10;
constexpr int FILES = 20;

// The leading "Table N" must stay the same as the HistoryTable names built in main, which stand
// for the tables these windows show.
std::string table_title(int n) {
  return "Table " + std::to_string(n) + " - $0.01/$0.02 USD - No Limit Hold'em - Logged In as Hero";
}

// The caller passes file * 100 + hand, so numbers differ between files: hand 7 of file 3 is
// 200000000307. The money balances: Hero posts $0.02, gets $0.01 back and collects the $0.02 pot,
// a cent from each player.
std::string hand_text(int table, int hand) {
  return "PokerStars Hand #" + std::to_string(200000000000 + hand) +
         ":  Hold'em No Limit ($0.01/$0.02 USD) - 2024/03/07 9:05:00 ET\n"
         "Table 'Table " +
         std::to_string(table) +
         "' 6-max Seat #1 is the button\n"
         "Seat 1: Hero ($2 in chips)\nSeat 2: Villain ($1.50 in chips)\n"
         "Villain: posts small blind $0.01\nHero: posts big blind $0.02\n"
         "*** HOLE CARDS ***\nDealt to Hero [Ah Kd]\nVillain: folds\n"
         "Uncalled bet ($0.01) returned to Hero\nHero collected $0.02 from pot\n"
         "*** SUMMARY ***\nTotal pot $0.02 | Rake $0\n"
         "Seat 1: Hero (big blind) collected ($0.02)\nSeat 2: Villain (small blind) folded "
         "before Flop\n\n\n";
}

struct Figures {
  double median_ms = 0;
  double best_ms = 0;
};

// Sorts the separate timings and takes the one at size / 2, which for an even count is the upper
// of the middle two: index 100 of 200. It needs at least one run, since an empty list has no
// front; main keeps runs at 1 or more.
Figures measure(int runs, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto stop = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.front()};
}

void print(const char* what, const Figures& f) {
  std::printf("%-52s median %8.4f ms   best %8.4f ms\n", what, f.median_ms, f.best_ms);
}

// Starts Xvfb on a free display; its pid and ":N", or -1.
std::pair<pid_t, std::string> start_xvfb() {
  // Xvfb writes the display number it picked to the descriptor given with -displayfd. The pipe is
  // made without close-on-exec, so the child inherits the write end under the same number.
  int fds[2];
  if (::pipe(fds) != 0) return {-1, ""};
  const std::string fd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                        "1920x1080x24", "-nolisten",  "tcp",      nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawnp searches PATH and returns an error number, 0 meaning success, instead of setting
  // errno.
  const int failed =
      posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // This process has closed its own write end by now, so the read loop meets end of file if Xvfb
  // exits without a number, where an open copy would leave it waiting. "99" and a newline become
  // ":99".
  std::string number;
  char c = 0;
  while (failed == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  ::close(fds[0]);
  if (failed != 0 || number.empty()) return {-1, ""};
  return {pid, ":" + number};
}

// The 0 asks the server to create the atom if it does not exist yet, as may be the case on a fresh
// display. The reply is allocated by xcb and freed here; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const auto [xvfb, display] = start_xvfb();
  if (xvfb < 0) {
    std::fprintf(stderr, "window_snapshot: could not start Xvfb\n");
    return 1;
  }

  // 100 windows, the first 10 with this process's id and table titles.
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t pid_atom = atom(c, "_NET_WM_PID");
  const xcb_atom_t name_atom = atom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
  const std::uint32_t own = static_cast<std::uint32_t>(::getpid());
  for (int i = 0; i < WINDOWS; ++i) {
    // Each window is shifted from the last by 10 and 5 pixels; the last, at 990,495 and 400x300 in
    // size, still fits the 1920x1080 screen.
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, static_cast<std::int16_t>(10 * i),
                      static_cast<std::int16_t>(5 * i), 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    if (i < TABLES) {
      const std::string title = table_title(i);
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, pid_atom, XCB_ATOM_CARDINAL, 32, 1, &own);
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name_atom, utf8, 8,
                          static_cast<std::uint32_t>(title.size()), title.data());
    }
    xcb_map_window(c, w);
  }
  // A round trip: every window exists once it answers.
  xcb_get_input_focus_reply_t* sync = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  std::free(sync);

  // The snapshot: this process's windows are PokerStars' (its executable's folder is the
  // install), the others count as other programs' windows.
  platform::X11WindowTable table(display);
  platform::ProcProcesses processes;
  SharedClientMatcher matcher;
  const auto exe = processes.own_executable();
  matcher.matcher.clients = {{SiteId::pokerstars, exe ? exe->parent_path() : fs::path("/")}};
  // The window source takes this process for the program itself, whose windows have no site:
  // the listing and the titles are what is measured.
  std::vector<std::uint64_t> titled;
  // Titles are later matched to these ids by position, so titles[i] belongs to titled[i] and the
  // order must not change in between.
  for (const auto& w : table.list_windows()) {
    if (w.pid == own) titled.push_back(w.window);
  }
  std::printf("windows listed: %zu, with this process's id: %zu\n", table.list_windows().size(),
              titled.size());
  print("snapshot: listing of 100 windows + 10 titles", measure(runs, [&] {
          auto listed = table.list_windows();
          auto titles = table.window_titles(titled);
          if (listed.size() < WINDOWS || titles.size() != titled.size()) std::abort();
        }));

  // A tracker pass over the snapshot with 10 tables, at rest (nothing changed).
  std::vector<WindowSnapshot> snapshot;
  const auto titles = table.window_titles(titled);
  for (const auto& w : table.list_windows()) {
    // Site and title start empty and are filled in by hand for the titled windows; the rest remain
    // windows of no known site.
    WindowSnapshot s{std::nullopt, w.window, w.client, w.shown, std::nullopt};
    for (std::size_t i = 0; i < titled.size(); ++i) {
      if (titled[i] == w.window) {
        s.site = SiteId::pokerstars;
        s.title = titles[i].value_or("");
      }
    }
    snapshot.push_back(std::move(s));
  }
  std::vector<HistoryTable> tables;
  for (int i = 0; i < TABLES; ++i) {
    HistoryTable t;
    t.name = "Table " + std::to_string(i);
    // Blinds are in cents here, so 1 and 2 agree with the $0.01/$0.02 of the titles, and table 3
    // gets the key "PokerStars/Table 3/1-2".
    t.key = "PokerStars/" + t.name + "/1-2";
    t.site = SiteId::pokerstars;
    t.small_blind = 1;
    t.big_blind = 2;
    t.currency = Currency::usd;
    t.table_size = 6;
    tables.push_back(std::move(t));
  }
  // Key order is not number order once there are more than ten tables: "Table 10" sorts before
  // "Table 2".
  std::sort(tables.begin(), tables.end(),
            [](const HistoryTable& a, const HistoryTable& b) { return a.key < b.key; });
  TableTracker tracker;
  const auto now = std::chrono::steady_clock::now();
  // This untimed pass fills the tracker. The timed ones repeat it with the same snapshot, tables
  // and time, so any event from them means the tracker was not at rest.
  const TrackerPass first = update_tracker(tracker, snapshot, tables, now);
  std::printf("tracker: %zu events in the first pass, %zu tables followed\n", first.events.size(),
              tracker.tables.size());
  print("tracker pass: 100 windows, 10 tables, at rest", measure(runs * 10, [&] {
          const TrackerPass pass = update_tracker(tracker, snapshot, tables, now);
          if (!pass.events.empty()) std::abort();
        }));

  // The newest hands of 20 recent files (each 50 hands long).
  const fs::path folder =
      fs::temp_directory_path() / ("tarvo-window-snapshot-" + std::to_string(own));
  // The process id in the folder name keeps runs going on at the same time apart.
  fs::create_directories(folder / "Hero");
  for (int f = 0; f < FILES; ++f) {
    // The stream closes at the end of each turn of the loop, so every file is written out before
    // the first read below.
    std::ofstream out(folder / "Hero" / ("table" + std::to_string(f) + ".txt"));
    for (int h = 0; h < 50; ++h) out << hand_text(f, f * 100 + h);
  }
  const std::vector<FolderEntry> folders = {{SiteId::pokerstars, folder}};
  const UserNames names{{"Hero"}, {}};
  HandCache warm;
  const auto wall = std::chrono::system_clock::now();
  // Fills the warm cache before the cached timing starts; the same wall time is passed to every
  // later call, so runs do not differ by the clock.
  auto read = latest_table_hands(warm, folders, names, false, wall);
  std::printf("newest hands: %zu tables from %d files\n", read ? read->size() : 0, FILES);
  print("latest_table_hands, 20 files, cached", measure(runs, [&] {
          if (!latest_table_hands(warm, folders, names, false, wall)) std::abort();
        }));
  print("latest_table_hands, 20 files, not cached", measure(runs, [&] {
          // A new cache per run puts its construction and destruction inside the timing. The files
          // themselves were just read, so the system will usually serve them from memory rather
          // than from disk.
          HandCache cold;
          if (!latest_table_hands(cold, folders, names, false, wall)) std::abort();
        }));

  fs::remove_all(folder);
  // The client leaves before its server is stopped, and waitpid then reaps the child so that it
  // does not stay behind as a zombie.
  xcb_disconnect(c);
  ::kill(xvfb, SIGTERM);
  ::waitpid(xvfb, nullptr, 0);
  return 0;
}
