#pragma once
// The answer of `locate_hand_history` and `locate_site`: the choice was kept, the dialog was
// closed without one, or the check refused it with its sentence. Tagged by "kind":
// {"kind":"located"}, {"kind":"cancelled"}, {"kind":"refused","problem":"That is not a folder"}.

#include <cstdint>
#include <string>

#include "json/fwd.h"

namespace tarvo {

struct ImportPhase {
  enum class Kind : std::uint8_t { located, cancelled, refused };
  Kind kind = Kind::located;
  std::string problem;  // refused

  static ImportPhase located() { return {Kind::located, {}}; }
  static ImportPhase cancelled() { return {Kind::cancelled, {}}; }
  static ImportPhase refused(std::string problem) { return {Kind::refused, std::move(problem)}; }

  friend bool operator==(const ImportPhase&, const ImportPhase&) = default;
};
TARVO_JSON_HOOKS(ImportPhase);

}  // namespace tarvo
