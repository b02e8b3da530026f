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
//   --only   the commands to time (default: all); --repeat K runs per set (default 5);
//   --plans  prints SQLite's plan of each statement a set runs, before its figures;
//   --answers writes each set's answer to DIR/<set number>.json.
//
// The bench database (about 500,000 hands, 1.4 GB): into a fresh file,
//   build/bench/import_hands --db PATH --hero Hero --renumber 34 CORPUS/ggpoker
// (about 494,000 hands), then into the same file
//   build/bench/import_hands --db PATH --hero Hero PS_Hero --renumber 2900 --days-per-copy 1
//     FILES CORPUS/pokerstars/summaries
// where FILES are the files of pokerstars/cash/ whose hands are stored for their "Dealt to"
// names (four in the corpus of this machine: 11,600 hands).

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "db/database.h"
#include "db/digests/digest_store.h"
#include "db/money_functions.h"
#include "db/open_database.h"
#include "db/query_enums.h"
#include "db/sqlite_connection.h"
#include "lib/command_call.h"
#include "lib/command_table.h"
#include "logging/log.h"
#include "rates/exchange_rates.h"
#include "settings/settings_store.h"
#include "stats/local_time.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

struct ArgumentSet {
  std::string command;
  std::string name;
  std::string payload;
  bool unconverted = false;  // called with no display currency set
};

// The filter of every hand of the period, with `extra` members added.
std::string filter(std::string_view period, std::string_view extra = "") {
  return R"({"period":)" + std::string(period) +
         R"(,"game":"all","stakes":"all","position":"any","players":"","seats":"","result":"",)"
         R"("showdown":"","heroCards":"","source":"","importId":null)" +
         std::string(extra) + "}";
}

// What the sets of the session and player commands name, read from the database.
struct Facts {
  std::int64_t newest_id = 0;
  std::int64_t largest_session = 0;    // the session of the most hands
  std::string busy_site, busy_player;  // the player of the most counters rows
  std::vector<std::string> nine;       // the nine players of the most hands
  std::string tournament;              // {"site","id","player"} of the newest tournament, or ""
};

std::string json_text(std::string_view text) {
  return nlohmann::json(std::string(text)).dump();
}

std::string sessions_args(std::string_view period, std::string_view extra, std::string_view sort,
                          std::string_view paging, const std::string& clock) {
  return R"({"filter":{"period":)" + std::string(period) +
         R"(,"game":"all","stakes":"all","players":"any","result":"any","buyIn":"all")" +
         std::string(extra) + R"(},"order":{"sort":")" + std::string(sort) +
         R"(","descending":true},)" + std::string(paging) + R"(,"clock":)" + clock + "}";
}

std::string players_args(std::string_view sort, std::string_view extra, std::string_view paging) {
  return R"({"query":{"sort":")" + std::string(sort) +
         R"(","search":"","minHands":0,"descending":true)" + std::string(extra) + "}," +
         std::string(paging) + "}";
}

