#include "db/hand_store.h"

#include <algorithm>
#include <fmt/format.h>

#include "db/counter_deltas.h"
#include "db/counter_writes.h"
#include "db/hand_facts.h"
#include "db/hand_row_values.h"
#include "db/sessions.h"
#include "db/stat_tally.h"
#include "db/summary_rows.h"
#include "hands/hand_dispatch.h"

namespace tarvo {
namespace {

// GGPoker writes the user as "Hero" in every hand and summary.
constexpr std::string_view GGPOKER_HERO = "Hero";

const std::string& insert_hand_sql() {
  static const std::string sql = fmt::format(
      "INSERT INTO hands\n"
      "             (site, id, played_at, table_name, small_blind, big_blind, hero, raw_text, source, "
      "import_id, {}, session_id)\n"
      "             VALUES ({})",
      HAND_DERIVED_COLUMNS, [] {
        std::string list;
        for (int i = 1; i <= 46; ++i) list += (i == 1 ? "?" : ", ?") + std::to_string(i);
        return list;
      }());
  return sql;
}

constexpr std::string_view DUPLICATE_SQL = "SELECT 1 FROM hands WHERE site = ?1 AND id = ?2";
// Most players one hand_players insert takes: a hand's dealt-in players go in one statement.
constexpr std::size_t HAND_PLAYERS_PER_INSERT = 10;

// The insert of `count` hand_players rows (1 to HAND_PLAYERS_PER_INSERT): ?1 the time, ?2 the
// site, ?3 the hand id, ?4... the players.
const std::string& hand_players_sql(std::size_t count) {
  static const std::vector<std::string> sql = [] {
    std::vector<std::string> all(HAND_PLAYERS_PER_INSERT + 1);
    for (std::size_t n = 1; n <= HAND_PLAYERS_PER_INSERT; ++n) {
      std::string text = "INSERT OR IGNORE INTO hand_players (player, dealt_at_ms, site, hand_id) VALUES ";
      for (std::size_t i = 0; i < n; ++i) text += fmt::format("{}(?{}, ?1, ?2, ?3)", i ? ", " : "", i + 4);
      all[n] = std::move(text);
    }
    return all;
  }();
  return sql[count];
}

Result<bool> already_stored(const sqlite::Connection& connection, std::string_view site,
                            std::uint64_t id) {
  auto row = sqlite::query_row<std::int64_t>(connection, DUPLICATE_SQL, site,
                                             static_cast<std::int64_t>(id));
  if (!row) return std::unexpected(row.error());
  return row->has_value();
}

// The texts are bound without copies: they all outlive the statements' runs.
Status insert_hand(const sqlite::Connection& connection, std::string_view site,
                   const HandTextResult& pair, const HandFacts& facts, const FileSource& source,
                   std::int64_t session_id) {
  auto values = hand_insert_values(facts);
  if (!values) return std::unexpected(values.error());
  auto statement = connection.prepare_cached(insert_hand_sql());
  if (!statement) return std::unexpected(statement.error());
  const ParsedHand& hand = pair.result.hand();
  const HeroSummary* hero = facts.hero();
  for (auto s : {statement->bind_borrowed(1, site),
                 statement->bind(2, static_cast<std::int64_t>(facts.id)),
                 statement->bind_borrowed(3, hand.playedAt.local),
                 statement->bind_borrowed(4, facts.table),
                 statement->bind(5, static_cast<std::int64_t>(facts.small_blind)),
                 statement->bind(6, static_cast<std::int64_t>(facts.big_blind)),
                 statement->bind_borrowed(7, hero ? std::string_view(hero->player) : std::string_view()),
                 statement->bind_borrowed(8, pair.text),
                 statement->bind(9, source.kind == HandSource::imported ? "imported" : "folder"),
                 statement->bind(10, source.import_id)}) {
    if (!s) return s;
  }
  if (auto s = bind_values_borrowed(*statement, 11, *values); !s) return s;
  if (auto s = statement->bind(46, session_id); !s) return s;
  auto ran = statement->run();
  if (!ran) return std::unexpected(ran.error());

  const std::vector<std::string>& dealt_in = facts.dealt_in;
  for (std::size_t from = 0; from < dealt_in.size(); from += HAND_PLAYERS_PER_INSERT) {
    const std::size_t count = std::min(HAND_PLAYERS_PER_INSERT, dealt_in.size() - from);
    auto players = connection.prepare_cached(hand_players_sql(count));
    if (!players) return std::unexpected(players.error());
    for (auto s : {players->bind(1, facts.played_at_ms), players->bind_borrowed(2, site),
                   players->bind(3, static_cast<std::int64_t>(facts.id))}) {
      if (!s) return s;
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (auto s = players->bind_borrowed(static_cast<int>(i) + 4, dealt_in[from + i]); !s) return s;
    }
    if (auto r = players->run(); !r) return std::unexpected(r.error());
  }
  return {};
}

}  // namespace

std::string_view site_of_code(SiteId site) { return site_name(site); }

void report_stored_hand_refused(std::string_view text, const HandRefusal& refusal) {
  log_parser_refusal(detect_hand_site(text), RefusalLogLevel::error, STORED_HAND_NO_LONGER_PARSES,
                     refusal);
}

std::vector<std::string> collect_screen_names(
    std::span<const std::string> screen_names,
    const std::map<std::string, std::vector<SiteId>, std::less<>>& account_sites, SiteId site) {
  std::vector<std::string> names;
  for (const std::string& name : screen_names) {
    auto it = account_sites.find(name);
    if (it == account_sites.end() ||
        std::find(it->second.begin(), it->second.end(), site) != it->second.end()) {
      names.push_back(name);
    }
  }
  return names;
}

Status store_hand_results(const sqlite::Connection& connection, SiteId site,
                          std::span<const HandTextResult> results,
                          std::span<const std::string> screen_names, const UserZone& zone,
                          const FileSource& source, ParserRefusalReporter& reporter,
                          FileStoreResult& result) {
  const std::string_view site_text = site_of_code(site);
  CounterDeltas deltas = empty_counter_deltas();
  const HandClocks clocks = HandClocks::of(zone);
  SessionFiler sessions(connection);
  const std::uint64_t stored_before = result.stored;
  for (const HandTextResult& pair : results) {
    if (!pair.result.parsed()) {
      const HandRefusal& refusal = pair.result.refusal();
      log_parser_refusal(site, RefusalLogLevel::warning, PARSER_REFUSED_A_HAND, refusal);
      reporter.report_parser_refusal(site, pair.text, refusal);
      result.refused.push_back(refusal);
      continue;
    }
    const ParsedHand& hand = pair.result.hand();
    if (!hand.hero) {
      ++result.not_yours;
      continue;
    }
    const std::string& hero = hand.hero->player;
    if (!(site == SiteId::ggpoker && hero == GGPOKER_HERO)) result.heroes.insert(hero);
    if (std::find(screen_names.begin(), screen_names.end(), hero) == screen_names.end()) {
      ++result.not_yours;
      result.not_yours_heroes.insert(hero);
      continue;
    }
    auto duplicate = already_stored(connection, site_text, hand.id);
    if (!duplicate) return std::unexpected(duplicate.error());
    if (*duplicate) {
      ++result.duplicates;
      continue;
    }
    PlayerStatsMap hand_stats;
    hand_player_counters(hand_stats, hand);
    HandFacts facts = count_hand_facts(hand, clocks, hand_stats);
    auto session_id = sessions.file(site_text, facts);
    if (!session_id) return std::unexpected(session_id.error());
    if (auto s = insert_hand(connection, site_text, pair, facts, source, *session_id); !s) return s;
    tally_hand_counters(deltas, hand, facts, hand_stats);
    ++result.stored;
  }
  if (auto s = sessions.flush(); !s) return s;
  if (auto s = apply_counter_deltas(connection, deltas, site_text, +1); !s) return s;
  if (result.stored > stored_before) return bump_data_version(connection);
  return {};
}

Status store_tournament_summaries(const sqlite::Connection& connection,
                                  const std::expected<TournamentSummary, HandRefusal>& summary,
                                  SiteId log_site, std::string_view store_site,
                                  FileStoreResult& result) {
  if (!summary) {
    log_parser_refusal(log_site, RefusalLogLevel::warning, COULD_NOT_READ_A_TOURNAMENT_SUMMARY,
                       summary.error());
    ++result.summaries_skipped;
    return {};
  }
  if (!summary->hero) {
    ++result.summaries_skipped;
    return {};
  }
  ++result.summaries;
  auto changed = upsert_tournament_summary(connection, store_site, *summary, *summary->hero);
  if (!changed) return std::unexpected(changed.error());
  if (!*changed) return {};
  ++result.summaries_stored;
  return bump_data_version(connection);
}

}  // namespace tarvo
