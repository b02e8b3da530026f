/*
 * Groups hands into sessions: a tournament's hands by site and tournament id, cash hands by site,
 * currency and closeness in time. SessionFiler works against the sessions table: file picks or
 * starts a session, joins those that a hand connects, and keeps the grown rows in memory, so flush
 * has to follow the last file. SessionsInMemory builds its sessions without the database and
 * stores them in write_all, which also sets the hands' session_id. Both rely on the same helpers
 * to add a hand and to merge two sessions.
 */
#include "db/sessions.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/small_sort.h"
#include "db/digests/digest_store.h"
#include "json/json.h"

namespace tarvo {
namespace {

// Keeps the order in which items first came. The answer tells the caller whether the list changed
// and needs sorting again.
template <class T>
bool append_new(std::vector<T>& items, const T& item) {
  if (std::find(items.begin(), items.end(), item) != items.end()) return false;
  items.push_back(item);
  return true;
}

// Highest big blind first; the sort is stable, so pairs with the same big blind keep the order
// they were added in.
void order_stakes(std::vector<Stakes>& stakes) {
  stable_sort_small(stakes.begin(), stakes.end(),
                    [](const Stakes& a, const Stakes& b) { return a.big_blind > b.big_blind; });
}

void order_sizes(std::vector<std::uint8_t>& sizes) {
  stable_sort_small(sizes.begin(), sizes.end(),
                    [](std::uint8_t a, std::uint8_t b) { return a > b; });
}

void order_finishes(std::vector<SessionFinish>& finishes) {
  stable_sort_small(finishes.begin(), finishes.end(),
                    [](const SessionFinish& a, const SessionFinish& b) { return a.ms < b.ms; });
}

// A JSON list column: text that does not read as the list reads as an empty list.
template <class T>
std::vector<T> read_list(const std::string& text) {
  auto list = json::from_text<std::vector<T>>(text);
  return list ? std::move(*list) : std::vector<T>{};
}

std::optional<Currency> read_currency(const std::optional<std::string>& text) {
  return text ? currency_from_name(*text) : std::nullopt;
}

// The ids of the cash sessions whose stored span, widened by the break, holds ?3, given that
// no stored span of theirs is longer than ?4: the bound lets the index on the start skip every
// older session, which would otherwise be read for each hand.
const std::string& cash_ids_sql() {
  // The lower bound on the start follows from the other limits: a session that ended no earlier
  // than ?3 minus the break and lasted at most ?4 began no earlier than ?3 minus the break minus
  // ?4. Were the break 1000, with ?3 = 10000 and ?4 = 3000, only starts from 6000 to 11000 would
  // be read. IS in place of = lets a NULL currency match NULL.
  static const std::string sql = fmt::format(
      "SELECT id FROM sessions\n"
      "WHERE site = ?1 AND format = 'cash' AND currency IS ?2\n"
      "AND started_ms <= ?3 + {} AND started_ms >= ?3 - {} - ?4 AND ended_ms >= ?3 - {}\n"
      "ORDER BY started_ms",
      SESSION_BREAK_MS, SESSION_BREAK_MS, SESSION_BREAK_MS);
  return sql;
}

// max answers one row even when no session matches, holding NULL, so the value has to be read as
// an optional.
constexpr std::string_view LONGEST_CASH_SPAN_SQL =
    "SELECT max(ended_ms - started_ms) FROM sessions\n"
    "WHERE site = ?1 AND format = 'cash' AND currency IS ?2";

const std::string& session_by_id_sql() {
  static const std::string sql =
      fmt::format("SELECT {} FROM sessions WHERE id = ?1", SESSION_COLUMNS);
  return sql;
}

const std::string& tournament_lookup_sql() {
  static const std::string sql = fmt::format(
      "SELECT {} FROM sessions WHERE site = ?1 AND tournament_id = ?2", SESSION_COLUMNS);
  return sql;
}

// A NULL id makes SQLite assign one; an id already in the table takes the update branch. That
// branch leaves site, format, currency, tournament_id and the buy-in columns as first written and
// replaces what further hands can change. max_seats holds the whole list of table sizes as JSON.
constexpr std::string_view WRITE_SESSION_SQL =
    "INSERT INTO sessions (id, site, format, currency, tournament_id, started_ms, ended_ms, hands, "
    "net, net_bb,\n"
    "tables, stakes, max_seats, finishes, bounties, buy_in, buy_in_cents, buy_in_currency, level)\n"
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
    "?19)\n"
    "ON CONFLICT (id) DO UPDATE SET started_ms = excluded.started_ms, ended_ms = "
    "excluded.ended_ms, "
    "hands = excluded.hands, net = excluded.net, net_bb = excluded.net_bb, tables = "
    "excluded.tables, "
    "stakes = excluded.stakes, max_seats = excluded.max_seats, finishes = excluded.finishes, "
    "bounties = excluded.bounties, level = excluded.level";

// Both ends count as inside: were the break 1000, a session from 5000 to 8000 would hold every t
// from 4000 to 9000. cash_ids_sql makes the same test on stored rows, so the two must change
// together.
bool fits(const SessionRow& session, InstantMs t) {
  return session.started - SESSION_BREAK_MS <= t && t <= session.ended + SESSION_BREAK_MS;
}

// Every step of adding a hand but listing its table.
void add_hand_but_table(SessionRow& session, const HandFacts& facts) {
  const InstantMs t = facts.played_at_ms;
  session.started = std::min(session.started, t);
  session.ended = std::max(session.ended, t);
  session.hands += 1;
  if (!facts.is_tournament &&
      append_new(session.stakes, Stakes{facts.small_blind, facts.big_blind})) {
    order_stakes(session.stakes);
  }
  if (append_new(session.table_sizes, facts.max_seats)) order_sizes(session.table_sizes);
  // A hand without the hero still counts towards the span, the number of hands, the stakes and the
  // table sizes, but not towards money, bounties or finishes.
  if (facts.has_hero) {
    session.net += facts.net;
    session.net_bb += facts.net_bb;
    session.bounties += static_cast<std::int64_t>(facts.bounties);
    if (facts.finish) {
      session.finishes.push_back(SessionFinish{t, facts.finish->place, facts.finish->prize});
      order_finishes(session.finishes);
    }
  }
  // The level follows the latest hand by time, not the last one added. After level 5 at t = 200, a
  // hand of level 3 at t = 100 changes nothing; at equal times the hand added later wins.
  if (facts.is_tournament && facts.tournament && session.buy_in &&
      t >= session.buy_in->level_time) {
    session.buy_in->level = facts.tournament->level;
    session.buy_in->level_time = t;
  }
}

}  // namespace

Result<std::vector<SessionRow>> collect_session_rows(const sqlite::Statement& statement) {
  std::vector<SessionRow> rows;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto more, statement.step());
    if (!more) return rows;
    TARVO_ASSIGN_OR_RETURN(auto row, read_session_row(statement));
    rows.push_back(std::move(row));
  }
}

