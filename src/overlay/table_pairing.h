#pragma once
// Pairing the titled windows of one site with that site's hand-history tables, when several
// windows and several tables are open at once. Ambiguities give no pair, only a note.

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "overlay/history_table.h"

namespace tarvo {

struct SeveralWindowsNameTable {
  std::string name;
  std::uint64_t count = 0;

  friend auto operator<=>(const SeveralWindowsNameTable&, const SeveralWindowsNameTable&) = default;
};

struct WindowNamesSeveralTables {
  std::vector<std::string> names;  // sorted bytewise

  friend auto operator<=>(const WindowNamesSeveralTables&,
                          const WindowNamesSeveralTables&) = default;
};

// Every note of the first kind sorts before every note of the second.
using TableNote = std::variant<SeveralWindowsNameTable, WindowNamesSeveralTables>;

// The warning logged for a note.
std::string table_note_message(const TableNote& note);

struct TitledWindow {
  std::uint64_t window = 0;
  std::string_view title;
};

struct TablePairing {
  std::vector<std::pair<std::uint64_t, std::size_t>> pairs;  // (window, table index), sorted
  std::vector<TableNote> notes;                              // sorted
};

// `windows` in snapshot order, `tables` of the same site, `visible` the handles of that
// site's visible windows.
TablePairing match_windows_to_tables(std::span<const TitledWindow> windows,
                                     std::span<const HistoryTable> tables,
                                     const std::set<std::uint64_t>& visible);

}  // namespace tarvo
