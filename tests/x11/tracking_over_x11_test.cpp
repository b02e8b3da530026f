// The tracking loop over a real X display: a table window of a fake PokerStars install in a
// test Wine prefix, the hands of its table appended to a real hand-history file.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fakes/fake_folders.h"
#include "fakes/fake_registry.h"
#include "hands/pokerstars_fixtures.h"
#include "overlay/tracking_loop.h"
#include "platform/linux/proc_processes.h"
#include "platform/linux/x11_window_table.h"
#include "support/private_display.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Drives the tracking loop pass by pass against a private X display, with the real window table
// and process list but fake folders and registry. Each pass lands in a recording sink, and the
// helpers repeat passes until the newest one shows the event or note wanted. The steps build on
// each other: a window is opened, a hand is appended, the window is dragged, then a second window
// with the same title takes the overlay away. Their order therefore matters.
constexpr const char* LYRA_TITLE = "Lyra - $0.01/$0.02 USD - No Limit Hold'em - Logged In as Amsel";

class RecordingPasses final : public TrackerPassSink {
 public:
  std::vector<TrackerPass> passes;
  // Keeps a copy of each pass in order, so passes.back() is the newest; the overlay window
  // argument is not used.
  void take_pass(const TrackerPass& pass, const OnOverlayWindow&) override {
    passes.push_back(pass);
  }
};

// Swaps the first occurrence of the fixture's hand number for the given one and leaves the rest,
// so the hands stay at the same table. The fixture must hold 201234567890: if find fails, replace
// throws std::out_of_range.
std::string hand_numbered(std::string_view number) {
  std::string text(testing::CASH_HAND);
  const std::string from = "201234567890";
  text.replace(text.find(from), from.size(), number);
  return text;
}

TEST(TrackingOverX11, FollowsATableWindowItsHandsItsDragAndItsTwin) {
  testing::PrivateDisplay display;
  if (!display.ready()) GTEST_SKIP() << "no Xvfb with openbox on this machine";
  testing::TempFolder temp;
  const fs::path install = temp / "prefix" / "drive_c" / "Program Files" / "PokerStars";
  const fs::path history = temp / "prefix" / "drive_c" / "hands";
  fs::create_directories(install);
  // The table window is started from this copy, so its program lies inside the install folder
  // named in the settings.
  fs::copy_file(X_TABLE_WINDOW, install / "x_table_window");
  fs::permissions(install / "x_table_window", fs::perms::owner_all);
  const fs::path file = testing::write_file(history / "Amsel" / "Lyra.txt", hand_numbered("1001"));

  Settings settings;
  settings.screen_names = {"Amsel"};
  settings.sites[SiteId::pokerstars] = SiteLocations{install, history};
  settings.overlay.live = true;
  settings.overlay.pokerstars_testing = true;

  platform::SystemClock clock;
  platform::X11WindowTable windows(display.name());
  platform::X11WindowEvents events(display.name());
  platform::ProcProcesses processes;
  testing::FakeFolders folders;
  testing::FakeRegistry registry;
  RecordingPasses sink;
  std::atomic<bool> readable{false};
  auto channel = make_tracker_channel();
  TrackingLoop loop(
      TrackingServices{clock, windows, &events, processes, folders, registry,
                       [&] { return settings; }, [] { return false; },
                       [] { return std::optional<RunningSimulator>(); }, sink, readable},
      channel.sender, std::move(channel.receiver));

  auto show = [&](int x) {
    const auto program = display.start(
        {(install / "x_table_window").string(), LYRA_TITLE, std::to_string(x), "60", "640", "480"});
    const auto line = testing::PrivateDisplay::read_line(program);
    EXPECT_TRUE(line && line->starts_with("window "));
    // The program prints its window id after "window ", which is seven characters: "window
    // 4194305" gives 4194305.
    return line ? std::stoull(line->substr(7)) : 0;
  };
  // Passes until some event or note of a pass satisfies `seen`, for at most 30 s.
  auto passes_until = [&](auto&& seen) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      EXPECT_TRUE(loop.run_pass());
      // Looks at the newest pass alone and stops there, so the caller can still read the matching
      // pass from sink.passes.back().
      if (seen(sink.passes.back())) return true;
    }
    return false;
  };
  auto has_event = [](std::string_view name) {
    return [name](const TrackerPass& pass) {
      for (const TrackerEvent& e : pass.events) {
        if (tracker_event_name(e) == name) return true;
      }
      return false;
    };
  };

  const std::uint64_t first = show(100);
  ASSERT_TRUE(passes_until([&](const TrackerPass& pass) {
    for (const TrackerEvent& e : pass.events) {
      const auto* open = std::get_if<OpenEvent>(&e);
      if (open != nullptr && open->table.name == "Lyra") return true;
    }
    return false;
  }));
  EXPECT_TRUE(readable.load());
  // The tables are keyed by window id, so the first key must be the id the program printed.
  EXPECT_EQ(loop.tracker().tables.begin()->first, first);
  EXPECT_EQ(loop.tracker().tables.begin()->second.table.hand_id, 1001u);

  // A hand appended to the file changes the table on the next read.
  std::ofstream(file, std::ios::app) << "\n\n\n" << hand_numbered("1002");
  ASSERT_TRUE(passes_until(has_event("table")));
  EXPECT_EQ(loop.tracker().tables.begin()->second.table.hand_id, 1002u);

  // A drag hides the overlay; it comes back framed once the window rests.
  ASSERT_TRUE(passes_until([&](const TrackerPass&) { return true; }));
  // Three moves with no pass between them, so the next pass finds the window away from where it
  // last saw it.
  for (int x : {140, 180, 220}) {
    ASSERT_TRUE(
        display.run({"xdotool", "windowmove", std::to_string(first), std::to_string(x), "60"}));
  }
  ASSERT_TRUE(passes_until(has_event("hide")));
  ASSERT_TRUE(passes_until(has_event("frame")));
  // passes_until stopped at the pass with the frame event, so show must come in that same pass.
  EXPECT_TRUE(has_event("show")(sink.passes.back()));

  // A second window naming the same table: the note once, and no overlay for either.
  show(700);
  const std::string note = "2 windows name the table Lyra: none gets an overlay";
  ASSERT_TRUE(passes_until([&](const TrackerPass& pass) {
    return std::find(pass.notes.begin(), pass.notes.end(), note) != pass.notes.end();
  }));
  EXPECT_TRUE(loop.tracker().tables.empty());
  // Both windows are still there, yet four more passes must not repeat the note.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(loop.run_pass());
    EXPECT_TRUE(sink.passes.back().notes.empty());
  }
}

}  // namespace
}  // namespace tarvo