// Only the span and the identity are set from the hand here; its totals come from
// add_hand_to_session at the end, like those of any later hand, so it is counted once.
SessionRow session_from_hand(std::string_view site, const HandFacts& facts) {
  SessionRow session;
  session.site = std::string(site);
  session.started = facts.played_at_ms;
  session.ended = facts.played_at_ms;
  session.tournament = facts.is_tournament;
  if (facts.is_tournament && facts.tournament) {
    const Tournament& t = *facts.tournament;
    session.tournament_id = static_cast<std::int64_t>(t.id);
    session.buy_in = SessionBuyIn{
        t.buy_in_cents ? std::optional<std::int64_t>(static_cast<std::int64_t>(*t.buy_in_cents))
                       : std::nullopt,
        t.buy_in, facts.played_at_ms, t.level, t.currency};
  } else {
    session.currency = facts.currency;
  }
  add_hand_to_session(session, facts);
  return session;
}

// Looks for the table by walking the list, whereas SessionFiler::Kept::add asks its set; the rest
// of the work is shared.
void add_hand_to_session(SessionRow& session, const HandFacts& facts) {
  append_new(session.tables, facts.table);
  add_hand_but_table(session, facts);
}

// The first session keeps its id, site, currency and buy-in, and the caller has to remove the
// second. Totals are summed, so the two must not share a hand, or it would count twice.
void merge_sessions(SessionRow& first, const SessionRow& second) {
  first.started = std::min(first.started, second.started);
  first.ended = std::max(first.ended, second.ended);
  first.hands += second.hands;
  first.net += second.net;
  first.net_bb += second.net_bb;
  first.bounties += second.bounties;
  for (const std::string& table : second.tables) append_new(first.tables, table);
  for (const Stakes& stakes : second.stakes) append_new(first.stakes, stakes);
  order_stakes(first.stakes);
  for (std::uint8_t size : second.table_sizes) append_new(first.table_sizes, size);
  order_sizes(first.table_sizes);
  first.finishes.insert(first.finishes.end(), second.finishes.begin(), second.finishes.end());
  order_finishes(first.finishes);
  first.hand_rows.insert(first.hand_rows.end(), second.hand_rows.begin(), second.hand_rows.end());
}

