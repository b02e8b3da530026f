/*
 * Passes wakes and one final stop to a background thread through a counter and a flag under a
 * mutex, so a signal sent before the thread waits is not lost. The thread's lambda shares
 * ownership of the channel, which therefore lives as long as the body runs.
 */
#include "platform/wake_channel.h"

#include <pthread.h>

#include <string>
#include <system_error>

namespace tarvo::platform {

void WakeChannel::wake() {
  {
    std::lock_guard hold(lock_);
    if (stopped_) return;
    ++waiting_;
  }
  signal_.notify_all();
}

void WakeChannel::stop() {
  {
    std::lock_guard hold(lock_);
    stopped_ = true;
  }
  stop_.request_stop();
  signal_.notify_all();
}

bool WakeChannel::stopped() const {
  std::lock_guard hold(lock_);
  return stopped_;
}

WakeChannel::Waited WakeChannel::wait_until(Clock& clock, SteadyTime deadline) {
  std::unique_lock hold(lock_);
  clock.wait_until(signal_, hold, deadline, [&] { return stopped_ || waiting_ > 0; });
  if (stopped_) return Waited::stopped;
  if (waiting_ == 0) return Waited::deadline;
  // One wait takes one message: after two wakes, two waits return `woken` before a third can
  // block.
  --waiting_;
  return Waited::woken;
}

Status WakeThread::start(const char* name, std::function<void(WakeChannel&)> body) {
  std::lock_guard hold(lock_);
  if (channel_) return {};
  channel_ = std::make_shared<WakeChannel>();
  try {
    thread_ = std::thread([channel = channel_, name = std::string(name), body = std::move(body)] {
      ::pthread_setname_np(::pthread_self(), name.c_str());
      body(*channel);
    });
  } catch (const std::system_error& e) {
    return fail(e.what());
  }
  return {};
}

void WakeThread::wake() const {
  std::lock_guard hold(lock_);
  if (channel_) channel_->wake();
}

void WakeThread::stop() {
  std::thread ending;
  {
    std::lock_guard hold(lock_);
    if (channel_) channel_->stop();
    // The handle is moved out under the lock but joined outside it, so a body that calls `wake`
    // while ending cannot deadlock.
    ending = std::move(thread_);
  }
  if (ending.joinable()) {
    // A thread cannot join itself, so a stop from within the body detaches instead.
    if (ending.get_id() == std::this_thread::get_id()) {
      ending.detach();
    } else {
      ending.join();
    }
  }
}

}  // namespace tarvo::platform
