#pragma once
// The key of a report group as the database gives it: read from a result column, written
// as the row's key text (integers in decimal, reals cut toward zero, texts as stored), and
// ordered as SQLite's GROUP BY orders key values (numbers by value before texts, texts by
// their bytes, blobs last and all alike), so that groups folded in C++ come in the
// database's order.

#include <cstdint>
#include <optional>
#include <string>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

struct GroupKey {
  sqlite::ColumnKind kind = sqlite::ColumnKind::integer;  // never null
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // of a text
};

// SQLite's order of the values.
bool group_key_less(const GroupKey& a, const GroupKey& b);
struct GroupKeyLess {
  bool operator()(const GroupKey& a, const GroupKey& b) const { return group_key_less(a, b); }
};

// The column's value; none for NULL.
std::optional<GroupKey> read_group_key(const sqlite::Statement& statement, int index);

// The key text: an integer in decimal; a real cut toward zero to a signed 64-bit number
// (saturating, NaN 0) in decimal; a text as stored; a blob the empty text.
std::string group_key_text(const GroupKey& key);

// The column's value as key text; NULL gives the empty text.
std::string group_key_text_of(const sqlite::Statement& statement, int index);

}  // namespace tarvo
