#pragma once
// A private X display for a test program: Xvfb on a free display number, with openbox as the
// window manager and xcompmgr as the compositor, as a user's desktop has them. Programs
// started through it run on that display; everything started is ended when the object goes.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

struct xcb_connection_t;

namespace tarvo::testing {

class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // Whether the display and its window manager are up (false: Xvfb or openbox is missing).
  bool ready() const { return ready_; }
  const std::string& name() const { return name_; }  // ":N"

  struct Program {
    pid_t pid = -1;
    int output = -1;  // the read end of its standard output
  };
  // Starts a program on the display, its output readable through `output`; `env` holds
  // further variables ("NAME=value").
  Program start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  // Runs a program on the display to its end; its output, or none when it failed.
  std::optional<std::string> run(const std::vector<std::string>& argv,
                                 const std::vector<std::string>& env = {});
  // The next line the program prints, waiting at most `seconds`.
  static std::optional<std::string> read_line(const Program& program, int seconds = 30);

 private:
  pid_t spawn(const std::vector<std::string>& argv, int output_fd,
              const std::vector<std::string>& extra_env = {});

  std::string name_;
  bool ready_ = false;
  xcb_connection_t* probe_ = nullptr;  // open for the display's life, its ids never reused
  std::vector<pid_t> children_;
  std::vector<int> outputs_;
};

}  // namespace tarvo::testing
