#pragma once
// The all-in EV exchange with the pages: the hero's all-in hands that have no EV yet, read
// again from their stored text, and the EVs the page worked out, kept in
// `hands.hero_all_in_ev` (in the unit of `hero_net`). Winamax hands are never pending and
// never take an EV. Both run on the write connection, under the database lock.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/sqlite_connection.h"
#include "hands/hand_records.h"

namespace tarvo {

// A pending all-in as answered to the page: its row (site and stored id) and the hand read
// again, whose `id` is the stored one, so that the page's value comes back to this row even
// when the text now parses to another number.
struct PendingAllIn {
  SiteId site = SiteId::pokerstars;
  std::int64_t id = 0;
  ParsedHand hand;
};

// At most `limit` pending all-ins, newest first. A text that no longer parses is logged
// ("An all-in's stored hand no longer parses, kept at its net") and settled at its net (0
// without one); a round in which nothing parsed is followed by the next one. Where two
// sites' rows of one round carry one id, only the first in site order is answered; the other
// stays pending for a later round.
Result<std::vector<PendingAllIn>> read_pending_all_ins(const sqlite::Connection& connection,
                                                       std::uint32_t limit);

// One EV to keep: the hand's id and, when known, the site of the row it was answered for
// (none: every all-in row of that id but a Winamax one).
struct AllInValue {
  std::int64_t id = 0;
  double ev = 0;
  std::optional<SiteId> site;
};

// Each value in order, each update committed on its own; the first failure ends the work
// with the values before it kept. An id of no all-in hand changes nothing.
Status store_all_in_evs(const sqlite::Connection& connection, std::span<const AllInValue> values);

}  // namespace tarvo
