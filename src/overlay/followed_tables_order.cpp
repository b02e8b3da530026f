/*
 * Orders followed tables by a chain of keys in which the first difference decides, and sorts a
 * list by that chain.
 */
#include "overlay/followed_tables_order.h"

#include <string_view>

#include "core/small_sort.h"

namespace tarvo {
namespace {

// Absent first; present texts byte by byte (the shorter first where one begins
// the other).
std::strong_ordering compare_texts(const std::optional<std::string>& a,
                                   const std::optional<std::string>& b) {
  // Absent texts come first here, while an absent tournament number comes last below.
  if (a.has_value() != b.has_value())
    return a.has_value() ? std::strong_ordering::greater : std::strong_ordering::less;
  if (!a) return std::strong_ordering::equal;
  // char_traits<char> compares as unsigned bytes.
  return std::string_view(*a) <=> std::string_view(*b);
}

}  // namespace

// Numbers compare as numbers, so 90 comes before 1200. Sites compare by name, not by their enum
// order. Two tables can be equal here and still differ in fields that are not compared.
std::strong_ordering compare_followed_tables(const TournamentInfo& a, const TournamentInfo& b) {
  if (a.tournament_id.has_value() != b.tournament_id.has_value()) {
    return a.tournament_id.has_value() ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  if (a.tournament_id && *a.tournament_id != *b.tournament_id)
    return *a.tournament_id <=> *b.tournament_id;
  if (auto c = site_name(a.site) <=> site_name(b.site); c != 0) return c;
  if (auto c = compare_texts(a.name, b.name); c != 0) return c;
  return compare_texts(a.table, b.table);
}

void sort_followed_tables(std::vector<TournamentInfo>& tables) {
  stable_sort_small(tables.begin(), tables.end(),
                    [](const TournamentInfo& a, const TournamentInfo& b) {
                      // Must stay a strict "less": equal tables then count as neither before the
                      // other, and the stable sort keeps their given order.
                      return compare_followed_tables(a, b) < 0;
                    });
}

}  // namespace tarvo
