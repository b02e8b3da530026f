#pragma once
// A child process that is killed in the middle of its work, for the tests of what a crash
// leaves on disk.

#include <functional>

#include <sys/types.h>

namespace tarvo::testing {

// Forks a child that runs `work` with the write end of a pipe. `work` writes one byte there
// once the parent may kill it, and never returns (it ends with _exit). Answers the child's
// pid when that byte arrived; on any failure the test fails and the answer is -1.
pid_t start_child(const std::function<void(int ready_fd)>& work);

// Sends SIGKILL and waits for the child; the test fails unless it died of that signal.
void kill_child(pid_t child);

// Writes the byte that `start_child` waits for; a failure ends the child with code 99.
void tell_parent_ready(int ready_fd);

}  // namespace tarvo::testing
