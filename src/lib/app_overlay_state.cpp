#include "lib/app_overlay_state.h"

#include "db/database.h"
#include "db/hand_store.h"
#include "overlay/live_stats_source.h"
#include "overlay/overlay_push.h"
#include "platform/folders.h"

namespace tarvo {
namespace {

class DroppedRefusals final : public ParserRefusalReporter {
 public:
  void report_parser_refusal(SiteId, std::string_view, const HandRefusal&) override {}
};

}  // namespace

std::shared_ptr<OverlayLink> overlay_link(ManagedState& state) {
  state.manage(std::make_shared<OverlayLink>());
  return state.find<OverlayLink>();
}

void refresh_linked_overlays(const OverlayLink& link) {
  if (auto shared = link.get()) refresh_all_overlays(*shared);
}

std::shared_ptr<OverlayShared> make_overlay_shared(ManagedState& state) {
  auto clock = std::make_shared<platform::SystemClock>();
  StatsSourceServices services;
  services.database = state.find<Database>();
  services.settings = state.find<SettingsStore>();
  if (auto folders = state.find<platform::Folders>()) services.places = client_places(*folders);
  services.refusals = state.find<ParserRefusalReporter>();
  if (!services.refusals) services.refusals = std::make_shared<DroppedRefusals>();
  services.seed = stats_seed(clock->wall_now());
  services.clock = std::move(clock);
  std::shared_ptr<EventEmitter> events = state.find<EventEmitter>();
  if (!events) events = std::make_shared<NoEvents>();
  auto shared = std::make_shared<OverlayShared>(std::move(events),
                                                make_live_stats_source(std::move(services)));
  overlay_link(state)->set(shared);
  return shared;
}

}  // namespace tarvo
