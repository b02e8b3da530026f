#pragma once
// What an operation of the database handle answers when it has no value: the database is
// not open (it failed to open, or its file is being replaced), the data was replaced since
// the writer noted its generation (db/database.h), or the work's own error.

#include <cstdint>
#include <expected>
#include <string_view>
#include <utility>

#include "core/result.h"

namespace tarvo {

// What the command bodies put after their sentence when the database is closed.
inline constexpr std::string_view DATABASE_NOT_OPEN = "the database is not open";
// What a write answers whose data was replaced since its writer noted the generation.
inline constexpr std::string_view DATA_REPLACED = "the data was replaced while it ran";

struct DbError {
  enum class Kind : std::uint8_t { notOpen, failed, replaced };
  Kind kind = Kind::notOpen;
  Error cause;  // empty when not open

  static DbError not_open() { return {}; }
  static DbError failed(Error cause) { return {Kind::failed, std::move(cause)}; }
  static DbError replaced() { return {Kind::replaced, {}}; }

  bool is_not_open() const { return kind == Kind::notOpen; }
  bool is_replaced() const { return kind == Kind::replaced; }
  // "the database is not open", "the data was replaced while it ran", or the work's error
  // text unchanged.
  std::string_view text() const {
    switch (kind) {
      case Kind::notOpen: return DATABASE_NOT_OPEN;
      case Kind::replaced: return DATA_REPLACED;
      case Kind::failed: break;
    }
    return cause.message;
  }

  friend bool operator==(const DbError&, const DbError&) = default;
};

template <typename T>
using DbResult = std::expected<T, DbError>;

}  // namespace tarvo
