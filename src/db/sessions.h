#pragma once
// Sessions: the units the data pages list, chart and filter by. A cash session is the cash
// hands of one site in one currency (play money its own) with no gap over 30 minutes; a
// tournament session is every hand of one site with the same tournament id. Every stored
// hand belongs to exactly one session (`hands.session_id`).
//
// The operations on the database run on the write connection inside the caller's
// transaction and begin none; a database error comes back unchanged.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/session_records.h"
#include "db/sqlite_connection.h"
#include "stats/hand_facts.h"
#include "stats/local_time.h"

namespace tarvo {

// The longest gap between two hands of one cash session.
inline constexpr InstantMs SESSION_BREAK_MS = 1'800'000;

// The 19 columns of every session query, in this order.
inline constexpr std::string_view SESSION_COLUMNS =
    "id, site, format, currency, tournament_id, started_ms, ended_ms, hands, net, net_bb, "
    "tables, stakes, max_seats, finishes, bounties, buy_in, buy_in_cents, buy_in_currency, level";

// A tournament session's buy-in and the blind level of its latest hand.
struct SessionBuyIn {
  std::optional<std::int64_t> cents;
  std::string text;
  InstantMs level_time = 0;  // time of the hand whose level is held
  std::uint32_t level = 0;
  std::optional<Currency> currency;

  friend bool operator==(const SessionBuyIn&, const SessionBuyIn&) = default;
};

struct SessionRow {
  std::optional<std::int64_t> id;  // absent until written
  std::optional<std::int64_t> tournament_id;
  std::optional<SessionBuyIn> buy_in;
  std::string site;
  std::vector<std::string> tables;        // distinct, first-met order
  std::vector<Stakes> stakes;             // distinct, highest big blind first (stable)
  std::vector<std::uint8_t> table_sizes;  // distinct, largest first
  std::vector<SessionFinish> finishes;    // by ms (stable)
  std::vector<std::int64_t> hand_rows;    // rowids, only while filing in memory
  InstantMs started = 0;
  InstantMs ended = 0;
  std::int64_t net = 0;
  double net_bb = 0.0;
  std::int64_t bounties = 0;
  std::uint32_t hands = 0;
  bool tournament = false;
  std::optional<Currency> currency;  // cash only; none for play money

  friend bool operator==(const SessionRow&, const SessionRow&) = default;
};

// A new session holding the one hand.
SessionRow session_from_hand(std::string_view site, const HandFacts& facts);
void add_hand_to_session(SessionRow& session, const HandFacts& facts);
// Merges `second` into `first`, which keeps its id, site, format, currency, tournament and
// buy-in.
void merge_sessions(SessionRow& first, const SessionRow& second);

// Files the hand into its session (made, extended or, when the hand bridges two cash
// sessions, merged) and answers the session's id for the new hand's `session_id`.
Result<std::int64_t> file_hand_session(const sqlite::Connection& connection, std::string_view site,
                                       const HandFacts& facts);

// Files many hands one after the other by the rule of `file_hand_session`, keeping the
// sessions they touch in memory and writing each changed one once, at `flush`: a fast-fold
// session names thousands of tables, and reading and writing its lists again for every hand
// would cost in proportion to its size. New sessions are inserted at once, so every hand gets
// its session's id; merges move hands and delete rows at once. Nothing filed is complete in
// the database before `flush`.
class SessionFiler {
 public:
  explicit SessionFiler(const sqlite::Connection& connection) : connection_(connection) {}

  Result<std::int64_t> file(std::string_view site, const HandFacts& facts);
  Status flush();
  // Flushes, then forgets every session it keeps: hands are about to be removed beside it,
  // and their sessions filed again or deleted.
  Status flush_and_forget();

  // The merges made since the last call, each (the session that went, the one that took its
  // hands), in order.
  std::vector<std::pair<std::int64_t, std::int64_t>> take_merges() {
    return std::exchange(merges_, {});
  }
  // Every session a hand was filed into or merged into.
  const std::set<std::int64_t>& filed() const { return filed_; }

 private:
  // A session being filed, with its tables as a set: a fast-fold session lists a table per
  // hand.
  struct Kept {
    explicit Kept(SessionRow kept)
        : row(std::move(kept)), tables(row.tables.begin(), row.tables.end()) {}
    void add(const HandFacts& facts);
    void merge(const Kept& other);

    SessionRow row;
    std::unordered_set<std::string> tables;
    bool changed = false;
  };

  Result<Kept*> kept(std::int64_t id);
  Result<std::int64_t> start(std::string_view site, const HandFacts& facts);
  // The longest stored span of the site's cash sessions in the currency, read once.
  Result<InstantMs> longest_cash_span(std::string_view site,
                                      const std::optional<Currency>& currency);

  const sqlite::Connection& connection_;
  std::map<std::int64_t, Kept> sessions_;  // by id
  std::vector<std::pair<std::int64_t, std::int64_t>> merges_;
  std::set<std::int64_t> filed_;
  std::vector<std::pair<std::pair<std::string, std::optional<Currency>>, InstantMs>> longest_spans_;
};

// Rebuilds the given sessions from the hands that still point at them, filing them again in
// time order (after hands were removed), and the digests of every session it changed.
Status refile_sessions(const sqlite::Connection& connection, std::span<const std::int64_t> ids,
                       const UserZone& zone);

// One row of the 19 session columns.
Result<SessionRow> read_session_row(const sqlite::Statement& row);
// Every row of a bound query over the 19 session columns, in row order; the first read error
// ends it.
Result<std::vector<SessionRow>> collect_session_rows(const sqlite::Statement& statement);

// Inserts the session, or updates it when it has an id; answers its id.
Result<std::int64_t> write_session(const sqlite::Connection& connection, const SessionRow& session);

// Files many hands in memory by the same rule, in the order given, and writes every session
// at the end as a new row with its hands' `session_id` (the rebuild of derived data).
class SessionsInMemory {
 public:
  void file(std::string_view site, const HandFacts& facts, std::int64_t hand_rowid);
  // Every session: cash sessions map by map in start order, then the tournament sessions.
  std::vector<SessionRow> all() const;
  Status write_all(const sqlite::Connection& connection) const;

 private:
  using CashKey = std::pair<std::string, std::optional<Currency>>;
  std::map<CashKey, std::map<InstantMs, SessionRow>> cash_;
  std::map<std::pair<std::string, std::int64_t>, SessionRow> tournaments_;
};

}  // namespace tarvo
