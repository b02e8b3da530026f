#pragma once
// The table the HUD lab is asked to show (`lab` of `open_lab`): its name, its site, whether
// the side panel shows, its scale and whether boxes are drawn. Read whole before the command
// decides anything.

#include <string>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

struct LabTable {
  std::string table;
  SiteId site = SiteId::pokerstars;
  bool side_panel = false;
  double scale = 1;
  bool boxes = false;

  friend bool operator==(const LabTable&, const LabTable&) = default;
};
TARVO_JSON_HOOKS(LabTable);

}  // namespace tarvo
