#pragma once
// The report service's rate limits, obeyed by dropping: an answer's X-Sentry-Rate-Limits
// ("<seconds>:<categories>:<scope>..., ..." with categories separated by ";", none meaning
// all), or on a 429 without it the Retry-After seconds (60 when missing or not a number),
// hold back the events of the categories it names until the time passes. Events count as
// the category "error"; the client sends nothing else.

#include <chrono>
#include <optional>
#include <string_view>

namespace tarvo {

class RateLimits {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes the limits of one answer received at `now`.
  void update(long status, std::optional<std::string_view> rate_limits,
              std::optional<std::string_view> retry_after, Clock::time_point now);
  // True while events are held back.
  bool events_limited(Clock::time_point now) const { return now < events_until_; }

 private:
  void hold_until(Clock::time_point until);

  Clock::time_point events_until_{};
};

}  // namespace tarvo
