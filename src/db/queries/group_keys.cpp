/*
 * Reads a result column into a key tagged with its kind, prints such keys and orders them by kind
 * first, then by value. read_group_key fills the one member that matches the kind, so the
 * comparison and the printing both look at the kind before they touch a value.
 */
#include "db/queries/group_keys.h"

#include <cmath>
#include <limits>

namespace tarvo {
namespace {

using sqlite::ColumnKind;

// Numbers first, then texts, then blobs.
int rank_of(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::integer:
    case ColumnKind::real: return 0;
    case ColumnKind::text: return 1;
    default: return 2;
  }
}

double number_of(const GroupKey& key) {
  // Lets an integer and a real be compared as doubles; two integers never come through here, so
  // they keep all 64 bits.
  return key.kind == ColumnKind::integer ? static_cast<double>(key.integer) : key.real;
}

std::int64_t cut_toward_zero(double value) {
  if (std::isnan(value)) return 0;
  // A cast from a double outside the 64-bit range is undefined in C++, so NaN and both ends are
  // settled before it. 2^63 itself is one above the largest integer, hence >=. -3.9 gives -3.
  constexpr double LIMIT = 9223372036854775808.0;  // 2^63
  if (value >= LIMIT) return std::numeric_limits<std::int64_t>::max();
  if (value <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

}  // namespace

bool group_key_less(const GroupKey& a, const GroupKey& b) {
  const int rank_a = rank_of(a.kind);
  const int rank_b = rank_of(b.kind);
  if (rank_a != rank_b) return rank_a < rank_b;
  if (rank_a == 0) {
    if (a.kind == ColumnKind::integer && b.kind == ColumnKind::integer) {
      return a.integer < b.integer;
    }
    return number_of(a) < number_of(b);
  }
  // Blob keys leave bytes empty, so two of them compare equal and fall into one group.
  return a.bytes < b.bytes;
}

std::optional<GroupKey> read_group_key(const sqlite::Statement& statement, int index) {
  GroupKey key;
  key.kind = statement.column_kind(index);
  switch (key.kind) {
    case ColumnKind::null: return std::nullopt;
    case ColumnKind::integer: key.integer = statement.get<std::int64_t>(index).value_or(0); break;
    case ColumnKind::real: key.real = statement.get<double>(index).value_or(0); break;
    case ColumnKind::text: key.bytes = statement.get<std::string>(index).value_or(""); break;
    case ColumnKind::blob: break;
  }
  return key;
}

std::string group_key_text(const GroupKey& key) {
  switch (key.kind) {
    case ColumnKind::integer: return std::to_string(key.integer);
    case ColumnKind::real: return std::to_string(cut_toward_zero(key.real));
    case ColumnKind::text: return key.bytes;
    default: return "";
  }
}

std::string group_key_text_of(const sqlite::Statement& statement, int index) {
  const auto key = read_group_key(statement, index);
  return key ? group_key_text(*key) : std::string();
}

}  // namespace tarvo
