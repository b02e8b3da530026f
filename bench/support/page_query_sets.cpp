/*
 * Builds the argument sets with which page commands are called on a given database, runs one such
 * call, and reduces its answer to a checksum that can be compared between runs. argument_sets
 * first reads the newest hand and a few extreme rows, such as the largest sessions and the busiest
 * player, then the add_ functions splice them into JSON payloads. The present is taken from the
 * newest hand and not from the system clock, so periods such as 30 days cover the same hands on
 * any date. PageQueryContexts prepares two application states over one database, one showing euros
 * and one without a display currency, and call_page_query runs a set in the context chosen for it.
 */
#include "page_query_sets.h"

#include <sqlite3.h>

#include <cstdio>
#include <string_view>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "db/hand_store.h"
#include "db/query_enums.h"
#include "db/row_reads.h"
#include "lib/command_table.h"
#include "lib/hand_library_state.h"
#include "platform/linux/proc_processes.h"
#include "platform/linux/wine_folders.h"
#include "platform/linux/wine_registry.h"
#include "rates/exchange_rates.h"
#include "settings/settings_store.h"
#include "sites/site_locations.h"
#include "stats/local_time.h"

namespace tarvo::page_sets {
namespace {

// The filter of every hand of the period, with `extra` members added.
std::string filter(std::string_view period, std::string_view extra = "") {
  // Period and extra are pasted as raw JSON: the period brings its own quotes, and extra must
  // start with a comma, as in the site_year filter below.
  return R"({"period":)" + std::string(period) +
         R"(,"game":"all","stakes":"all","position":"any","players":"","seats":"","result":"",)"
         R"("showdown":"","heroCards":"","source":"","importId":null)" +
         std::string(extra) + "}";
}

// What the sets of the session and player commands name, read from the database.
struct Facts {
  // Stays 0 when the database holds no hands.
  std::int64_t newest_id = 0;
  // Picked under the same site restriction as largest_25, so winamax and ggpoker sessions are
  // passed over; 0 when no session qualifies.
  std::int64_t largest_session = 0;      // the session of the most hands
  std::vector<std::int64_t> largest_25;  // the 25 sessions of the most hands whose texts leave
  std::vector<std::int64_t> newest_25;   // the 25 newest sessions, of every site
  std::string busy_site, busy_player;    // the player of the most counters rows
  std::vector<std::string> nine;         // the nine players of the most hands
  // Already a finished JSON object, to be spliced in without quotes.
  std::string tournament;                // {"site","id","player"} of the newest tournament, or ""
};

// Returns the text quoted and escaped, for names from the database that may hold quotes or
// backslashes. dump() throws on text that is not valid UTF-8.
std::string json_text(std::string_view text) {
  return nlohmann::json(std::string(text)).dump();
}

std::string sessions_args(std::string_view period, std::string_view extra, std::string_view sort,
                          std::string_view paging, const std::string& clock) {
  // Sort is quoted here, while period, paging and clock arrive as raw JSON. Extra lands at the end
  // of the filter object, so a key it repeats, such as players, appears twice, and the set relies
  // on the later one counting, as it does in nlohmann::json.
  return R"({"filter":{"period":)" + std::string(period) +
         R"(,"game":"all","stakes":"all","players":"any","result":"any","buyIn":"all")" +
         std::string(extra) + R"(},"order":{"sort":")" + std::string(sort) +
         R"(","descending":true},)" + std::string(paging) + R"(,"clock":)" + clock + "}";
}

std::string players_args(std::string_view sort, std::string_view extra, std::string_view paging) {
  // Extra goes inside the query object and may repeat one of its keys to replace the value, as the
  // search set does; paging goes beside the query.
  return R"({"query":{"sort":")" + std::string(sort) +
         R"(","search":"","minHands":0,"descending":true)" + std::string(extra) + "}," +
         std::string(paging) + "}";
}

