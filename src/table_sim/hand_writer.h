#pragma once
// The simulator's hand file: made anew holding only the byte-order mark, then one hand
// appended after another, the first again after the last, each followed by three blank
// lines, with a pause between two. The file is opened for each hand and closed after it,
// and never made again: once it is gone, every hand is a failed write.

#include <chrono>
#include <filesystem>
#include <vector>

#include "hands/hand_table_rename.h"
#include "platform/clock.h"
#include "platform/wake_channel.h"
#include "table_sim/simulator_console.h"

namespace tarvo::table_sim {

// Runs until the channel is stopped (or the first write fails). Prints "hand <n> written"
// for each hand written and "cannot write <file>: <error>" for each that was not; n counts
// the attempts from 1.
void write_hand_file(const std::filesystem::path& file, const std::vector<HandTextPair>& hands,
                     std::chrono::nanoseconds pause, Console& console, platform::Clock& clock,
                     platform::WakeChannel& channel);

}  // namespace tarvo::table_sim
