/*
 * Converts between the wall-clock text of poker sites, UTC instants and the user's calendar. Text
 * is eaten from the front piece by piece and becomes seconds on a local clock, which place_local
 * turns into UTC. The other way, offset_at gives the shift to local seconds, and day arithmetic
 * splits these into date, hour and weekday. Failures travel inside as an empty optional and become
 * 0 in the public functions that return an instant. A null rules pointer means UTC throughout, and
 * zone pointers belong to the library's database.
 */
#include "stats/local_time.h"

#include <chrono>
#include <cstdlib>
#include <exception>

#include <date/tz.h>
#include <fmt/format.h>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// --- The zone database (loaded once by the library; pointers stay valid for the process) ---

const date::time_zone* find_zone(std::string_view name) noexcept {
  // locate_zone throws for an unknown name or an unreadable database; the catch turns that into
  // null, which this noexcept function needs.
  if (name.empty()) return nullptr;
  try {
    return date::locate_zone(name);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Looked up once and kept, even when the result is null; ET times are then read as UTC for the
// rest of the process.
const date::time_zone* new_york() {
  static const date::time_zone* zone = find_zone("America/New_York");
  return zone;
}

const date::time_zone* paris() {
  static const date::time_zone* zone = find_zone("Europe/Paris");
  return zone;
}

// --- Civil calendar on 64-bit day counts (days since 1970-01-01) ---

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// Rounds down where C++ division cuts toward zero, which keeps times before 1970 on the right day:
// floor_div(-1, 86400) is -1, not 0. The divisor must not be 0.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Years are counted from March, so a leap day comes last and one formula covers the month lengths.
// An era is 400 years or 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01. For
// 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468
// is 0. The date itself is not checked here.
constexpr std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of days_from_civil. The divisions inside yoe take out the leap days before dividing
// by 365, so it stays within 0 to 399. In mp, 0 is March, so 10 and 11 are January and February,
// which belong to the next civil year; hence the added 1.
CivilDate civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto d = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool is_leap(std::int64_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned days_in_month(std::int64_t y, unsigned m) {
  constexpr unsigned DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : DAYS[m - 1];
}

// The calendar's range: -262144-01-01 to +262143-12-31.
constexpr std::int64_t MIN_YEAR = -262144;
constexpr std::int64_t MAX_YEAR = 262143;
constexpr std::int64_t MIN_DAY = days_from_civil(MIN_YEAR, 1, 1);
constexpr std::int64_t MAX_DAY = days_from_civil(MAX_YEAR, 12, 31);
constexpr std::int64_t SECONDS_PER_DAY = 86400;

// --- Reading texts ---

// 1 to `most` ASCII digits at the front of `text`, consumed.
std::optional<std::int64_t> take_number(std::string_view& text, std::size_t most) {
  // Digits past the limit stay in the text, where the caller's next separator check fails: in
  // "2024-003-05" the month reads "00" and "3" is left before the dash. Callers ask for at most 6
  // digits, so the value cannot overflow.
  std::size_t n = 0;
  while (n < text.size() && n < most && is_ascii_digit(text[n])) ++n;
  if (n == 0) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(n);
  return value;
}

// A mismatch leaves the text as it was, so a failed call can also probe for an optional sign.
bool take_char(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "%Y-%m-%d" at the front of `text`, consumed: a year with an optional sign, a month and a
// day of one or two digits, a real date within the calendar's range.
std::optional<CivilDate> take_date(std::string_view& text) {
  bool negative = false;
  if (take_char(text, '-')) {
    negative = true;
  } else {
    (void)take_char(text, '+');
  }
  auto year = take_number(text, 6);
  if (!year || !take_char(text, '-')) return std::nullopt;
  auto month = take_number(text, 2);
  if (!month || !take_char(text, '-')) return std::nullopt;
  auto day = take_number(text, 2);
  if (!day) return std::nullopt;
  const std::int64_t y = negative ? -*year : *year;
  // The month must pass before days_in_month is called, since it indexes the table there.
  if (y < MIN_YEAR || y > MAX_YEAR || *month < 1 || *month > 12) return std::nullopt;
  const auto m = static_cast<unsigned>(*month);
  if (*day < 1 || *day > days_in_month(y, m)) return std::nullopt;
  return CivilDate{y, m, static_cast<unsigned>(*day)};
}

// Unlike take_date, refuses anything after the date: "2024-03-05x" gives none.
std::optional<CivilDate> read_day(std::string_view text) {
  auto date = take_date(text);
  if (!date || !text.empty()) return std::nullopt;
  return date;
}

// Local seconds since 1970-01-01T00:00:00 of "%Y-%m-%d<sep>%H:%M:%S", the whole text.
std::optional<std::int64_t> read_date_time(std::string_view text, char separator) {
  auto date = take_date(text);
  if (!date || !take_char(text, separator)) return std::nullopt;
  auto h = take_number(text, 2);
  if (!h || *h > 23 || !take_char(text, ':')) return std::nullopt;
  auto m = take_number(text, 2);
  if (!m || *m > 59 || !take_char(text, ':')) return std::nullopt;
  // A leap second written as 60 is refused.
  auto s = take_number(text, 2);
  if (!s || *s > 59 || !text.empty()) return std::nullopt;
  return days_from_civil(date->year, date->month, date->day) * SECONDS_PER_DAY + *h * 3600 +
         *m * 60 + *s;
}

// --- Zones ---

// The earlier instant (UTC seconds) that the local time names in the zone, or none for a
// skipped local time. Null rules: UTC.
std::optional<std::int64_t> place_local(std::int64_t local_seconds, const date::time_zone* rules) {
  if (!rules) return local_seconds;
  // Asked with a local time, the library tells whether it occurs once, twice or not at all. The
  // offset is subtracted: at -18000 seconds, local 12:00 becomes 17:00 UTC.
  const auto info = rules->get_info(date::local_seconds{std::chrono::seconds{local_seconds}});
  if (info.result == date::local_info::nonexistent) return std::nullopt;
  // Unique: its only offset. Ambiguous: the offset before the change gives the earlier instant.
  return local_seconds - info.first.offset.count();
}

// An instant has exactly one offset, so the skipped and repeated cases of place_local do not arise
// here.
std::int64_t offset_at(std::int64_t utc_seconds, const date::time_zone* rules) {
  if (!rules) return 0;
  return rules->get_info(date::sys_seconds{std::chrono::seconds{utc_seconds}}).offset.count();
}

// Whole seconds (rounded down) and the millisecond remainder; the epoch for instants outside
// the calendar's range.
std::pair<std::int64_t, std::int64_t> split_instant(InstantMs ms) {
  // Rounding down keeps the remainder within 0 to 999 before 1970 too: -1 ms is second -1 and 999
  // ms.
  const std::int64_t seconds = floor_div(ms, 1000);
  if (seconds < MIN_DAY * SECONDS_PER_DAY ||
      seconds > MAX_DAY * SECONDS_PER_DAY + SECONDS_PER_DAY - 1) {
    return {0, 0};
  }
  return {seconds, ms - seconds * 1000};
}

// "%Y": four digits, zero-padded, for years 0 to 9999; a sign and at least four digits else.
std::string year_text(std::int64_t year) {
  // The width counts the sign: -5 gives "-0005" and 12345 gives "+12345".
  if (year >= 0 && year <= 9999) return fmt::format("{:04}", year);
  return fmt::format("{:+05}", year);
}

std::string day_text(const CivilDate& date) {
  return fmt::format("{}-{:02}-{:02}", year_text(date.year), date.month, date.day);
}

// Where the clocks jump ahead at midnight, the day has no such instant and the result is 0; there
// is no second try an hour on as in parse_site_time.
InstantMs midnight_ms(const CivilDate& date, const UserZone& zone) {
  const std::int64_t local = days_from_civil(date.year, date.month, date.day) * SECONDS_PER_DAY;
  auto instant = place_local(local, zone.rules());
  return instant ? *instant * 1000 : 0;
}

// Reads a site time; `computer_rules` is asked only for the word "local".
template <typename ComputerRules>
InstantMs parse_site_time(const SiteTime& time, ComputerRules computer_rules) {
  // The text is passed by value, so the second try starts again from its front.
  auto local = read_date_time(time.local, 'T');
  if (!local) local = read_date_time(time.local, ' ');
  if (!local) return 0;

  const date::time_zone* rules = nullptr;
  if (time.zone == "ET") {
    rules = new_york();
  } else if (time.zone == "CET") {
    rules = paris();
  } else if (time.zone == "local") {
    rules = computer_rules();
  } else {
    return *local * 1000;  // "GMT", "UTC" and any other word: the text is UTC
  }
  // In New York 2024-03-10 02:30 does not exist, so the next try places 03:30, which is 07:30 UTC.
  if (auto instant = place_local(*local, rules)) return *instant * 1000;
  // A skipped hour: the same wall-clock time one hour on.
  if (auto instant = place_local(*local + 3600, rules)) return *instant * 1000;
  // Reached when the time an hour on is skipped as well, as where a zone left out a whole day.
  return 0;
}

}  // namespace

// --- ComputerZone and UserZone ---

ComputerZone ComputerZone::from_system() {
  // TZ may hold a zone name, the same after a colon, or a path. The colon goes first, since the
  // path test looks for a leading slash; ":/usr/share/zoneinfo/Europe/Paris" then loses everything
  // through "zoneinfo/" (9 characters). A value that names no zone falls through to the system's
  // setting.
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string_view name(tz);
    if (name.starts_with(':')) name.remove_prefix(1);
    if (auto at = name.find("zoneinfo/"); name.starts_with('/') && at != std::string_view::npos) {
      name.remove_prefix(at + 9);
    }
    if (const date::time_zone* zone = find_zone(name)) return ComputerZone(zone);
  }
  // If "UTC" cannot be found either, the null pointer still means UTC.
  try {
    return ComputerZone(date::current_zone());
  } catch (const std::exception&) {
    return ComputerZone(find_zone("UTC"));
  }
}

std::optional<ComputerZone> ComputerZone::named(std::string_view name) {
  const date::time_zone* zone = find_zone(name);
  if (!zone) return std::nullopt;
  return ComputerZone(zone);
}

std::optional<UserZone> UserZone::named(std::string_view name) {
  const date::time_zone* zone = find_zone(name);
  // When the library answers an alias with the zone it points to, the names differ and the alias
  // is refused; from_setting then falls back to the computer's zone.
  if (!zone || zone->name() != name) return std::nullopt;
  return UserZone(zone, false);
}

UserZone UserZone::computer(ComputerZone zone) {
  return UserZone(zone.rules(), true);
}

UserZone UserZone::from_setting(std::optional<std::string_view> time_zone, ComputerZone computer) {
  if (time_zone) {
    if (auto zone = named(*time_zone)) return *zone;
  }
  return UserZone::computer(computer);
}

UserZone UserZone::from_setting(std::optional<std::string_view> time_zone) {
  if (time_zone) {
    if (auto zone = named(*time_zone)) return *zone;
  }
  return UserZone::computer(ComputerZone::from_system());
}

// --- The operations ---

InstantMs parse_timestamp_ms(const SiteTime& time) {
  // The system is asked again for each "local" time; the other overload lets a caller look the
  // zone up once for many texts.
  return parse_site_time(time, [] { return ComputerZone::from_system().rules(); });
}

InstantMs parse_timestamp_ms(const SiteTime& time, ComputerZone computer) {
  return parse_site_time(time, [&] { return computer.rules(); });
}

LocalTimeParts local_time_parts(InstantMs ms, const UserZone& zone) {
  const auto [seconds, millis] = split_instant(ms);
  (void)millis;
  const std::int64_t local = seconds + offset_at(seconds, zone.rules());
  // Rounding the day down leaves 0 to 86399 seconds, so the hour stays within 0 to 23. In UTC,
  // second -1 is day -1 with 86399 seconds: 1969-12-31, hour 23, weekday 2.
  const std::int64_t days = floor_div(local, SECONDS_PER_DAY);
  const std::int64_t of_day = local - days * SECONDS_PER_DAY;
  LocalTimeParts parts;
  parts.day = day_text(civil_from_days(days));
  parts.hour = static_cast<std::uint8_t>(of_day / 3600);
  // 1970-01-01 was a Thursday (3 when Monday is 0).
  parts.weekday = static_cast<std::uint8_t>(((days % 7) + 7 + 3) % 7);
  return parts;
}

InstantMs day_start_ms(std::string_view day, const UserZone& zone) {
  auto date = read_day(day);
  if (!date) return 0;
  return midnight_ms(*date, zone);
}

InstantMs day_end_ms(std::string_view day, const UserZone& zone) {
  auto date = read_day(day);
  if (!date) return 0;
  const std::int64_t days = days_from_civil(date->year, date->month, date->day);
  // The last day of the calendar has no next day. Otherwise the day count carries over months,
  // 2024-02-29 to 2024-03-01, and taking the next midnight instead of adding 24 hours keeps days
  // of 23 or 25 hours right.
  if (days >= MAX_DAY) return 0;
  return midnight_ms(civil_from_days(days + 1), zone);
}

std::string utc_timestamp_text(InstantMs ms) {
  const auto [seconds, millis] = split_instant(ms);
  const std::int64_t days = floor_div(seconds, SECONDS_PER_DAY);
  const std::int64_t of_day = seconds - days * SECONDS_PER_DAY;
  return fmt::format("{}T{:02}:{:02}:{:02}.{:03}Z", day_text(civil_from_days(days)), of_day / 3600,
                     (of_day / 60) % 60, of_day % 60, millis);
}

}  // namespace tarvo
