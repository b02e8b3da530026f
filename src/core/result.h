#pragma once
// Errors as values: every fallible operation returns Result<T>. Exceptions never cross a
// module border; a command body turns an Error into the page's error sentence. An Error's
// code says what kind of failure it is, for the callers that act on the kind; its message
// is what a person reads. TARVO_TRY and TARVO_ASSIGN_OR_RETURN pass an error on.

#include <cstdint>
#include <expected>
#include <string>
#include <utility>

namespace tarvo {

// The kinds of failure that callers tell apart. `other` is every failure no caller needs to.
enum class ErrorCode : std::uint8_t {
  other,
  // A system call or a statement was interrupted: the same call may succeed later.
  interrupted,
  // No such file or folder, or a query found no row.
  not_found,
  // The database is locked by another connection.
  busy,
  // Reading or writing the disk failed: an I/O error, a full disk, a file that cannot open.
  io,
  // The database file is damaged, or is not a database.
  corrupt,
  // No permission, or the file or database is read-only.
  denied,
  no_memory,
  // Arguments or JSON that do not read as what was asked for.
  invalid_input,
};

struct Error {
  std::string message;
  ErrorCode code = ErrorCode::other;

  friend bool operator==(const Error&, const Error&) = default;
};

template <typename T>
using Result = std::expected<T, Error>;

// Nothing to return but success or an error.
using Status = std::expected<void, Error>;

inline std::unexpected<Error> fail(std::string message, ErrorCode code = ErrorCode::other) {
  return std::unexpected<Error>(Error{std::move(message), code});
}

}  // namespace tarvo

#define TARVO_CONCAT_INNER_(a, b) a##b
#define TARVO_CONCAT_(a, b) TARVO_CONCAT_INNER_(a, b)

// Evaluates a Status or Result expression (any std::expected) once and returns its error
// from the enclosing function when it holds one; the enclosing function's error type must
// be constructible from it.
#define TARVO_TRY(...)                                                           \
  do {                                                                           \
    auto&& tarvo_try_result_ = (__VA_ARGS__);                                    \
    if (!tarvo_try_result_)                                                      \
      return std::unexpected(                                                    \
          std::forward<decltype(tarvo_try_result_)>(tarvo_try_result_).error()); \
  } while (false)

// `TARVO_ASSIGN_OR_RETURN(auto rows, read_rows(connection));` evaluates the Result
// expression once: its error is returned from the enclosing function, its value moved into
// the declaration or variable `lhs`. A statement of its own (not the body of an unbraced
// if); `lhs` must hold no comma outside parentheses.
#define TARVO_ASSIGN_OR_RETURN(lhs, ...) \
  TARVO_ASSIGN_OR_RETURN_(TARVO_CONCAT_(tarvo_result_, __COUNTER__), lhs, __VA_ARGS__)
#define TARVO_ASSIGN_OR_RETURN_(result, lhs, ...)                 \
  auto result = (__VA_ARGS__);                                    \
  if (!result) return std::unexpected(std::move(result).error()); \
  lhs = std::move(*result)
