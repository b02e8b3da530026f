/*
 * Walks the calling thread's stack and asks the dynamic linker about each return address; a frame
 * it knows nothing of keeps its address alone.
 */
#include "logging/stack_frames.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

namespace tarvo::logging {

std::vector<StackFrame> stack_frames(int skip, int limit) {
  // One slot more than asked for, since slot 0 is this function's own frame: with `skip` 2 and
  // `limit` 64 there are 67 slots, and 3 to 66 are given.
  std::vector<void*> addresses(static_cast<std::size_t>(limit + skip + 1));
  const int count = ::backtrace(addresses.data(), static_cast<int>(addresses.size()));
  std::vector<StackFrame> frames;
  for (int i = skip + 1; i < count; ++i) {
    StackFrame frame;
    frame.address = reinterpret_cast<std::uintptr_t>(addresses[static_cast<std::size_t>(i)]);
    Dl_info info{};
    if (::dladdr(addresses[static_cast<std::size_t>(i)], &info) != 0) {
      if (info.dli_fname) frame.object = info.dli_fname;
      if (info.dli_sname) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        // A name that is not a mangled C++ one, such as a C function's, fails to demangle and is
        // kept as it is. The demangled buffer is from malloc, hence the `free`, which accepts
        // null.
        frame.function = status == 0 && demangled ? demangled : info.dli_sname;
        std::free(demangled);
        frame.offset = frame.address - reinterpret_cast<std::uintptr_t>(info.dli_saddr);
      } else {
        frame.offset = frame.address - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
      }
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace tarvo::logging
