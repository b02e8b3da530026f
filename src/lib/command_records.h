#pragma once
// Small answers of the commands: where the user pointed at a client or a hand-history
// folder (`locate_site`, `locate_hand_history`) and the size of the data (`data_summary`).

#include <cstdint>
#include <optional>
#include <string>

#include "json/fwd.h"

namespace tarvo {

// {"kind":"located"}, {"kind":"cancelled"} (the dialog was closed) or
// {"kind":"refused","problem":<why the folder is not what was asked for>}.
struct LocateOutcome {
  enum class Kind : std::uint8_t { located, cancelled, refused };
  Kind kind = Kind::located;
  std::string problem;  // refused

  static LocateOutcome refused(std::string problem) { return {Kind::refused, std::move(problem)}; }
  friend bool operator==(const LocateOutcome&, const LocateOutcome&) = default;
};
TARVO_JSON_WRITER(LocateOutcome);

// {"hands":<stored hands, null while the database is not open>,"bytes":<size on disk>}.
struct DataSummary {
  std::optional<std::uint32_t> hands;
  std::uint64_t bytes = 0;

  friend bool operator==(const DataSummary&, const DataSummary&) = default;
};
TARVO_JSON_WRITER(DataSummary);

}  // namespace tarvo
