#include "lib/waiting_calls.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "logging/log.h"

namespace tarvo {

// Held by the executor and by each of its threads: a thread left running at exit keeps it.
struct WaitingCalls::Shared {
  std::mutex mutex;
  std::condition_variable ended;
  std::size_t in_flight = 0;
  bool abandoned = false;
  std::stop_source stop;

  void end_one() {
    std::lock_guard lock(mutex);
    --in_flight;
    ended.notify_all();
  }
};

WaitingCalls::WaitingCalls(std::size_t limit, std::chrono::milliseconds exit_wait)
    : shared_(std::make_shared<Shared>()), limit_(limit), exit_wait_(exit_wait) {}

WaitingCalls::~WaitingCalls() {
  abandon();
}

bool WaitingCalls::reserve() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->abandoned || shared_->in_flight >= limit_) return false;
  ++shared_->in_flight;
  return true;
}

void WaitingCalls::run(Work work) {
  try {
    std::thread([shared = shared_, work = std::move(work)]() mutable {
      ::pthread_setname_np(::pthread_self(), "waiting");
      work(shared->stop.get_token());
      work = nullptr;  // the call's answer and state go before the place is given back
      shared->end_one();
    }).detach();
  } catch (const std::system_error& error) {
    // No thread: the work is dropped, and its call answered by its responder's end.
    logging::event(logging::Level::error, logging::TARGET_APP,
                   std::string("Could not start a waiting command: ") + error.what());
    shared_->end_one();
  }
}

std::size_t WaitingCalls::in_flight() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->in_flight;
}

void WaitingCalls::abandon() {
  std::unique_lock lock(shared_->mutex);
  if (shared_->abandoned) return;
  shared_->abandoned = true;
  shared_->stop.request_stop();
  shared_->ended.wait_for(lock, exit_wait_, [this] { return shared_->in_flight == 0; });
}

}  // namespace tarvo
