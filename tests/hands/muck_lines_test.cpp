// The muck line test over a stored hand's lines.

#include "hands/muck_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(MuckLinesTest, TheTwoShapesOfAMuck) {
  struct Case {
    std::string line;
    std::string name;
    bool mucked;
  };
  const std::vector<Case> cases = {
      {"FriendOfMine: mucks hand", "FriendOfMine", true},
      {"FriendOfMine: mucks hand ", "FriendOfMine", false},  // anything after it
      {"FriendOfMine: mucks hand!", "FriendOfMine", false},
      {"Friend: mucks hand", "FriendOfMine", false},
      {"Seat 3: FriendOfMine (button) mucked [Kh Qd]", "FriendOfMine", true},
      {"Seat 10: FriendOfMine mucked [Kh Qd]", "FriendOfMine", true},
      {"Seat 3: FriendOfMine mucked", "FriendOfMine", false},  // no cards in brackets
      {"Seat 3: FriendOfMine showed [Kh Qd]", "FriendOfMine", false},
      {"Seat A: FriendOfMine mucked [Kh Qd]", "FriendOfMine", false},  // seat not digits
      {"Seat : FriendOfMine mucked [Kh Qd]", "FriendOfMine", false},
      {"Seat 3: FriendOfMinemucked [Kh Qd]", "FriendOfMine", false},  // no space after the name
      {"Seat 3:FriendOfMine mucked [Kh Qd]", "FriendOfMine", false},
      {"Seat 2: Bob Smith mucked [2c 2d]", "Bob Smith", true},
      {"Seat 2: Bob Smith mucked [2c 2d]", "Bob", true},  // a name that begins another's
      {"seat 2: Bob mucked [2c 2d]", "Bob", false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> lines = {"PokerStars Hand #1", c.line, "*** SUMMARY ***"};
    EXPECT_EQ(line_shows_muck(lines, c.name), c.mucked) << c.line << " / " << c.name;
  }
  EXPECT_FALSE(line_shows_muck({}, "Bob"));
}

}  // namespace
}  // namespace tarvo
