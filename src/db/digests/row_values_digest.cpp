/*
 * Turns the values bound into a new hand row into a DigestHand. The enum gives the index of each
 * value the digest takes, and the reader fetches by that index, checking the type held and whether
 * a null may stand there. A misfit does not stop the reading: it raises a flag and yields a
 * fallback. The flag is looked at once, after the last read, so a digest holding fallbacks is
 * never returned.
 */
#include "db/digests/row_values_digest.h"

#include <optional>
#include <string>
#include <variant>

namespace tarvo {
namespace {

// The derived columns' places among the values (HAND_DERIVED_COLUMNS).
enum Value : std::size_t {
  // These are positions in HandRowValues and must move with the order in which that row is built.
  // Places 7, 8 and 17 are skipped, as the digest takes nothing from them. A shift between two
  // columns of the same type would pass the type check unnoticed.
  played_at_ms = 0,
  day = 1,
  hour = 2,
  weekday = 3,
  format = 4,
  currency = 5,
  max_seats = 6,
  position = 9,
  net = 10,
  net_bb = 11,
  saw_flop = 12,
  showdown = 13,
  cards = 14,
  tournament_id = 15,
  all_in = 16,
  preflop_raises = 18,
  first_move = 19,
  vpip = 20,
  pfr = 21,
  spot = 22,
  stack_bb = 23,
  cbet = 24,
  flop_ip = 25,
  river_cbet = 26,
  fold_to_xr = 27,
  aggressive = 28,
  passive = 29,
  habit_could = 30,
  habit_did = 31,
  collected = 32,
  pfr_chance = 33,
  three_bet = 34,
};

// Keeps a reference, so the values must outlive the reader.
class ValueReader {
 public:
  explicit ValueReader(const HandRowValues& values) : values_(values) {}

  std::string_view text(Value at) { return present(maybe_text(at), std::string_view()); }
  // The view points into the string held by the variant, so it lasts only as long as the values
  // stay in place unchanged.
  std::optional<std::string_view> maybe_text(Value at) {
    if (std::holds_alternative<std::nullptr_t>(values_[at])) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&values_[at])) return std::string_view(*text);
    return wrong(at, std::string_view());
  }
  std::int64_t whole(Value at) { return present(maybe_whole(at), std::int64_t{0}); }
  // No conversion is made: a double in a whole-number column counts as wrong, even 3.0.
  std::optional<std::int64_t> maybe_whole(Value at) {
    if (std::holds_alternative<std::nullptr_t>(values_[at])) return std::nullopt;
    if (const auto* whole = std::get_if<std::int64_t>(&values_[at])) return *whole;
    return wrong(at, std::int64_t{0});
  }
  double real(Value at) { return present(maybe_real(at), 0.0); }
  std::optional<double> maybe_real(Value at) {
    if (std::holds_alternative<std::nullptr_t>(values_[at])) return std::nullopt;
    if (const auto* real = std::get_if<double>(&values_[at])) return *real;
    return wrong(at, 0.0);
  }
  bool failed() const { return failed_; }

 private:
  template <typename T>
  T wrong(Value, T fallback) {
    // The flag is never lowered again, so one reader serves one row.
    failed_ = true;
    return fallback;
  }
  // A value of a NOT NULL column.
  template <typename T>
  T present(const std::optional<T>& value, T fallback) {
    // A value of the wrong type arrives here as a fallback with the flag already set; a null
    // arrives as none and sets it below. A null hour thus reads as 0 and fails the digest.
    if (value) return *value;
    failed_ = true;
    return fallback;
  }

  const HandRowValues& values_;
  bool failed_ = false;
};

}  // namespace

Result<DigestHand> digest_of_row_values(std::string_view site, std::int64_t id,
                                        std::int64_t small_blind, std::int64_t big_blind,
                                        const HandRowValues& values) {
  ValueReader read(values);
  DigestHand hand;
  hand.site = site;
  hand.id = id;
  hand.small_blind = small_blind;
  hand.big_blind = big_blind;
  hand.format = read.text(format);
  hand.day = read.text(day);
  hand.currency = read.maybe_text(currency);
  hand.position = read.maybe_text(position);
  hand.cards = read.maybe_text(cards);
  hand.first_move = read.maybe_text(first_move);
  hand.spot = read.maybe_text(spot);
  hand.played_at_ms = read.whole(played_at_ms);
  hand.hour = read.whole(hour);
  hand.weekday = read.whole(weekday);
  hand.max_seats = read.whole(max_seats);
  hand.net = read.whole(net);
  hand.saw_flop = read.whole(saw_flop);
  hand.showdown = read.whole(showdown);
  hand.all_in = read.whole(all_in);
  hand.vpip = read.whole(vpip);
  hand.pfr = read.whole(pfr);
  hand.aggressive = read.whole(aggressive);
  hand.passive = read.whole(passive);
  hand.habit_could = read.whole(habit_could);
  hand.habit_did = read.whole(habit_did);
  hand.collected = read.whole(collected);
  hand.pfr_chance = read.whole(pfr_chance);
  // In these columns a null is a valid answer and stays none, distinct from 0.
  hand.tournament_id = read.maybe_whole(tournament_id);
  hand.preflop_raises = read.maybe_whole(preflop_raises);
  hand.cbet = read.maybe_whole(cbet);
  hand.flop_ip = read.maybe_whole(flop_ip);
  hand.river_cbet = read.maybe_whole(river_cbet);
  hand.fold_to_xr = read.maybe_whole(fold_to_xr);
  hand.three_bet = read.maybe_whole(three_bet);
  hand.net_bb = read.real(net_bb);
  hand.stack_bb = read.maybe_real(stack_bb);
  if (read.failed()) return std::unexpected(Error{"a new hand's values do not fit its row"});
  return hand;
}

}  // namespace tarvo