void add_session_sets(std::vector<ArgumentSet>& sets, const std::string& clock,
                      const Facts& facts) {
  const std::string first = R"("page":0,"size":20)";
  sets.push_back({"sessions_page", "first", sessions_args(R"("all")", "", "when", first, clock)});
  sets.push_back({"sessions_page", "deep page",
                  sessions_args(R"("all")", "", "when", R"("page":500,"size":20)", clock)});
  sets.push_back({"sessions_page", "players 6",
                  sessions_args(R"("all")", R"(,"players":"6")", "when", first, clock)});
  for (const char* sort : {"result", "stakes", "hands", "time"}) {
    sets.push_back({"sessions_page", std::string("sort ") + sort,
                    sessions_args(R"("all")", "", sort, first, clock)});
  }
  sets.push_back(
      {"get_session", "largest", R"({"id":)" + std::to_string(facts.largest_session) + "}"});
  for (const char* period : {"30d", "year", "all"}) {
    const std::string p = std::string(R"({"period":")") + period + R"(","clock":)" + clock + "}";
    sets.push_back({"tournaments", period, p});
    sets.push_back({"dashboard", period, p});
  }
  sets.push_back({"session_hand_histories", "largest session",
                  R"({"sessions":[)" + std::to_string(facts.largest_session) + "]}"});
  sets.push_back({"sites_played", "all", "{}"});
  sets.push_back({"currencies_played", "all", "{}"});
}

void add_player_sets(std::vector<ArgumentSet>& sets, const Facts& facts) {
  const std::string first = R"("page":0,"size":50)";
  for (const char* sort : {"hands", "name", "lastSeen", "noted", "vpip", "af"}) {
    sets.push_back({"players_page", std::string("sort ") + sort, players_args(sort, "", first)});
  }
  sets.push_back({"players_page", "cash 6 seats",
                  R"({"query":{"sort":"vpip","search":"","minHands":0,"descending":false},)"
                  R"("format":"cash","seats":6,"page":0,"size":50})"});
  sets.push_back({"players_page", "search", players_args("hands", R"(,"search":" ab ")", first)});
  sets.push_back({"players_page", "label", players_args("hands", R"(,"label":1)", first)});
  for (const char* notes : {"with", "without", "recent"}) {
    sets.push_back({"players_page", std::string("notes ") + notes,
                    players_args("hands",
                                 std::string(R"(,"notes":")") + notes +
                                     R"(","notedSince":"2024-01-01T00:00:00Z")",
                                 first)});
  }
  sets.push_back(
      {"players_page", "deep page", players_args("hands", "", R"("page":900,"size":50)")});
  const std::string busy = R"({"site":)" + json_text(facts.busy_site) + R"(,"name":)" +
                           json_text(facts.busy_player) + "}";
  sets.push_back({"get_player", "many rows", busy});
  sets.push_back({"played_together", "many rows",
                  R"({"site":)" + json_text(facts.busy_site) + R"(,"player":)" +
                      json_text(facts.busy_player) + "}"});
  std::string names = "[";
  for (const std::string& name : facts.nine)
    names += (names.size() > 1 ? "," : "") + json_text(name);
  names += "]";
  sets.push_back({"players_counters", "nine names", R"({"players":)" + names + "}"});
  if (!facts.tournament.empty()) {
    sets.push_back({"players_counters", "nine names, a tournament",
                    R"({"players":)" + names + R"(,"tournament":)" + facts.tournament + "}"});
  }
}

// The statistics page, the results chart and the habits, for all time, a year and (the
// statistics) today, with and without a display currency.
// The habits' stretches: the last 30 days, and every day before them.
struct Stretches {
  std::string recent_from, recent_to, earlier_to;
};

void add_statistics_sets(std::vector<ArgumentSet>& sets, const std::string& clock,
                         const Stretches& days) {
  const std::string c = R"(,"clock":)" + clock + "}";
  for (const bool unconverted : {false, true}) {
    const std::string money = unconverted ? ", no display currency" : "";
    for (const char* period : {"all", "today", "year"}) {
      const std::string p = std::string(R"("period":")") + period + R"(")";
      sets.push_back({"hero_statistics", std::string(period) + money,
                      R"({"game":"all","most":false,)" + p + c, unconverted});
      sets.push_back({"hero_statistics", std::string(period) + ", cash, most" + money,
                      R"({"game":"cash","most":true,)" + p + c, unconverted});
    }
  }
  const std::string stretches = R"("stretches":{"recent":{"from":")" + days.recent_from +
                                R"(","to":")" + days.recent_to +
                                R"("},"earlier":{"from":null,"to":")" + days.earlier_to + R"("}})";
  for (const char* period : {"all", "year"}) {
    const std::string p = std::string(R"("period":")") + period + R"(")";
    sets.push_back({"results_chart", std::string(period) + ", cash",
                    R"({"scope":{"game":"cash",)" + p + R"(,"seats":null,"money":null})" + c});
    sets.push_back(
        {"results_chart", std::string(period) + ", tournament",
         R"({"scope":{"game":"tournament",)" + p + R"(,"seats":null,"money":null})" + c});
    sets.push_back(
        {"habits", std::string(period) + ", cash, stretches",
         R"({"scope":{"game":"cash",)" + p + R"(,"money":null,"position":null},)" + stretches + c});
    sets.push_back({"habits", std::string(period) + ", tournament",
                    R"({"scope":{"game":"tournament",)" + p +
                        R"(,"money":null,"position":null},"stretches":null)" + c});
  }
}

