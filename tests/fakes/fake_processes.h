#pragma once
// A process list set by the test, or a listing that fails.

#include <optional>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace tarvo::testing {

class FakeProcesses final : public platform::Processes {
 public:
  std::vector<platform::RunningProcess> processes;
  bool listing_fails = false;

  void add(std::string image_path) {
    processes.push_back(
        {static_cast<std::uint32_t>(processes.size() + 100), std::move(image_path)});
  }

  Result<std::vector<platform::RunningProcess>> list_processes() const override {
    if (listing_fails) return fail("Operation not permitted");
    return processes;
  }
  std::optional<std::string> process_image_path(std::uint32_t id) const override {
    for (const auto& p : processes) {
      if (p.id == id) return p.image_path;
    }
    return std::nullopt;
  }
};

}  // namespace tarvo::testing
