#pragma once
// The answer of `restore_backup`, tagged by "kind": {"kind":"restored"}, {"kind":"cancelled"}
// (the folder dialog was closed) or {"kind":"refused","problem":<BackupCheck>}.

#include <cstdint>

#include "data/data_folder.h"
#include "json/fwd.h"

namespace tarvo {

struct RestoreOutcome {
  enum class Kind : std::uint8_t { restored, cancelled, refused };
  Kind kind = Kind::restored;
  BackupCheck problem;  // refused

  friend bool operator==(const RestoreOutcome&, const RestoreOutcome&) = default;
};
TARVO_JSON_WRITER(RestoreOutcome);

}  // namespace tarvo