std::string report_scope(std::string_view period, std::string_view extra = "") {
  return R"({"game":"cash","period":")" + std::string(period) + R"(","seats":null,"money":null)" +
         std::string(extra) + "}";
}

// The report by every grouping over all time, 30 days, one site and one money key; the
// builder by position then session, day then stack depth, and hour alone.
void add_report_sets(std::vector<ArgumentSet>& sets, const std::string& clock) {
  const std::string c = R"(,"clock":)" + clock + "}";
  const std::string all = report_scope("all");
  const std::string scopes[][2] = {
      {"all time", all},
      {"30d", report_scope("30d")},
      {"one site", report_scope("all", R"(,"site":"ggpoker")")},
      {"money eur", R"({"game":"cash","period":"all","seats":null,"money":"eur"})"},
  };
  for (std::string_view grouping : tarvo::REPORT_GROUPING_NAMES) {
    for (const auto& [name, scope] : scopes) {
      sets.push_back(
          {"report", std::string(grouping) + ", " + name,
           R"({"scope":)" + scope + R"(,"grouping":")" + std::string(grouping) + "\"" + c});
    }
  }
  const std::string builders[][2] = {
      {"position then session", R"("grouping":"position","then":"session")"},
      {"day then stackDepth", R"("grouping":"day","then":"stackDepth")"},
      {"hour", R"("grouping":"hour","then":null)"},
  };
  for (const auto& [name, builder] : builders) {
    sets.push_back({"report_builder", name,
                    R"({"scope":)" + all + R"(,"builder":{)" + builder +
                        R"(,"positions":[],"showdown":null})" + c});
  }
}

std::vector<ArgumentSet> argument_sets(const std::string& clock, const Facts& facts,
                                       const Stretches& days) {
  const std::int64_t newest_id = facts.newest_id;
  const std::string c = R"(,"clock":)" + clock + "}";
  const auto list = [&](std::string_view f, std::string_view order, std::string_view paging) {
    return R"({"filter":)" + std::string(f) + R"(,"order":")" + std::string(order) + R"(",)" +
           std::string(paging) + c;
  };
  const std::string first = filter(R"("30d")");
  const std::string all = filter(R"("all")");
  const std::string site_year = filter(R"("year")", R"(,"site":"ggpoker")");
  const std::string tight = R"({"period":"all","game":"cash","stakes":"all","position":"btn",)"
                            R"("players":"","seats":"","result":"won","showdown":"",)"
                            R"("heroCards":"AK","source":"","importId":null})";
  const std::string page = R"("page":0,"size":50)";
  std::vector<ArgumentSet> sets = {
      {"hands_page", "first", list(first, "newest", page)},
      {"hands_page", "all time", list(all, "newest", page)},
      {"hands_page", "all time, biggest wins", list(all, "biggestWins", page)},
      {"hands_page", "all time, flop highest", list(all, "flopHighest", page)},
      {"hands_page", "one site for a year", list(site_year, "newest", page)},
      {"hands_page", "tight filter", list(tight, "newest", page)},
      {"hands_page", "deep page", list(all, "newest", R"("page":4000,"size":50)")},
      {"hand_ids", "first", list(first, "newest", R"("limit":1000)")},
      {"hand_ids", "all time", list(all, "biggestLosses", R"("limit":1000)")},
      {"hand_ids", "one site for a year", list(site_year, "newest", R"("limit":1000)")},
      {"hand_ids", "tight filter", list(tight, "newest", R"("limit":1000)")},
      {"hand_matrix", "first", R"({"game":"all","position":"all"})"},
      {"hand_matrix", "one site", R"({"game":"cash","position":"all","site":"pokerstars"})"},
      {"hand_matrix", "tight", R"({"game":"tournament","position":"ep","sites":["ggpoker"]})"},
      {"shown_rate", "newest hand", R"({"id":)" + std::to_string(newest_id) + "}"},
      {"shown_rate", "no such hand", R"({"id":-1})"},
  };
  add_session_sets(sets, clock, facts);
  add_player_sets(sets, facts);
  add_statistics_sets(sets, clock, days);
  add_report_sets(sets, clock);
  return sets;
}

