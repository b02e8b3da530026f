#include "db/hand_store.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "core/ordered_work.h"
#include "db/counter_writes.h"
#include "db/digests/digest_store.h"
#include "db/digests/row_values_digest.h"
#include "db/hand_preparation.h"
#include "db/hand_removal.h"
#include "db/hand_row_values.h"
#include "db/sessions.h"
#include "db/summary_rows.h"
#include "hands/hand_dispatch.h"
#include "stats/counter_deltas.h"
#include "stats/hand_facts.h"
#include "stats/stat_tally.h"

namespace tarvo {
namespace {

// GGPoker writes the user as "Hero" in every hand and summary.
constexpr std::string_view GGPOKER_HERO = "Hero";

// The insert's values: ten of the hand's own, its derived columns, its session.
constexpr int INSERT_PARAMETERS = 11 + static_cast<int>(HAND_DERIVED_COLUMN_COUNT);

const std::string& insert_hand_sql() {
  static const std::string sql = fmt::format(
      "INSERT INTO hands\n"
      "             (site, id, played_at, table_name, small_blind, "
      "big_blind, hero, raw_text, "
      "source, "
      "import_id, {}, session_id)\n"
      "             VALUES ({})",
      HAND_DERIVED_COLUMNS, [] {
        std::string list;
        for (int i = 1; i <= INSERT_PARAMETERS; ++i) {
          list += (i == 1 ? "?" : ", ?") + std::to_string(i);
        }
        return list;
      }());
  return sql;
}

constexpr std::string_view STORED_SQL = "SELECT raw_text FROM hands WHERE site = ?1 AND id = ?2";

// How a hand read from a file is stored already: not at all, or as a text that is a strict
// beginning of the one read now (a hand stored while it was still being written), or else
// as it is.
enum class StoredAs : std::uint8_t { absent, cut_short, whole };

Result<StoredAs> stored_as(const sqlite::Connection& connection, std::string_view site,
                           std::uint64_t id, std::string_view text) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(STORED_SQL));
  TARVO_TRY(statement.bind_all(site, static_cast<std::int64_t>(id)));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return StoredAs::absent;
  const std::string_view stored = statement.text_in_place(0);
  return stored.size() < text.size() && text.starts_with(stored) ? StoredAs::cut_short
                                                                 : StoredAs::whole;
}

bool is_screen_name(std::span<const std::string> screen_names, std::string_view name) {
  return std::find(screen_names.begin(), screen_names.end(), name) != screen_names.end();
}

// Most hand_players rows one insert takes.
constexpr std::size_t HAND_PLAYERS_PER_INSERT = 16;

// The insert of `count` hand_players rows (1 to HAND_PLAYERS_PER_INSERT), each
// (player, time, hand id) from ?1 on in threes; ?<last> the site.
const std::string& hand_players_sql(std::size_t count) {
  static const std::vector<std::string> sql = [] {
    std::vector<std::string> all(HAND_PLAYERS_PER_INSERT + 1);
    for (std::size_t n = 1; n <= HAND_PLAYERS_PER_INSERT; ++n) {
      std::string text =
          "INSERT OR IGNORE INTO hand_players (player, "
          "dealt_at_ms, hand_id, site) VALUES ";
      for (std::size_t i = 0; i < n; ++i) {
        text += fmt::format("{}(?{}, ?{}, ?{}, ?{})", i ? ", " : "", 3 * i + 1, 3 * i + 2,
                            3 * i + 3, 3 * n + 1);
      }
      all[n] = std::move(text);
    }
    return all;
  }();
  return sql[count];
}

// A row of `hand_players` to insert.
struct DealtRow {
  std::string player;
  std::int64_t dealt_at_ms = 0;
  std::int64_t hand_id = 0;
};

