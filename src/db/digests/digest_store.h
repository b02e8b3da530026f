#pragma once
// The table `hand_digests`: one row per session (the chunk key is the session's id, 0 for the
// hands in no session) holding the digests of its hands, derived from the `hands` rows and
// kept equal to them by every write that stores, removes, moves or changes hands. The `meta`
// key "digests" holds DIGESTS_VERSION while the table is complete; without it (a rebuild
// under way or cut short, a database of an older build) the readers fold the rows instead
// and the next rebuild of derived data makes the table again from the rows.
//
// What a writer of `hands` does for the digests, inside its own transaction:
// - stores new hands: `DigestAppender` (the hand store does);
// - removes hands, or moves them from one session to another: `rewrite_session_digests` with
//   the sessions they were in and are in now;
// - changes a hand's columns and keeps it in its session (an all-in EV kept, a hand read
//   again in place): `refresh_hand_digests` with the hand;
// - changes many hands at once (a rebuild, a zone pass): `remake_hand_digests`.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/result.h"
#include "db/digests/hand_digest.h"
#include "db/row_reads.h"
#include "db/sqlite_connection.h"

namespace tarvo {

inline constexpr std::int64_t DIGESTS_VERSION = 1;
inline constexpr std::string_view DIGESTS_META_KEY = "digests";

// The chunk that holds a hand of this session.
inline std::int64_t digest_chunk_of(std::optional<std::int64_t> session_id) {
  return session_id.value_or(0);
}

// Whether `hand_digests` is complete and of this build's form.
Result<bool> digests_current(const sqlite::Connection& connection);

// Empties the table and forgets that it was complete (a full rebuild makes it again).
Status forget_hand_digests(const sqlite::Connection& connection);

// Makes the whole table again from every hand's row and marks it complete.
Status remake_hand_digests(const sqlite::Connection& connection);

// Makes the chunks of these sessions again from the rows that point at them (0: the hands
// in no session); a chunk left without hands is deleted. Does nothing while the table is not
// complete.
Status rewrite_session_digests(const sqlite::Connection& connection,
                               std::span<const std::int64_t> sessions);

// Reads these stored hands of one site again into their sessions' chunks, in place of what
// their chunks held for them. Does nothing while the table is not complete.
Status refresh_hand_digests(const sqlite::Connection& connection, std::string_view site,
                            std::span<const std::int64_t> ids);

// The new hands of one store, written to their sessions' chunks at `finish`: sessions merged
// meanwhile take the hands and the chunk of the session that went.
class DigestAppender {
 public:
  void add(std::int64_t session_id, const DigestHand& hand);
  // `gone` was merged into `survivor` (its hands now point at the survivor); hands added
  // after it under `gone`'s id belong to a new session of that id.
  Status merged(std::int64_t gone, std::int64_t survivor);
  // Writes every chunk touched; does nothing while the table is not complete.
  Status finish(const sqlite::Connection& connection);

 private:
  std::map<std::int64_t, DigestChunkWriter> chunks_;
  std::vector<std::pair<std::int64_t, std::int64_t>> merges_;
};

// Which chunks a fold reads: those with a hand in [start, end) and, when `kinds` is not 0,
// with a hand of one of its formats and one of its sites (format_kind and site_kind bits; a
// mask without format bits or without site bits takes every format or every site).
struct ChunkPick {
  std::optional<std::int64_t> start;
  std::optional<std::int64_t> end;
  std::int64_t kinds = 0;
};

// How many hands the picked chunks hold (more than a fold takes when it takes fewer).
Result<std::uint64_t> digest_hands_picked(const sqlite::Connection& connection,
                                          const ChunkPick& pick);

// Calls `visit(session, hand)` for every hand of the picked chunks, with `session` the
// chunk's session (none for chunk 0); the first error ends the walk. Without `tail` the
// hands' builder and habit fields are not read (DigestChunkReader).
template <typename Visit>
Status for_each_digest_hand(const sqlite::Connection& connection, const ChunkPick& pick,
                            Visit&& visit, bool tail = true);

// The first or the last instant among the hands of the picked chunks that `takes` (hand)
// takes; none when it takes none. Chunks are read in the order of their first (or last) hand
// and the walk ends where no chunk left can hold an earlier (or later) one.
enum class TimeEdge : std::uint8_t { first, last };
template <typename Takes>
Result<std::optional<std::int64_t>> digest_time_edge(const sqlite::Connection& connection,
                                                     const ChunkPick& pick, TimeEdge edge,
                                                     Takes&& takes);

namespace digest_detail {
inline constexpr std::string_view READ_CHUNK_SQL =
    "SELECT digest FROM hand_digests WHERE session_id = ?1";
// "SELECT <what> FROM hand_digests WHERE" the pick's conditions, then `order`, bound.
Result<sqlite::Statement> picked_chunks(const sqlite::Connection& connection, const ChunkPick& pick,
                                        std::string_view what = "session_id, digest",
                                        std::string_view order = "");
}  // namespace digest_detail

template <typename Takes>
Result<std::optional<std::int64_t>> digest_time_edge(const sqlite::Connection& connection,
                                                     const ChunkPick& pick, TimeEdge edge,
                                                     Takes&& takes) {
  const bool first = edge == TimeEdge::first;
  // The chunks in order (their bytes are read one by one, only while they can hold the edge).
  TARVO_ASSIGN_OR_RETURN(
      auto ordered, digest_detail::picked_chunks(
                        connection, pick, first ? "session_id, first_ms" : "session_id, last_ms",
                        first ? " ORDER BY first_ms" : " ORDER BY last_ms DESC"));
  TARVO_ASSIGN_OR_RETURN(auto chunks,
                         (sqlite::collect_rows<std::tuple<std::int64_t, std::int64_t>>(ordered)));
  TARVO_ASSIGN_OR_RETURN(auto read, connection.prepare_cached(digest_detail::READ_CHUNK_SQL));
  std::optional<std::int64_t> found;
  DigestHand hand;
  for (const auto& [chunk, bound] : chunks) {
    if (found && (first ? bound > *found : bound < *found)) break;
    TARVO_TRY(read.bind_all(chunk));
    TARVO_ASSIGN_OR_RETURN(auto row, read.step());
    if (!row) continue;
    DigestChunkReader reader(read.blob_in_place(0));
    for (;;) {
      TARVO_ASSIGN_OR_RETURN(auto more, reader.next(hand, false));
      if (!more) break;
      if (!takes(hand)) continue;
      if (!found || (first ? hand.played_at_ms < *found : hand.played_at_ms > *found)) {
        found = hand.played_at_ms;
      }
    }
    read.reset();
  }
  return found;
}

template <typename Visit>
Status for_each_digest_hand(const sqlite::Connection& connection, const ChunkPick& pick,
                            Visit&& visit, bool tail) {
  TARVO_ASSIGN_OR_RETURN(auto chunks, digest_detail::picked_chunks(connection, pick));
  DigestHand hand;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto row, chunks.step());
    if (!row) return {};
    TARVO_ASSIGN_OR_RETURN(auto chunk, chunks.get<std::int64_t>(0));
    std::optional<std::int64_t> session;
    if (chunk != 0) session = chunk;
    DigestChunkReader reader(chunks.blob_in_place(1));
    for (;;) {
      TARVO_ASSIGN_OR_RETURN(auto more, reader.next(hand, tail));
      if (!more) break;
      if (Status s = visit(session, hand); !s) return s;
    }
  }
}

}  // namespace tarvo
