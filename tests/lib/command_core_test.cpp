// The dispatcher: the window's permissions first, then the command's row; synchronous bodies
// answer before `dispatch` returns, the others on the pool's "commands" threads, and those
// that wait on the network or the user on "waiting" threads of their own, 16 at most.

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "lib/command_permissions.h"
#include "lib/command_test_support.h"
#include "lib/shell_permissions.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::CommandHarness;
using testing::PendingAnswer;

// A refusal carries the same sentence whether the command exists without a grant for the window,
// as get_settings for overlay-1, or is no command at all. Names are compared byte for byte, so a
// capital letter or a trailing space makes an unknown name. The label "overlay" lacks the hyphen
// of the pattern "overlay-*" and gets nothing.
TEST(CommandCore, RefusesWhatTheWindowMayNotCall) {
  CommandHarness harness;
  for (const auto& [window, command] :
       std::vector<std::pair<std::string, std::string>>{{"overlay-1", "get_settings"},
                                                        {"main", "get_hand_history"},
                                                        {"overlay", "log_from_frontend"},
                                                        {"main", "no_such_command"},
                                                        {"main", "Log_from_frontend"},
                                                        {"main", "log_from_frontend "},
                                                        {"main", ""}}) {
    const CommandAnswer answer = harness.call(window, command);
    EXPECT_FALSE(answer.ok);
    // The name is echoed back as it was sent: the empty one leaves two spaces in a row, "Command
    // not allowed by ACL".
    EXPECT_EQ(answer.text, "Command " + command + " not allowed by ACL") << window;
  }
}

TEST(CommandCore, SynchronousCommandsAnswerBeforeDispatchReturns) {
  CommandHarness harness;
  PendingAnswer pending;
  harness.core().dispatch("main", "check_permissions", "{}", pending.responder());
  // Readiness is asserted before get(), because get() waits up to 10 seconds and would hide an
  // answer that came late from another thread.
  ASSERT_TRUE(pending.ready());
  const CommandAnswer answer = pending.get();
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "[]");
}

// Each call that reaches its body logs one debug line naming it and its window; refused and
// unknown ones log none.
TEST(CommandCore, LogsOneDebugLinePerDispatchedCall) {
  CommandHarness harness;
  testing::LogCapture capture;
  harness.call("main", "check_permissions", "{}");
  harness.call("overlay-1", "get_settings");
  harness.call("main", "no_such_command", "{}");
  harness.call("main", "check_permissions", "{}");
  std::vector<std::pair<std::string, std::string>> lines;
  for (const logging::Record& record : capture.records()) {
    // Other records may be captured during the calls, so only those with the dispatcher's message
    // are examined.
    if (record.message != "Command dispatched") continue;
    EXPECT_EQ(record.level, logging::Level::debug);
    EXPECT_EQ(record.target, logging::TARGET_COMMANDS);
    lines.emplace_back(*record.field("command"), *record.field("window"));
  }
  // Of the four calls two remain: overlay-1 may not call get_settings, and no_such_command is
  // refused before any body runs.
  const std::vector<std::pair<std::string, std::string>> expected{{"check_permissions", "main"},
                                                                  {"check_permissions", "main"}};
  EXPECT_EQ(lines, expected);
}

// A table of two commands for the paths the application's table has no body for yet.
std::atomic<int> slow_calls{0};

// Answers the name of the thread the body runs on, which is how the tests tell pool threads from
// waiting ones. Linux thread names take at most 16 bytes with the closing null, hence the buffer's
// size.
void thread_name(CommandCall& call) {
  char name[16] = {};
  ::pthread_getname_np(::pthread_self(), name, sizeof name);
  // The answer is JSON text, so the name arrives in quotes: "\"commands\"" in the expectations.
  call.resolve(json::to_compact(std::string(name)));
}

// Echoes its text, after 300 ms if the text is "slow" and without delay for any other.
void slow_echo(CommandCall& call) {
  auto text = call.argument<std::string>("text");
  if (!text) return call.reject(text.error());
  // Counted only once the argument has been read, so a call rejected for its arguments leaves the
  // counter as it was.
  slow_calls.fetch_add(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(*text == "slow" ? 300 : 0));
  call.resolve(json::to_compact(*text));
}

// Waits until the test lets it go or the application leaves; answers which of the two, and
// the thread it ran on.
struct Gate {
  // Guards `open`, which the test's thread writes and the waiting threads read.
  std::mutex mutex;
  // The `_any` variant is needed because its waits accept a stop token; std::condition_variable
  // has no such overload.
  std::condition_variable_any changed;
  bool open = false;
};
// Shared by the tests of this file, so a test that uses it sets its position first.
Gate gate;

