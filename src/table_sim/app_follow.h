#pragma once
// "--app": the simulator ends itself when the application that started it has ended. The
// application's process is opened at start-up, through a handle that no later process with
// the same id can take over, and looked at once a second on a thread of its own.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/wake_channel.h"
#include "table_sim/simulator_console.h"

namespace tarvo::table_sim {

// Opens the process `app`; when it cannot be opened, prints "cannot follow the app, process
// <id>: closing it leaves this one open" and follows nothing (answers null). Otherwise the
// thread "app-watch" looks every second; at the first answer other than "still running" it
// prints "the app that started it is gone, closing" and calls `end_process`, which does not
// return.
std::unique_ptr<platform::WakeThread> follow_app_process(std::uint32_t app,
                                                         platform::ChildProcesses& processes,
                                                         Console& console, platform::Clock& clock,
                                                         std::function<void()> end_process);

}  // namespace tarvo::table_sim
