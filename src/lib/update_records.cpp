/*
 * Maps the updater's two records to the JSON the updates page reads. Each key is spelled out
 * beside its member, so `current_version` travels as "currentVersion", and changing a key here
 * changes what the page receives.
 */
#include "lib/update_records.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto UPDATE_INFO = json::record<UpdateInfo>(
    "UpdateInfo", json::field("version", &UpdateInfo::version),
    json::field("currentVersion", &UpdateInfo::current_version),
    json::field("notes", &UpdateInfo::notes), json::field("required", &UpdateInfo::required),
    json::field("website", &UpdateInfo::website));

constexpr auto UPDATE_PROGRESS = json::record<UpdateProgress>(
    "UpdateProgress", json::field("downloaded", &UpdateProgress::downloaded),
    json::field("total", &UpdateProgress::total));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(UpdateInfo, UPDATE_INFO)
TARVO_JSON_DEFINE_HOOKS(UpdateProgress, UPDATE_PROGRESS)

}  // namespace tarvo
