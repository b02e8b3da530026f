/*
 * Turns a period into UTC bounds: calendar periods go through local midnights, rolling ones
 * subtract fixed days from the clock's instant.
 */
#include "db/queries/query_clock.h"

#include <string_view>

namespace tarvo {
namespace {

constexpr std::int64_t DAY_MS = 86'400'000;

// The first four bytes of the day when they end on a character boundary, else "1970".
std::string year_of(std::string_view day) {
  if (day.size() < 4) return "1970";
  // A fifth byte of the form 10xxxxxx continues a character, so cutting at four would split it.
  if (day.size() > 4 && (static_cast<unsigned char>(day[4]) & 0xC0) == 0x80) return "1970";
  return std::string(day.substr(0, 4));
}

}  // namespace

PeriodBounds period_bounds(const Period& period, const QueryClock& clock) {
  switch (period.kind) {
    case Period::Kind::today:
      return {day_start_ms(clock.today, clock.zone), day_end_ms(clock.today, clock.zone)};
    case Period::Kind::last7Days: return {clock.now - 7 * DAY_MS, std::nullopt};
    // 30 days is 2,592,000,000 ms, past 32 bits, so DAY_MS must stay 64-bit.
    case Period::Kind::last30Days: return {clock.now - 30 * DAY_MS, std::nullopt};
    case Period::Kind::year:
      return {day_start_ms(year_of(clock.today) + "-01-01", clock.zone), std::nullopt};
    case Period::Kind::all: return {};
    case Period::Kind::days:
      return {day_start_ms(period.from, clock.zone), day_end_ms(period.to, clock.zone)};
  }
  return {};
}

}  // namespace tarvo