// Inserts the rows of one site in the table's key order, so that neighbours go to one page.
Status insert_hand_players(const sqlite::Connection& connection, std::string_view site,
                           std::vector<DealtRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const DealtRow& a, const DealtRow& b) {
    return std::tie(a.player, a.dealt_at_ms, a.hand_id) <
           std::tie(b.player, b.dealt_at_ms, b.hand_id);
  });
  for (std::size_t from = 0; from < rows.size(); from += HAND_PLAYERS_PER_INSERT) {
    const std::size_t count = std::min(HAND_PLAYERS_PER_INSERT, rows.size() - from);
    TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(hand_players_sql(count)));
    for (std::size_t i = 0; i < count; ++i) {
      const DealtRow& row = rows[from + i];
      const int at = static_cast<int>(3 * i);
      for (auto s :
           {statement.bind_borrowed(at + 1, row.player), statement.bind(at + 2, row.dealt_at_ms),
            statement.bind(at + 3, row.hand_id)}) {
        if (!s) return s;
      }
    }
    TARVO_TRY(statement.bind_borrowed(static_cast<int>(3 * count + 1), site));
    TARVO_TRY(statement.run());
  }
  rows.clear();
  return {};
}

// The texts are bound without copies: they all outlive the statements' runs.
Status insert_hand(const sqlite::Connection& connection, std::string_view site,
                   const HandTextResult& pair, const PreparedHand& prepared,
                   const FileSource& source, std::int64_t session_id) {
  const HandFacts& facts = prepared.facts;
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(insert_hand_sql()));
  const ParsedHand& hand = *pair.result;
  const HeroSummary* hero = facts.hero();
  for (auto s :
       {statement.bind_borrowed(1, site), statement.bind(2, static_cast<std::int64_t>(facts.id)),
        statement.bind_borrowed(3, hand.played_at.local), statement.bind_borrowed(4, facts.table),
        statement.bind(5, static_cast<std::int64_t>(facts.small_blind)),
        statement.bind(6, static_cast<std::int64_t>(facts.big_blind)),
        statement.bind_borrowed(7, hero ? std::string_view(hero->player) : std::string_view()),
        statement.bind_borrowed(8, pair.text),
        statement.bind(9, source.kind == HandSource::imported ? "imported" : "folder"),
        statement.bind(10, source.import_id)}) {
    if (!s) return s;
  }
  if (auto s = bind_values_borrowed(statement, 11, prepared.values); !s) return s;
  if (auto s = statement.bind(INSERT_PARAMETERS, session_id); !s) return s;
  TARVO_TRY(statement.run());
  return {};
}

// The writing side of a file's store, on the write connection, in file order:
// `sort` counts the skips (refused, not the user's, stored already, or met
// earlier in the file) and picks the user's new hands; `write` stores each with
// its session; `finish` writes the counters.
class HandWriter {
 public:
  HandWriter(const sqlite::Connection& connection, SiteId site,
             std::span<const std::string> screen_names, const FileSource& source,
             const HandClocks& clocks, ParserRefusalReporter& reporter, FileStoreResult& result)
      : connection_(connection),
        site_(site),
        site_text_(site_of_code(site)),
        screen_names_(screen_names),
        source_(source),
        clocks_(clocks),
        reporter_(reporter),
        result_(result),
        deltas_(empty_counter_deltas()),
        sessions_(connection),
        stored_before_(result.stored) {}

  // Whether the hand is a new hand of the user's, to be written.
  Result<bool> sort(const HandTextResult& pair) {
    if (!pair.result.has_value()) {
      const HandRefusal& refusal = pair.result.error();
      log_parser_refusal(site_, RefusalLogLevel::warning, PARSER_REFUSED_A_HAND, refusal);
      reporter_.report_parser_refusal(site_, pair.text, refusal);
      result_.refused.push_back(refusal);
      return false;
    }
    const ParsedHand& hand = *pair.result;
    if (!hand.hero) {
      ++result_.not_yours;
      return false;
    }
    const std::string& hero = hand.hero->player;
    if (!(site_ == SiteId::ggpoker && hero == GGPOKER_HERO)) result_.heroes.insert(hero);
    if (!is_screen_name(screen_names_, hero)) {
      ++result_.not_yours;
      result_.not_yours_heroes.insert(hero);
      return false;
    }
    if (!new_ids_.insert(hand.id).second) {
      ++result_.duplicates;
      return false;
    }
    TARVO_ASSIGN_OR_RETURN(auto stored, stored_as(connection_, site_text_, hand.id, pair.text));
    if (stored == StoredAs::whole) {
      ++result_.duplicates;
      return false;
    }
    if (stored == StoredAs::cut_short) cut_short_ids_.insert(hand.id);
    return true;
  }

