/*
 * Opens the given process and starts a thread that looks at it once a second and calls the end
 * function when it is gone. The caller owns the returned thread.
 */
#include "table_sim/app_follow.h"

#include <fmt/format.h>

namespace tarvo::table_sim {

std::unique_ptr<platform::WakeThread> follow_app_process(std::uint32_t app,
                                                         platform::ChildProcesses& processes,
                                                         Console& console, platform::Clock& clock,
                                                         std::function<void()> end_process) {
  auto watched = processes.watch(app);
  if (!watched) {
    console.err(
        fmt::format("cannot follow the app, process {}: closing it leaves this one open", app));
    return nullptr;
  }
  auto thread = std::make_unique<platform::WakeThread>();
  // The thread's function shares ownership of the process, but holds console and clock by
  // reference, so both must outlive the thread.
  std::shared_ptr<platform::WatchedProcess> process = std::move(*watched);
  auto started = thread->start(
      "app-watch",
      [process, &console, &clock, end = std::move(end_process)](platform::WakeChannel& channel) {
        for (;;) {
          // The pause is also the stop check: a stop leaves the loop without calling `end`.
          if (channel.wait_until(clock, clock.steady_now() + std::chrono::seconds(1)) ==
              platform::WakeChannel::Waited::stopped)
            return;
          // A failed look counts as ended, since only a successful false keeps the loop going.
          const Result<bool> ended = process->has_ended();
          if (ended && !*ended) continue;
          console.out("the app that started it is gone, closing");
          end();
          return;
        }
      });
  started_or_stop(console, "app-watch", started);
  return thread;
}

}  // namespace tarvo::table_sim
