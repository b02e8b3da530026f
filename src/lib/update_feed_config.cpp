/*
 * Fills the feed's address and key from the source the build selects, and gives a feed only when
 * both are present.
 */
#include "lib/update_feed_config.h"

#include <cstdlib>
#include <string>

#include "lib/app_context.h"

namespace tarvo {

std::optional<UpdateFeed> built_in_update_feed() {
  UpdateFeed feed;
#if TARVO_TEST_BUILD
  const char* url = std::getenv("TARVO_HUD_UPDATE_FEED");
  const char* key = std::getenv("TARVO_HUD_UPDATE_KEY");
  feed.url = url ? url : "";
  feed.key_base64 = key ? key : "";
  feed.allow_loopback_http = true;
#else
  feed.url = std::string(app::UPDATE_FEED_URL);
  feed.key_base64 = std::string(app::UPDATE_KEY);
#endif
  // An unset environment variable became an empty string above, so it counts as no feed too.
  if (feed.url.empty() || feed.key_base64.empty()) return std::nullopt;
  return feed;
}

}  // namespace tarvo
