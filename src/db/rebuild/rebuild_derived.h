#pragma once
// The rebuild of everything derived from the stored hands' raw texts: the hands' derived
// columns, the counters and hero tables (players' totals included), players seen, tournament
// tallies, sessions, the index of who was dealt into which hand and the hands' digests. A
// build that derives differently carries higher version numbers; the `meta` table records
// the numbers and the zone the stored data follows, and `rebuild_derived` makes everything
// again when they are behind (a full rebuild), or only the local day, hour and weekday when
// just the user's zone changed (a zone pass), or only the hands' digests when they alone are
// not complete (a digests pass).
//
// A full rebuild commits in batches, so readers see the counters grow; it reports its
// progress with the event "data:rebuilding" {"done", "total"} after each batch. It forgets
// the digests at its start and makes them at its end, so that the pages fold the rows
// meanwhile.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/event_emitter.h"
#include "core/result.h"
#include "db/database.h"
#include "db/sqlite_connection.h"
#include "stats/local_time.h"

namespace tarvo {

// The versions of the derived data this build writes.
inline constexpr std::int64_t DERIVED_VERSION = 13;
inline constexpr std::int64_t STATS_VERSION = 19;
inline constexpr std::int64_t SUMMARIES_VERSION = 11;

// Hands read and committed at a time.
inline constexpr std::int64_t REBUILD_BATCH_HANDS = 1000;

inline constexpr std::string_view DATA_REBUILDING_EVENT = "data:rebuilding";
inline constexpr std::string_view TARGET_REBUILD = "tarvo_hud_lib::db::rebuild";

// The integer value of a `meta` key, none without a row; a value that is no integer is an
// error.
Result<std::optional<std::int64_t>> read_meta_value(const sqlite::Connection& connection,
                                                    std::string_view key);

// Sends "data:rebuilding" with {"done": done, "total": total} to every window.
void emit_data_rebuilding(EventEmitter& events, std::uint64_t done, std::uint64_t total);

// Decides and runs what is needed in `zone` (none: the computer's own zone, recorded as the
// empty text). Answers whether the data changed. On an error the transaction in progress is
// rolled back; the batches committed before it stay, and the versions stay unwritten, so
// the next call starts again from the beginning.
Result<bool> rebuild_derived(const sqlite::Connection& connection,
                             const std::optional<UserZone>& zone, EventEmitter& events);

// The same under the database handle's write lock for the whole run; not open does nothing.
DbResult<bool> db_rebuild_derived(Database& db, const std::optional<UserZone>& zone,
                                  EventEmitter& events);

}  // namespace tarvo
