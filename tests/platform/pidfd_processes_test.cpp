#include "platform/linux/pidfd_processes.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/corpus.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

bool ends_within(WatchedProcess& process, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    auto ended = process.has_ended();
    if (ended && *ended) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A process's open descriptors and what each names; one closed while they are read is left out.
std::map<std::string, std::string> descriptors(const fs::path& proc) {
  std::map<std::string, std::string> fds;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(proc / "fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (!error) fds[entry.path().filename().string()] = target.string();
  }
  return fds;
}

TEST(PidfdProcesses, AChildGetsTheNullDeviceNoOtherDescriptorAndTheEnvironmentLessWhatIsLeftOut) {
  // A descriptor this process would pass on to a child that inherits everything.
  const int leaked = ::open("/dev/zero", O_RDONLY);
  ASSERT_GE(leaked, 3);
  ::setenv("TARVO_TEST_LEFT_OUT", "1", 1);
  ::setenv("TARVO_TEST_KEPT", "2", 1);
  PidfdChildProcesses processes;
  auto child = processes.start({"/bin/sleep", {"30"}, {"TARVO_TEST_LEFT_OUT"}});
  ::close(leaked);
  ::unsetenv("TARVO_TEST_LEFT_OUT");
  ::unsetenv("TARVO_TEST_KEPT");
  ASSERT_TRUE(child) << child.error().message;

  // The start returns once the program is being loaded, and the loader opens the program's
  // libraries for a moment, so the descriptors are read until those are closed again; one the
  // child was given stays, and fails the check at the deadline.
  const fs::path proc = "/proc/" + std::to_string((*child)->id());
  const std::map<std::string, std::string> given{
      {"0", "/dev/null"}, {"1", "/dev/null"}, {"2", "/dev/null"}};
  std::map<std::string, std::string> fds;
  const auto loaded = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    fds = descriptors(proc);
    if (fds != given) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (fds != given && std::chrono::steady_clock::now() < loaded);
  EXPECT_EQ(fds, given);
  // Its environment shows only once the kernel has laid out the new program's stack, a moment
  // after the start returns.
  std::string environment;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (environment.empty() && std::chrono::steady_clock::now() < deadline) {
    environment = testing::read_file_bytes(proc / "environ");
    if (environment.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(environment.find("TARVO_TEST_LEFT_OUT"), std::string::npos);
  EXPECT_NE(environment.find(std::string_view("TARVO_TEST_KEPT=2\0", 18)), std::string::npos);

  EXPECT_EQ((*child)->has_ended(), false);
  EXPECT_EQ((*child)->kill_and_wait(), (platform::ChildEnd{.exited = false, .code = SIGKILL}));
  EXPECT_EQ((*child)->has_ended(), true);
  EXPECT_FALSE(fs::exists(proc));
  EXPECT_EQ((*child)->kill_and_wait(), std::nullopt);  // once ended, nothing more happens
}

TEST(PidfdProcesses, AChildThatEndsByItselfIsSeenEndedAndReapedWithItsStatus) {
  PidfdChildProcesses processes;
  auto child = processes.start({"/bin/sh", {"-c", "exit 3"}, {}});
  ASSERT_TRUE(child) << child.error().message;
  EXPECT_TRUE(ends_within(**child, std::chrono::seconds(10)));
  const std::uint32_t id = (*child)->id();
  EXPECT_EQ((*child)->kill_and_wait(), (platform::ChildEnd{.exited = true, .code = 3}));
  // Reaped: the id names no child of ours any more.
  EXPECT_EQ(::waitpid(static_cast<pid_t>(id), nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(PidfdProcesses, AProgramThatCannotStartOrAProcessThatIsNotThereIsItsError) {
  PidfdChildProcesses processes;
  auto missing = processes.start({"/nonexistent/program", {}, {}});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "No such file or directory");
  EXPECT_FALSE(processes.watch(0));

  auto own = processes.watch(static_cast<std::uint32_t>(::getpid()));
  ASSERT_TRUE(own) << own.error().message;
  EXPECT_EQ((*own)->has_ended(), false);
  // Another program's process, followed until it ends.
  auto child = processes.start({"/bin/sleep", {"0.2"}, {}});
  ASSERT_TRUE(child);
  auto followed = processes.watch((*child)->id());
  ASSERT_TRUE(followed);
  EXPECT_TRUE(ends_within(**followed, std::chrono::seconds(10)));
}

}  // namespace
}  // namespace tarvo::platform
