#pragma once
// Figures of this process that the benchmark programs print beside their wall-clock times.

#include <sys/resource.h>
#include <time.h>

#include <chrono>

namespace tarvo::bench {

// CPU time of this thread: the work itself, without the waits for the disk or for the
// processor on a busy machine.
inline std::chrono::nanoseconds thread_cpu_time() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

inline double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace tarvo::bench