void add_session_sets(std::vector<ArgumentSet>& sets, const std::string& clock,
                      const Facts& facts) {
  const std::string first = R"("page":0,"size":20)";
  sets.push_back({"sessions_page", "first", sessions_args(R"("all")", "", "when", first, clock)});
  // Pages count from 0, so this one starts after 10,000 sessions; it shows what a far offset costs
  // beside the first page.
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
  // Both commands take just a period and the clock, so they share one payload.
  for (const char* period : {"30d", "year", "all"}) {
    const std::string p = std::string(R"({"period":")") + period + R"(","clock":)" + clock + "}";
    sets.push_back({"tournaments", period, p});
    sets.push_back({"dashboard", period, p});
  }
  sets.push_back({"session_hand_histories", "largest session",
                  R"({"sessions":[)" + std::to_string(facts.largest_session) + "]}"});
  // Joins the ids with commas: 7 and 9 become {"sessions":[7,9]}, and an empty list still gives
  // valid JSON with an empty array.
  const auto id_list = [](const std::vector<std::int64_t>& ids) {
    std::string list;
    for (const std::int64_t id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    return R"({"sessions":[)" + list + "]}";
  };
  sets.push_back({"session_hand_histories", "25 largest sessions", id_list(facts.largest_25)});
  // Unlike the largest 25, these come from every site, so the two sets can differ in the kind of
  // session as well as in size.
  sets.push_back({"session_hand_histories", "25 newest sessions", id_list(facts.newest_25)});
  sets.push_back({"sites_played", "all", "{}"});
  sets.push_back({"currencies_played", "all", "{}"});
}

void add_player_sets(std::vector<ArgumentSet>& sets, const Facts& facts) {
  const std::string first = R"("page":0,"size":50)";
  for (const char* sort : {"hands", "name", "lastSeen", "noted", "vpip", "af"}) {
    sets.push_back({"players_page", std::string("sort ") + sort, players_args(sort, "", first)});
  }
  // Written out because players_args fixes descending to true; format and seats stand beside the
  // query, not in it.
  sets.push_back({"players_page", "cash 6 seats",
                  R"({"query":{"sort":"vpip","search":"","minHands":0,"descending":false},)"
                  R"("format":"cash","seats":6,"page":0,"size":50})"});
  // The spaces around the search text are deliberate input, sent to the command untrimmed.
  sets.push_back({"players_page", "search", players_args("hands", R"(,"search":" ab ")", first)});
  sets.push_back({"players_page", "label", players_args("hands", R"(,"label":1)", first)});
  // notedSince is sent with all three values, so the payloads differ in the notes member alone.
  for (const char* notes : {"with", "without", "recent"}) {
    sets.push_back({"players_page", std::string("notes ") + notes,
                    players_args("hands",
                                 std::string(R"(,"notes":")") + notes +
                                     R"(","notedSince":"2024-01-01T00:00:00Z")",
                                 first)});
  }
  // Starts after 45,000 players: page 900 of 50 rows, counted from 0.
  sets.push_back(
      {"players_page", "deep page", players_args("hands", "", R"("page":900,"size":50)")});
  // get_player calls the player "name" and played_together calls the same value "player", so the
  // two payloads cannot be shared.
  const std::string busy = R"({"site":)" + json_text(facts.busy_site) + R"(,"name":)" +
                           json_text(facts.busy_player) + "}";
  sets.push_back({"get_player", "many rows", busy});
  sets.push_back({"played_together", "many rows",
                  R"({"site":)" + json_text(facts.busy_site) + R"(,"player":)" +
                      json_text(facts.busy_player) + "}"});
  std::string names = "[";
  // The string starts with its bracket, so a length above 1 means that a name is already there and
  // a comma is due.
  for (const std::string& name : facts.nine)
    names += (names.size() > 1 ? "," : "") + json_text(name);
  names += "]";
  sets.push_back({"players_counters", "nine names", R"({"players":)" + names + "}"});
  // Without a tournament the splice would leave a key with no value, which is not valid JSON, so
  // the set is left out.
  if (!facts.tournament.empty()) {
    sets.push_back({"players_counters", "nine names, a tournament",
                    R"({"players":)" + names + R"(,"tournament":)" + facts.tournament + "}"});
  }
}

// The statistics page, the results chart and the habits, for all time, a year and (the
// statistics) today, with and without a display currency.
// The habits' stretches: the last 30 days, and every day before them.
struct Stretches {
  // Local days as text. The recent stretch includes both its ends, and the earlier one ends the
  // day before it begins.
  std::string recent_from, recent_to, earlier_to;
};

void add_statistics_sets(std::vector<ArgumentSet>& sets, const std::string& clock,
                         const Stretches& days) {
  // Carries the brace that closes the whole payload, so it must come last in each string built
  // with it.
  const std::string c = R"(,"clock":)" + clock + "}";
  // The flag is stored with the set to select the context without a display currency. The label
  // gets a suffix too, because the payloads of both passes are identical and only the label tells
  // them apart in a listing.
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
  // The earlier stretch has a null start, leaving it open towards the past.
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
    // Sends null for the stretches, so the habits are also asked without the two-part comparison
    // that the cash set requests.
    sets.push_back({"habits", std::string(period) + ", tournament",
                    R"({"scope":{"game":"tournament",)" + p +
                        R"(,"money":null,"position":null},"stretches":null)" + c});
  }
}

