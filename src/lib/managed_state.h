#pragma once
// The managed states of the application: one object per type, registered by the set-up hook
// on the event-loop thread and shared by every command and background thread for the life of
// the process. Registering a type that is already registered keeps the first object and
// discards the new one.
//
// Registration happens before the first command call is served; after that the registry is
// only read, so lookups take a shared lock and never wait for each other.

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace tarvo {

class ManagedState {
 public:
  // Answers false (and drops `state`) when a state of type T is registered already.
  template <typename T>
  bool manage(std::shared_ptr<T> state) {
    std::unique_lock lock(mutex_);
    return states_.try_emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::move(state)))
        .second;
  }

  // The registered state of type T, or null.
  template <typename T>
  std::shared_ptr<T> find() const {
    std::shared_lock lock(mutex_);
    auto it = states_.find(std::type_index(typeid(T)));
    if (it == states_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace tarvo
