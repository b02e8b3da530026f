/*
 * Forks a child that reports over a pipe when it may be killed, then ends it with SIGKILL and
 * checks that this signal was the cause.
 */
#include "support/killed_child.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace tarvo::testing {

pid_t start_child(const std::function<void(int)>& work) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe";
    return -1;
  }
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork";
    return -1;
  }
  if (child == 0) {
    close(fds[0]);
    work(fds[1]);
    // Reached only if the work returns; _exit keeps the child from running the test program's exit
    // handlers.
    _exit(98);
  }
  // With the parent's copy of the write end open, the read below would block forever if the child
  // died without writing.
  close(fds[1]);
  char byte = 0;
  const bool ready = read(fds[0], &byte, 1) == 1;
  close(fds[0]);
  if (!ready) {
    ADD_FAILURE() << "the child did not get ready";
    kill_child(child);
    return -1;
  }
  return child;
}

void kill_child(pid_t child) {
  EXPECT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child ended before it was killed";
}

void tell_parent_ready(int ready_fd) {
  const char byte = 'r';
  if (write(ready_fd, &byte, 1) != 1) _exit(99);
}

}  // namespace tarvo::testing
