/*
 * Turns a hand filter into SQL conditions and their bound values, gathered in one WhereBuilder
 * that the push helpers share. Typed text is parsed or checked where a form is expected and
 * reaches the SQL as a bound value, never as part of the statement. The order of the pushes
 * matters beyond the numbering: the worst-hands pick copies the conditions gathered so far into a
 * subquery, so whatever should narrow that pick has to be pushed before it.
 */
#include "db/queries/hand_filter_where.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "db/queries/report_groupings.h"
#include "stats/habit_names.h"

namespace tarvo {
std::optional<std::int64_t> whole_number(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  // A lone sign has no digits and reads as none. "+-5" fails too, since only one sign is removed
  // before the digits are checked.
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // from_chars takes a minus sign but no plus sign.
  const std::string_view number = text[0] == '+' ? digits : text;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Overflow is reported by from_chars: 9223372036854775807 still reads, one more gives none.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::optional<StakeKey> read_stake_key(std::string_view key) {
  if (key == "all") return std::nullopt;
  const auto colon = key.find(':');
  // Only the first colon splits, so "a:b:5" leaves "b:5" as the blind, which does not read. ":50"
  // gives an empty currency, which is not the same as no currency.
  const std::string_view blind = colon == std::string_view::npos ? key : key.substr(colon + 1);
  const auto big_blind = whole_number(blind);
  if (!big_blind) return std::nullopt;
  StakeKey parts{*big_blind, std::nullopt};
  if (colon != std::string_view::npos) parts.currency = std::string(key.substr(0, colon));
  return parts;
}

namespace {

// Strongest first: a lower index is a stronger rank.
constexpr std::string_view RANK_ORDER = "AKQJT98765432";

bool is_rank(char c) {
  return RANK_ORDER.find(c) != std::string_view::npos;
}

void push_stakes(WhereBuilder& where, const std::string& stakes) {
  const auto key = read_stake_key(stakes);
  if (!key) return;
  where.push_bound("format = 'cash' AND big_blind = {}", key->big_blind);
  // A key without a currency asks for hands that have none, so "50" does not match the same blind
  // played for a currency.
  if (!key->currency) {
    where.push_condition("currency IS NULL");
  } else {
    where.push_bound("currency = {}", *key->currency);
  }
}

void push_position(WhereBuilder& where, const std::string& position) {
  if (position == "any") return;
  if (position == "early") return where.push_condition("hero_position IN ('utg', 'utg1', 'utg2')");
  if (position == "middle") return where.push_condition("hero_position IN ('mp', 'lj', 'hj')");
  where.push_bound("hero_position = {}", position);
}

// Reads typed cards after trimming blanks and ignoring case; text of any other shape adds no
// condition. For example " 9as " becomes "9AS", its ranks are ordered to "A9", and the hand looked
// for is "A9s".
void push_hero_cards(WhereBuilder& where, std::string_view typed) {
  const auto first = typed.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string_view::npos) return;
  const auto last = typed.find_last_not_of(" \t\n\v\f\r");
  std::string cards(typed.substr(first, last - first + 1));
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // non-ASCII bytes can have as plain char.
  for (char& c : cards) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A single rank finds the hands holding it as either card.
  if (cards.size() == 1 && is_rank(cards[0])) {
    return where.push_bound_pair("(substr(hero_cards, 1, 1) = {} OR substr(hero_cards, 2, 1) = {})",
                                 cards, cards);
  }
  if (cards.size() < 2 || cards.size() > 3 || !is_rank(cards[0]) || !is_rank(cards[1])) return;
  const std::string ranks = order_ranks(cards[0], cards[1]);
  const bool pair = cards[0] == cards[1];
  // Two ranks without a suit letter mean both forms: "AK" looks for "AKs" and "AKo". A pair is
  // stored without a letter, so it is compared bare, and "AAs" is no usable input.
  if (cards.size() == 2) {
    if (pair) return where.push_bound("hero_cards = {}", ranks);
    return where.push_bound_pair("hero_cards IN ({}, {})", ranks + "s", ranks + "o");
  }
  if (pair || (cards[2] != 'S' && cards[2] != 'O')) return;
  where.push_bound("hero_cards = {}", ranks + (cards[2] == 'S' ? "s" : "o"));
}

void push_report_slice(WhereBuilder& where, const ReportSlice& slice) {
  for (const ReportCut& cut : slice.cuts) {
    const std::string expression(grouping_expression(cut.grouping));
    const ReportGrouping one[] = {cut.grouping};
    // The key is text, and in SQLite a computed number never equals a text, hence the casts below.
    // A grouping that needs joins is tested in a subquery of rowids, so the outer statement needs
    // no further tables and no hand can come up twice through a join.
    const std::string joins = grouping_joins(one);
    if (joins.empty()) {
      where.push_bound("CAST(" + expression + " AS TEXT) = {}", cut.key);
    } else {
      where.push_bound("hands.rowid IN (SELECT hands.rowid FROM hands " + joins + " WHERE CAST(" +
                           expression + " AS TEXT) = {})",
                       cut.key);
    }
  }
  // No positions means no narrowing, whereas an empty IN list would match nothing.
  if (slice.positions.empty()) return;
  std::string condition = "hands.hero_position IN (";
  for (std::size_t i = 0; i < slice.positions.size(); ++i) {
    if (i > 0) condition += ", ";
    // push_value stores the position and gives back the placeholder to write in its stead.
    condition += where.push_value(slice.positions[i]);
  }
  where.push_condition(condition + ")");
}

// The habit slice; `sites` is pushed here already when the slice picks the worst hands, so
// that the pick is made among the chosen sites' hands.
void push_habit_slice(WhereBuilder& where, const HabitSlice& habit,
                      const std::vector<SiteId>& sites, bool& sites_pushed) {
  const auto bit = habit_bit(habit.spot);
  // An unknown habit matches no hand; adding no condition would show every hand as if it had the
  // habit.
  if (!bit) return where.push_condition("0 = 1");
  // In SQLite >> and & bind tighter than =, so this tests the single bit: for bit 3, (did >> 3) &
  // 1 = 1.
  const std::string done =
      "(hands.hero_habit_did >> " + std::to_string(static_cast<int>(*bit)) + ") & 1 = 1";
  if (!habit.worst) return where.push_condition(done);
  // The sites must go in before the conditions are copied. Pushed later, they would thin out a
  // pick of the worst 20 made among all sites and leave fewer than 20. The flag keeps the caller
  // from pushing them twice.
  push_site_list(where, "hands.site", sites);
  sites_pushed = true;
  // The copied text names the same numbered placeholders, so their values are bound once and serve
  // both the outer statement and the subquery.
  const std::string earlier = joined_conditions(where.conditions);
  where.push_condition("hands.rowid IN (SELECT hands.rowid FROM hands WHERE " + earlier + " AND " +
                       done +
                       " AND hands.hero_net < 0\n"
                       "                     ORDER BY hands.hero_net_bb ASC, hands.played_at_ms "
                       "DESC, hands.id DESC LIMIT " +
                       std::to_string(*habit.worst) + ")");
}

}  // namespace

std::string order_ranks(char first, char second) {
  // Positions in RANK_ORDER are compared: '9' is at 5 and 'A' at 0, so ('9', 'A') gives "A9". A
  // character that is no rank is not found and counts as weakest.
  if (RANK_ORDER.find(second) < RANK_ORDER.find(first)) return {second, first};
  return {first, second};
}

WhereBuilder hand_filter_where(const HandFilter& filter, const QueryClock& clock) {
  WhereBuilder where;
  push_period(where, "played_at_ms", "played_at_ms", filter.period, clock);
  push_game_filter(where, filter.game);
  push_stakes(where, filter.stakes);
  push_position(where, filter.position);
  // A text that is no number, such as a word for any count, leaves the field open.
  if (auto players = whole_number(filter.players)) where.push_bound("players = {}", *players);
  if (auto seats = whole_number(filter.seats)) where.push_bound("max_seats = {}", *seats);
  // A hand that came out at exactly 0 is neither won nor lost.
  if (filter.result == "won") where.push_condition("hero_position IS NOT NULL AND hero_net > 0");
  if (filter.result == "lost") where.push_condition("hero_position IS NOT NULL AND hero_net < 0");
  if (filter.showdown == "yes") where.push_condition("showdown = 1");
  if (filter.showdown == "no") where.push_condition("showdown = 0");
  push_hero_cards(where, filter.hero_cards);
  if (filter.source == "folder") where.push_condition("source = 'folder'");
  if (filter.source == "imported") where.push_condition("source = 'imported'");
  if (filter.import_id) where.push_bound("import_id = {}", *filter.import_id);
  if (filter.tournament_id) where.push_bound("tournament_id = {}", *filter.tournament_id);
  if (filter.report) push_report_slice(where, *filter.report);
  push_money(where, HANDS_MONEY, filter.money);
  const std::vector<SiteId> sites = chosen_sites(filter.site, filter.sites);
  bool sites_pushed = false;
  // Comes after all other conditions but the sites, so that the worst hands are picked among those
  // the rest of the filter lets through.
  if (filter.habit) push_habit_slice(where, *filter.habit, sites, sites_pushed);
  if (!sites_pushed) push_site_list(where, "hands.site", sites);
  return where;
}

}  // namespace tarvo
