/*
 * Keeps `hand_digests`, where a row packs the hands of one chunk into a blob, beside the count,
 * time span and kinds by which queries pick chunks. A chunk is a session's id, or 0 for hands
 * without a session. A change builds the whole chunk in a DigestChunkWriter, from `hands` or from
 * the stored blob and the new hands, and write_chunk replaces the row. A version in `meta` marks
 * the digests as current; without it the partial updates do nothing until remake_hand_digests has
 * run. DigestAppender gathers new hands and session merges in memory until `finish`.
 */
#include "db/digests/digest_store.h"

#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "db/row_reads.h"

namespace tarvo {
namespace {

using digest_detail::READ_CHUNK_SQL;
constexpr std::string_view WRITE_CHUNK_SQL =
    "INSERT OR REPLACE INTO hand_digests (session_id, hands, first_ms, last_ms, kinds, digest)\n"
    "         VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr std::string_view DELETE_CHUNK_SQL = "DELETE FROM hand_digests WHERE session_id = ?1";

// Replaces the chunk's whole row; a writer without hands deletes it instead, so no empty chunk
// stays behind.
Status write_chunk(const sqlite::Connection& connection, std::int64_t chunk,
                   const DigestChunkWriter& writer) {
  if (writer.empty()) {
    TARVO_TRY(connection.execute(DELETE_CHUNK_SQL, chunk));
    return {};
  }
  const std::string bytes = writer.bytes();
  const ChunkSpan& span = writer.span();
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(WRITE_CHUNK_SQL));
  TARVO_TRY(statement.check_parameter_count(6));
  // The blob is bound without a copy, so `bytes` must live until the statement has run. The list
  // makes all six binds before the first result is looked at.
  for (auto s : {statement.bind(1, chunk), statement.bind(2, static_cast<std::int64_t>(span.hands)),
                 statement.bind(3, span.first_ms), statement.bind(4, span.last_ms),
                 statement.bind(5, span.kinds), statement.bind_blob_borrowed(6, bytes)}) {
    if (!s) return s;
  }
  TARVO_TRY(statement.run());
  return {};
}

// Adds the hands of the stored chunk to `writer`, those `keep` refuses left out; answers
// whether there was a chunk.
template <typename Keep>
Result<bool> add_stored_chunk(const sqlite::Connection& connection, std::int64_t chunk,
                              DigestChunkWriter& writer, Keep&& keep) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(READ_CHUNK_SQL));
  TARVO_TRY(statement.bind_all(chunk));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return false;
  // Reads the blob in the row's own memory, so the statement must not be stepped or reset before
  // the loop is done.
  DigestChunkReader reader(statement.blob_in_place(0));
  DigestHand hand;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto more, reader.next(hand));
    if (!more) break;
    if (keep(hand)) writer.add(hand);
  }
  // The statement is a cached one and outlives this call; left on its row, it would still be
  // reading the table that the caller writes next.
  statement.reset();
  return true;
}

// Adds the hands of a chunk's bytes to `writer`.
Status add_chunk_bytes(DigestChunkWriter& writer, std::string_view bytes) {
  // Goes hand by hand instead of joining the bytes, so that the writer's count, time span and
  // kinds take in what is added.
  DigestChunkReader reader(bytes);
  DigestHand hand;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto more, reader.next(hand));
    if (!more) return {};
    writer.add(hand);
  }
}

Status add_stored_chunk(const sqlite::Connection& connection, std::int64_t chunk,
                        DigestChunkWriter& writer) {
  TARVO_TRY(add_stored_chunk(connection, chunk, writer, [](const DigestHand&) { return true; }));
  return {};
}

// The rows of the hands under `condition` (which binds ?1 ... from `values`), each with the
// chunk it belongs in, into one writer per chunk.
Status add_rows(const sqlite::Connection& connection, std::string_view condition,
                const std::vector<std::int64_t>& values,
                std::unordered_map<std::int64_t, DigestChunkWriter>& writers) {
  // `condition` becomes part of the SQL text, so it must be a fixed text of the code; ids go
  // through `values`.
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare("SELECT session_id, " + std::string(DIGEST_COLUMNS) +
                                            " FROM hands WHERE " + std::string(condition)));
  for (std::size_t i = 0; i < values.size(); ++i) {
    TARVO_TRY(statement.bind(static_cast<int>(i) + 1, values[i]));
  }
  return sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto session, row.get<std::optional<std::int64_t>>(0));
    TARVO_ASSIGN_OR_RETURN(auto hand, read_digest_hand(row, 1));
    // The writer is made at a chunk's first hand, so the rows may come in any order.
    writers[digest_chunk_of(session)].add(hand);
    return {};
  });
}

}  // namespace

