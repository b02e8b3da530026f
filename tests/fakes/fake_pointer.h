#pragma once
// A pointer for the cursor follower's tests: reads what the test last put (none: unreadable).

#include <mutex>
#include <optional>

#include "platform/pointer.h"

namespace tarvo::testing {

class FakePointer final : public platform::Pointer {
 public:
  std::optional<platform::PointerState> read() override {
    std::lock_guard lock(mutex_);
    ++reads_;
    return state_;
  }
  void put(std::optional<platform::PointerState> state) {
    std::lock_guard lock(mutex_);
    state_ = state;
  }
  int reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<platform::PointerState> state_;
  int reads_ = 0;
};

}  // namespace tarvo::testing
