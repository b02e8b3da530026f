/*
 * Converts amounts in cents into one display currency at a given day's exchange rate, in C++ and,
 * through two SQL functions, inside SQLite queries. Registration hands each SQL function its own
 * heap state, which SQLite passes back on every call and frees itself. An amount goes from
 * argument checks to a rate row picked by day, then a ratio of two rates, then saturating
 * rounding. Without a view, a currency or a day, the amount comes back unchanged.
 */
#include "db/money_functions.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

namespace tarvo {
namespace {

// Rates are units per euro, so dividing two of them converts between currencies. With a row of
// 1.10, 0.85, 1.50, usd to gbp is 0.85 / 1.10 = 0.7727, and 1000 cents become 773.
double rate_in(const std::array<double, 3>& row, Currency currency) {
  switch (currency) {
    case Currency::eur: return 1.0;
    case Currency::usd: return row[0];
    case Currency::gbp: return row[1];
    case Currency::cad: return row[2];
  }
  return 1.0;
}

// Rounds half away from zero into a signed 64-bit integer, saturating; NaN gives 0.
std::int64_t round_saturating(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  constexpr double LIMIT = 9223372036854775808.0;  // 2^63
  // Casting an out-of-range double is undefined, so both ends are checked first. 2^63 itself does
  // not fit, hence >=, while -2^63 does, hence the strict < below.
  if (rounded >= LIMIT) return std::numeric_limits<std::int64_t>::max();
  if (rounded < -LIMIT) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

// The rates of the latest day not after `day`, else of the earliest day; the table is not
// empty.
const std::array<double, 3>& rates_row(const ExchangeRateTable& rates, std::string_view day) {
  // upper_bound finds the first day after the one asked for, so the row before it is the match.
  // With rows for Friday and Monday, Saturday gets Friday's.
  auto it = rates.upper_bound(day);
  return it == rates.begin() ? it->second : std::prev(it)->second;
}

// The text call must come before the bytes call, since it may convert the value and the length has
// to describe the result. The view borrows SQLite's memory, so copy what must outlive the call.
std::string_view text_of(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

void shown_money(sqlite3_context* context, int, sqlite3_value** args) {
  const int type = sqlite3_value_type(args[0]);
  if (type == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  if (type != SQLITE_TEXT) {
    sqlite3_result_error(context, "shown_money: the currency must be text or NULL", -1);
    return;
  }
  const auto* display = static_cast<const std::optional<Currency>*>(sqlite3_user_data(context));
  const std::string_view shown = *display ? currency_name(**display) : text_of(args[0]);
  // SQLITE_TRANSIENT makes SQLite copy the text, which may point into the argument's own buffer.
  sqlite3_result_text(context, shown.data(), static_cast<int>(shown.size()), SQLITE_TRANSIENT);
}

// What shown_cents keeps on its connection: its own copy of the view, and the rates of the
// day it looked up last. SQLite calls a connection's functions one at a time, so it needs no
// lock.
struct ShownCentsFunction {
  // cents is built from the member, not the argument, so view must stay declared before it.
  explicit ShownCentsFunction(const std::optional<MoneyView>& v) : view(v), cents(view) {}
  std::optional<MoneyView> view;
  ShownCents cents;
};

void shown_cents(sqlite3_context* context, int, sqlite3_value** args) {
  const int cents_type = sqlite3_value_type(args[0]);
  const int currency_type = sqlite3_value_type(args[1]);
  const int day_type = sqlite3_value_type(args[2]);
  if (cents_type != SQLITE_NULL && cents_type != SQLITE_INTEGER) {
    sqlite3_result_error(context, "shown_cents: the amount must be an integer or NULL", -1);
    return;
  }
  // Types are checked before the NULL amount is handled, so a wrongly typed currency or day is an
  // error even then.
  if ((currency_type != SQLITE_NULL && currency_type != SQLITE_TEXT) ||
      (day_type != SQLITE_NULL && day_type != SQLITE_TEXT)) {
    sqlite3_result_error(context, "shown_cents: the currency and the day must be text or NULL", -1);
    return;
  }
  if (cents_type == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  auto& function = *static_cast<ShownCentsFunction*>(sqlite3_user_data(context));
  const std::optional<Currency> from =
      currency_type == SQLITE_TEXT ? currency_from_name(text_of(args[1])) : std::nullopt;
  const std::optional<std::string_view> day =
      day_type == SQLITE_TEXT ? std::optional(text_of(args[2])) : std::nullopt;
  sqlite3_result_int64(context, function.cents(sqlite3_value_int64(args[0]), from, day));
}

// T must be the exact type allocated at registration, as SQLite hands back only a void pointer.
template <typename T>
void destroy(void* data) {
  delete static_cast<T*>(data);
}

}  // namespace

double display_rate(const MoneyView& view, Currency from, std::string_view day) {
  if (from == view.display) return 1.0;
  if (!view.rates || view.rates->empty()) return 1.0;
  const auto& row = rates_row(*view.rates, day);
  return rate_in(row, view.display) / rate_in(row, from);
}

std::int64_t shown_amount(const MoneyView& view, std::int64_t cents, Currency from,
                          std::string_view day) {
  return round_saturating(display_rate(view, from, day) * static_cast<double>(cents));
}

std::int64_t shown_cents_of(const std::optional<MoneyView>& view, std::int64_t cents,
                            std::optional<Currency> from,
                            const std::optional<std::string_view>& day) {
  // Returning early keeps the amount exact, with no trip through double.
  if (!view || !from || !day || *from == view->display) return cents;
  return shown_amount(*view, cents, *from, *day);
}

// Follows the same rules as shown_cents_of but remembers the last row, so a run of amounts from
// one day searches the table once. The remembered pointer leads into the table, whose rows must
// stay in place meanwhile.
std::int64_t ShownCents::operator()(std::int64_t cents, std::optional<Currency> from,
                                    std::optional<std::string_view> day) {
  if (!view_ || !from || !day || *from == view_->display) return cents;
  if (!view_->rates || view_->rates->empty()) return cents;
  if (last_row_ == nullptr || !same_day(*day)) {
    last_row_ = &rates_row(*view_->rates, *day);
    // The day is copied because the caller's text may be gone by the next call.
    last_day_.assign(*day);
  }
  const double rate = rate_in(*last_row_, view_->display) / rate_in(*last_row_, *from);
  return round_saturating(rate * static_cast<double>(cents));
}

// A day text is ten bytes: compared as two words, without a call.
bool ShownCents::same_day(std::string_view day) const {
  // Equal sizes come first, so the ten-byte copies below stay inside both strings.
  if (day.size() != last_day_.size()) return false;
  if (day.size() != 10) return day == last_day_;
  std::uint64_t a = 0, b = 0;
  std::uint16_t c = 0, d = 0;
  std::memcpy(&a, day.data(), 8);
  std::memcpy(&b, last_day_.data(), 8);
  std::memcpy(&c, day.data() + 8, 2);
  std::memcpy(&d, last_day_.data() + 8, 2);
  return a == b && c == d;
}

Status register_money_functions(const sqlite::Connection& connection,
                                const std::optional<MoneyView>& view) {
  // SQLITE_DETERMINISTIC promises equal results for equal arguments within a statement, so the
  // rates must not change while one runs.
  constexpr int FLAGS = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  static_assert(FLAGS == 2049);
  auto* display = new std::optional<Currency>(view ? std::optional(view->display) : std::nullopt);
  if (sqlite3_create_function_v2(connection.handle(), "shown_money", 1, FLAGS, display, shown_money,
                                 nullptr, nullptr, destroy<std::optional<Currency>>) != SQLITE_OK) {
    // Nothing is deleted here: SQLite runs the destructor callback even when registration fails,
    // and a second delete would free the state twice.
    return std::unexpected(connection.last_error());
  }
  auto* whole = new ShownCentsFunction(view);
  if (sqlite3_create_function_v2(connection.handle(), "shown_cents", 3, FLAGS, whole, shown_cents,
                                 nullptr, nullptr, destroy<ShownCentsFunction>) != SQLITE_OK) {
    return std::unexpected(connection.last_error());
  }
  return {};
}

}  // namespace tarvo
