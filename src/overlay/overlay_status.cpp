/*
 * Assembles the status answer from the overlay records, the settings and the simulator check,
 * after asking the tracker to look again.
 */
#include "overlay/overlay_status.h"

#include "overlay/overlay_push.h"
#include "sites/winamax_accounts.h"

namespace tarvo {

OverlaySource overlay_status_report(
    const Overlay& overlay, const SettingsStore& store, const platform::Folders* folders,
    const std::function<std::optional<RunningSimulator>()>& simulator) {
  overlay.tell_tracker(TrackerMessage{.kind = TrackerMessage::Kind::look_again});
  OverlaySource source;
  // Read without waiting for the tracker, so the list shows the records as they are now.
  source.open = followed_tables(*overlay.shared());
  // Taken from the list itself, so the count cannot disagree with it.
  source.tables = source.open.size();
  if (folders) {
    const Settings settings = settings_snapshot(store);
    source.winamax_playground =
        winamax_playground_on(*folders, site_entry(settings.sites, SiteId::winamax));
  }
  source.can_read_titles = overlay.titles_readable()->load();
  source.simulated = simulator().has_value();
  return source;
}

}  // namespace tarvo
