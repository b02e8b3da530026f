/*
 * Sorts system failures into ErrorCode by way of the portable std::errc conditions, so errno
 * values and std::error_code share one table.
 */
#include "core/system_errors.h"

namespace tarvo {

ErrorCode error_code_of(const std::error_code& ec) {
  const std::error_condition condition = ec.default_error_condition();
  // Conditions of another category have numbers of their own, which must not be read as std::errc.
  if (condition.category() != std::generic_category()) return ErrorCode::other;
  switch (static_cast<std::errc>(condition.value())) {
    case std::errc::interrupted: return ErrorCode::interrupted;
    case std::errc::no_such_file_or_directory: return ErrorCode::not_found;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system: return ErrorCode::denied;
    case std::errc::not_enough_memory: return ErrorCode::no_memory;
    // A zero code lands here too, so call this only after a failure.
    default: return ErrorCode::io;
  }
}

ErrorCode error_code_of_errno(int error_number) {
  return error_code_of(std::error_code(error_number, std::generic_category()));
}

Error error_of(const std::error_code& ec) {
  return Error{ec.message(), error_code_of(ec)};
}

}  // namespace tarvo