// The Statistics and Hand matrix pages' own calls: the Statistics page's first call (most
// hands' size, the display currency asked: with one set every real money counts as euros),
// play money chosen, its Table view over a period, at a size and on one site, and its
// tournaments; the matrix's first call
// (every game and position, no site), one position group, and cash on one site.
void add_statistics_page_sets(std::vector<ArgumentSet>& sets, const std::string& clock) {
  const std::string c = R"(,"clock":)" + clock + "}";
  // Seats, period, money and site are raw JSON, so that null can be passed as well as a number or
  // a quoted word; name and game are bare text, and game is quoted here.
  const auto page = [&](std::string_view name, std::string_view game, std::string_view seats,
                        bool most, std::string_view period, std::string_view money,
                        std::string_view site) {
    sets.push_back({"hero_statistics", "page: " + std::string(name),
                    R"({"game":")" + std::string(game) + R"(","seats":)" + std::string(seats) +
                        R"(,"most":)" + (most ? "true" : "false") + R"(,"period":)" +
                        std::string(period) + R"(,"preferred":"eur","money":)" +
                        std::string(money) + R"(,"site":)" + std::string(site) + c});
  };
  page("first", "cash", "null", true, R"("all")", R"("eur")", "null");
  page("play money", "cash", "null", true, R"("all")", R"("play")", "null");
  page("table, 30 days", "cash", "null", true, R"("30d")", R"("eur")", "null");
  page("table, 9-max", "cash", "9", false, R"("all")", R"("eur")", "null");
  page("table, one site for a year", "cash", "null", false, R"("year")", R"("eur")",
       R"("pokerstars")");
  page("tournaments", "tournament", "null", true, R"("all")", "null", "null");
  // The matrix payloads carry no clock, since they name no period. This one sends the site as
  // null, where the plain "first" set in sets_of leaves the key out.
  sets.push_back({"hand_matrix", "page: first", R"({"game":"all","position":"all","site":null})"});
  sets.push_back(
      {"hand_matrix", "page: early position", R"({"game":"all","position":"ep","site":null})"});
  sets.push_back({"hand_matrix", "page: cash on one site",
                  R"({"game":"cash","position":"all","site":"pokerstars"})"});
}

std::string report_scope(std::string_view period, std::string_view extra = "") {
  // Here the period is passed bare and quoted by the function, the reverse of filter() above.
  return R"({"game":"cash","period":")" + std::string(period) + R"(","seats":null,"money":null)" +
         std::string(extra) + "}";
}

