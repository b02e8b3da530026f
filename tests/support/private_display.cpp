#include "support/private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/wait.h>
#include <xcb/xcb.h>

extern char** environ;

namespace tarvo::testing {
namespace {

// Whether the window manager manages windows: a probe window mapped on the display is
// taken into a frame within `seconds`. The caller keeps `c` open to the end: a window manager
// or compositor still busy with the probe acts on its window's id, which the next connection
// to take the probe's place would be given again for a window of its own.
bool window_manager_manages(xcb_connection_t* c, int seconds) {
  bool managed = false;
  if (xcb_connection_has_error(c) == 0) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, probe);
    xcb_flush(c);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!managed && std::chrono::steady_clock::now() < end) {
      xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, probe), nullptr);
      managed = tree != nullptr && tree->parent != root;
      std::free(tree);
      if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
  }
  return managed;
}

}  // namespace

pid_t PrivateDisplay::spawn(const std::vector<std::string>& argv, int output_fd,
                            const std::vector<std::string>& extra_env) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "DISPLAY=", 8) != 0) env_text.emplace_back(*e);
  }
  if (!name_.empty()) env_text.push_back("DISPLAY=" + name_);
  env_text.insert(env_text.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  posix_spawn_file_actions_adddup2(&actions, null_fd, 0);
  posix_spawn_file_actions_adddup2(&actions, output_fd >= 0 ? output_fd : null_fd, 1);
  // The programs the test starts keep the test's error output, so their complaints show.
  if (output_fd < 0) posix_spawn_file_actions_adddup2(&actions, null_fd, 2);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(null_fd);
  return pid;
}

PrivateDisplay::PrivateDisplay() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  // Xvfb writes the display number it took to the descriptor given, kept open over the exec.
  const int keep = ::dup(fds[1]);
  const pid_t xvfb = spawn({"Xvfb", "-displayfd", std::to_string(keep), "-screen", "0",
                            "1600x1200x24", "-nolisten", "tcp"},
                           -1);
  ::close(keep);
  ::close(fds[1]);
  if (xvfb < 0) {
    ::close(fds[0]);
    return;
  }
  children_.push_back(xvfb);
  Program xvfb_output{xvfb, fds[0]};
  outputs_.push_back(fds[0]);
  const auto number = read_line(xvfb_output, 20);
  if (!number || number->empty()) return;
  name_ = ":" + *number;
  if (pid_t wm = spawn({"openbox", "--sm-disable"}, -1); wm > 0) children_.push_back(wm);
  if (pid_t compositor = spawn({"xcompmgr"}, -1); compositor > 0) children_.push_back(compositor);
  probe_ = xcb_connect(name_.c_str(), nullptr);
  ready_ = window_manager_manages(probe_, 60);
}

PrivateDisplay::~PrivateDisplay() {
  if (probe_ != nullptr) xcb_disconnect(probe_);
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) ::kill(*it, SIGTERM);
  for (pid_t child : children_) ::waitpid(child, nullptr, 0);
  for (int fd : outputs_) ::close(fd);
}

PrivateDisplay::Program PrivateDisplay::start(const std::vector<std::string>& argv,
                                              const std::vector<std::string>& env) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = spawn(argv, fds[1], env);
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return {};
  }
  children_.push_back(pid);
  outputs_.push_back(fds[0]);
  return {pid, fds[0]};
}

std::optional<std::string> PrivateDisplay::run(const std::vector<std::string>& argv,
                                               const std::vector<std::string>& env) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = spawn(argv, fds[1], env);
  ::close(fds[1]);
  // Reads while the program runs; a helper it leaves behind (a daemon holding the pipe)
  // does not keep the call waiting.
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  std::string output;
  char chunk[4096];
  int status = 0;
  bool ended = pid < 0;
  while (!ended) {
    pollfd waiting{fds[0], POLLIN, 0};
    ::poll(&waiting, 1, 100);
    for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
      output.append(chunk, static_cast<std::size_t>(got));
    }
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
  }
  for (ssize_t got; pid > 0 && (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
    output.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fds[0]);
  if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

std::optional<std::string> PrivateDisplay::read_line(const Program& program, int seconds) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{program.output, POLLIN, 0};
    if (::poll(&waiting, 1, 100) <= 0) continue;
    char c = 0;
    if (::read(program.output, &c, 1) != 1) return std::nullopt;
    if (c == '\n') return line;
    line.push_back(c);
  }
  return std::nullopt;
}

}  // namespace tarvo::testing
