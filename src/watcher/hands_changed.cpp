/*
 * Sends the data version as compact JSON to every window and only then refreshes the overlays;
 * when the version cannot be read, the event still goes out with an empty text.
 */
#include "watcher/hands_changed.h"

#include "db/hand_store_reads.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto HANDS_CHANGED =
    json::record<HandsChanged>("HandsChanged", json::field("version", &HandsChanged::version));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(HandsChanged, HANDS_CHANGED)

void notify_hands_changed(const Database& db, const EmitToAllWindows& emit,
                          const std::function<void()>& refresh_overlays) {
  auto version = db_read_version_for_watcher(db);
  emit(HANDS_CHANGED_EVENT,
       json::to_compact(HandsChanged{version ? std::move(*version) : std::string()}));
  // Calling an empty std::function throws, hence the test.
  if (refresh_overlays) refresh_overlays();
}

}  // namespace tarvo