  Status write(const HandTextResult& pair, const Result<PreparedHand>& prepared) {
    if (!prepared) return std::unexpected(prepared.error());
    const HandFacts& facts = prepared->facts;
    if (cut_short_ids_.contains(facts.id)) TARVO_TRY(unstore_cut_short(facts.id));
    TARVO_ASSIGN_OR_RETURN(auto session_id, sessions_.file(site_text_, facts));
    for (const auto& [gone, survivor] : sessions_.take_merges()) {
      if (auto s = digests_.merged(gone, survivor); !s) return s;
    }
    if (auto s = insert_hand(connection_, site_text_, pair, *prepared, source_, session_id); !s)
      return s;
    for (const std::string& player : facts.dealt_in) {
      dealt_.push_back({player, facts.played_at_ms, static_cast<std::int64_t>(facts.id)});
    }
    TARVO_ASSIGN_OR_RETURN(
        auto digest,
        digest_of_row_values(site_text_, static_cast<std::int64_t>(facts.id),
                             static_cast<std::int64_t>(facts.small_blind),
                             static_cast<std::int64_t>(facts.big_blind), prepared->values));
    digests_.add(session_id, digest);
    ++result_.stored;
    return {};
  }

  // The counter increments of hands written, tallied on a helper.
  void add_counters(CounterDeltas&& deltas) { add_counter_deltas(deltas_, std::move(deltas)); }

  // Removes the stored, cut-short text of a hand with all that was derived from it (its
  // hand-player rows, counter increments, place in its session, players-seen times), the
  // removal's own way, so that the hand read whole goes in as a new one.
  Status unstore_cut_short(std::uint64_t id) {
    TARVO_TRY(sessions_.flush_and_forget());
    // The removal makes its sessions' digests again from the rows, which hold this file's
    // hands written so far: their digests go in first, so that they are not added twice.
    TARVO_TRY(digests_.finish(connection_));
    const SqlValue parameters[] = {std::string(site_text_), static_cast<std::int64_t>(id)};
    TARVO_TRY(
        unstore_hands_in_transaction(connection_, "site = ?1 AND id = ?2", parameters, clocks_));
    return {};
  }

  Status finish() {
    if (auto s = insert_hand_players(connection_, site_text_, dealt_); !s) return s;
    if (auto s = sessions_.flush(); !s) return s;
    if (auto s = digests_.finish(connection_); !s) return s;
    if (auto s = apply_counter_deltas(connection_, deltas_, site_text_, +1); !s) return s;
    if (result_.stored > stored_before_) return bump_data_version(connection_);
    return {};
  }

 private:
  const sqlite::Connection& connection_;
  SiteId site_;
  std::string_view site_text_;
  std::span<const std::string> screen_names_;
  const FileSource& source_;
  const HandClocks& clocks_;
  ParserRefusalReporter& reporter_;
  FileStoreResult& result_;
  CounterDeltas deltas_;
  SessionFiler sessions_;
  DigestAppender digests_;
  std::vector<DealtRow> dealt_;  // the new hands' players, written at the end
  std::uint64_t stored_before_;
  std::unordered_set<std::uint64_t> new_ids_;        // the ids of the new hands sorted so far
  std::unordered_set<std::uint64_t> cut_short_ids_;  // of those, the ones stored cut short
};

