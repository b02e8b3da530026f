#pragma once
// The report scope and the report groupings over hand digests: which digested hands a scope
// takes, the money a hand shows under, and a hand's group key, each the value the scope's
// and the grouping's SQL gives for the hand's row (db/queries/report_scope_where.h,
// db/queries/report_groupings.h), so that a fold over digests answers what the fold over the
// rows answers.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "db/digests/digest_store.h"
#include "db/money_functions.h"
#include "db/queries/group_keys.h"
#include "db/queries/query_clock.h"
#include "db/query_enums.h"
#include "db/report_scopes.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// What coalesce(shown_money(currency), 'play') gives for a hand.
std::string_view shown_money_key(const std::optional<std::string_view>& currency,
                                 const std::optional<MoneyView>& money);

// The full form of a report scope (hero dealt in, the format, the period, the table size, the
// money of a cash scope, the sites) or its short form (without table size and money).
class DigestScope {
 public:
  DigestScope(const ReportScope& scope, const QueryClock& clock, bool short_form = false);

  bool takes(const DigestHand& hand, const std::optional<MoneyView>& money) const;
  // The chunks that can hold a hand of the scope.
  ChunkPick pick() const;
  const PeriodBounds& bounds() const { return bounds_; }

 private:
  std::string_view format_;
  PeriodBounds bounds_;
  std::optional<std::int64_t> seats_;
  std::optional<std::string> money_;
  std::vector<std::string> sites_;
};

// What the groupings read besides the hand: the session's start and its number of tables
// (json_array_length(tables)), and the tournament's summary (name, players) by site and id.
struct GroupingFacts {
  struct Session {
    std::int64_t started_ms = 0;
    std::optional<std::int64_t> tables;
  };
  struct Summary {
    std::optional<std::string> name;
    std::optional<std::int64_t> players;
  };
  std::map<std::int64_t, Session> sessions;
  std::map<std::pair<std::string, std::int64_t>, Summary, std::less<>> summaries;
};

// The facts the groupings need (none needs any: nothing is read).
Result<GroupingFacts> read_grouping_facts(const sqlite::Connection& connection,
                                          std::span<const ReportGrouping> groupings);

// A group key as a fold meets it, without copies: an integer, or a text that views the hand
// (or `made`, for a key put together); null where the expression gives NULL.
struct KeyView {
  sqlite::ColumnKind kind = sqlite::ColumnKind::null;
  std::int64_t integer = 0;
  std::string_view text;
  std::string made;

  std::optional<GroupKey> key() const;
};

// The hand's key under the grouping, into `key`. `session` is the hand's session (none for a
// hand in no session).
void digest_group_key(ReportGrouping grouping, const DigestHand& hand,
                      std::optional<std::int64_t> session, const GroupingFacts& facts,
                      KeyView& key);

}  // namespace tarvo