// Calls the command's body here and now; answers whether it succeeded and its text.
tarvo::CommandAnswer call_body(const tarvo::CommandContext& context, const ArgumentSet& set) {
  const tarvo::CommandEntry* entry = tarvo::find_command(set.command);
  tarvo::CommandAnswer answer;
  tarvo::CommandCall call(set.command, "main", set.payload,
                          tarvo::Responder([&answer](tarvo::CommandAnswer a) { answer = a; }),
                          context);
  entry->body(call);
  return answer;
}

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

// FNV-1a over the answer's values in order, reals with 9 significant digits.
class AnswerChecksum {
 public:
  void add_bytes(std::string_view bytes) {
    for (char c : bytes) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3ULL;
    }
  }
  void add(const nlohmann::json& value) {
    add_bytes(value.type_name());
    if (value.is_object()) {
      for (const auto& [key, item] : value.items()) {
        add_bytes(key);
        add(item);
      }
    } else if (value.is_array()) {
      for (const auto& item : value) add(item);
    } else if (value.is_number_float()) {
      char text[32];
      std::snprintf(text, sizeof text, "%.9g", value.get<double>());
      add_bytes(text);
    } else {
      add_bytes(value.dump());
    }
    add_bytes("|");
  }
  std::string hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string answer_checksum(const std::string& text) {
  AnswerChecksum sum;
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    sum.add_bytes(text);
  } else {
    sum.add(parsed);
  }
  return sum.hex();
}

