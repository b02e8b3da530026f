/*
 * Answers process questions from public fields that the test fills, without reading the real
 * system. The list, the Wine prefixes and the own process are independent: a prefix may be set for
 * an id that is not listed, and the own id is not added to the list.
 */
#pragma once
// A process list set by the test (Wine prefixes and the own process too), or a listing
// that fails.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace tarvo::testing {

class FakeProcesses final : public platform::Processes {
 public:
  std::vector<platform::RunningProcess> processes;
  std::map<std::uint32_t, std::filesystem::path> wine_prefixes;
  std::uint32_t own_id = 1;
  std::optional<std::filesystem::path> own_program;
  // Affects only `list_processes`; looking up a single id still answers from the list.
  bool listing_fails = false;

  void add(std::string image_path) {
    // The id comes from the list's length before the addition: the first process added to an empty
    // list gets 100, the next 101.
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
    // An unknown id is an empty answer, not a failure.
    return std::nullopt;
  }
  std::optional<std::filesystem::path> wine_prefix(std::uint32_t id) const override {
    auto found = wine_prefixes.find(id);
    if (found == wine_prefixes.end()) return std::nullopt;
    return found->second;
  }
  std::uint32_t own_process_id() const override { return own_id; }
  std::optional<std::filesystem::path> own_executable() const override { return own_program; }
};

}  // namespace tarvo::testing
