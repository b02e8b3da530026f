#pragma once
// Recording the detected client among the error-report gate's tags, and the PokerStars
// client's locale for the parser-refusal reports.

#include <mutex>
#include <optional>
#include <string>

#include "core/types.h"
#include "reporting/report_tags.h"
#include "sites/pokerstars_settings_file.h"

namespace tarvo {

// The locale of the PokerStars client found last; one per process, under its own lock.
class PokerStarsLocale {
 public:
  std::optional<std::string> get() const {
    std::lock_guard lock(mutex_);
    return locale_;
  }
  void set(std::optional<std::string> locale) {
    std::lock_guard lock(mutex_);
    locale_ = std::move(locale);
  }

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> locale_;
};

// Replaces the tags "site" and "client_version" and the locale with what `information`
// tells (removes them without it). Takes the gate's lock, then the locale's.
void site_client_info(ReportTags& gate, PokerStarsLocale& pokerstars_locale, SiteId site,
                      const std::optional<ClientInformation>& information);

}  // namespace tarvo
