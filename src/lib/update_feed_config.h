#pragma once
// The update feed this build reads: the address and key built in with the application
// (`TARVO_UPDATE_FEED_URL` and `TARVO_UPDATE_KEY`, empty: no feed). The test build
// (`TARVO_TEST_BUILD`) takes them from the environment instead (`TARVO_HUD_UPDATE_FEED`,
// `TARVO_HUD_UPDATE_KEY`) and also reads feeds over http on 127.0.0.1.

#include <optional>

#include "update/update_feed.h"

namespace tarvo {

std::optional<UpdateFeed> built_in_update_feed();

}  // namespace tarvo
