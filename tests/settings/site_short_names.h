#pragma once
// Short names of the sites for the settings tests' tables of cases.

#include "core/types.h"

namespace tarvo {

inline constexpr SiteId PS = SiteId::pokerstars;
inline constexpr SiteId WM = SiteId::winamax;
inline constexpr SiteId PP = SiteId::partypoker;

}  // namespace tarvo
