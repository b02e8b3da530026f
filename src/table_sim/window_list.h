#pragma once
// The simulator's window list: its own window's native handle and title, written once, whole,
// into "<folder>/windows/<process id>.json" after the window exists, and deleted when the
// user closes the window.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarvo::table_sim {

// A handle that is negative as a signed 64-bit number gets no file (and no error). The
// file is written beside itself and renamed into place, so that no reader meets half of it.
std::error_code write_window_list(const std::filesystem::path& file, std::uint64_t handle,
                                  const std::string& title);

}  // namespace tarvo::table_sim
