#pragma once
// The script injected into every page before its own scripts: the web channel's client and
// the shell's programming interface, published as the global object `__TARVO_SHELL__` (its
// presence is the pages' desktop flag).

#include <QString>

namespace tarvo::qt {

QString bridge_script();

}  // namespace tarvo::qt
