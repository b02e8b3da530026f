#pragma once
// Local time and day keys: the one place where the system crosses between instants (UTC
// milliseconds) and wall-clock time. Sites write local wall-clock text with a zone word;
// the user counts days, hours and weekdays on their own clock. Zone rules come from the
// system's IANA database through the date/tz library. All operations are pure functions of
// their arguments and the zone rules; none reports an error (0 stands for "no instant").
//
// The computer's own zone is a value (`ComputerZone`) read from the operating system by
// `ComputerZone::from_system` or named by a test, so nothing here reads hidden state except
// the overloads documented to ask the system.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/types.h"
#include "hands/hand_records.h"

namespace date {
class time_zone;
}

namespace tarvo {

// The computer's own zone with its daylight-saving rules.
class ComputerZone {
 public:
  // As the operating system reports it: TZ when it names a zone, else /etc/localtime; UTC
  // when neither can be read.
  static ComputerZone from_system();
  // A zone of the database taken as the computer's (tests, or a known setting); none when
  // the name is unknown.
  static std::optional<ComputerZone> named(std::string_view name);

  // Null means plain UTC (no zone database on this machine).
  const date::time_zone* rules() const { return rules_; }

 private:
  explicit ComputerZone(const date::time_zone* rules) : rules_(rules) {}
  const date::time_zone* rules_;
};

// The zone in which the user's days, hours and weekdays are counted: a named zone of the
// IANA database, or the computer's own zone. A small copyable value.
class UserZone {
 public:
  // The zone whose name equals `name` exactly (case counts), or none.
  static std::optional<UserZone> named(std::string_view name);
  static UserZone computer(ComputerZone zone);
  // From the `timeZone` setting: the named zone when the text is a known name, else (absent
  // or unknown) the computer's own zone.
  static UserZone from_setting(std::optional<std::string_view> time_zone, ComputerZone computer);
  // The same with the computer's zone asked of the system.
  static UserZone from_setting(std::optional<std::string_view> time_zone);

  bool is_computer_zone() const { return computer_; }
  const date::time_zone* rules() const { return rules_; }

 private:
  UserZone(const date::time_zone* rules, bool computer) : rules_(rules), computer_(computer) {}
  const date::time_zone* rules_;
  bool computer_;
};

// An instant on the user's clock: the local date "%Y-%m-%d", the hour 0 to 23 and the weekday
// 0 (Monday) to 6 (Sunday).
struct LocalTimeParts {
  std::string day;
  std::uint8_t hour = 0;
  std::uint8_t weekday = 0;

  friend bool operator==(const LocalTimeParts&, const LocalTimeParts&) = default;
};

// A site's wall-clock time ("%Y-%m-%dT%H:%M:%S" or "%Y-%m-%d %H:%M:%S", the whole text) in
// the zone its word names: "ET" New York, "CET" Paris, "GMT"/"UTC" UTC, "local" the
// computer's zone, any other word read as UTC. A repeated hour gives the earlier instant, a
// skipped one is moved an hour on; 0 when the text does not read or the time cannot be
// placed. The first form asks the system for the computer's zone when the word is "local".
InstantMs parse_timestamp_ms(const SiteTime& time);
InstantMs parse_timestamp_ms(const SiteTime& time, ComputerZone computer);

// The instant on the user's clock. Instants outside the calendar's range (about ±262,000
// years) are taken as the epoch.
LocalTimeParts local_time_parts(InstantMs ms, const UserZone& zone);

// The first instant of the day on the user's clock (its local midnight; the earlier one when
// repeated); 0 when the text is no day or the day has no local midnight.
InstantMs day_start_ms(std::string_view day, const UserZone& zone);
// The start of the next calendar day (an exclusive end); 0 when there is none.
InstantMs day_end_ms(std::string_view day, const UserZone& zone);

// The instant in UTC as "%Y-%m-%dT%H:%M:%S.mmmZ", for example 2024-03-05T07:08:09.042Z.
std::string utc_timestamp_text(InstantMs ms);

}  // namespace tarvo