Result<SessionRow> read_session_row(const sqlite::Statement& row) {
  std::optional<Error> error;
  // After a failed column, reading goes on with an empty value and the first error is kept, so one
  // check after the required columns is enough.
  auto take = [&error]<class T>(Result<T> value) -> T {
    if (value) return std::move(*value);
    if (!error) error = value.error();
    return T{};
  };
  SessionRow session;
  session.id = take(row.get<std::int64_t>(0));
  session.site = take(row.get<std::string>(1));
  // Any text other than "tournament" reads as a cash session.
  session.tournament = take(row.get<std::string>(2)) == "tournament";
  session.currency = read_currency(take(row.get<std::optional<std::string>>(3)));
  session.tournament_id = take(row.get<std::optional<std::int64_t>>(4));
  session.started = take(row.get<std::int64_t>(5));
  session.ended = take(row.get<std::int64_t>(6));
  session.hands = static_cast<std::uint32_t>(take(row.get<std::int64_t>(7)));
  session.net = take(row.get<std::int64_t>(8));
  session.net_bb = take(row.get<double>(9));
  session.tables = read_list<std::string>(take(row.get<std::string>(10)));
  session.stakes = read_list<Stakes>(take(row.get<std::string>(11)));
  session.table_sizes = read_list<std::uint8_t>(take(row.get<std::string>(12)));
  session.finishes = read_list<SessionFinish>(take(row.get<std::string>(13)));
  session.bounties = take(row.get<std::int64_t>(14));
  std::optional<std::string> buy_in = take(row.get<std::optional<std::string>>(15));
  if (error) return std::unexpected(*error);
  // The buy-in's text decides whether there is a buy-in at all. The three columns after it are
  // read leniently: one that fails gives no cents, no currency or level 0 instead of an error.
  if (buy_in) {
    SessionBuyIn group;
    group.text = std::move(*buy_in);
    auto cents = row.get<std::optional<std::int64_t>>(16);
    group.cents = cents ? *cents : std::nullopt;
    auto buy_in_currency = row.get<std::optional<std::string>>(17);
    group.currency = buy_in_currency ? read_currency(*buy_in_currency) : std::nullopt;
    auto level = row.get<std::uint32_t>(18);
    group.level = level ? *level : 0;
    // The time of the level is not stored, so the session's end takes its place: a hand filed
    // later changes the level only if it is no older than the last stored hand.
    group.level_time = session.ended;
    session.buy_in = std::move(group);
  }
  return session;
}