void wait_at_gate(CommandCall& call) {
  char name[16] = {};
  ::pthread_getname_np(::pthread_self(), name, sizeof name);
  std::stop_token stop = call.stop_token();
  std::unique_lock lock(gate.mutex);
  // Returns when the gate opens, when a stop is requested or after 10 seconds, whichever is first,
  // and holds the lock again in each case.
  gate.changed.wait_for(lock, stop, std::chrono::seconds(10), [] { return gate.open; });
  // The flag is read while the lock is still held. "stopped" means only that the gate was closed
  // when the wait ended, so the time limit would give the same word; the test of abandoned calls
  // therefore measures the time as well.
  call.resolve(json::to_compact(std::string(name) + (gate.open ? " let go" : " stopped")));
}

// In name order, as the dispatcher's lookup reads a table.
constexpr CommandEntry TEST_TABLE[] = {
    {"no_body_yet", PATTERN_MAIN, CommandRun::task, nullptr},
    {"slow_echo", PATTERN_MAIN, CommandRun::task, &slow_echo},
    {"thread_name", PATTERN_MAIN, CommandRun::task, &thread_name},
    {"wait_at_gate", PATTERN_MAIN, CommandRun::waiting, &wait_at_gate, "Could not wait"},
};

// A command of the table whose body is not built is answered as unknown, and reaches nothing.
TEST(CommandCore, ACommandWithoutItsBodyIsNotFound) {
  ManagedState state;
  testing::RecordingEventEmitter events;
  // Declared after the states and the emitter, so it is destroyed before them, while its tasks can
  // still use both.
  CommandCore core(state, events, 2, TEST_TABLE);
  testing::LogCapture capture;
  PendingAnswer answer;
  core.dispatch("main", "no_body_yet", "{}", answer.responder());
  const CommandAnswer got = answer.get();
  EXPECT_FALSE(got.ok);
  // "main" is permitted and the row is found, so the sentence is not the ACL one: it is the null
  // body that makes the command unknown here.
  EXPECT_EQ(got.text, "command no_body_yet not found");
  for (const logging::Record& record : capture.records())
    EXPECT_NE(record.message, "Command dispatched");
}

// Opens or closes the gate and wakes every waiter, each of which then tests the flag again.
void set_gate(bool open) {
  {
    // Changing the flag under the mutex keeps a waiter from missing it between its test of the
    // flag and its sleep. The lock ends before the notification, so woken threads need not queue
    // behind this one.
    std::lock_guard lock(gate.mutex);
    gate.open = open;
  }
  gate.changed.notify_all();
}

TEST(CommandCore, WaitingCommandsRunOffThePoolSixteenAtMost) {
  // The gate must be closed before the first dispatch, or the calls would end at once and never
  // fill the 16 places.
  set_gate(false);
  ManagedState state;
  testing::RecordingEventEmitter events;
  CommandCore core(state, events, 2, TEST_TABLE);
  std::vector<PendingAnswer> waiting(16);
  for (auto& answer : waiting) core.dispatch("main", "wait_at_gate", "{}", answer.responder());
  // The count is exact without any pause, so a place is taken during dispatch and not when the
  // thread begins its body.
  EXPECT_EQ(core.waiting_calls(), 16u);
  // The pool's two threads are free.
  PendingAnswer name;
  // Were the waiting calls on the pool, both of its threads would be held at the gate and this
  // answer would not come while the gate is closed.
  core.dispatch("main", "thread_name", "{}", name.responder());
  EXPECT_EQ(name.get().text, "\"commands\"");

  PendingAnswer refused;
  core.dispatch("main", "wait_at_gate", "{}", refused.responder());
  // The seventeenth call is neither queued nor blocked: its refusal is there when dispatch
  // returns.
  ASSERT_TRUE(refused.ready());
  const CommandAnswer answer = refused.get();
  EXPECT_FALSE(answer.ok);
  // The sentence opens with the action text of the command's row, "Could not wait", followed by
  // the reason.
  EXPECT_EQ(answer.text, "Could not wait: too many requests are waiting");

  set_gate(true);
  for (auto& pending : waiting) EXPECT_EQ(pending.get().text, "\"waiting let go\"");
  // Their places are given back as they end.
  for (int i = 0; i < 200 && core.waiting_calls() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // An answer can arrive shortly before its thread gives the place back, so the loop above allows
  // up to 200 × 10 ms = 2 seconds before the count is checked.
  EXPECT_EQ(core.waiting_calls(), 0u);
  PendingAnswer again;
  core.dispatch("main", "wait_at_gate", "{}", again.responder());
  EXPECT_EQ(again.get().text, "\"waiting let go\"");
}

TEST(CommandCore, WaitingCallsAreAbandonedWhenTheDispatcherGoes) {
  set_gate(false);
  ManagedState state;
  testing::RecordingEventEmitter events;
  // Outside the inner block, so that the answers outlive the dispatcher and can be examined after
  // it is gone.
  std::vector<PendingAnswer> answers(4);
  const auto started = std::chrono::steady_clock::now();
  {
    CommandCore core(state, events, 2, TEST_TABLE);
    // The gate stays closed for the whole test, which leaves the dispatcher's stop request as the
    // only early way out.
    for (auto& answer : answers) core.dispatch("main", "wait_at_gate", "{}", answer.responder());
  }
  // Told to stop, they answered at once, long before their 10 seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  for (auto& answer : answers) {
    // The destructor has waited for the four bodies to answer, so nothing is left to wait for.
    ASSERT_TRUE(answer.ready());
    EXPECT_EQ(answer.get().text, "\"waiting stopped\"");
  }
}

