#pragma once
// The process's allocator keeps up to HEAP_SLACK_BYTES of freed memory at the top of each of
// its heaps rather than handing it back to the system at once. Storing hands allocates and
// frees a few megabytes per run of hands on several threads; without the slack each heap
// shrinks and grows again, and every page it grows by is a page fault. Called once, at the
// start of main, before any thread starts. Does nothing where the allocator has no such knob.

#include <cstddef>

namespace tarvo {

inline constexpr std::size_t HEAP_SLACK_BYTES = std::size_t{16} << 20;

void keep_heap_slack();

}  // namespace tarvo
