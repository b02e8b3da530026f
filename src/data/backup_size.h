#pragma once
// The answer of `data_summary`: the hands stored (null when the database is not open) and the
// bytes of `tarvo-hud.sqlite` with its "-wal" file.

#include <cstdint>
#include <optional>

#include "json/fwd.h"

namespace tarvo {

struct BackupSize {
  std::optional<std::uint32_t> hands;
  std::uint64_t bytes = 0;

  friend bool operator==(const BackupSize&, const BackupSize&) = default;
};
TARVO_JSON_HOOKS(BackupSize);

}  // namespace tarvo
