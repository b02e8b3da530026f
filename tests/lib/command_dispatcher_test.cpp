/*
 * Checks that a Responder delivers one answer however it ends, and that ManagedState holds a
 * single object for each type.
 */
#include "lib/command_dispatcher.h"

#include <vector>

#include <gtest/gtest.h>

#include "fakes/fake_shell_services.h"  // kept compiling with the interfaces it fakes
#include "lib/managed_state.h"

namespace tarvo {
namespace {

struct Answers {
  std::vector<CommandAnswer> received;
  // The callback keeps a pointer to this object, so the Answers must outlive its responders; the
  // tests end those in an inner block.
  Responder responder() {
    return Responder([this](CommandAnswer answer) { received.push_back(std::move(answer)); });
  }
};

TEST(ResponderTest, SettlesExactlyOnce) {
  Answers answers;
  {
    Responder responder = answers.responder();
    responder.resolve("1");
    responder.reject("too late");
    EXPECT_TRUE(responder.settled());
  }
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_TRUE(answers.received[0].ok);
  EXPECT_EQ(answers.received[0].text, "1");
}

TEST(ResponderTest, DroppedUnsettledRejectsAndMovedFromStaysSilent) {
  Answers answers;
  {
    Responder first = answers.responder();
    // Locals are destroyed in reverse order: `second` rejects first, then the emptied `first` adds
    // nothing.
    Responder second = std::move(first);
  }
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_FALSE(answers.received[0].ok);
  EXPECT_EQ(answers.received[0].text, "the command gave no answer");
}

TEST(ManagedStateTest, KeepsTheFirstObjectOfAType) {
  ManagedState state;
  EXPECT_EQ(state.find<int>(), nullptr);
  EXPECT_TRUE(state.manage(std::make_shared<int>(1)));
  // The refused object is not stored: the value stays 1.
  EXPECT_FALSE(state.manage(std::make_shared<int>(2)));
  ASSERT_NE(state.find<int>(), nullptr);
  EXPECT_EQ(*state.find<int>(), 1);
}

}  // namespace
}  // namespace tarvo
