/*
 * Starts child processes and follows others by their ids, holding each one through a descriptor
 * owned by PidFd. start() builds the argument and environment lists, spawns with SpawnSettings and
 * hands back a PidfdChild, which kills and reaps its process at the latest when it is destroyed.
 * watch() hands back a FollowedProcess, which can just be asked whether its process has ended.
 * Errors are answered as the system's own text.
 */
#include "platform/linux/pidfd_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include <sys/syscall.h>
#include <sys/wait.h>

extern char** environ;

namespace tarvo::platform {
namespace {

std::string system_text(int error_number) {
  return std::strerror(error_number);
}

// The system calls themselves: Debian 12's C library declares its wrappers without C linkage
// for C++.
int open_pidfd(pid_t pid) {
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0U));
}
// The descriptor stays tied to its process, so the signal cannot reach another one that got the
// same number later.
int kill_through(int pidfd) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0U));
}

// A process file descriptor; closed when it goes.
class PidFd {
 public:
  // Takes over fd, which must be open, since the destructor closes it unchecked.
  PidFd(int fd, std::uint32_t id) : fd_(fd), id_(id) {}
  PidFd(const PidFd&) = delete;
  PidFd& operator=(const PidFd&) = delete;
  ~PidFd() { ::close(fd_); }

  std::uint32_t id() const { return id_; }
  int fd() const { return fd_; }

  // The descriptor turns readable when the process ends.
  Result<bool> has_ended() const {
    pollfd watched{fd_, POLLIN, 0};
    for (;;) {
      // A timeout of 0 makes this a look without waiting: 0 means still running, 1 ended. A child
      // counts as ended even before it is reaped.
      const int ready = ::poll(&watched, 1, 0);
      if (ready >= 0) return ready > 0;
      if (errno != EINTR) return fail(system_text(errno));
    }
  }

 private:
  int fd_;
  std::uint32_t id_;
};

// Neither signals nor reaps, so letting it go leaves the process running.
class FollowedProcess final : public WatchedProcess {
 public:
  explicit FollowedProcess(std::unique_ptr<PidFd> fd) : fd_(std::move(fd)) {}
  std::uint32_t id() const override { return fd_->id(); }
  Result<bool> has_ended() override { return fd_->has_ended(); }

 private:
  std::unique_ptr<PidFd> fd_;
};

class PidfdChild final : public RunningChild {
 public:
  explicit PidfdChild(std::unique_ptr<PidFd> fd) : fd_(std::move(fd)) {}
  PidfdChild(const PidfdChild&) = delete;
  PidfdChild& operator=(const PidfdChild&) = delete;
  // A child is never left running or unreaped.
  ~PidfdChild() override { (void)kill_and_wait(); }

  std::uint32_t id() const override { return fd_->id(); }
  Result<bool> has_ended() override {
    if (reaped_) return true;
    return fd_->has_ended();
  }
  // Blocks until the child is gone. Its end is told once; later calls answer nothing.
  std::optional<ChildEnd> kill_and_wait() override {
    if (reaped_) return std::nullopt;
    // An ended child that is not yet reaped takes the signal without harm, and tells the
    // status it ended with.
    (void)kill_through(fd_->fd());
    siginfo_t info{};
    int waited = 0;
    while ((waited = ::waitid(P_PIDFD, static_cast<id_t>(fd_->fd()), &info, WEXITED)) != 0 &&
           errno == EINTR) {
    }
    // Set even when the wait failed, so that neither a later call nor the destructor signals and
    // waits again.
    reaped_ = true;
    if (waited != 0) return std::nullopt;
    // A child that exited with 3 gives true and 3; one ended by the SIGKILL above gives false and
    // 9, the signal's number.
    return ChildEnd{.exited = info.si_code == CLD_EXITED, .code = info.si_status};
  }

 private:
  std::unique_ptr<PidFd> fd_;
  bool reaped_ = false;
};

bool left_out(std::string_view entry, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // The name must be followed by "=": "PATH" leaves out "PATH=/bin" but not "PATHEXT=x", where
    // "E" comes fifth. The size check keeps the index inside the entry.
    if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
      return true;
  }
  return false;
}

// Everything posix_spawn is given, released when it goes.
class SpawnSettings {
 public:
  SpawnSettings() {
    ok_ = ::posix_spawn_file_actions_init(&actions_) == 0;
    // The init stands before ok_ so that it runs even when the first one failed, as the destructor
    // destroys both.
    ok_ = ::posix_spawnattr_init(&attributes_) == 0 && ok_;
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;
  ~SpawnSettings() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attributes_);
  }

  // The null device on 0, 1 and 2, every other descriptor closed; no signal blocked and
  // every one at its default. An error number, or 0.
  int prepare() {
    if (!ok_) return ENOMEM;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    // The calls in the list all run, left to right, before the first result is looked at. The
    // child carries out the file actions in this order, so 1 is open before it is copied to 2.
    for (int error : {
             ::posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0),
             ::posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0),
             ::posix_spawn_file_actions_adddup2(&actions_, 1, 2),
             ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3),
             ::posix_spawnattr_setsigmask(&attributes_, &none),
             ::posix_spawnattr_setsigdefault(&attributes_, &all),
             ::posix_spawnattr_setflags(&attributes_,
                                        POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF),
         }) {
      if (error != 0) return error;
    }
    return 0;
  }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
  bool ok_ = false;
};

}  // namespace

Result<std::unique_ptr<RunningChild>> PidfdChildProcesses::start(const ChildCommand& command) {
  const std::string program = command.program.string();
  std::vector<std::string> arguments;
  arguments.push_back(program);
  arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // Pointers are taken once the vector is complete, since growing it could move the strings. They
  // must stay alive until posix_spawn returns.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; entry && *entry; ++entry) {
    if (!left_out(*entry, command.left_out)) environment.emplace_back(*entry);
  }
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  SpawnSettings settings;
  if (const int error = settings.prepare(); error != 0) return fail(system_text(error));
  pid_t child = 0;
  // posix_spawn answers the error number itself instead of setting errno. The program path is used
  // as given, with no search of PATH.
  if (const int error = ::posix_spawn(&child, program.c_str(), settings.actions(),
                                      settings.attributes(), argv.data(), envp.data());
      error != 0) {
    return fail(system_text(error));
  }
  // Nothing else reaps our children, so the pid still names this child here.
  const int fd = open_pidfd(child);
  if (fd < 0) {
    // Kept because the calls below may change errno. Without a descriptor the child could not be
    // followed, so it is ended and reaped by its pid.
    const int error = errno;
    ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return fail(system_text(error));
  }
  return std::make_unique<PidfdChild>(
      std::make_unique<PidFd>(fd, static_cast<std::uint32_t>(child)));
}

// A process that is already gone fails here. Once opened, the descriptor stays with its process
// even if the number is given out again.
Result<std::unique_ptr<WatchedProcess>> PidfdChildProcesses::watch(std::uint32_t id) {
  if (id == 0) return fail(system_text(EINVAL));
  const int fd = open_pidfd(static_cast<pid_t>(id));
  if (fd < 0) return fail(system_text(errno));
  return std::make_unique<FollowedProcess>(std::make_unique<PidFd>(fd, id));
}

}  // namespace tarvo::platform