// The report by every grouping over all time, 30 days, one site and one money key; the
// builder by position then session, day then stack depth, and hour alone.
void add_report_sets(std::vector<ArgumentSet>& sets, const std::string& clock) {
  const std::string c = R"(,"clock":)" + clock + "}";
  const std::string all = report_scope("all");
  // Pairs of label and scope. The last is spelled out because report_scope always writes a null
  // money key.
  const std::string scopes[][2] = {
      {"all time", all},
      {"30d", report_scope("30d")},
      {"one site", report_scope("all", R"(,"site":"ggpoker")")},
      {"money eur", R"({"game":"cash","period":"all","seats":null,"money":"eur"})"},
  };
  // Walks the table of grouping names itself, so a grouping added there gets its four sets without
  // a change here.
  for (std::string_view grouping : REPORT_GROUPING_NAMES) {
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
  // Each builder fragment supplies both grouping and then, with null for a single level; positions
  // and showdown stay open in all three.
  for (const auto& [name, builder] : builders) {
    sets.push_back({"report_builder", name,
                    R"({"scope":)" + all + R"(,"builder":{)" + builder +
                        R"(,"positions":[],"showdown":null})" + c});
  }
}

std::vector<ArgumentSet> sets_of(const std::string& clock, const Facts& facts,
                                 const Stretches& days) {
  const std::int64_t newest_id = facts.newest_id;
  // Closes the payload after the clock, so list() below adds no brace of its own.
  const std::string c = R"(,"clock":)" + clock + "}";
  const auto list = [&](std::string_view f, std::string_view order, std::string_view paging) {
    return R"({"filter":)" + std::string(f) + R"(,"order":")" + std::string(order) + R"(",)" +
           std::string(paging) + c;
  };
  const std::string first = filter(R"("30d")");
  const std::string all = filter(R"("all")");
  const std::string site_year = filter(R"("year")", R"(,"site":"ggpoker")");
  // Joins several conditions, namely cash, the button, won hands and one pair of hole cards, so
  // that few hands match and the cost of finding them shows.
  const std::string tight = R"({"period":"all","game":"cash","stakes":"all","position":"btn",)"
                            R"("players":"","seats":"","result":"won","showdown":"",)"
                            R"("heroCards":"AK","source":"","importId":null})";
  const std::string page = R"("page":0,"size":50)";
  // The deep page starts after 200,000 hands, 4000 pages of 50. Ids are listed by a limit and not
  // by a page.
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
  // Each helper appends to the same vector, so the order of these calls is the order of the sets
  // in the result.
  add_session_sets(sets, clock, facts);
  add_player_sets(sets, facts);
  add_statistics_sets(sets, clock, days);
  add_statistics_page_sets(sets, clock);
  add_report_sets(sets, clock);
  return sets;
}

// FNV-1a over the answer's values in order, reals with 9 significant digits.
class AnswerChecksum {
 public:
  void add_bytes(std::string_view bytes) {
    for (char c : bytes) {
      // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
      // sign-extended and change the upper bits of the hash. XOR comes before the multiplication,
      // as FNV-1a requires.
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3ULL;
    }
  }
  // Hashes the type name before the content, so the text "1" and the number 1 differ. Whole and
  // real numbers share the type name "number", so 1 and 1.0 give the same hash.
  void add(const nlohmann::json& value) {
    add_bytes(value.type_name());
    if (value.is_object()) {
      // nlohmann::json keeps object keys sorted, so the order in which an answer wrote them does
      // not affect the sum, while the order of array items does.
      for (const auto& [key, item] : value.items()) {
        add_bytes(key);
        add(item);
      }
    } else if (value.is_array()) {
      for (const auto& item : value) add(item);
    } else if (value.is_number_float()) {
      char text[32];
      // Nine digits hide rounding noise from summing in another order: 0.1 + 0.2 and 0.3 both
      // become 0.3.
      std::snprintf(text, sizeof text, "%.9g", value.get<double>());
      add_bytes(text);
    } else {
      add_bytes(value.dump());
    }
    // Ends each value, so that neighbouring values cannot run together into the same bytes.
    add_bytes("|");
  }
  std::string hex() const {
    // Sixteen hex digits and the terminating zero; the format pads with zeros, so every checksum
    // has the same length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string checksum_of(const std::string& text) {
  AnswerChecksum sum;
  // Parsing without exceptions returns a discarded value for text that is not JSON, and the raw
  // bytes are hashed instead, so such an answer still gets a checksum.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    sum.add_bytes(text);
  } else {
    sum.add(parsed);
  }
  return sum.hex();
}

// The newest hand: the clock's present.
struct Newest {
  // Both members stay 0 for a database without hands, which puts the clock one minute after the
  // epoch.
  std::int64_t ms = 0;
  std::int64_t id = 0;
};

Result<Facts> read_facts(const sqlite::Connection& c, const Newest& newest) {
  Facts f;
  f.newest_id = newest.id;
  // A failing query ends the whole read with its error, but a query that finds no row is no
  // failure: the fact keeps its empty or zero value.
  TARVO_ASSIGN_OR_RETURN(auto largest, sqlite::query_row<std::int64_t>(
                                           c,
                                           "SELECT id FROM sessions WHERE site NOT IN "
                                           "('winamax', 'ggpoker') ORDER BY hands DESC LIMIT 1"));
  f.largest_session = largest.value_or(0);
  // Each query is paired with the vector it fills, so one loop serves both lists.
  for (const auto& [sql, ids] :
       {std::pair{"SELECT id FROM sessions WHERE site NOT IN ('winamax', 'ggpoker') ORDER BY hands "
                  "DESC LIMIT 25",
                  &f.largest_25},
        std::pair{"SELECT id FROM sessions ORDER BY started_ms DESC LIMIT 25", &f.newest_25}}) {
    TARVO_ASSIGN_OR_RETURN(auto rows, c.prepare(sql));
    TARVO_TRY(sqlite::each_row(rows, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto id, row.get<std::int64_t>(0));
      ids->push_back(id);
      return {};
    }));
  }
  // The most rows win, not the most hands, because the player commands have to gather those rows;
  // hands only break a tie.
  TARVO_ASSIGN_OR_RETURN(auto busy,
                         (sqlite::query_tuple<std::tuple<std::string, std::string>>(
                             c,
                             "SELECT site, player FROM counters GROUP BY site, player ORDER BY "
                             "count(*) DESC, sum(hands) DESC LIMIT 1")));
  if (busy) std::tie(f.busy_site, f.busy_player) = *busy;
  // Grouped by name alone, so one name used on two sites counts as one player with the hands of
  // both.
  TARVO_ASSIGN_OR_RETURN(auto top, c.prepare("SELECT player FROM counters GROUP BY player "
                                             "ORDER BY sum(hands) DESC LIMIT 9"));
  TARVO_TRY(sqlite::each_row(top, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto name, row.get<std::string>(0));
    f.nine.push_back(std::move(name));
    return {};
  }));
  TARVO_ASSIGN_OR_RETURN(auto own,
                         (sqlite::query_tuple<std::tuple<std::string, std::int64_t, std::string>>(
                             c,
                             "SELECT site, tournament_id, hero FROM tournament_summaries ORDER BY "
                             "started_ms DESC LIMIT 1")));
  if (own) {
    // The id is a number and goes in unquoted; site and player pass through json_text.
    f.tournament = R"({"site":)" + json_text(std::get<0>(*own)) + R"(,"id":)" +
                   std::to_string(std::get<1>(*own)) + R"(,"player":)" +
                   json_text(std::get<2>(*own)) + "}";
  }
  return f;
}