// One run of a file's hands on its way through the store. `hands` views
// `parsed` when the store parsed the run itself (a vector's move keeps its
// elements where they are), else the caller's hands.
struct HandRun {
  std::vector<HandTextResult> parsed;
  std::span<const HandTextResult> hands;
  std::vector<std::size_t> fresh;              // the new hands of the user's, by index in the run
  std::vector<Result<PreparedHand>> prepared;  // theirs, in the same order
  CounterDeltas deltas;                        // their counter increments
};

std::size_t run_count(std::size_t hands) {
  return (hands + HANDS_PER_RUN - 1) / HANDS_PER_RUN;
}

// The first of the run's `count` hands and how many it holds.
std::pair<std::size_t, std::size_t> run_at(std::size_t run, std::size_t count) {
  const std::size_t first = run * HANDS_PER_RUN;
  return {first, std::min(HANDS_PER_RUN, count - first)};
}

}  // namespace

std::string_view site_of_code(SiteId site) {
  return site_name(site);
}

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
  return store_hands(connection, site, HandsToStore{results, {}}, screen_names, zone, source,
                     reporter, result);
}

Status store_hands(const sqlite::Connection& connection, SiteId site, const HandsToStore& hands,
                   std::span<const std::string> screen_names, const UserZone& zone,
                   const FileSource& source, ParserRefusalReporter& reporter,
                   FileStoreResult& result) {
  const HandClocks clocks = HandClocks::of(zone);
  HandWriter writer(connection, site, screen_names, source, clocks, reporter, result);
  const bool parsing = !hands.blocks.empty();
  const std::size_t count = parsing ? hands.blocks.size() : hands.parsed.size();

  // Each run is parsed on a helper, sorted on the write connection in file
  // order, its new hands of the user's prepared on a helper, and written in
  // order.
  auto parse = [&](std::size_t run) {
    const auto [first, size] = run_at(run, count);
    HandRun made;
    if (parsing) {
      made.parsed = parse_hand_blocks(site, hands.blocks.subspan(first, size));
      made.hands = made.parsed;
    } else {
      made.hands = hands.parsed.subspan(first, size);
    }
    return made;
  };
  auto sort = [&](std::size_t, HandRun& run) -> Result<bool> {
    for (std::size_t i = 0; i < run.hands.size(); ++i) {
      TARVO_ASSIGN_OR_RETURN(auto is_new, writer.sort(run.hands[i]));
      if (is_new) run.fresh.push_back(i);
    }
    return !run.fresh.empty();
  };
  auto prepare = [&](std::size_t, HandRun& run) {
    run.prepared.reserve(run.fresh.size());
    for (std::size_t i : run.fresh) {
      const ParsedHand& hand = *run.hands[i].result;
      run.prepared.push_back(prepare_hand(hand, clocks));
      if (run.prepared.back()) {
        tally_hand_counters(run.deltas, hand, run.prepared.back()->facts,
                            run.prepared.back()->stats);
      }
    }
  };
  auto write = [&](std::size_t, HandRun& run) -> Status {
    for (std::size_t k = 0; k < run.fresh.size(); ++k) {
      if (auto s = writer.write(run.hands[run.fresh[k]], run.prepared[k]); !s) return s;
    }
    writer.add_counters(std::move(run.deltas));
    return {};
  };
  const std::size_t runs = run_count(count);
  const unsigned helpers = preparing_helpers(runs);
  if (auto s =
          make_sort_complete_use_in_order<HandRun>(runs, helpers, RUNS_AHEAD_PER_HELPER * helpers,
                                                   "hand-store", parse, sort, prepare, write);
      !s) {
    return s;
  }
  return writer.finish();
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
  TARVO_ASSIGN_OR_RETURN(
      auto changed, upsert_tournament_summary(connection, store_site, *summary, *summary->hero));
  if (!changed) return {};
  ++result.summaries_stored;
  return bump_data_version(connection);
}

}  // namespace tarvo
