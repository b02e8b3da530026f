/*
 * Derives the window's title and page query from one parsed hand. The site is tested first, then
 * whether the hand belongs to a tournament. A tournament table whose name lacks the expected
 * separator falls through to the site's cash form.
 */
#include "table_sim/simulator_title.h"

#include <fmt/format.h>

#include "table_sim/sample_hands.h"

namespace tarvo::table_sim {
namespace {

// Cents as whole euros, a point and two digits: 5 is "0.05".
std::string euros(Amount cents) {
  // Without the padding to two digits, 105 cents would read 1.5.
  return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

}  // namespace

std::string simulator_window_title(const ParsedHand& hand) {
  const bool cash = !hand.tournament.has_value();
  const std::string& table = hand.table;
  if (hand.site == SiteId::winamax) {
    // Splits at the last "#", so a name may hold one itself: "A#B#12" becomes "Winamax A#B(#12)".
    const std::size_t hash = table.rfind('#');
    if (hash != std::string::npos && !cash)
      return fmt::format("Winamax {}(#{})", table.substr(0, hash), table.substr(hash + 1));
    return fmt::format("{} - €{}-{} - No Limit Holdem", table, euros(hand.small_blind),
                       euros(hand.big_blind));
  }
  const std::string_view zoom = hand.format == TableFormat::fastFold ? "Zoom " : "";
  const std::string hero = hero_folder_name(hand);
  // Splits at the first blank, so whatever follows the id, further blanks included, goes into the
  // table part.
  const std::size_t blank = table.find(' ');
  if (blank != std::string::npos && !cash) {
    return fmt::format(
        "Tournament {} Table {} - {}No Limit Hold'em - Blinds {}/{} - Logged In as {}",
        table.substr(0, blank), table.substr(blank + 1), zoom, hand.small_blind, hand.big_blind,
        hero);
  }
  return fmt::format("{} - {}No Limit Hold'em {}/{} Play Money - Logged In as {}", table, zoom,
                     hand.small_blind, hand.big_blind, hero);
}

std::string simulator_page_query(const ParsedHand& hand) {
  std::string query = fmt::format("?seats={}", hand.max_seats);
  if (hand.site == SiteId::winamax) query += "&site=winamax";
  return query;
}

}  // namespace tarvo::table_sim
