/*
 * Removes stored hands together with what storing them added elsewhere. A removal first reads the
 * matching hands, gathering their counter increments, sessions and player sightings, then deletes
 * the hands, and only then corrects the counters, sessions, digests and players-seen times from
 * what it gathered. The public removals differ in their SQL condition and in the related rows they
 * clear. Those that begin a transaction keep all their steps inside it, while one entry point
 * leaves the transaction to its caller.
 */
#include "db/hand_removal.h"

#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/counter_writes.h"
#include "db/digests/digest_store.h"
#include "db/hand_store.h"
#include "db/players_seen.h"
#include "db/row_reads.h"
#include "db/sessions.h"
#include "db/summary_rows.h"
#include "hands/hand_dispatch.h"
#include "json/json.h"
#include "stats/counter_deltas.h"
#include "stats/stat_tally.h"

namespace tarvo {
namespace {

// The columns stand in the order of the tuple read in `gather_row`; change both together. The text
// ends in WHERE so that a condition can be appended.
constexpr std::string_view REMOVED_ROWS_SQL =
    "SELECT site, raw_text, session_id, dealt_in, played_at, id, played_at_ms FROM hands WHERE ";
constexpr std::string_view HAND_PLAYER_DELETE_SQL =
    "DELETE FROM hand_players WHERE player = ?1 AND dealt_at_ms = ?2 AND hand_id = ?3 AND site = "
    "?4";

// A day, in seconds: files read up to a day before an import's earliest hand are read again.
constexpr std::int64_t DAY_SECONDS = 86'400;

// What one removal gathers from its hands before they are deleted.
struct Removal {
  // Kept apart by site because the counters are later taken down one site at a time.
  std::map<std::string, CounterDeltas, std::less<>> deltas;  // per site text
  std::set<std::int64_t> sessions;
  bool sessionless = false;  // a hand in no session (their digests' chunk is 0)
  std::set<SeenTriple> seen;
};

// Prepares a statement and binds its parameters from ?1 on. The number is checked first because
// SQLite treats an unbound parameter as NULL, so a missing one would quietly match no hand instead
// of failing.
Result<sqlite::Statement> bound_condition(const sqlite::Connection& connection, std::string sql,
                                          std::span<const SqlValue> parameters) {
  auto statement = connection.prepare(sql);
  if (!statement) return statement;
  TARVO_TRY(statement->check_parameter_count(static_cast<int>(parameters.size())));
  TARVO_TRY(bind_values(*statement, 1, parameters));
  return statement;
}

// One removed hand: its increments into the deltas of its site, its session, its hand-player
// rows deleted and its players' sightings noted.
Status gather_row(const sqlite::Connection& connection, const sqlite::Statement& row,
                  const HandClocks& clocks, Removal& removal) {
  TARVO_ASSIGN_OR_RETURN(
      auto values, row.get_row<std::string, std::string, std::optional<std::int64_t>, std::string,
                               std::string, std::int64_t, std::int64_t>());
  const auto& [site, raw_text, session_id, dealt_in, played_at, id, played_at_ms] = values;

  // A refused text is not an error of the removal: only the counter step is passed over, and the
  // hand's session and player rows are still dealt with below.
  HandResult parsed = parse_stored_hand(raw_text);
  if (!parsed.has_value()) {
    report_stored_hand_refused(raw_text, parsed.error());
  } else {
    const ParsedHand& hand = *parsed;
    // The first hand of a site starts an empty set of deltas; later hands of that site add to the
    // same one.
    auto deltas = removal.deltas.try_emplace(site, empty_counter_deltas()).first;
    PlayerStatsMap stats;
    hand_player_counters(stats, hand);
    HandFacts facts = count_hand_facts(hand, clocks, stats);
    // The increments were added under the instant stored with the hand. Reading the text
    // again can give another one (a site's "local" time read after the computer's zone
    // changed), and subtracting under that would leave the hand's own rows behind.
    facts.played_at_ms = played_at_ms;
    tally_hand_counters(deltas->second, hand, facts, stats);
  }
  if (session_id) {
    removal.sessions.insert(*session_id);
  } else {
    removal.sessionless = true;
  }

  auto names = json::from_text<std::vector<std::string>>(dealt_in);
  if (!names) return {};
  // Cached because the same statement serves every removed hand.
  TARVO_ASSIGN_OR_RETURN(auto remove_player, connection.prepare_cached(HAND_PLAYER_DELETE_SQL));
  for (const std::string& name : *names) {
    if (auto s = remove_player.bind_all(std::string_view(name), played_at_ms, id,
                                        std::string_view(site));
        !s) {
      return s;
    }
    TARVO_TRY(remove_player.run());
    // A set, so equal sightings are recomputed once.
    removal.seen.insert(SeenTriple{site, name, played_at});
  }
  return {};
}

// Every step of `unstore_hands_where` but its transaction, which the caller holds.
Result<std::uint64_t> unstore_in_transaction(const sqlite::Connection& connection,
                                             std::string_view condition,
                                             std::span<const SqlValue> parameters,
                                             const HandClocks& clocks) {
  // Filled while the hands still exist: their texts, sessions and players cannot be read after the
  // DELETE. The block around the SELECT ends it before that DELETE runs.
  Removal removal;
  {
    TARVO_ASSIGN_OR_RETURN(
        auto rows,
        bound_condition(connection, std::string(REMOVED_ROWS_SQL) + std::string(condition),
                        parameters));
    while (true) {
      TARVO_ASSIGN_OR_RETURN(auto more, rows.step());
      if (!more) break;
      TARVO_TRY(gather_row(connection, rows, clocks, removal));
    }
  }

  // The condition runs a second time here and must pick the same hands as the SELECT did. By now
  // `gather_row` has deleted their `hand_players` rows, so a condition that looks into that table
  // could pick others.
  TARVO_ASSIGN_OR_RETURN(
      auto deleted,
      bound_condition(connection, "DELETE FROM hands WHERE " + std::string(condition), parameters));
  TARVO_ASSIGN_OR_RETURN(auto count, deleted.run());

  // The factor -1 turns the increments gathered into decrements.
  for (const auto& [site, deltas] : removal.deltas) {
    TARVO_TRY(apply_counter_deltas(connection, deltas, site, -1));
  }
  // Done after the DELETE, so that the sessions are worked out from the hands that remain.
  if (!removal.sessions.empty()) {
    const std::vector<std::int64_t> ids(removal.sessions.begin(), removal.sessions.end());
    TARVO_TRY(refile_sessions(connection, ids, clocks.user));
  }
  // Hands in no session have no id to refile, yet their digests share a chunk that must be
  // rewritten without them.
  if (removal.sessionless) {
    const std::int64_t no_session[] = {digest_chunk_of(std::nullopt)};
    TARVO_TRY(rewrite_session_digests(connection, no_session));
  }
  TARVO_TRY(recompute_players_seen(connection, removal.seen));
  // A condition that matched nothing leaves the data version alone.
  if (count > 0) {
    TARVO_TRY(bump_data_version(connection));
  }
  return static_cast<std::uint64_t>(count);
}

// Runs `work` in one transaction begun here: committed when it succeeds, rolled back else.
template <typename Work>
Result<std::uint64_t> in_one_transaction(const sqlite::Connection& connection, Work&& work) {
  // Covers every statement of `work`. An error from it is handed back after the rollback, and a
  // failed commit is returned in place of the count.
  TARVO_ASSIGN_OR_RETURN(auto transaction, connection.begin());
  Result<std::uint64_t> result = work();
  if (!result) {
    transaction.rollback();
    return result;
  }
  TARVO_TRY(transaction.commit());
  return result;
}

// Rounds down also below zero, where C++ division rounds towards zero: -1500 ms gives -1, less 1
// for the remainder, so -2. For 1500 ms the result is 1.
std::int64_t floor_seconds(std::int64_t ms) {
  return ms / 1000 - ((ms % 1000 != 0 && ms < 0) ? 1 : 0);
}

// Forgets the files read since `cutoff_seconds`, so that the watcher reads them again.
Status forget_files_read_since(const sqlite::Connection& connection, std::int64_t cutoff_seconds) {
  // The rows are collected before the first deletion. The times are stored as text, so they are
  // compared here and not in SQL.
  TARVO_ASSIGN_OR_RETURN(auto query, connection.prepare("SELECT path, mtime FROM files_read"));
  TARVO_ASSIGN_OR_RETURN(auto rows,
                         sqlite::collect_rows<std::tuple<std::string, std::string>>(query));
  for (const auto& [path, mtime] : rows) {
    if (!file_read_since(mtime, cutoff_seconds)) continue;
    TARVO_TRY(connection.execute("DELETE FROM files_read WHERE path = ?1", std::string_view(path)));
  }
  return {};
}

}  // namespace

// Any doubt answers true, as reading a file again is preferred to passing it over. With a cut-off
// of 1000, "999.9" is cut to 999 and gives false, while "1000.1" gives true.
bool file_read_since(std::string_view mtime, std::int64_t cutoff_seconds) {
  std::string_view whole = mtime.substr(0, mtime.find('.'));
  bool negative = false;
  // The sign is taken off for the digit check. A plus must stay off, since `from_chars` accepts
  // only a minus.
  if (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) {
    negative = whole.front() == '-';
    whole.remove_prefix(1);
  }
  // Covers an empty text, a lone sign and a text such as ".5".
  if (whole.empty()) return true;
  for (char c : whole) {
    if (c < '0' || c > '9') return true;
  }
  // Read with the sign so that the most negative number still fits.
  const std::string signed_text = (negative ? "-" : "") + std::string(whole);
  std::int64_t seconds = 0;
  auto [end, error] =
      std::from_chars(signed_text.data(), signed_text.data() + signed_text.size(), seconds);
  // A number too large for 64 bits ends here and counts as a file to read again.
  if (error != std::errc() || end != signed_text.data() + signed_text.size()) return true;
  return seconds >= cutoff_seconds;
}

Result<std::uint64_t> unstore_hands_where(const sqlite::Connection& connection,
                                          std::string_view condition,
                                          std::span<const SqlValue> parameters,
                                          const UserZone& zone) {
  return unstore_hands_where(connection, condition, parameters, HandClocks::of(zone));
}

// Begins its own transaction, so it cannot be called inside another.
Result<std::uint64_t> unstore_hands_where(const sqlite::Connection& connection,
                                          std::string_view condition,
                                          std::span<const SqlValue> parameters,
                                          const HandClocks& clocks) {
  return in_one_transaction(connection, [&] {
    return unstore_in_transaction(connection, condition, parameters, clocks);
  });
}

// An error can come after some rows have already changed, so the caller must then roll its
// transaction back.
Result<std::uint64_t> unstore_hands_in_transaction(const sqlite::Connection& connection,
                                                   std::string_view condition,
                                                   std::span<const SqlValue> parameters,
                                                   const HandClocks& clocks) {
  return unstore_in_transaction(connection, condition, parameters, clocks);
}

Result<std::uint64_t> remove_import_hands(const sqlite::Connection& connection,
                                          std::int64_t import_id, const UserZone& zone) {
  const HandClocks clocks = HandClocks::of(zone);
  return in_one_transaction(connection, [&]() -> Result<std::uint64_t> {
    // Asked before the hands go, as their times cannot be found afterwards. Without hands, min()
    // still gives one row holding NULL, hence the two levels of optional tested below.
    TARVO_ASSIGN_OR_RETURN(
        auto earliest,
        sqlite::query_row<std::optional<std::int64_t>>(
            connection, "SELECT min(played_at_ms) FROM hands WHERE import_id = ?1", import_id));
    const SqlValue parameters[] = {import_id};
    auto count = unstore_in_transaction(connection, "import_id = ?1", parameters, clocks);
    if (!count) return count;
    // The import row goes even when it had no hands left.
    TARVO_TRY(connection.execute("DELETE FROM imports WHERE id = ?1", import_id));
    if (*count > 0 && earliest && *earliest) {
      // An earliest hand at 1,700,000,000,500 ms is floored to 1,700,000,000 s, and less a day the
      // cut-off is 1,699,913,600.
      const std::int64_t cutoff = floor_seconds(**earliest) - DAY_SECONDS;
      TARVO_TRY(forget_files_read_since(connection, cutoff));
    }
    return count;
  });
}

Result<std::uint64_t> delete_site_data_rows(const sqlite::Connection& connection, SiteId site,
                                            const UserZone& zone) {
  const HandClocks clocks = HandClocks::of(zone);
  const std::string_view site_text = site_of_code(site);
  return in_one_transaction(connection, [&]() -> Result<std::uint64_t> {
    // The imports are listed before the removal, since the link from the site to them is in the
    // hands themselves.
    TARVO_ASSIGN_OR_RETURN(
        auto query,
        connection.prepare(
            "SELECT DISTINCT import_id FROM hands WHERE site = ?1 AND import_id IS NOT NULL"));
    TARVO_TRY(query.bind_all(site_text));
    TARVO_ASSIGN_OR_RETURN(auto imports, sqlite::collect_rows<std::tuple<std::int64_t>>(query));
    const SqlValue parameters[] = {std::string(site_text)};
    auto count = unstore_in_transaction(connection, "site = ?1", parameters, clocks);
    if (!count) return count;
    TARVO_ASSIGN_OR_RETURN(
        auto summaries,
        connection.execute("DELETE FROM tournament_summaries WHERE site = ?1", site_text));
    // An import that also brought hands of another site still has rows in `hands` and is kept.
    for (const auto& [id] : imports) {
      TARVO_TRY(connection.execute(
          "DELETE FROM imports WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM hands WHERE import_id = "
          "?1)",
          id));
    }
    // The removal above raises the version only for deleted hands, so a site with summaries alone
    // needs this. The count returned is of hands and leaves the summaries out.
    if (summaries > 0) {
      TARVO_TRY(bump_data_version(connection));
    }
    return count;
  });
}

Result<std::uint64_t> remove_hero_hands(const sqlite::Connection& connection,
                                        std::string_view screen_name, std::optional<SiteId> site,
                                        const UserZone& zone) {
  const HandClocks clocks = HandClocks::of(zone);
  return in_one_transaction(connection, [&]() -> Result<std::uint64_t> {
    // The order matters: the name is ?1 and the site, when given, ?2. The condition chosen below
    // must name exactly as many parameters as are pushed here.
    std::vector<SqlValue> parameters{std::string(screen_name)};
    if (site) parameters.emplace_back(std::string(site_of_code(*site)));
    auto count = unstore_in_transaction(connection, site ? "hero = ?1 AND site = ?2" : "hero = ?1",
                                        parameters, clocks);
    if (!count) return count;
    TARVO_ASSIGN_OR_RETURN(auto summaries,
                           delete_tournament_summaries(connection, screen_name, site));
    // Summaries can be deleted when no hand was, and that too must raise the version.
    if (summaries > 0) {
      TARVO_TRY(bump_data_version(connection));
    }
    return count;
  });
}

DbResult<std::uint64_t> db_remove_import(Database& db, std::int64_t import_id,
                                         const UserZone& zone) {
  return db.write(
      [&](const sqlite::Connection& c) { return remove_import_hands(c, import_id, zone); });
}

DbResult<std::uint64_t> db_delete_site_data(Database& db, SiteId site, const UserZone& zone) {
  return db.write(
      [&](const sqlite::Connection& c) { return delete_site_data_rows(c, site, zone); });
}

DbResult<std::uint64_t> db_remove_screen_name_hands(Database& db, std::string_view screen_name,
                                                    SiteId site, const UserZone& zone) {
  return db.write(
      [&](const sqlite::Connection& c) { return remove_hero_hands(c, screen_name, site, zone); });
}

// Passing no site makes the condition test the hero alone, so the name is removed on every site
// where it was used.
DbResult<std::uint64_t> db_remove_account_hands(Database& db, std::string_view screen_name,
                                                const UserZone& zone) {
  return db.write([&](const sqlite::Connection& c) {
    return remove_hero_hands(c, screen_name, std::nullopt, zone);
  });
}

}  // namespace tarvo
