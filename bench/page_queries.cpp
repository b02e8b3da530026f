// Time of every page query as the pages call it, on a large database: each command's body is
// called on this thread as the dispatcher would call it (JSON arguments in, JSON out), with a
// fixed clock (the newest hand's instant) and euros as the display currency (none for the sets
// named "no display currency"), over a few argument sets per command (the page's first call,
// all time, one site for a year, a tight filter, a deep page). Per set: the median and the
// worst of K warm runs (after one run that is not counted), printed as one JSON line (the
// session and player sets name the largest session, the player of the most counters rows, the
// nine players of the most hands and the newest summarised tournament the database holds; the
// habits' stretches are the last 30 days and every day before them):
//   {"command":"hands_page","set":"first","medianMs":M,"worstMs":W,"bestMs":F,"bytes":B,
//    "checksum":"C"}
// (on a busy machine the best of the runs shows best what the query itself costs), where the
// checksum (64-bit FNV-1a, in hex) is of the answer with every real number written
// with 9 significant digits, so that answers made by another build, whose sums may add the
// same reals in another order, compare by their checksums.
// Usage: page_queries --db PATH [--only NAME...] [--repeat K] [--plans] [--answers DIR]
//                     [--files-read N]
//   --only   the commands to time (default: all); --repeat K runs per set (default 5);
//   --plans  prints SQLite's plan of each statement a set runs, before its figures;
//   --answers writes each set's answer to DIR/<set number>.json;
//   --files-read N writes into the database, for `screen_name_suggestions`, the files the
//            watcher read in each site's hand-history folder of the bench's settings, N per
//            site, as a library of that many files would have them (a database made by
//            import_hands has none): each file's heroes one of a few of the user's names.
//
// The bench database (about 500,000 hands, 1.4 GB): into a fresh file,
//   build/bench/import_hands --db PATH --hero Hero --renumber 34 CORPUS/ggpoker
// (about 494,000 hands), then into the same file
//   build/bench/import_hands --db PATH --hero Hero PS_Hero --renumber 2900 --days-per-copy 1
//     FILES CORPUS/pokerstars/summaries
// where FILES are the files of pokerstars/cash/ whose hands are stored for their "Dealt to"
// names (four in the corpus of this machine: 11,600 hands).
//
// The database of many opponents with few hands each (about 300,000 players seen, 133,600
// hands), for players_page: into a fresh file,
//   build/bench/import_hands --db PATH --hero Hero PS_Hero --renumber 33400 --copies-per-day 12
//     FILES
// then page_queries --db PATH --only players_page.
// A database without its hand digests (a bench store, an older build's) gets them made first,
// as the application's start makes them; the time is printed on the error output.

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/heap_slack.h"
#include "db/database.h"
#include "db/digests/digest_store.h"
#include "db/money_functions.h"
#include "db/open_database.h"
#include "db/sqlite_connection.h"
#include "logging/log.h"
#include "support/page_query_sets.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// The statements a body runs, as SQLite expands them with their values, caught on every
// connection this process opens while `capture` is on.
std::vector<std::string>* captured = nullptr;

int trace_statement(unsigned, void*, void* statement, void*) {
  if (!captured) return 0;
  char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
  if (sql) {
    std::string text(sql);
    if (!text.starts_with("BEGIN") && !text.starts_with("COMMIT")) captured->push_back(text);
    sqlite3_free(sql);
  }
  return 0;
}

void trace_connections(sqlite3* db, const char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace_statement, nullptr);
}

void print_plans(const fs::path& path, const std::vector<std::string>& statements) {
  auto connection = tarvo::sqlite::Connection::open(path, tarvo::sqlite::OPEN_READONLY);
  if (!connection || !tarvo::register_money_functions(*connection, std::nullopt)) return;
  for (const std::string& sql : statements) {
    std::printf("  plan of: %s\n", sql.substr(0, 400).c_str());
    auto plan = connection->prepare("EXPLAIN QUERY PLAN " + sql);
    if (!plan) {
      std::printf("    (no plan: %s)\n", plan.error().message.c_str());
      continue;
    }
    while (plan->step().value_or(false)) {
      std::printf("    %s\n", plan->get<std::string>(3).value_or("?").c_str());
    }
  }
}

int usage() {
  std::cerr << "usage: page_queries --db PATH [--only NAME...] [--repeat K] [--plans] "
               "[--answers DIR] [--files-read N]\n";
  return 2;
}