TEST(CommandCore, TasksRunOnTheCommandThreadsAndAnswerAsTheyFinish) {
  ManagedState state;
  testing::RecordingEventEmitter events;
  CommandCore core(state, events, 2, TEST_TABLE);

  PendingAnswer name;
  core.dispatch("main", "thread_name", "{}", name.responder());
  EXPECT_EQ(name.get().text, "\"commands\"");

  PendingAnswer slow;
  PendingAnswer quick;
  const auto start = std::chrono::steady_clock::now();
  core.dispatch("main", "slow_echo", R"({"text":"slow"})", slow.responder());
  // The pool has two threads: the slow task occupies one for 300 ms and this one takes the other.
  core.dispatch("main", "slow_echo", R"({"text":"quick"})", quick.responder());
  // Dispatching did not wait for the slow task.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(quick.get().text, "\"quick\"");
  // The later call has answered while the earlier one still sleeps, so answers do not follow the
  // order of dispatch.
  EXPECT_FALSE(slow.ready());
  EXPECT_EQ(slow.get().text, "\"slow\"");
}

TEST(CommandCore, ArgumentsAreReadInTheTaskWithTheirSentence) {
  ManagedState state;
  testing::RecordingEventEmitter events;
  CommandCore core(state, events, 2, TEST_TABLE);
  // The counter is global and other tests raise it, so it starts from zero here.
  slow_calls = 0;
  PendingAnswer missing;
  core.dispatch("main", "slow_echo", R"({"other":1})", missing.responder());
  EXPECT_EQ(
      missing.get().text,
      "invalid args `text` for command `slow_echo`: command slow_echo missing required key text");
  PendingAnswer bytes;
  // A raw body has no keys to look in, and the sentence says so instead of reporting a missing
  // key.
  core.dispatch("main", "slow_echo", RawBody{{1, 2, 3}, "a.png", "image/png"}, bytes.responder());
  EXPECT_EQ(bytes.get().text,
            "invalid args `text` for command `slow_echo`: command slow_echo expected a value for "
            "key text but "
            "the IPC call used a bytes payload");
  // Both calls reached the body but were rejected at the argument, before the line that counts.
  EXPECT_EQ(slow_calls.load(), 0);
}

TEST(CommandCore, QueuedTasksAnswerBeforeTheDispatcherGoes) {
  ManagedState state;
  testing::RecordingEventEmitter events;
  std::vector<PendingAnswer> answers(20);
  {
    CommandCore core(state, events, 2, TEST_TABLE);
    // Twenty tasks for two threads leave some queued when the block ends. The destructor runs them
    // all; a dropped task would have its responder reject with "the command gave no answer", which
    // the comparison below would catch.
    for (auto& answer : answers)
      core.dispatch("main", "slow_echo", R"({"text":"x"})", answer.responder());
  }
  for (auto& answer : answers) {
    ASSERT_TRUE(answer.ready());
    EXPECT_EQ(answer.get().text, "\"x\"");
  }
}

// The payload is not at fault: `database` is the name the body gives to the managed state it asks
// for, and a state nobody registered is reported in the form of an invalid argument.
TEST(CommandCore, AMissingStateNamesItsKey) {
  CommandHarness harness;  // nothing registered
  const CommandAnswer answer = harness.call("main", "database_problem");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text,
            "invalid args `database` for command `database_problem`: state not managed");
}

}  // namespace
}  // namespace tarvo