std::shared_ptr<SettingsStore> settings_in(const std::filesystem::path& folder, bool euros,
                                           const SitesMap& sites) {
  std::filesystem::create_directories(folder);
  auto store = std::make_shared<SettingsStore>(folder, std::make_shared<std::atomic<bool>>());
  (void)store->update([&](Settings& s) {
    // The same zone that argument_sets uses for the clock and the stretches, so the days in the
    // payloads do not depend on the zone of the computer.
    s.time_zone_picked = "UTC";
    // An empty object leaves the display currency unset, which is what the second context is for.
    s.money = euros ? nlohmann::json{{"currency", "eur"}} : nlohmann::json::object();
    s.sites = sites;
  });
  return store;
}

// No hand is read here: a refusal has nowhere to go.
class NoRefusalReports final : public ParserRefusalReporter {
 public:
  void report_parser_refusal(SiteId, std::string_view, const HandRefusal&) override {}
};

// What the site commands read of the machine: an empty Wine prefix under `folder`, and the
// library's state and the site searches' memory of their own.
void manage_site_machine(ManagedState& state, const std::filesystem::path& folder) {
  const std::filesystem::path prefix = folder / "wine";
  // Runs once for each state on the same folder; create_directories accepts one that already
  // exists.
  std::filesystem::create_directories(prefix / "drive_c");
  state.manage(std::make_shared<HandLibraryState>());
  state.manage(std::make_shared<SiteSearchMemory>());
  // The explicit type registers the object under its interface; deduction would name the concrete
  // class. The three platform objects below are registered the same way.
  state.manage<ParserRefusalReporter>(std::make_shared<NoRefusalReports>());
  state.manage<platform::Folders>(std::make_shared<platform::WineFolders>(
      platform::WineEnvironment{prefix.string(), folder.string(), "bench"}));
  state.manage<platform::Registry>(std::make_shared<platform::WineRegistry>(prefix));
  state.manage<platform::Processes>(std::make_shared<platform::ProcProcesses>());
}

}  // namespace

