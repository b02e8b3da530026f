#pragma once
// What the reports, the report builder and the habits report cover, and the page's clock that
// most data-page commands take. Read like every record argument (db/hand_filter.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "db/period.h"
#include "db/query_enums.h"
#include "json/fwd.h"

namespace tarvo {

struct ReportScope {
  ReportGame game = ReportGame::cash;
  Period period;
  std::optional<std::uint8_t> seats;  // a table size; none: every size
  std::optional<std::string> money;   // "eur", "usd", "gbp", "cad" or "play"; none: all
  std::optional<SiteId> site;
  std::optional<std::vector<SiteId>> sites;

  friend bool operator==(const ReportScope&, const ReportScope&) = default;
};

struct BuilderQuery {
  ReportGrouping grouping = ReportGrouping::position;
  std::optional<ReportGrouping> then;  // a second grouping inside each group
  std::vector<std::string> positions;  // hero positions; empty: every one
  std::optional<bool> showdown;        // only hands that went to showdown, or that did not

  friend bool operator==(const BuilderQuery&, const BuilderQuery&) = default;
};

struct HabitsScope {
  ReportGame game = ReportGame::cash;
  Period period;
  std::optional<std::string> money;
  std::optional<std::string> position;  // one position name; none: every seat
  std::optional<std::uint8_t> seats;
  std::optional<SiteId> site;

  friend bool operator==(const HabitsScope&, const HabitsScope&) = default;
};

// A stretch of days; no first day: from the first hand on.
struct DayRange {
  std::optional<std::string> from;
  std::string to;

  friend bool operator==(const DayRange&, const DayRange&) = default;
};

struct HabitStretches {
  DayRange recent;
  DayRange earlier;

  friend bool operator==(const HabitStretches&, const HabitStretches&) = default;
};

// The page's present: the moment it takes as now, and its local day ("2026-10-14").
struct Clock {
  std::int64_t now_ms = 0;
  std::string today;

  friend bool operator==(const Clock&, const Clock&) = default;
};

TARVO_JSON_HOOKS(ReportScope);
TARVO_JSON_HOOKS(BuilderQuery);
TARVO_JSON_HOOKS(HabitsScope);
TARVO_JSON_HOOKS(DayRange);
TARVO_JSON_HOOKS(HabitStretches);
TARVO_JSON_HOOKS(Clock);

}  // namespace tarvo