Result<std::int64_t> write_session(const sqlite::Connection& connection,
                                   const SessionRow& session) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(WRITE_SESSION_SQL));
  auto currency = [](const std::optional<Currency>& c) -> std::optional<std::string_view> {
    if (!c) return std::nullopt;
    return currency_name(*c);
  };
  const SessionBuyIn* buy_in = session.buy_in ? &*session.buy_in : nullptr;
  TARVO_TRY(statement.bind_all(
      session.id, std::string_view(session.site),
      std::string_view(session.tournament ? "tournament" : "cash"), currency(session.currency),
      session.tournament_id, session.started, session.ended,
      static_cast<std::int64_t>(session.hands), session.net, session.net_bb,
      json::to_compact(session.tables), json::to_compact(session.stakes),
      json::to_compact(session.table_sizes), json::to_compact(session.finishes), session.bounties,
      buy_in ? std::optional<std::string_view>(buy_in->text) : std::nullopt,
      buy_in ? buy_in->cents : std::nullopt, buy_in ? currency(buy_in->currency) : std::nullopt,
      static_cast<std::int64_t>(buy_in ? buy_in->level : 0)));
  TARVO_TRY(statement.run());
  // After an update, last_insert_rowid would still name an earlier insert, so it is asked only
  // when the session had no id.
  return session.id ? *session.id : connection.last_insert_rowid();
}

// file may leave the session's growth in memory only, hence the flush before the id is returned.
// The hand's own session_id is not written here; the caller gets the id for that.
Result<std::int64_t> file_hand_session(const sqlite::Connection& connection, std::string_view site,
                                       const HandFacts& facts) {
  SessionFiler filer(connection);
  auto id = filer.file(site, facts);
  if (!id) return id;
  TARVO_TRY(filer.flush());
  return id;
}

// A copy in memory comes before the stored row, since it may hold hands that are not written yet.
// An id without a row is an error, not an empty answer.
Result<SessionFiler::Kept*> SessionFiler::kept(std::int64_t id) {
  if (auto it = sessions_.find(id); it != sessions_.end()) return &it->second;
  TARVO_ASSIGN_OR_RETURN(auto query, connection_.prepare_cached(session_by_id_sql()));
  TARVO_TRY(query.bind_all(id));
  TARVO_ASSIGN_OR_RETURN(auto rows, collect_session_rows(query));
  if (rows.empty()) return fail("the session " + std::to_string(id) + " is gone");
  return &sessions_.emplace(id, Kept(std::move(rows.front()))).first->second;
}

// The row is inserted at once, because the hand and any later merge need its id; further hands
// stay in memory until flush.
Result<std::int64_t> SessionFiler::start(std::string_view site, const HandFacts& facts) {
  SessionRow row = session_from_hand(site, facts);
  auto id = write_session(connection_, row);
  if (!id) return id;
  row.id = *id;
  sessions_.emplace(*id, Kept(std::move(row)));
  filed_.insert(*id);
  return id;
}

