#pragma once
// Errors as values: every fallible operation returns Result<T>. Exceptions never cross a
// module border; a command body turns an Error into the page's error sentence.

#include <expected>
#include <string>
#include <utility>

namespace tarvo {

struct Error {
  std::string message;

  friend bool operator==(const Error&, const Error&) = default;
};

template <typename T>
using Result = std::expected<T, Error>;

// Nothing to return but success or an error.
using Status = std::expected<void, Error>;

inline std::unexpected<Error> fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}

}  // namespace tarvo
