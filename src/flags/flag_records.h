#pragma once
// The JSON shapes of the feature flags: the flag map (flag name to any JSON value, as the
// service sent it, ordered by name), `flags.json` (`SavedFlags`: the install id and the last
// flags) and the service's answer (`FlagsAnswer`: the new flags).

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "json/fwd.h"

namespace tarvo {

// Ordered by the names' bytes; a name read twice keeps its last value.
using FlagMap = std::map<std::string, nlohmann::json>;

// `flags.json`: an absent key takes its default (the empty id, no flags).
struct SavedFlags {
  std::string install_id;
  FlagMap flags;

  friend bool operator==(const SavedFlags&, const SavedFlags&) = default;
};
TARVO_JSON_HOOKS(SavedFlags);

// The body of the answer to GET /flags: "flags" is required, other members are dropped.
struct FlagsAnswer {
  FlagMap flags;

  friend bool operator==(const FlagsAnswer&, const FlagsAnswer&) = default;
};
TARVO_JSON_HOOKS(FlagsAnswer);

Result<SavedFlags> read_saved_flags(std::string_view text);
Result<FlagsAnswer> read_flags_answer(std::string_view text);
// The text of `flags.json`: two spaces per level, "installId" then "flags", no final line
// break.
std::string saved_flags_text(const SavedFlags& saved);

}  // namespace tarvo
