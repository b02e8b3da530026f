#pragma once
// The body of `overlay_status`, which the main window polls every 2,000 ms: wakes the
// tracking loop for a pass soon, then lists the followed tables with whether titles can be
// read, whether the application's simulator runs and whether a Winamax account plays in its
// playground mode. Never fails.

#include <functional>
#include <optional>

#include "overlay/overlay.h"
#include "overlay/overlay_source.h"
#include "overlay/simulator_windows.h"
#include "platform/folders.h"
#include "settings/settings_store.h"

namespace tarvo {

// Without `folders` no Winamax account is looked at (playground off).
OverlaySource overlay_status_report(
    const Overlay& overlay, const SettingsStore& store, const platform::Folders* folders,
    const std::function<std::optional<RunningSimulator>()>& simulator = running_simulator);

}  // namespace tarvo
