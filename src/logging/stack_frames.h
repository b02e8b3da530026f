#pragma once
// The frames of the calling thread's stack, innermost first: each return address with the
// function's name (demangled) and the object file it lies in, where the dynamic linker can
// tell them.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::logging {

struct StackFrame {
  std::uint64_t address = 0;
  std::string function;      // "" when unknown
  std::uint64_t offset = 0;  // from the function's start, or the object's when no function
  std::string object;        // "" when unknown
};

// At most `limit` frames after the `skip` innermost ones (this function's own frame is never
// given).
std::vector<StackFrame> stack_frames(int skip, int limit = 64);

}  // namespace tarvo::logging
