#pragma once
// CPU time of the calling thread: the work itself, without the waits for the disk or for the
// processor on a busy machine.

#include <time.h>

#include <chrono>

inline std::chrono::nanoseconds thread_cpu_time() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