Result<std::int64_t> SessionFiler::file(std::string_view site, const HandFacts& facts) {
  const InstantMs t = facts.played_at_ms;
  if (facts.is_tournament && facts.tournament) {
    const auto tournament_id = static_cast<std::int64_t>(facts.tournament->id);
    // The kept sessions are searched before the table, whose row may lack the hands added since
    // the last flush.
    for (auto& [id, entry] : sessions_) {
      if (entry.row.tournament && entry.row.tournament_id == tournament_id &&
          entry.row.site == site) {
        entry.add(facts);
        filed_.insert(id);
        return id;
      }
    }
    TARVO_ASSIGN_OR_RETURN(auto lookup, connection_.prepare_cached(tournament_lookup_sql()));
    TARVO_TRY(lookup.bind_all(site, tournament_id));
    TARVO_ASSIGN_OR_RETURN(auto rows, collect_session_rows(lookup));
    if (rows.empty()) return start(site, facts);
    const std::int64_t id = *rows.front().id;
    sessions_.emplace(id, Kept(std::move(rows.front()))).first->second.add(facts);
    filed_.insert(id);
    return id;
  }

  // The cash sessions of the site and currency whose span, widened by the break, holds t:
  // those the table says, and those of this filer whose span has grown since it was read.
  std::vector<std::int64_t> ids;
  {
    std::optional<std::string_view> currency;
    if (facts.currency) currency = currency_name(*facts.currency);
    TARVO_ASSIGN_OR_RETURN(auto longest, longest_cash_span(site, facts.currency));
    TARVO_ASSIGN_OR_RETURN(auto lookup, connection_.prepare_cached(cash_ids_sql()));
    TARVO_TRY(lookup.bind_all(site, currency, t, longest));
    // Only ids are taken from the table. The rows come through kept below, so that a session with
    // unwritten hands is used as it stands in memory.
    while (true) {
      TARVO_ASSIGN_OR_RETURN(auto more, lookup.step());
      if (!more) break;
      TARVO_ASSIGN_OR_RETURN(auto id, lookup.get<std::int64_t>(0));
      ids.push_back(id);
    }
  }
  for (const auto& [id, entry] : sessions_) {
    const SessionRow& row = entry.row;
    // An id that the lookup already gave is left out, or the session would later be merged with
    // itself.
    if (!row.tournament && row.site == site && row.currency == facts.currency && fits(row, t) &&
        std::find(ids.begin(), ids.end(), id) == ids.end()) {
      ids.push_back(id);
    }
  }
  std::vector<Kept*> found;
  for (std::int64_t id : ids) {
    TARVO_ASSIGN_OR_RETURN(auto entry, kept(id));
    found.push_back(entry);
  }
  if (found.empty()) return start(site, facts);
  // The earliest session comes first and survives, so its id is the one that stays.
  stable_sort_small(found.begin(), found.end(),
                    [](const Kept* a, const Kept* b) { return a->row.started < b->row.started; });

  Kept& survivor = *found.front();
  const std::int64_t survivor_id = *survivor.row.id;
  // Several sessions fit when the hand lies between them. Were the break 1000, sessions of 0 to
  // 5000 and 6500 to 9000 would be apart, but a hand at 5800 is in reach of both and makes them
  // one.
  for (std::size_t i = 1; i < found.size(); ++i) {
    const std::int64_t gone = *found[i]->row.id;
    survivor.merge(*found[i]);
    // The hands are moved before the row is deleted, so that none is left pointing at a session
    // that is gone. The pair is then noted in merges_, from which refile_sessions learns whose
    // digests to rewrite.
    TARVO_TRY(connection_.execute("UPDATE hands SET session_id = ?1 WHERE session_id = ?2",
                                  survivor_id, gone));
    TARVO_TRY(connection_.execute("DELETE FROM sessions WHERE id = ?1", gone));
    sessions_.erase(gone);
    merges_.emplace_back(gone, survivor_id);
  }
  survivor.add(facts);
  filed_.insert(survivor_id);
  return survivor_id;
}

// Asked once for each site and currency until flush clears the answers. A span that is too long
// only makes the lookup read more rows, while one too short would hide a session the hand belongs
// to. With no stored session the span is 0.
Result<InstantMs> SessionFiler::longest_cash_span(std::string_view site,
                                                  const std::optional<Currency>& currency) {
  for (const auto& [key, span] : longest_spans_) {
    if (key.first == site && key.second == currency) return span;
  }
  std::optional<std::string_view> currency_text;
  if (currency) currency_text = currency_name(*currency);
  TARVO_ASSIGN_OR_RETURN(auto longest,
                         sqlite::query_row<std::optional<std::int64_t>>(
                             connection_, LONGEST_CASH_SPAN_SQL, site, currency_text));
  // Sessions this filer inserts are stored with their first hand alone, a span of 0, and the
  // stored spans grow only at `flush`.
  const InstantMs span = std::max<InstantMs>(0, longest.value_or(std::nullopt).value_or(0));
  longest_spans_.emplace_back(std::pair{std::string(site), currency}, span);
  return span;
}

