// Local time and day keys: site times, the user's clock, day bounds and UTC text.

#include "stats/local_time.h"

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using namespace std::chrono;

}  // namespace

// This stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup in the namespace of LocalTimeParts. The int conversions make the hour and weekday print
// as numbers even when they are stored in a character-sized type.
void PrintTo(const LocalTimeParts& parts, std::ostream* out) {
  *out << parts.day << " hour " << int(parts.hour) << " weekday " << int(parts.weekday);
}

namespace {

// UTC milliseconds of a calendar date and time.
InstantMs utc_ms(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  // The variable hides the type of the same name from its own initializer onwards, so the type has
  // to be written as std::chrono::day.
  const sys_days day = year_month_day{year{y}, month{m}, std::chrono::day{d}};
  return duration_cast<milliseconds>(day.time_since_epoch() + hours{hh} + minutes{mm} + seconds{ss})
      .count();
}

UserZone zone(std::string_view name) {
  auto z = UserZone::named(name);
  EXPECT_TRUE(z) << name;
  // The fallback to UTC lets the test go on after the recorded failure instead of dereferencing an
  // empty optional.
  return z.value_or(UserZone::computer(*ComputerZone::named("UTC")));
}

TEST(LocalTimeTest, SiteTimesAreReadInTheirZone) {
  // Tokyo stands in for the computer's zone. It is nine hours ahead of UTC, so a time read in the
  // wrong one of the two is easy to tell.
  const ComputerZone tokyo = *ComputerZone::named("Asia/Tokyo");
  struct Case {
    std::string local;
    std::string zone;
    InstantMs expected;
  };
  // In the first row 02:30 does not exist, so it is moved on to 03:30 at UTC-4, which is 07:30
  // UTC. In the second, 01:30 occurs twice and the summer-time one at UTC-4 gives 05:30. Unknown
  // or empty zone names are read as UTC. Single digits are accepted, but fractions, missing
  // seconds, trailing spaces and impossible dates give 0.
  const std::vector<Case> cases = {
      {"2024-03-10 02:30:00", "ET", utc_ms(2024, 3, 10, 7, 30)},  // skipped hour: 03:30 EDT
      {"2024-11-03 01:30:00", "ET", utc_ms(2024, 11, 3, 5, 30)},  // repeated hour: the earlier
      {"2024-07-04T20:00:00", "ET", utc_ms(2024, 7, 5, 0, 0)},
      {"2024-01-01T12:00:00", "CET", utc_ms(2024, 1, 1, 11, 0)},
      {"2024-07-01 12:00:00", "CET", utc_ms(2024, 7, 1, 10, 0)},
      {"2024-01-01T12:00:00", "XYZ", utc_ms(2024, 1, 1, 12, 0)},
      {"2024-01-01T12:00:00", "", utc_ms(2024, 1, 1, 12, 0)},
      {"2024-01-01T12:00:00", "GMT", utc_ms(2024, 1, 1, 12, 0)},
      {"2024-01-01T12:00:00", "UTC", utc_ms(2024, 1, 1, 12, 0)},
      {"2024-01-01T12:00:00", "Local", utc_ms(2024, 1, 1, 12, 0)},  // not "local"
      {"2024-01-01T12:00:00", "local", utc_ms(2024, 1, 1, 3, 0)},   // the computer's zone
      {"2024-1-2 3:04:05", "UTC", utc_ms(2024, 1, 2, 3, 4, 5)},
      {"2024-01-01 12:00:00.5", "UTC", 0},
      {"2024-01-01 12:00", "UTC", 0},
      {"2024-01-01 12:00:00 ", "UTC", 0},
      {"2024-01-01X12:00:00", "UTC", 0},
      {"2024-02-30 12:00:00", "UTC", 0},
      {"2024-01-01 24:00:00", "UTC", 0},
      {"", "ET", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_timestamp_ms(SiteTime{c.local, c.zone}, tokyo), c.expected)
        << c.local << " " << c.zone;
  }
  // A wall-clock time that does not exist even an hour later: Samoa skipped 30 December 2011.
  EXPECT_EQ(parse_timestamp_ms(SiteTime{"2011-12-30 12:00:00", "local"},
                               *ComputerZone::named("Pacific/Apia")),
            0);
}

TEST(LocalTimeTest, InstantsOnTheUsersClock) {
  struct Case {
    InstantMs ms;
    std::string zone;
    LocalTimeParts expected;
  };
  // The expected parts are the day, the hour and the weekday from Monday as 0. One millisecond
  // before the epoch belongs to the day before, so the division must round down and not towards
  // zero. In New York one second leads from hour 1 to hour 3. Instants out of range read as the
  // epoch, while the year 10000 still works and gets a plus sign.
  const std::vector<Case> cases = {
      {0, "UTC", {"1970-01-01", 0, 3}},
      {-1, "UTC", {"1969-12-31", 23, 2}},
      {utc_ms(2024, 7, 1, 22, 30), "Europe/Paris", {"2024-07-02", 0, 1}},
      {utc_ms(2024, 1, 1, 22, 30), "Europe/Paris", {"2024-01-01", 23, 0}},
      {utc_ms(2024, 3, 10, 6, 59, 59), "America/New_York", {"2024-03-10", 1, 6}},
      {utc_ms(2024, 3, 10, 7, 0), "America/New_York", {"2024-03-10", 3, 6}},
      {std::numeric_limits<InstantMs>::max(), "UTC", {"1970-01-01", 0, 3}},  // out of range
      {std::numeric_limits<InstantMs>::min(), "UTC", {"1970-01-01", 0, 3}},
      {utc_ms(9999, 12, 31, 23, 59, 59) + 1000, "UTC", {"+10000-01-01", 0, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(local_time_parts(c.ms, zone(c.zone)), c.expected) << c.ms << " " << c.zone;
  }
  const UserZone tokyo = UserZone::computer(*ComputerZone::named("Asia/Tokyo"));
  EXPECT_EQ(local_time_parts(0, tokyo), (LocalTimeParts{"1970-01-01", 9, 3}));
}

TEST(LocalTimeTest, TheUsersZoneComesFromTheSetting) {
  const ComputerZone tokyo = *ComputerZone::named("Asia/Tokyo");
  EXPECT_FALSE(UserZone::from_setting("Europe/Paris", tokyo).is_computer_zone());
  for (std::string_view name : {"UTC", "Zulu", "America/New_York"}) {
    EXPECT_TRUE(UserZone::named(name)) << name;
  }
  // An absent setting, wrong case, an unknown zone and empty text all fall back to the computer's
  // zone. Hour 9 at the epoch confirms that it is Tokyo.
  for (std::optional<std::string_view> setting :
       {std::optional<std::string_view>{}, std::optional<std::string_view>{"europe/paris"},
        std::optional<std::string_view>{"Mars/Olympus"}, std::optional<std::string_view>{""}}) {
    const UserZone chosen = UserZone::from_setting(setting, tokyo);
    EXPECT_TRUE(chosen.is_computer_zone());
    EXPECT_EQ(local_time_parts(0, chosen).hour, 9);
  }
}

TEST(LocalTimeTest, DaysStartAtLocalMidnightAndEndAtTheNext) {
  const UserZone utc = zone("UTC");
  const UserZone paris = zone("Europe/Paris");
  EXPECT_EQ(day_start_ms("2024-05-02", utc), utc_ms(2024, 5, 2));
  // Paris is two hours ahead in May, so its midnight falls at 22:00 UTC on the day before.
  EXPECT_EQ(day_start_ms("2024-05-02", paris), utc_ms(2024, 5, 1, 22));
  EXPECT_EQ(day_end_ms("2024-12-31", utc), day_start_ms("2025-01-01", utc));
  EXPECT_EQ(day_end_ms("2024-02-28", utc), day_start_ms("2024-02-29", utc));
  EXPECT_EQ(day_end_ms("2023-02-28", utc), day_start_ms("2023-03-01", utc));
  // The end is the start of the next local day, not the start plus 24 hours. This day loses an
  // hour and lasts 23, or 82,800,000 ms, and the October day lasts 25.
  EXPECT_EQ(day_end_ms("2024-03-31", paris) - day_start_ms("2024-03-31", paris), 82'800'000);
  EXPECT_EQ(day_end_ms("2024-10-27", paris) - day_start_ms("2024-10-27", paris), 90'000'000);

  // São Paulo's clocks jumped from 23:59:59 to 01:00 on 4 November 2018: no local midnight.
  const UserZone sao_paulo = zone("America/Sao_Paulo");
  EXPECT_EQ(day_start_ms("2018-11-04", sao_paulo), 0);
  // The end of the 3rd is the start of the 4th, so the missing midnight makes both 0. The 5th is
  // not affected.
  EXPECT_EQ(day_end_ms("2018-11-03", sao_paulo), 0);
  EXPECT_NE(day_start_ms("2018-11-05", sao_paulo), 0);

  for (std::string_view text :
       {"", "2024-13-01", "2024-02-30", "2024-05-02 ", "yesterday", "2024/05/02"}) {
    // 0 stands for a day that cannot be read, and it is also the true start of 1970-01-01 in UTC,
    // so a caller cannot tell the two apart by the value.
    EXPECT_EQ(day_start_ms(text, utc), 0) << text;
    EXPECT_EQ(day_end_ms(text, utc), 0) << text;
  }
  EXPECT_EQ(day_end_ms("+262143-12-31", utc), 0) << "the last day has no next";
}

TEST(LocalTimeTest, InstantsAsUtcText) {
  EXPECT_EQ(utc_timestamp_text(1234), "1970-01-01T00:00:01.234Z");
  // The negative instant borrows from the second before it, which keeps the milliseconds between 0
  // and 999.
  EXPECT_EQ(utc_timestamp_text(-1), "1969-12-31T23:59:59.999Z");
  // The 42 ms are padded to three digits, giving .042.
  EXPECT_EQ(utc_timestamp_text(utc_ms(2024, 3, 5, 7, 8, 9) + 42), "2024-03-05T07:08:09.042Z");
  // An instant beyond the calendar's range gives the text of the epoch.
  EXPECT_EQ(utc_timestamp_text(std::numeric_limits<InstantMs>::max()), "1970-01-01T00:00:00.000Z");
}

}  // namespace
}  // namespace tarvo
