/*
 * Pairs table windows with the tables being played, by title. First each window chooses at most
 * one table, then each table settles on at most one of the windows that chose it. Whatever stays
 * ambiguous in either pass gets a note in place of a pair, so no window entry and no table appears
 * in two pairs.
 */
#include "overlay/table_pairing.h"

#include <algorithm>
#include <optional>

#include "core/quoted_text.h"
#include "overlay/table_titles.h"

namespace tarvo {

std::string table_note_message(const TableNote& note) {
  if (const auto* several = std::get_if<SeveralWindowsNameTable>(&note)) {
    return std::to_string(several->count) + " windows name the table " + several->name +
           ": none gets an overlay";
  }
  const auto& names = std::get<WindowNamesSeveralTables>(note).names;
  std::string list = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list.append(", ");
    append_quoted_text(list, names[i]);
  }
  list.push_back(']');
  return "A window names several tables being played (" + list + "): it gets no overlay";
}

TablePairing match_windows_to_tables(std::span<const TitledWindow> windows,
                                     std::span<const HistoryTable> tables,
                                     const std::set<std::uint64_t>& visible) {
  TablePairing result;
  std::vector<std::optional<std::size_t>> chosen(windows.size());
  for (std::size_t w = 0; w < windows.size(); ++w) {
    std::vector<std::size_t> candidates;
    std::size_t longest = 0;
    for (std::size_t t = 0; t < tables.size(); ++t) {
      if (!title_names_table(windows[w].title, tables[t])) continue;
      // The longest name wins, whatever the order of the tables. If a title names both "Rio" and
      // "Rio II", the length goes from 3 to 6, "Rio" is dropped and one candidate is left; equal
      // lengths stay together.
      if (tables[t].name.size() > longest) {
        longest = tables[t].name.size();
        candidates.clear();
      }
      if (tables[t].name.size() == longest) candidates.push_back(t);
    }
    if (candidates.size() == 1) {
      chosen[w] = candidates.front();
    } else if (candidates.size() > 1) {
      // Names of equal length are told apart by the stakes in the title. If none or several pass,
      // the window chooses nothing and cannot compete for a table below.
      std::vector<std::size_t> passing;
      for (std::size_t t : candidates) {
        if (title_shows_stakes(windows[w].title, tables[t])) passing.push_back(t);
      }
      if (passing.size() == 1) {
        chosen[w] = passing.front();
      } else {
        WindowNamesSeveralTables note;
        for (std::size_t t : candidates) note.names.push_back(tables[t].name);
        std::sort(note.names.begin(), note.names.end());
        result.notes.emplace_back(std::move(note));
      }
    }
  }
  for (std::size_t t = 0; t < tables.size(); ++t) {
    std::vector<std::size_t> choosers;
    for (std::size_t w = 0; w < windows.size(); ++w) {
      if (chosen[w] == t) choosers.push_back(w);
    }
    if (choosers.empty()) continue;
    if (choosers.size() == 1) {
      result.pairs.emplace_back(windows[choosers.front()].window, t);
      continue;
    }
    std::vector<std::size_t> passing;
    std::vector<std::size_t> shown;
    for (std::size_t w : choosers) {
      if (title_shows_stakes(windows[w].title, tables[t])) passing.push_back(w);
      if (visible.contains(windows[w].window)) shown.push_back(w);
    }
    // Stakes are tried before visibility, and visibility is counted over all choosers. With three
    // choosers, two showing the stakes and one visible, the visible one is paired, even if it is
    // the one without the stakes.
    if (passing.size() == 1) {
      result.pairs.emplace_back(windows[passing.front()].window, t);
    } else if (shown.size() == 1) {
      result.pairs.emplace_back(windows[shown.front()].window, t);
    } else {
      result.notes.emplace_back(SeveralWindowsNameTable{tables[t].name, choosers.size()});
    }
  }
  // Sorted by window id, so the order in which the windows were listed does not show in the
  // result.
  std::sort(result.pairs.begin(), result.pairs.end());
  std::sort(result.notes.begin(), result.notes.end());
  return result;
}

}  // namespace tarvo
