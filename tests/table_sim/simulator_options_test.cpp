/*
 * Checks how command-line words become SimulatorOptions, by tables of arguments and expected
 * outcomes. The first table holds inputs that must be refused, each with its exact message; the
 * second holds accepted inputs, each with a condition on the result. Together they fix which
 * values are an error and which are pulled to the nearest bound. The last test fixes the window
 * height that belongs to a width.
 */
#include "table_sim/simulator_options.h"

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

namespace tarvo::table_sim {
namespace {

using std::chrono::milliseconds;
using Args = std::vector<std::string>;

// The default folder stands for the one given by the environment variable, so that a case about
// another option does not fail for want of a folder.
std::expected<SimulatorOptions, std::string> parse(const Args& args,
                                                   std::optional<std::string> folder = "/f") {
  return parse_simulator_options(args, folder);
}

TEST(SimulatorOptions, EveryRefusalIsItsLine) {
  // A missing value is noticed before an unknown name: "--width=900" is not split at the equals
  // sign and, standing alone, lacks a value, while "--size 3" has one and is unknown. Names and
  // site values are case-sensitive. 4294967296 is one more than 32 bits hold. Trailing characters
  // spoil a number, even a space. A place may lie at most 100000 from zero on either axis, and a
  // pause may last at most 86400 seconds.
  const struct {
    Args args;
    std::optional<std::string> folder_variable;
    std::string message;
  } cases[] = {
      {{"--width"}, "/f", "--width needs a value"},
      {{"--folder", "/x", "--wander"}, "/f", "--wander needs a value"},
      {{"--size", "3"}, "/f", "unknown option --size"},
      {{"--Site", "winamax"}, "/f", "unknown option --Site"},
      {{"--width=900"}, "/f", "--width=900 needs a value"},
      {{"--site", "Winamax"}, "/f", "--site is pokerstars or winamax, not Winamax"},
      {{"--copy", "-1"}, "/f", "--copy needs a whole number, not -1"},
      {{"--copy", "4294967296"}, "/f", "--copy needs a whole number, not 4294967296"},
      {{"--copy", "+"}, "/f", "--copy needs a whole number, not +"},
      {{"--copy", "3a"}, "/f", "--copy needs a whole number, not 3a"},
      {{"--app", ""}, "/f", "--app needs a process number, not "},
      {{"--app", "1.5"}, "/f", "--app needs a process number, not 1.5"},
      {{"--at", "10"}, "/f", "--at needs x,y"},
      {{"--at", "10,20,30"}, "/f", "--at needs x,y"},
      {{"--at", "x,2"}, "/f", "--at needs x,y"},
      // Places no window can have.
      {{"--at", "1e300,0"}, "/f", "--at needs x,y"},
      {{"--at", "0,inf"}, "/f", "--at needs x,y"},
      {{"--at", "nan,0"}, "/f", "--at needs x,y"},
      {{"--at", "100000.5,0"}, "/f", "--at needs x,y"},
      {{"--every", "abc"}, "/f", "--every needs a number, not abc"},
      {{"--scale", ""}, "/f", "--scale needs a number, not "},
      {{"--width", "9 "}, "/f", "--width needs a number, not 9 "},
      // A pause beyond a day is refused like a word.
      {{"--every", "86400.5"}, "/f", "--every needs a number, not 86400.5"},
      {{"--every", "inf"}, "/f", "--every needs a number, not inf"},
      {{"--every", "1e400"}, "/f", "--every needs a number, not 1e400"},
      {{"--at", "1e400,0"}, "/f", "--at needs x,y"},
      {{"--lab", "x"}, "/f", "--lab is for a debug build"},
      {{"--table", "x"}, "/f", "--table is for a debug build"},
      {{"--hands", "x"}, "/f", "--hands is for a debug build"},
      // The first error met is the one reported.
      {{"--site", "x", "--lab", "y"}, "/f", "--site is pokerstars or winamax, not x"},
      {{"--lab", "y", "--site", "x"}, "/f", "--lab is for a debug build"},
      {{}, std::nullopt, "no folder: pass --folder, or set TARVO_HUD_SIM"},
      {{"--folder", ""}, "/f", "no folder: pass --folder, or set TARVO_HUD_SIM"},
  };
  // The whole message is compared, so a change of wording in the parser must be made in the table
  // too. The rows with two faulty options show that reading goes from left to right and stops at
  // the first fault.
  for (const auto& c : cases) {
    const auto read = parse(c.args, c.folder_variable);
    ASSERT_FALSE(read.has_value()) << c.message;
    EXPECT_EQ(read.error(), c.message);
  }
}

// Out-of-range sizes are accepted and moved to a bound, unlike a place or a pause beyond its
// limit. Widths are held to 474 to 8192 and scales to 0.4 to 2.5, and a pause is at least 200
// milliseconds. NaN gives the lower bound for a width and for a pause.
TEST(SimulatorOptions, ValuesAreReadAndHeldToTheirBounds) {
  // Numbers beyond the range of a double still go to the correct side: "1e400" gives the largest
  // width, "-1e400" the smallest, and "1e-400" the shortest pause. "0.00001e400" is 1e395, still
  // too large for a double, so the scale becomes 2.5. Pauses are given in seconds and kept in
  // milliseconds: "1.5" becomes 1500, while "0.1" would be 100 and is raised to 200.
  const struct {
    Args args;
    // A function for each case, so that a row can look at one field, or at the whole value as the
    // first row does.
    std::function<bool(const SimulatorOptions&)> holds;
    const char* what;
  } cases[] = {
      {{},
       [](const SimulatorOptions& o) {
         // Compares every option at once: with no arguments, nothing but the folder may differ
         // from a default-constructed value.
         SimulatorOptions defaults;
         defaults.folder = "/f";
         return o == defaults;
       },
       "the defaults, the folder from the variable"},
      {{"--folder", "--app"},
       [](const SimulatorOptions& o) { return o.folder == "--app"; },
       "a value is taken even when it looks like an option"},
      {{"--folder", "/a", "--folder", "/b"},
       [](const auto& o) { return o.folder == "/b"; },
       "the last of a repeated option"},
      {{"--site", "winamax"}, [](const auto& o) { return o.site == SiteId::winamax; }, "site"},
      {{"--copy", "+3"}, [](const auto& o) { return o.copy == 3u; }, "copy with a sign"},
      {{"--copy", "4294967295"},
       [](const auto& o) { return o.copy == 4294967295u; },
       "the largest copy"},
      {{"--app", "0"}, [](const auto& o) { return o.app == 0u; }, "app 0 reads"},
      {{"--page", "http://x/sim.html"},
       [](const auto& o) { return o.page == "http://x/sim.html"; },
       "page"},
      {{"--at", "-20.5,+30"},
       [](const auto& o) { return o.at == LogicalPoint{-20.5, 30}; },
       "place"},
      {{"--at", "100000,-100000"},
       [](const auto& o) { return o.at == LogicalPoint{100000, -100000}; },
       "the farthest place"},
      {{"--width", "300"}, [](const auto& o) { return o.width == 474; }, "narrow width"},
      {{"--width", "nan"}, [](const auto& o) { return o.width == 474; }, "NaN width"},
      {{"--width", "1100"}, [](const auto& o) { return o.width == 1100; }, "width"},
      {{"--width", "1e300"}, [](const auto& o) { return o.width == 8192; }, "huge width"},
      {{"--width", "inf"}, [](const auto& o) { return o.width == 8192; }, "infinite width"},
      {{"--width", "1e400"}, [](const auto& o) { return o.width == 8192; }, "width beyond doubles"},
      {{"--width", "-1e400"}, [](const auto& o) { return o.width == 474; }, "far below"},
      {{"--every", "1e-400"}, [](const auto& o) { return o.every == milliseconds(200); }, "tiny"},
      {{"--every", "0.5e-99999999999999999999"},
       [](const auto& o) { return o.every == milliseconds(200); },
       "an exponent too long to read"},
      {{"--scale", "0.00001e400"}, [](const auto& o) { return o.scale == 2.5; }, "far above"},
      {{"--every", "0"}, [](const auto& o) { return o.every == milliseconds(200); }, "every 0"},
      {{"--every", "0.1"}, [](const auto& o) { return o.every == milliseconds(200); }, "0.1"},
      {{"--every", "NaN"}, [](const auto& o) { return o.every == milliseconds(200); }, "NaN"},
      {{"--every", "1.5"}, [](const auto& o) { return o.every == milliseconds(1500); }, "1.5"},
      {{"--every", "86400"},
       [](const auto& o) { return o.every == std::chrono::hours(24); },
       "a day"},
      {{"--scale", "9"}, [](const auto& o) { return o.scale == 2.5; }, "scale held"},
      {{"--scale", "0.1"}, [](const auto& o) { return o.scale == 0.4; }, "small scale held"},
      {{"--wander", "yes"}, [](const auto& o) { return o.wander; }, "wander"},
      {{"--wander", "YES"}, [](const auto& o) { return !o.wander; }, "wander is case-sensitive"},
      {{"--boxes", "yes"}, [](const auto& o) { return o.boxes; }, "boxes"},
      {{"--side-panel", "yes"}, [](const auto& o) { return o.side_panel; }, "side panel yes"},
      {{"--side-panel", "off"}, [](const auto& o) { return o.side_panel; }, "side panel off"},
      {{"--side-panel", "no"}, [](const auto& o) { return !o.side_panel; }, "side panel no"},
  };
  for (const auto& c : cases) {
    const auto read = parse(c.args);
    // Stops at the first refused case, because the condition below needs a value to look at.
    ASSERT_TRUE(read.has_value()) << c.what << ": " << read.error();
    EXPECT_TRUE(c.holds(*read)) << c.what;
  }
}

// Heights are whole numbers, roughly 0.69 of the width. The pairs are not all multiples of the
// first: scaling 687/997 up to 8192 would give 5645, not 5648, so the large width catches a ratio
// that is slightly off.
TEST(SimulatorOptions, TheHeightFollowsTheWidth) {
  EXPECT_EQ(table_height(997), 687);
  // The narrowest width the options allow; the widest is checked last.
  EXPECT_EQ(table_height(474), 327);
  EXPECT_EQ(table_height(1100), 758);
  EXPECT_EQ(table_height(1000), 689);
  EXPECT_EQ(table_height(8192), 5648);
}

}  // namespace
}  // namespace tarvo::table_sim