namespace digest_detail {

// Each condition takes the count of values so far as its parameter number: with only `end` and one
// group of kinds given, they are ?1 and ?2. A chunk is picked as a whole, so it may also hold
// hands outside the pick, which the caller must sort out.
Result<sqlite::Statement> picked_chunks(const sqlite::Connection& connection, const ChunkPick& pick,
                                        std::string_view what, std::string_view order) {
  std::string sql = "SELECT " + std::string(what) + " FROM hand_digests WHERE 1 = 1";
  std::vector<std::int64_t> values;
  if (pick.start) {
    values.push_back(*pick.start);
    // Together with the test on `end` this finds overlap, with the end left out: for 100 to 200, a
    // chunk spanning 50 to 100 is picked and one spanning 200 to 300 is not.
    sql += " AND last_ms >= ?" + std::to_string(values.size());
  }
  if (pick.end) {
    values.push_back(*pick.end);
    sql += " AND first_ms < ?" + std::to_string(values.size());
  }
  // Splits the kinds into the low three bits and the rest, and each group that has bits must match
  // by itself. For kinds 9 a chunk needs bit 1 and bit 8, where one test against 9 would also
  // accept bit 1 alone.
  constexpr std::int64_t FORMATS = 7;
  if ((pick.kinds & FORMATS) != 0) {
    values.push_back(pick.kinds & FORMATS);
    sql += " AND (kinds & ?" + std::to_string(values.size()) + ") <> 0";
  }
  if ((pick.kinds & ~FORMATS) != 0) {
    values.push_back(pick.kinds & ~FORMATS);
    sql += " AND (kinds & ?" + std::to_string(values.size()) + ") <> 0";
  }
  sql += order;
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  for (std::size_t i = 0; i < values.size(); ++i) {
    TARVO_TRY(statement.bind(static_cast<int>(i) + 1, values[i]));
  }
  return statement;
}

}  // namespace digest_detail

// Adds up whole chunks without opening a blob, so the answer can be higher than the number of
// hands that really match: a chunk that only overlaps the time counts in full.
Result<std::uint64_t> digest_hands_picked(const sqlite::Connection& connection,
                                          const ChunkPick& pick) {
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         digest_detail::picked_chunks(connection, pick, "coalesce(sum(hands), 0)"));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::uint64_t{0};
  TARVO_ASSIGN_OR_RETURN(auto hands, statement.get<std::int64_t>(0));
  // A negative sum counts as 0, since the cast would turn it into a huge number.
  return hands < 0 ? std::uint64_t{0} : static_cast<std::uint64_t>(hands);
}

Result<bool> digests_current(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto stored, sqlite::query_row<std::optional<std::int64_t>>(
                       connection, "SELECT value FROM meta WHERE key = ?1", DIGESTS_META_KEY));
  // `stored` is empty when the key has no row, and `*stored` when its value is NULL; both count as
  // not current.
  return stored && *stored && **stored == DIGESTS_VERSION;
}

Status forget_hand_digests(const sqlite::Connection& connection) {
  // The version goes before the rows, so digests that are half deleted are not taken for current.
  TARVO_TRY(connection.execute("DELETE FROM meta WHERE key = ?1", DIGESTS_META_KEY));
  return connection.execute_batch("DELETE FROM hand_digests;");
}

Status remake_hand_digests(const sqlite::Connection& connection) {
  TARVO_TRY(forget_hand_digests(connection));
  std::unordered_map<std::int64_t, DigestChunkWriter> writers;
  TARVO_TRY(add_rows(connection, "1 = 1", {}, writers));
  for (const auto& [chunk, writer] : writers) TARVO_TRY(write_chunk(connection, chunk, writer));
  // Written last: if a step before it fails, the digests stay marked as not current.
  TARVO_TRY(connection.execute("INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)",
                               DIGESTS_META_KEY, DIGESTS_VERSION));
  return {};
}

Status rewrite_session_digests(const sqlite::Connection& connection,
                               std::span<const std::int64_t> sessions) {
  TARVO_ASSIGN_OR_RETURN(auto current, digests_current(connection));
  // Nothing to keep up here, as a remake builds the chunks from `hands` anyway.
  if (!current) return {};
  // The set drops repeated sessions, so each chunk is rebuilt once.
  const std::set<std::int64_t> chunks(sessions.begin(), sessions.end());
  for (std::int64_t chunk : chunks) {
    std::unordered_map<std::int64_t, DigestChunkWriter> writers;
    if (chunk == 0) {
      TARVO_TRY(add_rows(connection, "session_id IS NULL", {}, writers));
    } else {
      TARVO_TRY(add_rows(connection, "session_id = ?1", {chunk}, writers));
    }
    // If no hand was found, the lookup makes an empty writer here and write_chunk deletes the row;
    // this is how a session that lost its hands leaves the table.
    TARVO_TRY(write_chunk(connection, chunk, writers[chunk]));
  }
  return {};
}

