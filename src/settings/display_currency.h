#pragma once
// The display currency: the text `currency` of the settings' section `money`, when it is
// exactly one of "eur", "usd", "gbp" or "cad"; "auto", any other value or a missing key or
// section mean none (every amount in its own currency).

#include <optional>

#include "core/types.h"
#include "settings/settings.h"

namespace tarvo {

std::optional<Currency> display_currency(const Settings& settings);

}  // namespace tarvo