int usage() {
  std::cerr << "usage: page_queries --db PATH [--only NAME...] [--repeat K] [--plans] "
               "[--answers DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tarvo::logging::Filter quiet(tarvo::logging::Level::warn);
  tarvo::logging::set_filter(quiet);
  fs::path db_path;
  std::vector<std::string> only;
  int repeat = 5;
  bool plans = false;
  fs::path answers;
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
    std::cerr << "the hand digests could not be made: "
              << digested.error().cause.message << "\n";
    return 1;
  }
  if (*digested) {
    std::fprintf(stderr, "hand digests made in %.1f s\n",
                 std::chrono::duration<double>(Steady::now() - digesting).count());
  }
  struct Newest {
    std::int64_t ms = 0;
    std::int64_t id = 0;
  };
  auto newest = database->read([](const tarvo::sqlite::Connection& c) -> tarvo::Result<Newest> {
    TARVO_ASSIGN_OR_RETURN(
        auto row, (tarvo::sqlite::query_tuple<std::tuple<std::int64_t, std::int64_t>>(
                      c, "SELECT played_at_ms, id FROM hands ORDER BY played_at_ms DESC LIMIT 1")));
    if (!row) return Newest{};
    return Newest{std::get<0>(*row), std::get<1>(*row)};
  });
  if (!newest) {
    std::cerr << "the database could not be read\n";
    return 1;
  }
  const std::string today = tarvo::local_time_parts(newest->ms, zone).day;
  const std::string clock =
      R"({"nowMs":)" + std::to_string(newest->ms + 60'000) + R"(,"today":")" + today + R"("})";

  const fs::path settings_folder = fs::temp_directory_path() / "tarvo-page-queries-settings";
  fs::create_directories(settings_folder);
  auto store = std::make_shared<tarvo::SettingsStore>(settings_folder,
                                                      std::make_shared<std::atomic<bool>>());
  (void)store->update([](tarvo::Settings& s) {
    s.time_zone_picked = "UTC";
    s.money = nlohmann::json{{"currency", "eur"}};
  });
  // Rates for every day from 2000 on would be the real table; a few are enough to convert.
  auto rates = std::make_shared<tarvo::ExchangeRates>(
      tarvo::ExchangeRateTable{{"2000-01-03", {1.0, 0.6, 1.5}},
                               {"2020-01-02", {1.12, 0.85, 1.46}},
                               {"2025-06-30", {1.17, 0.85, 1.6}}});
  tarvo::ManagedState state;
  tarvo::NoEvents events;
  state.manage(database);
  state.manage(store);
  state.manage(rates);
  const tarvo::CommandContext money_context{state, events};
  // The same without a display currency.
  const fs::path plain_folder = fs::temp_directory_path() / "tarvo-page-queries-plain-settings";
  fs::create_directories(plain_folder);
  auto plain_store =
      std::make_shared<tarvo::SettingsStore>(plain_folder, std::make_shared<std::atomic<bool>>());
  (void)plain_store->update([](tarvo::Settings& s) {
    s.time_zone_picked = "UTC";
    s.money = nlohmann::json::object();
  });
  tarvo::ManagedState plain_state;
  plain_state.manage(database);
  plain_state.manage(plain_store);
  plain_state.manage(rates);
  const tarvo::CommandContext plain_context{plain_state, events};
  constexpr std::int64_t DAY_MS = 86'400'000;
  const Stretches days{tarvo::local_time_parts(newest->ms - 29 * DAY_MS, zone).day, today,
                       tarvo::local_time_parts(newest->ms - 30 * DAY_MS, zone).day};

  auto facts = database->read([&](const tarvo::sqlite::Connection& c) -> tarvo::Result<Facts> {
    Facts f;
    f.newest_id = newest->id;
    TARVO_ASSIGN_OR_RETURN(auto largest, tarvo::sqlite::query_row<std::int64_t>(
                                             c,
                                             "SELECT id FROM sessions WHERE site NOT IN "
                                             "('winamax', 'ggpoker') ORDER BY hands DESC LIMIT 1"));
    f.largest_session = largest.value_or(0);
    TARVO_ASSIGN_OR_RETURN(auto busy,
                           (tarvo::sqlite::query_tuple<std::tuple<std::string, std::string>>(
                               c,
                               "SELECT site, player FROM counters GROUP BY site, player ORDER BY "
                               "count(*) DESC, sum(hands) DESC LIMIT 1")));
    if (busy) std::tie(f.busy_site, f.busy_player) = *busy;
    TARVO_ASSIGN_OR_RETURN(auto top, c.prepare("SELECT player FROM counters GROUP BY player "
                                               "ORDER BY sum(hands) DESC LIMIT 9"));
    while (top.step().value_or(false)) f.nine.push_back(top.get<std::string>(0).value_or(""));
    TARVO_ASSIGN_OR_RETURN(
        auto own, (tarvo::sqlite::query_tuple<std::tuple<std::string, std::int64_t, std::string>>(
                      c,
                      "SELECT site, tournament_id, hero FROM tournament_summaries ORDER BY "
                      "started_ms DESC LIMIT 1")));
    if (own) {
      f.tournament = R"({"site":)" + json_text(std::get<0>(*own)) + R"(,"id":)" +
                     std::to_string(std::get<1>(*own)) + R"(,"player":)" +
                     json_text(std::get<2>(*own)) + "}";
    }
    return f;
  });
  if (!facts) {
    std::cerr << "the database could not be read\n";
    return 1;
  }
  int number = 0;
  for (const ArgumentSet& set : argument_sets(clock, *facts, days)) {
    ++number;
    if (!only.empty() && std::find(only.begin(), only.end(), set.command) == only.end()) continue;
    const tarvo::CommandContext& context = set.unconverted ? plain_context : money_context;
    if (plans) {
      std::vector<std::string> statements;
      captured = &statements;
      call_body(context, set);
      captured = nullptr;
      std::printf("%s, %s:\n", set.command.c_str(), set.name.c_str());
      print_plans(db_path, statements);
    }
    const tarvo::CommandAnswer warm = call_body(context, set);
    if (!warm.ok) std::fprintf(stderr, "%s: %s\n", set.command.c_str(), warm.text.c_str());
    if (!answers.empty()) {
      std::ofstream(answers / (std::to_string(number) + ".json")) << warm.text;
    }
    std::vector<double> times;
    for (int i = 0; i < repeat; ++i) {
      const auto start = Steady::now();
      (void)call_body(context, set);
      times.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "{\"command\":\"%s\",\"set\":\"%s\",\"medianMs\":%.1f,\"worstMs\":%.1f,\"bestMs\":%.1f,"
        "\"bytes\":%zu,\"checksum\":\"%s\"}\n",
        set.command.c_str(), set.name.c_str(), times[times.size() / 2], times.back(),
        times.front(), warm.text.size(), answer_checksum(warm.text).c_str());
    std::fflush(stdout);
  }
  return 0;
}
