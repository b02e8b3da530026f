#pragma once
// The hands list of the main window and the replayer's list of the same selection: one page
// of the stored hands a `HandFilter` selects (optionally inside one session), in a
// `HandOrder`, with the counts, the cash stakes met, three flags for the page's filter
// controls and the title of the tournament the filter names; and the ids of the first hands
// of that selection. Each call reads on the read connection it is given, its statements in
// one transaction (one snapshot of the data).

#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/hand_filter.h"
#include "db/money_functions.h"
#include "db/queries/query_clock.h"
#include "db/queries/where_builder.h"
#include "db/query_enums.h"
#include "db/sqlite_connection.h"
#include "db/summary_rows.h"
#include "json/fwd.h"
#include "stats/hand_summary.h"

namespace tarvo {

// One distinct cash stake: its currency (none for play money or an unknown text) and blinds.
struct StakesRow {
  std::optional<Currency> currency;
  Amount small_blind = 0;
  Amount big_blind = 0;

  friend bool operator==(const StakesRow&, const StakesRow&) = default;
};

struct HandsPage {
  std::uint64_t total = 0;  // hands the filter (and the session) selects
  std::uint64_t all = 0;    // hands of the session, or of the store; the filter ignored
  std::vector<HandSummary> hands;
  std::optional<Currency> shown_currency;
  std::vector<StakesRow> stakes;  // of the session or store
  bool any_imported = false;
  bool any_tournament = false;
  bool any_cash = false;
  std::optional<TournamentSummaryRow> tournament_title;

  friend bool operator==(const HandsPage&, const HandsPage&) = default;
};

// A stored hand named by its site and its id (one id can stand under two sites).
struct SiteHandId {
  SiteId site = SiteId::pokerstars;
  std::int64_t id = 0;

  friend bool operator==(const SiteHandId&, const SiteHandId&) = default;
};

TARVO_JSON_WRITER(StakesRow);
TARVO_JSON_WRITER(HandsPage);
TARVO_JSON_WRITER(SiteHandId);

// What the hands list selects, as its command received it.
struct HandSelection {
  const HandFilter& filter;
  HandOrder order = HandOrder::newest;
  std::optional<std::int64_t> within;  // a session id
  const QueryClock& clock;
  const std::optional<MoneyView>& money;
};

// Page `page` (from 0) of `size` hands.
Result<HandsPage> read_hands_page(const sqlite::Connection& connection,
                                  const HandSelection& selection, std::uint32_t page,
                                  std::uint32_t size);

// The first `limit` hands of the selection, in its order.
Result<std::vector<SiteHandId>> read_hand_ids(const sqlite::Connection& connection,
                                              const HandSelection& selection, std::uint32_t limit);

// The distinct cash stakes of the scope: those with a currency first, then the biggest big
// blind and, at an equal one, the biggest small blind first.
Result<std::vector<StakesRow>> read_cash_stakes(const sqlite::Connection& connection,
                                                const HandScope& scope);

}  // namespace tarvo
