#pragma once
// System permissions the HUD may need and whether each is granted (`check_permissions`,
// `request_permission`). Under X11 the HUD needs none, so the list of missing ones is empty.

#include <cstdint>
#include <span>
#include <string_view>

#include "json/fwd.h"
#include "sites/site_records.h"

namespace tarvo {

enum class PermissionId : std::uint8_t { accessibility };
inline constexpr std::string_view PERMISSION_ID_NAMES[] = {"accessibility"};
constexpr std::span<const std::string_view> json_enum_names(PermissionId) {
  return PERMISSION_ID_NAMES;
}

// {"id":"accessibility","status":"actionNeeded"}.
struct PermissionStatus {
  PermissionId id = PermissionId::accessibility;
  ReviewState status = ReviewState::ok;

  friend bool operator==(const PermissionStatus&, const PermissionStatus&) = default;
};
TARVO_JSON_HOOKS(PermissionStatus);

}  // namespace tarvo
