#pragma once
// The overlay page's reports: its laid-out panels (overlay_panels), a panel drag starting or
// ending (overlay_dragging) and its wish to take the keyboard or give it back
// (overlay_keyboard). Each answers null once its arguments read.

#include "lib/command_call.h"

namespace tarvo::commands {

void overlay_panels(CommandCall& call);
void overlay_dragging(CommandCall& call);
void overlay_keyboard(CommandCall& call);

}  // namespace tarvo::commands
