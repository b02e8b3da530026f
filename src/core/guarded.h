#pragma once
// A value under a lock of its own: every access runs inside `with`, holding the lock.

#include <mutex>
#include <utility>

namespace tarvo {

template <typename T>
class Guarded {
 public:
  Guarded() = default;
  explicit Guarded(T value) : value_(std::move(value)) {}

  template <typename Work>
  auto with(Work&& work) {
    std::lock_guard lock(mutex_);
    return std::forward<Work>(work)(value_);
  }
  template <typename Work>
  auto with(Work&& work) const {
    std::lock_guard lock(mutex_);
    return std::forward<Work>(work)(static_cast<const T&>(value_));
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace tarvo