// The set and row.tables hold the same tables and must change together; the set tells whether a
// table is new without walking the list.
void SessionFiler::Kept::add(const HandFacts& facts) {
  if (tables.insert(facts.table).second) row.tables.push_back(facts.table);
  add_hand_but_table(row, facts);
  changed = true;
}

// merge_sessions extends only the row's list. Without the other session's tables in the set, the
// next hand at one of them would list that table a second time.
void SessionFiler::Kept::merge(const Kept& other) {
  merge_sessions(row, other.row);
  tables.insert(other.tables.begin(), other.tables.end());
  changed = true;
}

Status SessionFiler::flush() {
  longest_spans_.clear();  // the stored spans grow now
  for (auto& [id, entry] : sessions_) {
    // The mark is cleared only after the row is written, so a flush that failed can be repeated
    // without losing a session's growth.
    if (!entry.changed) continue;
    TARVO_TRY(write_session(connection_, entry.row));
    entry.changed = false;
  }
  return {};
}

// The sessions are dropped only once they are written, and the next file reads them from the table
// again. filed_ and merges_ are not cleared.
Status SessionFiler::flush_and_forget() {
  TARVO_TRY(flush());
  sessions_.clear();
  return {};
}

// Takes the given sessions apart and files their hands again from the stored summaries, oldest
// first. A hand can end up in a session outside `ids`, so digests are rewritten for the given ids,
// the sessions merged away and those filed into. It opens no transaction of its own.
Status refile_sessions(const sqlite::Connection& connection, std::span<const std::int64_t> ids,
                       const UserZone& zone) {
  if (ids.empty()) return {};
  // The old rows go first, or file would find them and add the hands to totals that already count
  // them.
  for (std::int64_t id : ids) {
    TARVO_TRY(connection.execute("DELETE FROM sessions WHERE id = ?1", id));
  }
  // A hand is filed at the instant stored with it: its text's time, read again, can name
  // another instant once the computer's zone has changed ("local" site times).
  std::string sql = "SELECT rowid, site, summary, played_at_ms FROM hands WHERE session_id IN (";
  // Three ids give "?, ?, ?"; the empty list returned above, so "IN ()" cannot arise.
  for (std::size_t i = 0; i < ids.size(); ++i) sql += i == 0 ? "?" : ", ?";
  sql += ") ORDER BY played_at_ms, id";
  const HandClocks clocks = HandClocks::of(zone);
  std::vector<std::tuple<std::int64_t, std::string, std::string, InstantMs>> hands;
  {
    // The hands are read in full before filing starts, because the loop below changes session_id,
    // the column this query selects by.
    TARVO_ASSIGN_OR_RETURN(auto query, connection.prepare(sql));
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (auto s = query.bind(static_cast<int>(i + 1), ids[i]); !s) return s;
    }
    while (true) {
      TARVO_ASSIGN_OR_RETURN(auto more, query.step());
      if (!more) break;
      TARVO_ASSIGN_OR_RETURN(auto row,
                             query.get_row<std::int64_t, std::string, std::string, InstantMs>());
      hands.push_back(std::move(row));
    }
  }
  SessionFiler filer(connection);
  std::vector<std::int64_t> changed(ids.begin(), ids.end());
  for (const auto& [rowid, site, summary_text, played_at_ms] : hands) {
    TARVO_ASSIGN_OR_RETURN(auto summary, json::from_text<HandSummary>(summary_text));
    std::vector<std::string> no_names;
    HandFacts facts = hand_columns(std::move(summary), std::move(no_names), clocks);
    facts.played_at_ms = played_at_ms;
    TARVO_ASSIGN_OR_RETURN(auto session_id, filer.file(site, facts));
    TARVO_TRY(
        connection.execute("UPDATE hands SET session_id = ?1 WHERE rowid = ?2", session_id, rowid));
    for (const auto& [gone, survivor] : filer.take_merges()) changed.push_back(gone);
  }
  TARVO_TRY(filer.flush());
  changed.insert(changed.end(), filer.filed().begin(), filer.filed().end());
  return rewrite_session_digests(connection, changed);
}