// The files read in each site's folder, `per_site` of them, unless the database holds them.
bool write_files_read(tarvo::Database& database,
                      const tarvo::page_sets::PageQueryContexts& contexts, int per_site) {
  auto written = database.write([&](const tarvo::sqlite::Connection& c) -> tarvo::Result<bool> {
    TARVO_ASSIGN_OR_RETURN(auto transaction, c.begin());
    TARVO_ASSIGN_OR_RETURN(auto insert,
                           c.prepare("INSERT OR IGNORE INTO files_read (path, size, mtime, heroes) "
                                     "VALUES (?1, ?2, '2026-01-01T00:00:00Z', ?3)"));
    constexpr std::array<std::string_view, 4> HEROES = {R"(["Hero"])", R"(["Hero","PS_Hero"])",
                                                        R"(["PS_Hero"])", R"(["Hero2"])"};
    for (tarvo::SiteId site :
         {tarvo::SiteId::pokerstars, tarvo::SiteId::winamax, tarvo::SiteId::partypoker}) {
      const fs::path folder = contexts.site_folder(site);
      for (int i = 0; i < per_site; ++i) {
        insert.reset();
        const std::string path = (folder / ("HH2026 Table " + std::to_string(i) + ".txt")).string();
        TARVO_TRY(
            insert.bind_all(path, std::int64_t{40'000} + i,
                            std::string(HEROES[static_cast<std::size_t>(i) % HEROES.size()])));
        TARVO_TRY(insert.step());
      }
    }
    TARVO_TRY(transaction.commit());
    return true;
  });
  if (!written)
    std::cerr << "the files read could not be written: " << written.error().cause.message << "\n";
  return written.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  // As the application's main does.
  tarvo::keep_heap_slack();
  tarvo::logging::Filter quiet(tarvo::logging::Level::warn);
  tarvo::logging::set_filter(quiet);
  fs::path db_path;
  std::vector<std::string> only;
  int repeat = 5;
  bool plans = false;
  fs::path answers;
  int files_read = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--db" && i + 1 < argc) {
      db_path = argv[++i];
    } else if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--plans") {
      plans = true;
    } else if (arg == "--answers" && i + 1 < argc) {
      answers = argv[++i];
      fs::create_directories(answers);
    } else if (arg == "--files-read" && i + 1 < argc) {
      files_read = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--only") {
      while (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
        only.emplace_back(argv[++i]);
      }
    } else {
      return usage();
    }
  }
  if (db_path.empty() || !fs::exists(db_path)) return usage();
  if (plans) sqlite3_auto_extension(reinterpret_cast<void (*)()>(trace_connections));

  const tarvo::UserZone zone = *tarvo::UserZone::named("UTC");
  auto database = std::make_shared<tarvo::Database>(db_path, tarvo::open_database(db_path), zone);
  if (!database->is_open()) {
    std::cerr << "the database " << db_path << " did not open\n";
    return 1;
  }
  // A database of an older build, or one stored by the bench without a rebuild, gets its
  // hand digests as the application's start would make them.
  const auto digesting = Steady::now();
  auto digested = database->write([](const tarvo::sqlite::Connection& c) -> tarvo::Result<bool> {
    TARVO_ASSIGN_OR_RETURN(auto current, tarvo::digests_current(c));
    if (current) return false;
    TARVO_ASSIGN_OR_RETURN(auto transaction, c.begin());
    TARVO_TRY(tarvo::remake_hand_digests(c));
    TARVO_TRY(transaction.commit());
    return true;
  });
  if (!digested) {
    std::cerr << "the hand digests could not be made: " << digested.error().cause.message << "\n";
    return 1;
  }
  if (*digested) {
    std::fprintf(stderr, "hand digests made in %.1f s\n",
                 std::chrono::duration<double>(Steady::now() - digesting).count());
  }
  auto sets = tarvo::page_sets::argument_sets(*database);
  if (!sets) {
    std::cerr << "the database could not be read: " << sets.error().message << "\n";
    return 1;
  }
  // The Settings and Import hands pages' data: the summary, the imports and each site's hands.
  for (const char* command : {"data_summary", "list_imports", "hands_by_site"}) {
    sets->push_back({command, "first", "{}"});
  }
  // The names the hand histories suggest, per site and for every site (the set-up's accounts).
  for (const char* site : {"pokerstars", "winamax", "partypoker"}) {
    sets->push_back(
        {"screen_name_suggestions", site, std::string(R"({"site":")") + site + R"("})"});
  }
  sets->push_back({"screen_name_suggestions", "every site", "{}"});
  const tarvo::page_sets::PageQueryContexts contexts(
      database, fs::temp_directory_path() / "tarvo-page-queries-settings");
  if (files_read > 0 && !write_files_read(*database, contexts, files_read)) return 1;
  int number = 0;
  for (const tarvo::page_sets::ArgumentSet& set : *sets) {
    ++number;
    if (!only.empty() && std::find(only.begin(), only.end(), set.command) == only.end()) continue;
    auto call_body = [&] { return tarvo::page_sets::call_page_query(contexts, set); };
    if (plans) {
      std::vector<std::string> statements;
      captured = &statements;
      call_body();
      captured = nullptr;
      std::printf("%s, %s:\n", set.command.c_str(), set.name.c_str());
      print_plans(db_path, statements);
    }
    const tarvo::CommandAnswer warm = call_body();
    if (!warm.ok) std::fprintf(stderr, "%s: %s\n", set.command.c_str(), warm.text.c_str());
    if (!answers.empty()) {
      std::ofstream(answers / (std::to_string(number) + ".json")) << warm.text;
    }
    std::vector<double> times;
    for (int i = 0; i < repeat; ++i) {
      const auto start = Steady::now();
      (void)call_body();
      times.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "{\"command\":\"%s\",\"set\":\"%s\",\"medianMs\":%.1f,\"worstMs\":%.1f,\"bestMs\":%.1f,"
        "\"bytes\":%zu,\"checksum\":\"%s\"}\n",
        set.command.c_str(), set.name.c_str(), times[times.size() / 2], times.back(), times.front(),
        warm.text.size(), tarvo::page_sets::answer_checksum(warm.text).c_str());
    std::fflush(stdout);
  }
  return 0;
}