Result<std::vector<ArgumentSet>> argument_sets(const Database& database) {
  const UserZone zone = *UserZone::named("UTC");
  auto sets = database.read([&](const sqlite::Connection& c) -> Result<std::vector<ArgumentSet>> {
    TARVO_ASSIGN_OR_RETURN(
        auto row, (sqlite::query_tuple<std::tuple<std::int64_t, std::int64_t>>(
                      c, "SELECT played_at_ms, id FROM hands ORDER BY played_at_ms DESC LIMIT 1")));
    Newest newest;
    if (row) newest = {std::get<0>(*row), std::get<1>(*row)};
    // The day of the newest hand, while nowMs lies one minute after it, so that hand is already in
    // the past when a command counts back from the present.
    const std::string today = local_time_parts(newest.ms, zone).day;
    const std::string clock =
        R"({"nowMs":)" + std::to_string(newest.ms + 60'000) + R"(,"today":")" + today + R"("})";
    constexpr std::int64_t DAY_MS = 86'400'000;
    // Today and the 29 days before it make 30. With the newest hand on 31 March, the recent
    // stretch starts on 2 March and the earlier one ends on 1 March.
    const Stretches days{local_time_parts(newest.ms - 29 * DAY_MS, zone).day, today,
                         local_time_parts(newest.ms - 30 * DAY_MS, zone).day};
    TARVO_ASSIGN_OR_RETURN(auto facts, read_facts(c, newest));
    return sets_of(clock, facts, days);
  });
  // The read wraps its error; the caller gets the inner cause, which is the type this function
  // returns.
  if (!sets) return std::unexpected(sets.error().cause);
  return std::move(*sets);
}

PageQueryContexts::PageQueryContexts(std::shared_ptr<Database> database,
                                     const std::filesystem::path& folder)
    : folder_(folder),
      money_context_{money_state_, events_},
      plain_context_{plain_state_, events_} {
  // Rates for every day from 2000 on would be the real table; a few are enough to convert.
  auto rates =
      std::make_shared<ExchangeRates>(ExchangeRateTable{{"2000-01-03", {1.0, 0.6, 1.5}},
                                                        {"2020-01-02", {1.12, 0.85, 1.46}},
                                                        {"2025-06-30", {1.17, 0.85, 1.6}}});
  // Each site's hand-history folder as the user pointed at it, for the site commands.
  SitesMap sites;
  // The folders are created before the settings name them. site_folder reads folder_, which is set
  // by the time the constructor's body runs.
  for (SiteId site : {SiteId::pokerstars, SiteId::winamax, SiteId::partypoker}) {
    std::filesystem::create_directories(site_folder(site));
    sites[site].hand_history = site_folder(site);
  }
  // Both states share the database and the rates, but each gets a settings folder of its own, so
  // that the euro setting of one cannot reach the other.
  money_state_.manage(database);
  money_state_.manage(settings_in(folder / "euros", true, sites));
  money_state_.manage(rates);
  manage_site_machine(money_state_, folder);
  plain_state_.manage(database);
  plain_state_.manage(settings_in(folder / "as-played", false, sites));
  plain_state_.manage(rates);
  manage_site_machine(plain_state_, folder);
}

std::filesystem::path PageQueryContexts::site_folder(SiteId site) const {
  return folder_ / "hand-histories" / std::string(site_name(site));
}

std::string answer_checksum(const std::string& text) {
  return checksum_of(text);
}

CommandAnswer call_page_query(const PageQueryContexts& contexts, const ArgumentSet& set) {
  // The command of a set must be in the command table, since the entry is used without a test.
  const CommandEntry* entry = find_command(set.command);
  CommandAnswer answer;
  // The responder copies the answer into a local variable through a reference, so the command has
  // to respond before its body returns; a later response would come too late for the return below.
  CommandCall call(set.command, "main", set.payload,
                   Responder([&answer](CommandAnswer a) { answer = a; }), contexts.of(set));
  entry->body(call);
  return answer;
}

}  // namespace tarvo::page_sets
