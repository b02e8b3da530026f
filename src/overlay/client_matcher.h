#pragma once
// The poker clients whose windows the overlay follows: a list of (site, install folder) and
// the running table simulator's process. The tracking loop writes it, the window source
// reads it, under one reader-writer lock.

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <vector>

#include "sites/client_processes.h"

namespace tarvo {

struct ClientMatcher {
  std::vector<ClientInstall> clients;
  std::optional<std::uint32_t> simulator;

  friend bool operator==(const ClientMatcher&, const ClientMatcher&) = default;
};

struct SharedClientMatcher {
  mutable std::shared_mutex lock;
  ClientMatcher matcher;

  ClientMatcher copy() const {
    std::shared_lock reading(lock);
    return matcher;
  }
};

}  // namespace tarvo
