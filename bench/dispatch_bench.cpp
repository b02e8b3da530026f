// What dispatching a command costs beyond its body, end to end: from the shell's call of
// `dispatch` to the responder's delivery, the window's permissions, the name's lookup, reading
// one argument and the answer's JSON included.
//   sync_*:  a command answered on the calling thread (goal: under 10 microseconds);
//   async_*: a command run as a task on the command threads, timed until its answer arrives
//            back (goal: under 50 microseconds). Most of it is the system waking a sleeping
//            worker thread, and the caller, which a loaded machine makes slow: compare the
//            figures with the machine's load. async_handover is the event loop's part alone:
//            the time until `dispatch` returns with the task handed over.
//            async_echo_16_waiting: async_echo_argument while 16 calls of a command that
//            waits on the network are in flight (goal: within 10 % of it).
// Usage: dispatch_bench [Google Benchmark options]

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>

#include <benchmark/benchmark.h>

#include "lib/command_core.h"
#include "lib/shell_permissions.h"

namespace {

using namespace tarvo;

// Bodies that do nothing but read their argument and answer.
void echo(CommandCall& call) {
  auto text = call.argument<std::string>("text");
  if (!text) return call.reject(text.error());
  call.resolve(json::to_compact(*text));
}
void nothing(CommandCall& call) {
  call.resolve_null();
}

// A call that waits as a transfer does, asleep, until it is let go or the application leaves.
struct Transfers {
  std::mutex mutex;
  std::condition_variable_any changed;
  bool done = false;
};
Transfers transfers;
void wait_like_a_transfer(CommandCall& call) {
  std::unique_lock lock(transfers.mutex);
  transfers.changed.wait_for(lock, call.stop_token(), std::chrono::minutes(10),
                             [] { return transfers.done; });
  call.resolve_null();
}

constexpr CommandEntry TABLE[] = {
    {"async_echo", PATTERN_MAIN, CommandRun::task, &echo},
    {"async_nothing", PATTERN_MAIN | PATTERN_OVERLAY, CommandRun::task, &nothing},
    {"network_wait", PATTERN_MAIN, CommandRun::waiting, &wait_like_a_transfer, "Could not wait"},
    {"sync_echo", PATTERN_MAIN, CommandRun::on_event_loop, &echo},
    {"sync_nothing", PATTERN_MAIN | PATTERN_OVERLAY, CommandRun::on_event_loop, &nothing},
};

struct Fixture {
  ManagedState state;
  NoEvents events;
  CommandCore core{state, events, 4, TABLE};
};

// The caller sleeps until the answer wakes it (`spin` false), as an idle event loop does, or
// stays awake looking for it, as a busy one does.
void dispatch_and_wait(benchmark::State& run, const char* window, const char* command,
                       const char* payload, bool spin = false, std::size_t waiting = 0) {
  Fixture fixture;
  for (std::size_t i = 0; i < waiting; ++i)
    fixture.core.dispatch("main", "network_wait", std::string("{}"),
                          Responder([](CommandAnswer) {}));
  if (fixture.core.waiting_calls() != waiting) run.SkipWithError("the waiting calls did not start");
  std::atomic<bool> answered{false};
  std::size_t bytes = 0;
  for (auto _ : run) {
    answered.store(false, std::memory_order_relaxed);
    fixture.core.dispatch(window, command, std::string(payload),
                          Responder([&](CommandAnswer answer) {
                            bytes += answer.text.size();
                            answered.store(true, std::memory_order_release);
                            answered.notify_one();
                          }));
    if (spin) {
      while (!answered.load(std::memory_order_acquire)) {
      }
    } else {
      answered.wait(false, std::memory_order_acquire);
    }
  }
  benchmark::DoNotOptimize(bytes);
  // The waiting calls end with the fixture: the application leaves.
}

void sync_nothing(benchmark::State& run) {
  dispatch_and_wait(run, "main", "sync_nothing", "{}");
}
void sync_echo_argument(benchmark::State& run) {
  dispatch_and_wait(run, "main", "sync_echo", R"({"text":"a page's text","other":[1,2,3]})");
}
void sync_from_an_overlay(benchmark::State& run) {
  dispatch_and_wait(run, "overlay-12", "sync_nothing", "{}");
}
void sync_refused(benchmark::State& run) {
  dispatch_and_wait(run, "overlay-1", "sync_echo", "{}");
}
void async_nothing(benchmark::State& run) {
  dispatch_and_wait(run, "main", "async_nothing", "{}");
}
void async_echo_argument(benchmark::State& run) {
  dispatch_and_wait(run, "main", "async_echo", R"({"text":"a page's text","other":[1,2,3]})");
}
void async_echo_16_waiting(benchmark::State& run) {
  dispatch_and_wait(run, "main", "async_echo", R"({"text":"a page's text","other":[1,2,3]})", false,
                    16);
}
void async_echo_awake_caller(benchmark::State& run) {
  dispatch_and_wait(run, "main", "async_echo", R"({"text":"a page's text","other":[1,2,3]})", true);
}

// What the event loop pays for an asynchronous call: `dispatch` returns once the task is handed
// over; the answers are awaited only after the timing.
void async_handover(benchmark::State& run) {
  static Fixture fixture;
  std::atomic<std::size_t> answers{0};
  std::size_t calls = 0;
  for (auto _ : run) {
    fixture.core.dispatch("main", "async_nothing", std::string("{}"), Responder([&](CommandAnswer) {
                            answers.fetch_add(1, std::memory_order_release);
                            answers.notify_one();
                          }));
    ++calls;
  }
  // The timing has ended with the loop.
  for (std::size_t seen = answers.load(std::memory_order_acquire); seen < calls;
       seen = answers.load(std::memory_order_acquire)) {
    answers.wait(seen, std::memory_order_acquire);
  }
}

// The application's own table, a real synchronous body that does next to nothing.
void sync_check_permissions(benchmark::State& run) {
  static ManagedState state;
  static NoEvents events;
  static CommandCore core(state, events, 2);
  std::size_t bytes = 0;
  for (auto _ : run) {
    core.dispatch("main", "check_permissions", std::string("{}"),
                  Responder([&](CommandAnswer answer) { bytes += answer.text.size(); }));
  }
  benchmark::DoNotOptimize(bytes);
}

BENCHMARK(sync_nothing)->Unit(benchmark::kMicrosecond);
BENCHMARK(sync_echo_argument)->Unit(benchmark::kMicrosecond);
BENCHMARK(sync_from_an_overlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(sync_refused)->Unit(benchmark::kMicrosecond);
BENCHMARK(sync_check_permissions)->Unit(benchmark::kMicrosecond);
BENCHMARK(async_handover)->Unit(benchmark::kMicrosecond);
BENCHMARK(async_nothing)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(async_echo_argument)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(async_echo_16_waiting)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(async_echo_awake_caller)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