void SessionsInMemory::file(std::string_view site, const HandFacts& facts,
                            std::int64_t hand_rowid) {
  const InstantMs t = facts.played_at_ms;
  if (facts.is_tournament && facts.tournament) {
    // Time plays no part for a tournament: hands with the same site and id share one session
    // however far apart they are.
    auto key = std::make_pair(std::string(site), static_cast<std::int64_t>(facts.tournament->id));
    auto it = tournaments_.find(key);
    if (it == tournaments_.end()) {
      it = tournaments_.emplace(std::move(key), session_from_hand(site, facts)).first;
    } else {
      add_hand_to_session(it->second, facts);
    }
    it->second.hand_rows.push_back(hand_rowid);
    return;
  }
  // The sessions of one site and currency are keyed by their start and lie more than a break
  // apart. A hand can therefore be in reach of two at most: the last that starts at or before it
  // and the first that starts after it.
  auto& sessions = cash_[CashKey{std::string(site), facts.currency}];
  std::optional<SessionRow> previous;
  std::optional<SessionRow> next;
  auto after = sessions.upper_bound(t);
  if (after != sessions.begin()) {
    auto before = std::prev(after);
    if (fits(before->second, t)) {
      // Taken out of the map because the result can have another start, and so another key; it is
      // put back at the end.
      previous = std::move(before->second);
      sessions.erase(before);
    }
  }
  after = sessions.upper_bound(t);
  if (after != sessions.end() && fits(after->second, t)) {
    next = std::move(after->second);
    sessions.erase(after);
  }
  SessionRow session;
  if (previous && next) {
    merge_sessions(*previous, *next);
    session = std::move(*previous);
    add_hand_to_session(session, facts);
  } else if (previous || next) {
    session = std::move(previous ? *previous : *next);
    add_hand_to_session(session, facts);
  } else {
    session = session_from_hand(site, facts);
  }
  session.hand_rows.push_back(hand_rowid);
  // try_emplace does not move from `session` when the key is taken, so it is still whole for the
  // merge on the next line.
  auto [slot, inserted] = sessions.try_emplace(session.started, std::move(session));
  if (!inserted) merge_sessions(slot->second, session);
}

// Gives copies, cash sessions first and tournaments after them.
std::vector<SessionRow> SessionsInMemory::all() const {
  std::vector<SessionRow> rows;
  for (const auto& [key, sessions] : cash_) {
    for (const auto& [started, session] : sessions) rows.push_back(session);
  }
  for (const auto& [key, session] : tournaments_) rows.push_back(session);
  return rows;
}

// Each session is written before its hands, which need the id it gets. That id is not kept in the
// session, so a second call would insert every session again.
Status SessionsInMemory::write_all(const sqlite::Connection& connection) const {
  auto write = [&](const SessionRow& session) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto id, write_session(connection, session));
    for (std::int64_t rowid : session.hand_rows) {
      TARVO_TRY(connection.execute("UPDATE hands SET session_id = ?1 WHERE rowid = ?2", id, rowid));
    }
    return {};
  };
  for (const auto& [key, sessions] : cash_) {
    for (const auto& [started, session] : sessions) {
      if (auto s = write(session); !s) return s;
    }
  }
  for (const auto& [key, session] : tournaments_) {
    if (auto s = write(session); !s) return s;
  }
  return {};
}

}  // namespace tarvo
