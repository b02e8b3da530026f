/*
 * Sets the JSON keys of a permission's record; they are written out here, so renaming a C++ member
 * leaves them unchanged.
 */
#include "lib/system_permissions.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto PERMISSION_STATUS =
    json::record<PermissionStatus>("PermissionStatus", json::field("id", &PermissionStatus::id),
                                   json::field("status", &PermissionStatus::status));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(PermissionStatus, PERMISSION_STATUS)

}  // namespace tarvo
