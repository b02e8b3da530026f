#include "reporting/rate_limits.h"

#include <charconv>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

constexpr std::chrono::seconds DEFAULT_RETRY_AFTER{60};

std::optional<double> seconds_of(std::string_view text) {
  text = trim(text);
  double value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

bool names_events(std::string_view categories) {
  categories = trim(categories);
  if (categories.empty()) return true;
  while (!categories.empty()) {
    const std::size_t end = categories.find(';');
    const std::string_view category = trim(categories.substr(0, end));
    if (category == "error" || category == "default") return true;
    if (end == std::string_view::npos) break;
    categories.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

void RateLimits::hold_until(Clock::time_point until) {
  if (until > events_until_) events_until_ = until;
}

void RateLimits::update(long status, std::optional<std::string_view> rate_limits,
                        std::optional<std::string_view> retry_after, Clock::time_point now) {
  if (rate_limits && !trim(*rate_limits).empty()) {
    std::string_view rest = *rate_limits;
    while (!rest.empty()) {
      const std::size_t end = rest.find(',');
      const std::string_view limit = rest.substr(0, end);
      const std::size_t colon = limit.find(':');
      const auto seconds = seconds_of(limit.substr(0, colon));
      std::string_view categories;
      if (colon != std::string_view::npos) {
        categories = limit.substr(colon + 1);
        categories = categories.substr(0, categories.find(':'));
      }
      if (seconds && names_events(categories)) {
        hold_until(now + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(*seconds)));
      }
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return;
  }
  if (status != 429) return;
  const auto seconds = retry_after ? seconds_of(*retry_after) : std::nullopt;
  hold_until(now + (seconds ? std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(*seconds))
                            : std::chrono::duration_cast<Clock::duration>(DEFAULT_RETRY_AFTER)));
}

}  // namespace tarvo
