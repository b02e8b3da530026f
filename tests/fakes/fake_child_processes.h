#pragma once
// Child processes that a test starts, ends and follows by hand: each start is recorded and
// gives a child the test can end ("the user closed it"), or fails as the test says.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/child_process.h"

namespace tarvo::testing {

class FakeChildProcesses final : public platform::ChildProcesses {
 public:
  // What became of one child.
  struct Life {
    std::atomic<bool> ended = false;
    std::atomic<int> status = 0;  // the exit status it ended with by itself
    std::atomic<int> kills = 0;
    std::atomic<bool> released = false;  // its handle is gone
  };

  std::optional<std::string> start_error;  // set: every start fails with it

  Result<std::unique_ptr<platform::RunningChild>> start(
      const platform::ChildCommand& command) override {
    std::lock_guard lock(mutex_);
    if (start_error) return fail(*start_error);
    commands_.push_back(command);
    const std::uint32_t id = next_id_++;
    auto life = std::make_shared<Life>();
    lives_[id] = life;
    return std::make_unique<Child>(id, life);
  }
  Result<std::unique_ptr<platform::WatchedProcess>> watch(std::uint32_t) override {
    return fail("No such process");
  }

  std::vector<platform::ChildCommand> commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
  }
  // The child of that id (the first has 500, the next 501 and so on).
  std::shared_ptr<Life> life(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    return lives_.at(id);
  }

 private:
  class Child final : public platform::RunningChild {
   public:
    Child(std::uint32_t id, std::shared_ptr<Life> life) : id_(id), life_(std::move(life)) {}
    ~Child() override { life_->released = true; }
    std::uint32_t id() const override { return id_; }
    Result<bool> has_ended() override { return life_->ended.load(); }
    // Ended by itself: its status; else the kill's signal; nothing once reaped.
    std::optional<platform::ChildEnd> kill_and_wait() override {
      ++life_->kills;
      if (std::exchange(reaped_, true)) return std::nullopt;
      if (life_->ended.exchange(true)) return platform::ChildEnd{.code = life_->status.load()};
      return platform::ChildEnd{.exited = false, .code = 9};
    }

   private:
    std::uint32_t id_;
    std::shared_ptr<Life> life_;
    bool reaped_ = false;
  };

  mutable std::mutex mutex_;
  std::vector<platform::ChildCommand> commands_;
  std::map<std::uint32_t, std::shared_ptr<Life>> lives_;
  std::uint32_t next_id_ = 500;
};

}  // namespace tarvo::testing
