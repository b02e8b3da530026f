#pragma once
// Builds the application (the window shell, the command handler, the set-up hook) and runs its
// event loop until the main window is closed. Answers the process's exit code.

namespace tarvo {

int run_app(int argc, char** argv);

}  // namespace tarvo
