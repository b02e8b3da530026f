#pragma once
// Errors from the system's own error numbers (errno, std::error_code): the system's message
// unchanged, with the code that says what kind of failure it is.

#include <expected>
#include <system_error>

#include "core/result.h"

namespace tarvo {

// interrupted (EINTR), not_found (no such file or folder), denied (no permission, a
// read-only file system), no_memory, and io for every other failure of a system call.
ErrorCode error_code_of(const std::error_code& ec);
ErrorCode error_code_of_errno(int error_number);

// The error with the system's message for `ec` and its code.
Error error_of(const std::error_code& ec);
inline std::unexpected<Error> fail(const std::error_code& ec) {
  return std::unexpected<Error>(error_of(ec));
}

}  // namespace tarvo