// Exchanges the digests of the given hands and keeps the other hands of their chunks as stored. It
// rewrites only the chunks the hands are in now; for a hand that was deleted or moved to another
// session, the chunk it left needs rewrite_session_digests.
Status refresh_hand_digests(const sqlite::Connection& connection, std::string_view site,
                            std::span<const std::int64_t> ids) {
  TARVO_ASSIGN_OR_RETURN(auto current, digests_current(connection));
  if (!current || ids.empty()) return {};
  const std::set<std::int64_t> refreshed(ids.begin(), ids.end());
  // The fresh digests by chunk; the texts they view are copied by their writers.
  std::unordered_map<std::int64_t, DigestChunkWriter> fresh;
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(
                                             "SELECT session_id, " + std::string(DIGEST_COLUMNS) +
                                             " FROM hands WHERE site = ?1 AND id = ?2"));
  for (std::int64_t id : refreshed) {
    statement.reset();
    TARVO_TRY(statement.bind_all(site, id));
    TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto session, row.get<std::optional<std::int64_t>>(0));
      TARVO_ASSIGN_OR_RETURN(auto hand, read_digest_hand(row, 1));
      fresh[digest_chunk_of(session)].add(hand);
      return {};
    }));
  }
  statement.reset();
  for (auto& [chunk, added] : fresh) {
    DigestChunkWriter writer;
    TARVO_TRY(add_stored_chunk(connection, chunk, writer, [&](const DigestHand& hand) {
      // A hand is known by site and id together: when hand 5 of one site is refreshed, hand 5 of
      // another site in the same chunk stays.
      return hand.site != site || !refreshed.contains(hand.id);
    }));
    TARVO_TRY(add_chunk_bytes(writer, added.bytes()));
    TARVO_TRY(write_chunk(connection, chunk, writer));
  }
  return {};
}

void DigestAppender::add(std::int64_t session_id, const DigestHand& hand) {
  chunks_[session_id].add(hand);
}

Status DigestAppender::merged(std::int64_t gone, std::int64_t survivor) {
  // Noted even when no new hand is waiting, because the gone session's stored hands must still
  // move in `finish`.
  merges_.emplace_back(gone, survivor);
  // The new hands filed so far go with the survivor now: a session started later may take
  // the gone one's id.
  if (auto pending = chunks_.find(gone); pending != chunks_.end()) {
    const DigestChunkWriter moved = std::move(pending->second);
    chunks_.erase(pending);
    TARVO_TRY(add_chunk_bytes(chunks_[survivor], moved.bytes()));
  }
  return {};
}

Status DigestAppender::finish(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto current, digests_current(connection));
  // When the digests are not current nothing is written, and what was gathered stays in the
  // appender.
  if (!current || (chunks_.empty() && merges_.empty())) return {};
  // The chunks written here: each with its stored hands, then the new ones.
  std::map<std::int64_t, DigestChunkWriter> written;
  // Loads a chunk's stored hands at the first request only; later requests get the same writer
  // with all that was added since.
  auto writer_of = [&](std::int64_t chunk) -> Result<DigestChunkWriter*> {
    auto [found, fresh] = written.try_emplace(chunk);
    if (fresh) TARVO_TRY(add_stored_chunk(connection, chunk, found->second));
    return &found->second;
  };
  // Merges run in the order they were noted, so chains work: after 3 into 2 and 2 into 1, the
  // stored hands of 3 end up in 1. They must come before the new hands, or hands filed under a
  // reused id would move away with the old session.
  for (const auto& [gone, survivor] : merges_) {
    TARVO_ASSIGN_OR_RETURN(auto into, writer_of(survivor));
    // `into` stays valid through this second request, since a std::map does not move its elements
    // when it grows.
    TARVO_ASSIGN_OR_RETURN(auto from, writer_of(gone));
    TARVO_TRY(add_chunk_bytes(*into, from->bytes()));
    // Emptied, not erased: the empty writer makes write_chunk delete the row, and a later request
    // for this id does not load the old hands again.
    written[gone] = DigestChunkWriter();
  }
  for (const auto& [chunk, added] : chunks_) {
    TARVO_ASSIGN_OR_RETURN(auto into, writer_of(chunk));
    TARVO_TRY(add_chunk_bytes(*into, added.bytes()));
  }
  for (const auto& [chunk, writer] : written) TARVO_TRY(write_chunk(connection, chunk, writer));
  // Reached only when every chunk was written; after an error the gathered hands and merges are
  // still there.
  chunks_.clear();
  merges_.clear();
  return {};
}

}  // namespace tarvo
