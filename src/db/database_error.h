#pragma once
// What an operation of the database handle answers when it has no value: the database is
// not open (it failed to open, or its file is being replaced), or the work's own error.

#include <cstdint>
#include <expected>
#include <string_view>
#include <utility>

#include "core/result.h"

namespace tarvo {

// What the command bodies put after their sentence when the database is closed.
inline constexpr std::string_view DATABASE_NOT_OPEN = "the database is not open";

struct DbError {
  enum class Kind : std::uint8_t { notOpen, failed };
  Kind kind = Kind::notOpen;
  Error cause;  // empty when not open

  static DbError not_open() { return {}; }
  static DbError failed(Error cause) { return {Kind::failed, std::move(cause)}; }

  bool is_not_open() const { return kind == Kind::notOpen; }
  // "the database is not open", or the work's error text unchanged.
  std::string_view text() const {
    return kind == Kind::notOpen ? DATABASE_NOT_OPEN : std::string_view(cause.message);
  }

  friend bool operator==(const DbError&, const DbError&) = default;
};

template <typename T>
using DbResult = std::expected<T, DbError>;

}  // namespace tarvo
