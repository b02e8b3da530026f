/*
 * Takes a page call from its name to a running body: it finds the table row, checks the window,
 * wraps the inputs in one `CommandCall` and runs it on the event loop, on a waiting thread or on
 * the pool. The pool is built with no threads of its own, and the constructor's named workers
 * attach to it. The destructor abandons the waiting calls first, then drains the pool and joins
 * the workers.
 */
#include "lib/command_core.h"

#include <pthread.h>

#include <algorithm>
#include <utility>

#include <asio/post.hpp>

#include "lib/command_permissions.h"
#include "lib/error_sentence.h"
#include "logging/log.h"

namespace tarvo {

CommandCore::CommandCore(ManagedState& state, EventEmitter& events, std::size_t workers,
                         std::span<const CommandEntry> table)
    : context_{state, events}, table_(table), pool_(0) {
  // `hardware_concurrency` may return 0 when the count is unknown; the floor of two covers that
  // and a single core.
  if (workers == 0) workers = std::max<std::size_t>(2, std::thread::hardware_concurrency());
  workers_.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) {
    workers_.emplace_back([this] {
      ::pthread_setname_np(::pthread_self(), "commands");
      pool_.attach();
    });
  }
}

CommandCore::~CommandCore() {
  waiting_.abandon();
  // The pool's outstanding work ends with the tasks queued: the workers then leave it.
  pool_.wait();
  for (std::thread& worker : workers_) worker.join();
}

void CommandCore::dispatch(std::string window_label, std::string command, CommandPayload payload,
                           Responder responder) {
  // The one-argument lookup knows only the application's table, so any other table is told apart
  // by its address and searched itself.
  const CommandEntry* entry = table_.data() == command_table().data()
                                  ? find_command(command)
                                  : find_command(table_, command);
  if (!entry || !command_permitted(window_label, *entry)) {
    return responder.reject(not_allowed_sentence(command));
  }
  if (!entry->body) return responder.reject(unknown_command_sentence(command));
  // One line per call that reaches its body, for counting a page's calls (debug level only).
  if (logging::enabled(logging::Level::debug, logging::TARGET_COMMANDS)) {
    logging::event(logging::Level::debug, logging::TARGET_COMMANDS, "Command dispatched",
                   {{"command", command}, {"window", window_label}});
  }
  CommandCall call(std::move(command), std::move(window_label), std::move(payload),
                   std::move(responder), context_);
  if (entry->run == CommandRun::on_event_loop) return entry->body(call);
  if (entry->run == CommandRun::waiting) {
    // The place is reserved before `call` is moved into the closure, so that a refusal still has
    // the responder to answer with.
    if (!waiting_.reserve())
      return call.reject(log_failure(entry->action, "too many requests are waiting"));
    return waiting_.run([body = entry->body, call = std::move(call)](std::stop_token stop) mutable {
      call.watch_stop(std::move(stop));
      body(call);
    });
  }
  asio::post(pool_, [body = entry->body, call = std::move(call)]() mutable { body(call); });
}

}  // namespace tarvo
