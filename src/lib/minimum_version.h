#pragma once
// Whether the running version is below the update feed's `minimumVersion`, the lowest version
// that may go on running the HUD (the update check then keeps the HUD waiting for the
// update). Leading "v"s are dropped from both texts; what does not read as a semantic version
// answers false and logs "latest.json's minimumVersion did not read as a version" (error
// level, target `tarvo_hud_lib`, fields `minimum` and `current`). No key: false, no log.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tarvo {

bool minimum_release_version(const nlohmann::json& release, std::string_view running);

}  // namespace tarvo
