// Reading the pages' arguments: every refusal reaches the page as "invalid args
// `key` for command `name`: " and the reader's cause.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/all_in_worth.h"
#include "db/hand_filter.h"
#include "db/list_filters.h"
#include "db/practice_records.h"
#include "db/report_scopes.h"
#include "ideas/ideas_arguments.h"
#include "lib/command_test_support.h"
#include "overlay/panel_rect.h"
#include "settings/overlay_settings.h"
#include "share/capture_rect.h"
#include "stats/hand_summary.h"
#include "table_sim/lab_table.h"

namespace tarvo {
namespace {

using testing::take;
using testing::take_optional;

// "ok", or the cause after the frame (the frame itself is checked once per
// case).
template <class T, bool optional = false>
std::string cause(std::string_view command, std::string_view key, const std::string& value) {
  // An empty value makes the payload "{}", so the key is absent, which is a different case from
  // the text "null". Key and value are pasted in without escaping, so a string argument must bring
  // its own quotes: key "on" with value "1" gives {"on":1}, while "\"1\"" gives {"on":"1"}.
  const std::string payload = value.empty() ? "{}" : "{\"" + std::string(key) + "\":" + value + "}";
  std::string refusal;
  // The flag is settled at compile time, so each instantiation holds just one of the two calls.
  // Both branches leave the refusal's full message in the same variable, and the frame check below
  // serves them alike.
  if constexpr (optional) {
    auto read = take_optional<T>(command, key, payload);
    if (read) return "ok";
    refusal = read.error().message;
  } else {
    auto read = take<T>(command, key, payload);
    if (read) return "ok";
    refusal = read.error().message;
  }
  const std::string frame =
      "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: ";
  // A refusal without the exact frame comes back marked, so it cannot equal the bare cause a row
  // expects. The row then fails and prints the whole message instead of a wrongly cut one.
  if (!refusal.starts_with(frame)) return "unframed: " + refusal;
  return refusal.substr(frame.size());
}

// One row of a table. The reader is held as a std::function so that rows for different argument
// types can stand in the same vector; the type to read is already bound inside it.
struct Case {
  std::function<std::string(const std::string&)> read;
  std::string value;  // the argument's JSON; empty: the key is left out
  std::string expected;
};

// Binds type, command and key now and leaves the JSON value for check to supply. The lambda copies
// the string views but not the characters behind them, so the names must outlive the reader.
// String literals do; a temporary std::string would not.
template <class T>
auto required(std::string_view command, std::string_view key) {
  return [=](const std::string& value) { return cause<T>(command, key, value); };
}
// Same binding and lifetime rule as required, but read through take_optional. A missing key or
// null then counts as "ok", while a value of the wrong kind or out of range is still refused.
template <class T>
auto optional(std::string_view command, std::string_view key) {
  return [=](const std::string& value) { return cause<T, true>(command, key, value); };
}

// EXPECT rather than ASSERT lets the rows after a failure still run. They all report this one
// source line, so the streamed JSON value is what tells a failing row apart; it is blank for a row
// that leaves the key out.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.read(c.value), c.expected) << c.value;
}

// The tail shared by refusals of an unknown site. The names must stand in the order the reader
// lists them, because the message is compared as a whole string.
const std::string SITES = "expected one of `pokerstars`, `winamax`, `partypoker`, `ggpoker`";

// Separates two causes that are easy to confuse: "invalid type" for the wrong JSON kind, and
// "invalid value" for an integer of the right kind that does not fit. For u8, 300 and -1 are
// invalid values, but "300" in quotes would be a wrong kind.
TEST(CommandArguments, PlainKinds) {
  // A whole number written with a decimal point is still a floating point value, so 2.0 is refused
  // for u8 just as 2.5 is. The reverse is allowed: 1 is accepted where a double is wanted.
  // 4294967296 is one more than the largest u32. Negative entries pass inside a list of i64, and
  // nested lists are checked at their inner level too, so [[0],3] fails on the 3.
  check({
      {required<bool>("set_hud", "on"), "true", "ok"},
      {required<bool>("set_hud", "on"), "null", "invalid type: null, expected a boolean"},
      {required<bool>("set_hud", "on"), "", "command set_hud missing required key on"},
      {required<bool>("set_hud", "on"), "1", "invalid type: integer `1`, expected a boolean"},
      {optional<bool>("set_site_hud", "warned"), "", "ok"},
      {optional<std::uint8_t>("set_hero_seat", "seat"), "null", "ok"},
      {optional<std::uint8_t>("set_hero_seat", "seat"), "300",
       "invalid value: integer `300`, expected u8"},
      {optional<std::uint8_t>("set_hero_seat", "seat"), "-1",
       "invalid value: integer `-1`, expected u8"},
      {optional<std::uint8_t>("set_hero_seat", "seat"), "2.0",
       "invalid type: floating point `2.0`, expected u8"},
      {optional<std::uint8_t>("set_hero_seat", "seat"), "2.5",
       "invalid type: floating point `2.5`, expected u8"},
      {required<std::uint32_t>("hands_page", "page"), "4294967296",
       "invalid value: integer `4294967296`, expected u32"},
      {required<std::int64_t>("get_session", "id"), "\"3\"",
       "invalid type: string \"3\", expected i64"},
      {required<std::uint64_t>("get_hand", "id"), "", "command get_hand missing required key id"},
      {required<double>("overlay_hud_width", "width"), "1", "ok"},
      {required<double>("overlay_hud_width", "width"), "\"1\"",
       "invalid type: string \"1\", expected f64"},
      {required<std::string>("ideas_set_name", "name"), "[]",
       "invalid type: sequence, expected a string"},
      {required<std::string>("ideas_set_name", "name"), "{}",
       "invalid type: map, expected a string"},
      {required<std::vector<std::int64_t>>("session_hand_histories", "sessions"), "[1,-2]", "ok"},
      {required<std::vector<std::vector<std::uint64_t>>>("count_pots", "pots"), "[[0,1],[1]]",
       "ok"},
      {required<std::vector<std::vector<std::uint64_t>>>("count_pots", "pots"), "[[0],3]",
       "invalid type: integer `3`, expected a sequence"},
  });
  // The table shows only that an integer is accepted for a double. This line shows that the number
  // arrives unchanged.
  EXPECT_DOUBLE_EQ(*take<double>("overlay_hud_width", "width", R"({"width":1})"), 1.0);
}

// An enumeration value may be a plain string or a map with that name as its single key and null as
// its content, so "cash" and {"cash":null} both pass. An empty map or one with two keys is
// refused, and so is any content other than null, as in {"cash":1}.
TEST(CommandArguments, Enumerations) {
  // Names match by exact case, so "Cash" and "tablesize" are unknown. The wording depends on the
  // number of choices: two are joined as "`idea` or `bug`", longer lists start with "one of".
  // Adding, renaming or moving a choice changes these texts, which repeat the lists in full.
  check({
      {required<GameFilter>("hero_statistics", "game"), "\"cash\"", "ok"},
      {required<GameFilter>("hero_statistics", "game"), "{\"cash\":null}", "ok"},
      {required<GameFilter>("hero_statistics", "game"), "\"Cash\"",
       "unknown variant `Cash`, expected one of `all`, `cash`, `tournament`"},
      {required<GameFilter>("hero_statistics", "game"), "{\"cash\":1}",
       "invalid type: integer `1`, expected unit"},
      {required<GameFilter>("hero_statistics", "game"), "{}",
       "invalid value: map, expected map with a single key"},
      {required<GameFilter>("hero_statistics", "game"), "{\"all\":null,\"cash\":null}",
       "invalid value: map, expected map with a single key"},
      {required<GameFilter>("hero_statistics", "game"), "3",
       "invalid type: integer `3`, expected string or map"},
      {required<GameFilter>("hero_statistics", "game"), "null",
       "invalid type: null, expected string or map"},
      {required<Kind>("ideas_similar", "kind"), "\"Bug\"",
       "unknown variant `Bug`, expected `idea` or `bug`"},
      {required<IdeaStatus>("idea_reply", "status"), "\"cantReproduce\"", "ok"},
      {required<SiteId>("get_player", "site"), "\"PokerStars\"",
       "unknown variant `PokerStars`, " + SITES},
      {required<SiteId>("get_player", "site"), "\"ipoker\"", "unknown variant `ipoker`, " + SITES},
      {optional<SiteId>("tournaments", "site"), "null", "ok"},
      {optional<std::vector<SiteId>>("hero_statistics", "sites"), "[]", "ok"},
      {optional<std::vector<SiteId>>("hero_statistics", "sites"), "\"winamax\"",
       "invalid type: string \"winamax\", expected a sequence"},
      {optional<GameFormat>("players_page", "format"), "\"both\"",
       "unknown variant `both`, expected `cash` or `tournament`"},
      {optional<Currency>("hero_statistics", "preferred"), "\"EUR\"",
       "unknown variant `EUR`, expected one of `eur`, `usd`, `gbp`, `cad`"},
      {required<ReportGrouping>("report", "grouping"), "\"tablesize\"",
       "unknown variant `tablesize`, expected one of `position`, `stakes`, "
       "`tableSize`, `month`, "
       "`holding`, "
       "`weekday`, `hour`, `sessionLength`, `preflopSpot`, `stackDepth`, "
       "`tournamentFormat`, "
       "`session`, `day`"},
      {required<HandOrder>("hands_page", "order"), "\"riverLowest\"", "ok"},
      {required<HandOrder>("hands_page", "order"), "\"Newest\"",
       "unknown variant `Newest`, expected one of `newest`, `oldest`, "
       "`biggestWins`, "
       "`biggestLosses`, `siteAz`, "
       "`siteZa`, `tableAz`, `tableZa`, `cardsStrongest`, `cardsWeakest`, "
       "`seatEarly`, `seatLate`, "
       "`preflopMost`, `preflopLeast`, `flopHighest`, `flopLowest`, "
       "`flopSuited`, `flopConnected`, "
       "`turnHighest`, `turnLowest`, `riverHighest`, `riverLowest`"},
  });
  // The map form must give the same enumerator as the plain string, not merely be accepted.
  EXPECT_EQ(*take<GameFilter>("hand_matrix", "game", R"({"game":{"cash":null}})"),
            GameFilter::cash);
  // Pins the enumerator's number as well as its name: ggpoker is fourth in the list of sites,
  // which is 3 when counted from zero. Reordering the enumeration would break this line.
  EXPECT_EQ(static_cast<int>(*take<SiteId>("get_player", "site", R"({"site":"ggpoker"})")), 3);
  // The first star opens the read result, the second the optional inside it. An empty list must
  // stay a present value, distinct from no list.
  EXPECT_EQ(**take_optional<std::vector<SiteId>>("hero_statistics", "sites", R"({"sites":[]})"),
            std::vector<SiteId>{});
  // One star only, so the test is on the optional itself: null reads successfully and leaves it
  // empty.
  EXPECT_FALSE(
      *take_optional<std::vector<SiteId>>("hero_statistics", "sites", R"({"sites":null})"));
}

// A period is either a named span or a pair of days. When neither shape fits, the refusal is one
// fixed sentence that doesn't say which part was wrong, so a bad name, a missing "to" and null all
// look the same. A missing key is noticed earlier and keeps its own message.
TEST(CommandArguments, Periods) {
  const auto period = required<Period>("dashboard", "period");
  const std::string mismatch = "data did not match any variant of untagged enum Period";
  // Extra members such as "label" are passed over. Day pairs must be objects here: the array form
  // that the structs in the later tests accept is a mismatch for a period.
  check({
      {period, "\"7d\"", "ok"},
      {period, "{\"today\":null}", "ok"},
      {period, R"({"from":"2024-05-01","to":"2024-05-31","label":"May"})", "ok"},
      {period, "\"7D\"", mismatch},
      {period, "\"week\"", mismatch},
      {period, R"({"from":"2024-05-01"})", mismatch},
      {period, R"(["2024-05-01","2024-05-31"])", mismatch},
      {period, "null", mismatch},
      {period, "", "command dashboard missing required key period"},
      {optional<Period>("hero_statistics", "period"), "", "ok"},
  });
  // The parentheses around the expected value are needed because the preprocessor splits macro
  // arguments at commas inside braces. The same holds for the other braced values compared in
  // these tests. A named span leaves both day fields at their empty value.
  EXPECT_EQ(*take<Period>("dashboard", "period", R"({"period":"30d"})"),
            (Period{Period::Kind::last30Days, {}, {}}));
  // Here "to" comes before "from" in the JSON, which shows that members are matched by name and
  // not by place.
  EXPECT_EQ(*take<Period>("tournaments", "period",
                          R"({"period":{"to":"2024-05-31","from":"2024-05-01"}})"),
            (Period{Period::Kind::days, "2024-05-01", "2024-05-31"}));
}

// A complete filter that narrows nothing, used as the base for the rows below. It leaves out
// "sites" on purpose of those rows: the struct has 18 elements and 17 are written here, so reading
// it also covers an absent optional member.
const std::string BLANK_FILTER =
    R"({"period":"all","game":"all","stakes":"all","position":"any","players":"any","seats":"any",)"
    R"("result":"any","showdown":"any","heroCards":"","source":"all","importId":null,"tournamentId":null,)"
    R"("player":null,"report":null,"money":null,"habit":null,"site":null})";

// Adds a member by replacing the closing brace, so the object must end in "}" and already hold at
// least one member, or the comma would be misplaced. {"a":1} with "b":2 becomes {"a":1,"b":2}. A
// name that is already there ends up twice, and the reader takes the later one, so this also
// overrides members. The object is taken by value, which leaves the shared constant untouched.
std::string with(std::string object, const std::string& member) {
  object.pop_back();
  return object + "," + member + "}";
}

// Causes from nested members come through as they are, without the path to them. A wrong "game"
// inside the filter therefore reads exactly like a wrong "game" argument in the enumeration test.
TEST(CommandArguments, HandFilter) {
  const auto filter = required<HandFilter>("hands_page", "filter");
  // The array form fills members in declaration order. Eleven entries, up to and including the
  // slot for importId, are enough and the later ones may be left out; ten are refused, although
  // the message speaks of all 18. Nineteen are too many and get a different text. For importId,
  // 9223372036854775808 is one past the largest i64, while -1 is in range and passes.
  check({
      {filter, BLANK_FILTER, "ok"},
      {filter, "", "command hands_page missing required key filter"},
      {filter, "{}", "missing field `period`"},
      {filter, "null", "invalid type: null, expected struct HandFilter"},
      {filter, with(BLANK_FILTER, R"("game":5)"),
       "invalid type: integer `5`, expected string or map"},
      {filter, with(BLANK_FILTER, R"("game":"both")"),
       "unknown variant `both`, expected one of `all`, `cash`, `tournament`"},
      {filter, with(BLANK_FILTER, R"("seats":6)"), "invalid type: integer `6`, expected a string"},
      {filter, with(BLANK_FILTER, R"("period":"week")"),
       "data did not match any variant of untagged enum Period"},
      {filter, with(BLANK_FILTER, R"("period":{"from":"2024-01-01"})"),
       "data did not match any variant of untagged enum Period"},
      {filter, with(BLANK_FILTER, R"("period":{"from":"2024-01-01","to":"2024-02-01","x":1})"),
       "ok"},
      {filter, with(BLANK_FILTER, R"("importId":9223372036854775808)"),
       "invalid value: integer `9223372036854775808`, expected i64"},
      {filter, with(BLANK_FILTER, R"("importId":-1)"), "ok"},
      {filter, with(BLANK_FILTER, R"("habit":{"spot":"foldBb","worst":-1})"),
       "invalid value: integer `-1`, expected u32"},
      {filter, with(BLANK_FILTER, R"("report":{"positions":[]})"), "missing field `cuts`"},
      {filter, with(BLANK_FILTER, R"("report":{"cuts":[7],"positions":[]})"),
       "invalid type: integer `7`, expected struct ReportCut"},
      {filter, with(BLANK_FILTER, R"("sites":"pokerstars")"),
       "invalid type: string \"pokerstars\", expected a sequence"},
      {filter, R"(["all","all","all","any","any","any","any","any","","all",null])", "ok"},
      {filter, R"(["all","all","all","any","any","any","any","any","","all"])",
       "invalid length 10, expected struct HandFilter with 18 elements"},
      {filter,
       R"(["all","all","all","any","any","any","any","any","","all",null,null,null,null,null,null,null,null,1])",
       "invalid length 19, expected fewer elements in array"},
  });

  auto blank = take<HandFilter>("hands_page", "filter", "{\"filter\":" + BLANK_FILTER + "}");
  // ASSERT stops the test here on a refusal, since the lines below look inside the result.
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->period.kind, Period::Kind::all);
  EXPECT_EQ(blank->hero_cards, "");
  // One check covers eight optional members: the expression is false only if every one of them is
  // empty. Seven were given as null and "sites" was absent, so both ways of saying nothing must
  // read alike.
  EXPECT_FALSE(blank->import_id || blank->tournament_id || blank->player || blank->report ||
               blank->money || blank->habit || blank->site || blank->sites);

  // Calls take directly because the parsed value is needed, so the payload is wrapped by hand
  // here. "report" and "habit" now appear twice, first as null and then with content, and the
  // later one must count; "sites" appears for the first time.
  auto sliced = take<HandFilter>(
      "hand_ids", "filter",
      "{\"filter\":" +
          with(BLANK_FILTER,
               R"("report":{"cuts":[{"grouping":"weekday","key":"3"}],)"
               R"("positions":[],"label":"Tuesday"},"habit":{"spot":"x"},"sites":[])") +
          "}");
  ASSERT_TRUE(sliced) << sliced.error().message;
  // The slice's "label" is not kept: the expected value has just the one cut and an empty list of
  // positions.
  EXPECT_EQ(sliced->report, (ReportSlice{{ReportCut{ReportGrouping::weekday, "3"}}, {}}));
  // "worst" was left out of the habit, which is allowed and reads as no value rather than zero.
  EXPECT_EQ(sliced->habit, (HabitSlice{"x", std::nullopt}));
  // An optional without a value never equals a vector, so this passes only if the empty list was
  // kept as a present one.
  EXPECT_EQ(sliced->sites, std::vector<SiteId>{});

  // Distinct values at the second and ninth places show that the array form puts entries into the
  // right members, which the "ok" row above cannot show.
  auto short_array = take<HandFilter>(
      "hands_page", "filter",
      R"({"filter":["7d","cash","all","any","any","any","any","any","AK","all",null]})");
  ASSERT_TRUE(short_array);
  EXPECT_EQ(short_array->game, GameFilter::cash);
  EXPECT_EQ(short_array->hero_cards, "AK");
  // Members past the end of the short array are left empty.
  EXPECT_FALSE(short_array->tournament_id || short_array->sites);
}

// The filters look alike but differ in what may be absent: "buyIn" can be left out of a session
// filter, "players" cannot.
TEST(CommandArguments, SessionAndPlayerFilters) {
  const std::string blank_sessions =
      R"({"period":"all","game":"all","stakes":"all","buyIn":"all","players":"any","result":"any","site":null})";
  const auto sessions = required<SessionFilter>("sessions_page", "filter");
  const auto order = required<SessionOrder>("sessions_page", "order");
  const auto players = required<PlayerQuery>("players_page", "query");
  const std::string blank_query =
      R"({"search":"","minHands":0,"sort":"hands","descending":true,"label":null,"notes":"any","notedSince":null,"site":null})";
  // Three entries are reported as length 4, because the absent fourth slot, buyIn, may be passed
  // over and the failure falls on the fifth. The name "duration" is refused as a session sort,
  // which is a fixed list, but accepted in a player query, where the sort is free text at this
  // stage. minHands takes 4294967295, the largest u32, but not 10.0 or null.
  check({
      {sessions, blank_sessions, "ok"},
      {sessions, R"({"period":"all","game":"all","stakes":"all","players":"any","result":"any"})",
       "ok"},
      {sessions, R"({"period":"all","game":"all","stakes":"all","result":"any"})",
       "missing field `players`"},
      {sessions, R"(["all","all","all"])",
       "invalid length 4, expected struct SessionFilter with 8 elements"},
      {sessions, R"(["all","all","all",null,"any","any"])", "ok"},
      {order, R"({"sort":"when","descending":true})", "ok"},
      {order, R"({"sort":"duration","descending":true})",
       "unknown variant `duration`, expected one of `when`, `result`, "
       "`stakes`, `hands`, `time`"},
      {order, R"({"sort":"when","descending":1})", "invalid type: integer `1`, expected a boolean"},
      {order, R"({"sort":"when","descending":"true"})",
       "invalid type: string \"true\", expected a boolean"},
      {players, blank_query, "ok"},
      {players, R"({"search":"","minHands":4294967295,"sort":"duration","descending":false})",
       "ok"},
      {players, R"({"search":"","minHands":-5,"sort":"hands","descending":true})",
       "invalid value: integer `-5`, expected u32"},
      {players, R"({"search":"","minHands":2.5,"sort":"hands","descending":true})",
       "invalid type: floating point `2.5`, expected u32"},
      {players, R"({"search":"","minHands":10.0,"sort":"hands","descending":true})",
       "invalid type: floating point `10.0`, expected u32"},
      {players, R"({"search":"","minHands":null,"sort":"hands","descending":true})",
       "invalid type: null, expected u32"},
      {optional<OwnTournament>("players_counters", "tournament"), "null", "ok"},
      {optional<OwnTournament>("players_counters", "tournament"), "", "ok"},
      {optional<OwnTournament>("players_counters", "tournament"), R"(["winamax",123,"Hero"])",
       "ok"},
      {optional<OwnTournament>("players_counters", "tournament"),
       R"({"site":"winamax","id":"123","player":"Hero"})",
       "invalid type: string \"123\", expected u64"},
      {optional<OwnTournament>("players_counters", "tournament"),
       R"({"site":"winamax","id":-5,"player":"Hero"})",
       "invalid value: integer `-5`, expected u64"},
      {optional<OwnTournament>("players_counters", "tournament"), R"(["winamax",-5,"Hero"])",
       "invalid value: integer `-5`, expected u64"},
  });
  auto query = take<PlayerQuery>(
      "players_page", "query",
      R"({"query":{"search":"x","minHands":3,"sort":"vpip","descending":false}})");
  ASSERT_TRUE(query);
  // Only four members were sent, so the five others must equal their empty value. "vpip" is kept
  // as the text that was sent.
  EXPECT_EQ(*query, (PlayerQuery{"x", 3, "vpip", false, {}, {}, {}, {}, {}}));
  auto filter = take<SessionFilter>("sessions_page", "filter",
                                    R"({"filter":["all","all","all",null,"any","any"]})");
  ASSERT_TRUE(filter);
  // buyIn was given as null in the fourth slot while the site members lie beyond the end of the
  // array; both must read as empty.
  EXPECT_FALSE(filter->buy_in || filter->site || filter->sites);
}

// The scopes take a narrower game than the hand filter does: "cash" or "tournament", never "all".
TEST(CommandArguments, ReportBuilderAndHabitScopes) {
  const auto scope = required<ReportScope>("report", "scope");
  const auto builder = required<BuilderQuery>("report_builder", "builder");
  const auto habits = required<HabitsScope>("habits", "scope");
  const auto stretches = optional<HabitStretches>("habits", "stretches");
  const auto clock = optional<Clock>("dashboard", "clock");
  // A scope array needs its first four slots even when they are null, so three entries fail. In a
  // day range "from" may be null or absent but "to" is required; as an array, a lone entry fills
  // "from" and the range is still short. 1e3 is refused for an i64 because an exponent makes it
  // floating point, shown as 1000.0. Habits pass over "sites":[1] as an unknown member, without
  // looking at its content.
  check({
      {scope, R"({"game":"cash","period":"all"})", "ok"},
      {scope, R"({"game":"cash","period":"all","seats":6})", "ok"},
      {scope, R"({"game":"cash","period":"all","seats":"6"})",
       "invalid type: string \"6\", expected u8"},
      {scope, R"({"game":"cash","period":"all","seats":256})",
       "invalid value: integer `256`, expected u8"},
      {scope, R"({"game":"all","period":"all"})",
       "unknown variant `all`, expected `cash` or `tournament`"},
      {scope, R"(["cash","all",null,null])", "ok"},
      {scope, R"(["cash","all",null])",
       "invalid length 3, expected struct ReportScope with 6 elements"},
      {builder, R"({"grouping":"month","positions":[]})", "ok"},
      {builder, R"({"grouping":"month"})", "missing field `positions`"},
      {builder, R"({"grouping":"month","positions":null})",
       "invalid type: null, expected a sequence"},
      {builder, R"({"grouping":"month","positions":[],"showdown":"any"})",
       "invalid type: string \"any\", expected a boolean"},
      {builder, R"(["month",null,["btn"],null])", "ok"},
      {habits,
       R"({"game":"tournament","period":{"from":"2024-01-01","to":"2024-01-31"},"sites":[1]})",
       "ok"},
      {habits, R"({"game":"all","period":"all"})",
       "unknown variant `all`, expected `cash` or `tournament`"},
      {stretches, "null", "ok"},
      {stretches, "", "ok"},
      {stretches,
       R"({"recent":{"from":"2024-02-01","to":"2024-02-29"},"earlier":{"from":null,"to":"2024-01-31"}})",
       "ok"},
      {stretches, R"({"recent":{"to":"2024-02-29"},"earlier":null})",
       "invalid type: null, expected struct DayRange"},
      {stretches, R"({"recent":{"from":"2024-02-01"},"earlier":{"to":"x"}})", "missing field `to`"},
      {stretches, R"({"recent":{},"earlier":{"to":"x"}})", "missing field `to`"},
      {stretches, R"({"recent":["2024-02-01"],"earlier":{"to":"x"}})",
       "invalid length 1, expected struct DayRange with 2 elements"},
      {stretches, R"({"recent":[null,"2024-02-29"],"earlier":{"to":"x"}})", "ok"},
      {stretches, R"({"recent":"2024","earlier":{"to":"x"}})",
       "invalid type: string \"2024\", expected struct DayRange"},
      {clock, R"({"nowMs":1718000000000,"today":"2024-06-10"})", "ok"},
      {clock, "null", "ok"},
      {clock, R"({"nowMs":1.5,"today":"2024-06-10"})",
       "invalid type: floating point `1.5`, expected i64"},
      {clock, R"({"nowMs":1e3,"today":"2024-06-10"})",
       "invalid type: floating point `1000.0`, expected i64"},
      {clock, R"({"nowMs":"1","today":"2024-06-10"})", "invalid type: string \"1\", expected i64"},
      {clock, R"({"nowMs":1})", "missing field `today`"},
  });
  auto only = take<ReportScope>("results_chart", "scope",
                                R"({"scope":{"game":"tournament","period":"year"}})");
  ASSERT_TRUE(only);
  // Of the scope's six members only game and period were sent, so the remaining four must be
  // empty.
  EXPECT_FALSE(only->seats || only->money || only->site || only->sites);
  auto query =
      take<BuilderQuery>("report_builder", "builder",
                         R"({"builder":{"grouping":"hour","then":"month","positions":[]}})");
  ASSERT_TRUE(query);
  // "then" is a second grouping that may be absent, as the rows above show; here it is given and
  // must not be mixed up with "grouping", which is "hour".
  EXPECT_EQ(query->then, ReportGrouping::month);
  EXPECT_FALSE(query->showdown);
  auto earlier = take<HabitStretches>(
      "habits", "stretches",
      R"({"stretches":{"recent":{"from":"a","to":"b"},"earlier":{"to":"c"}}})");
  ASSERT_TRUE(earlier);
  // The missing "from" must stay without a value and not become an empty string, which would
  // compare unequal here.
  EXPECT_EQ(earlier->earlier, (DayRange{std::nullopt, "c"}));
}

// These readers check shape and not sense: a rectangle with a negative origin and zero width is
// accepted, so limits on size or place are left to whoever uses the value.
TEST(CommandArguments, OverlayPictureAndLabShapes) {
  const auto rect = required<Rect>("share_table_picture", "rect");
  const auto panels = required<std::vector<PanelRect>>("overlay_panels", "panels");
  const auto lab = required<LabTable>("open_lab", "lab");
  // Unknown members are passed over, so {"w":300,"h":200} is not refused for the strange names but
  // for the missing `width`. With several members missing, the first in declaration order is
  // named, which is why "{}" reports `x`. A rectangle has no optional member, so its array form
  // must have exactly four entries.
  check({
      {rect, R"({"x":10,"y":20.5,"width":300,"height":200,"bottom":1})", "ok"},
      {rect, R"({"x":-10,"y":-20,"width":0,"height":0.5})", "ok"},
      {rect, R"({"x":"10","y":20,"width":300,"height":200})",
       "invalid type: string \"10\", expected f64"},
      {rect, R"({"x":true,"y":20,"width":300,"height":200})",
       "invalid type: boolean `true`, expected f64"},
      {rect, R"({"x":10,"y":20,"width":300})", "missing field `height`"},
      {rect, R"({"x":10,"y":20,"w":300,"h":200})", "missing field `width`"},
      {rect, "{}", "missing field `x`"},
      {rect, "null", "invalid type: null, expected struct Rect"},
      {rect, "\"rect\"", "invalid type: string \"rect\", expected struct Rect"},
      {rect, "3", "invalid type: integer `3`, expected struct Rect"},
      {rect, "[10,20,300,200]", "ok"},
      {rect, "[10,20,300]", "invalid length 3, expected struct Rect with 4 elements"},
      {rect, "[10,20,300,200,0]", "invalid length 5, expected fewer elements in array"},
      {panels, "[]", "ok"},
      {panels, "{}", "invalid type: map, expected a sequence"},
      {panels, R"([{"left":0,"top":0,"width":10}])", "missing field `height`"},
      {panels, "[1]", "invalid type: integer `1`, expected struct PanelRect"},
      {lab, R"({"table":"Kyoto","site":"winamax","sidePanel":true,"scale":1,"boxes":false})", "ok"},
      {lab, R"({"table":"Kyoto","site":"PokerStars","sidePanel":true,"scale":1,"boxes":false})",
       "unknown variant `PokerStars`, " + SITES},
      {lab, R"(["Kyoto","winamax",true,1.5])",
       "invalid length 4, expected struct LabTable with 5 elements"},
  });
  // The object form here and the array form next must give the same rectangle, with the integers
  // turned into doubles.
  EXPECT_EQ(*take<Rect>("start_table_video", "rect",
                        R"({"rect":{"x":10,"y":20.5,"width":300,"height":200}})"),
            (Rect{10.0, 20.5, 300.0, 200.0}));
  EXPECT_EQ(*take<Rect>("table_video_header", "rect", R"({"rect":[10,20.5,300,200]})"),
            (Rect{10.0, 20.5, 300.0, 200.0}));
  // A key given twice counts with its last value.
  EXPECT_EQ(*take<Rect>("table_video_header", "rect",
                        R"({"rect":{"x":1,"x":2,"y":0,"width":0,"height":0}})"),
            (Rect{2.0, 0, 0, 0}));
  // The list may hold panels in array form as well; the fraction 12.5 shows that positions are not
  // rounded.
  EXPECT_EQ(
      *take<std::vector<PanelRect>>("overlay_panels", "panels", R"({"panels":[[0,12.5,100,40]]})"),
      std::vector<PanelRect>{(PanelRect{0.0, 12.5, 100.0, 40.0})});
}

// Coordinates are not held to the range 0 to 1, so x of 7 and y of -1 pass. Code that needs a
// point inside the table has to check for itself.
TEST(CommandArguments, PointsAndPanelSizes) {
  const auto at = required<Fraction>("place_panel", "at");
  const auto positions = required<SeatPositions>("place_panels", "positions");
  const auto size = required<PanelSize>("overlay_panel_size", "size");
  // Seat positions are a map whose keys are numbers in quotes, since JSON keys are strings. "two"
  // is no number and gets the message about keys, while "300" is one but does not fit u8 and gets
  // the range message. Each value may be a point in object or array form, but not null.
  check({
      {at, R"({"x":0.5,"y":0.25})", "ok"},
      {at, R"({"x":7,"y":-1})", "ok"},
      {at, R"({"x":0.5})", "missing field `y`"},
      {at, "[0.5]", "invalid length 1, expected struct Fraction with 2 elements"},
      {optional<Fraction>("overlay_bar_moved", "at"), "null", "ok"},
      {positions, R"({"2":{"x":0.1,"y":0.2},"10":[0.3,0.4]})", "ok"},
      {positions, "{}", "ok"},
      {positions, R"({"two":{"x":0.1,"y":0.2}})",
       "invalid value: expected key to be a number in quotes"},
      {positions, R"({"300":{"x":0.1,"y":0.2}})", "invalid value: integer `300`, expected u8"},
      {positions, "[]", "invalid type: sequence, expected a map"},
      {positions, R"({"1":null})", "invalid type: null, expected struct Fraction"},
      {positions, R"({"1":3})", "invalid type: integer `3`, expected struct Fraction"},
      {size, "\"xl\"", "ok"},
      {size, "\"xxl\"", "ok"},
      {size, "{\"s\":null}", "ok"},
  });
  auto read = take<SeatPositions>("place_panels", "positions",
                                  R"({"positions":{"10":[0.3,0.4],"2":{"x":0.1,"y":0.2}}})");
  ASSERT_TRUE(read);
  // The payload names seat 10 before seat 2 and mixes both forms of a point; the result must still
  // equal the positions with 2 first, the keys now being numbers.
  EXPECT_EQ(*read, (SeatPositions{{2, Fraction{0.1, 0.2}}, {10, Fraction{0.3, 0.4}}}));
  // "xxl" is accepted as another name for the xl size, so it must not come back as a size of its
  // own.
  EXPECT_EQ(*take<PanelSize>("overlay_panel_size", "size", R"({"size":"xxl"})"), PanelSize::xl);
}

// A query without a status sends null or leaves the member out. There is no status named "all",
// unlike the game and period filters, where "all" is a real choice.
TEST(CommandArguments, IdeasShapes) {
  const auto query = required<IdeasQuery>("ideas_list", "query");
  const auto idea = required<NewIdea>("idea_post", "idea");
  // Nine names in the reader's own order, compared as part of the whole message. A new status must
  // be added here at the same place.
  const std::string statuses =
      "expected one of `review`, `planned`, `progress`, `shipped`, `declined`, "
      "`confirmed`, "
      "`fixed`, "
      "`cantReproduce`, `notBug`";
  // "scale" is a whole number, so 125 passes and 1.25 is refused as floating point; it may also be
  // absent. Attachment ids are strings, and a number among them is refused rather than converted.
  check({
      {query, R"({"kind":"bug","sort":"new","query":"","mine":false})", "ok"},
      {query, R"({"kind":"bug","status":null,"sort":"new","query":"","mine":false,"cursor":null})",
       "ok"},
      {query, R"({"kind":"bug","status":"all","sort":"new","query":"","mine":false})",
       "unknown variant `all`, " + statuses},
      {query, R"({"kind":"ideas","sort":"new","query":"","mine":false})",
       "unknown variant `ideas`, expected `idea` or `bug`"},
      {query, R"({"kind":1,"sort":"new","query":"","mine":false})",
       "invalid type: integer `1`, expected string or map"},
      {query, R"({"kind":"bug","sort":"new","query":""})", "missing field `mine`"},
      {query, "null", "invalid type: null, expected struct IdeasQuery"},
      {idea,
       R"({"kind":"idea","title":"Dark","description":"A dark theme","attachmentIds":[],"follow":true})",
       "ok"},
      {idea, R"({"kind":"bug","title":"t","description":"d","attachmentIds":[12],"follow":true})",
       "invalid type: integer `12`, expected a string"},
      {idea,
       R"({"kind":"bug","title":"t","description":"d","attachmentIds":[],"follow":true,"scale":125})",
       "ok"},
      {idea,
       R"({"kind":"bug","title":"t","description":"d","attachmentIds":[],"follow":true,"scale":1.25})",
       "invalid type: floating point `1.25`, expected u32"},
      {idea, R"({"kind":"bug","title":"t","description":"d","attachmentIds":[],"follow":"yes"})",
       "invalid type: string \"yes\", expected a boolean"},
  });
  auto first_page = take<IdeasQuery>(
      "ideas_list", "query", R"({"query":{"kind":"bug","sort":"new","query":"","mine":false}})");
  ASSERT_TRUE(first_page);
  // Status and cursor were not sent and must read as no value, while the empty search text stays a
  // present, empty string.
  EXPECT_EQ(*first_page,
            (IdeasQuery{Kind::bug, std::nullopt, IdeasSort::new_, "", false, std::nullopt}));
  auto post = take<NewIdea>(
      "idea_post", "idea",
      R"({"idea":{"kind":"bug","title":"t","description":"d","attachmentIds":[],"follow":true,"scale":125}})");
  ASSERT_TRUE(post);
  // The rows only show that a scale is accepted; this shows that it is stored rather than passed
  // over like an unknown member.
  EXPECT_EQ(post->scale, 125u);
}

// Covers structs nested in lists and in other structs: a hand holds a spot, which holds seats, and
// a cause from the innermost one reaches the page unchanged.
TEST(CommandArguments, PracticeShapesAndEvPairs) {
  // A full spot, reused below both on its own and inside a hand. The seat numbers 0 and 2 leave a
  // gap, which is accepted.
  const std::string spot =
      R"({"seats":[{"seat":0,"cards":["Kc","Qc"],"win":0.3283,"tie":0,"made":0},)"
      R"({"seat":2,"cards":["9s","9d"],"win":0.6717,"tie":0,"made":3}],"board":["Jc","9c","2h"],"exact":true,"deals":990})";
  const auto spot_arg = required<PracticeSpot>("save_practice_hand", "spot");
  const auto hand = required<PracticeHand>("restore_practice_hand", "hand");
  const auto worth = required<std::vector<AllInWorth>>("keep_all_in_ev", "worth");
  // "made" may be left out of a seat: in the row with two seats neither has it, yet the refusal
  // names the second seat's missing `tie`. A worth entry is a fixed pair, so [12] is too short and
  // [12,3.5,1] too long, each with its own text. The first number of the pair is unsigned, which
  // refuses -12, whereas a hand's id is signed and may be -1.
  check({
      {spot_arg, spot, "ok"},
      {spot_arg,
       R"({"seats":[{"seat":0,"cards":[],"win":0,"tie":0,"made":9}],"board":[],"exact":true,"deals":1})",
       "ok"},
      {spot_arg,
       R"({"seats":[{"seat":0,"cards":[],"win":"0.5","tie":0}],"board":[],"exact":true,"deals":1})",
       "invalid type: string \"0.5\", expected f64"},
      {spot_arg, R"({"seats":[],"board":[],"exact":true,"deals":40000.0})",
       "invalid type: floating point `40000.0`, expected u32"},
      {spot_arg, R"({"board":[],"exact":true,"deals":1})", "missing field `seats`"},
      {spot_arg,
       R"({"seats":[{"seat":0,"cards":[],"win":0,"tie":0},{"seat":1,"cards":[],"win":0}],"board":[],"exact":true,"deals":1})",
       "missing field `tie`"},
      {spot_arg, R"({"seats":[null],"board":[],"exact":true,"deals":1})",
       "invalid type: null, expected struct PracticeSeat"},
      {spot_arg, R"([[],[],true])",
       "invalid length 3, expected struct PracticeSpot with 4 elements"},
      {hand, R"({"id":-1,"name":"","savedAt":"2026-10-14T19:42:10.000Z","spot":)" + spot + "}",
       "ok"},
      {hand, R"({"id":"3","name":"","savedAt":"x","spot":)" + spot + "}",
       "invalid type: string \"3\", expected i64"},
      {hand, R"({"id":3,"name":"","savedAt":"x","spot":null})",
       "invalid type: null, expected struct PracticeSpot"},
      {worth, "[[12,3.5]]", "ok"},
      {worth, "[[12]]", "invalid length 1, expected a tuple of size 2"},
      {worth, "[[12,3.5,1]]", "invalid length 3, expected fewer elements in array"},
      {worth, "[[-12,3.5]]", "invalid value: integer `-12`, expected u64"},
      {worth, "[5]", "invalid type: integer `5`, expected a tuple of size 2"},
  });
  auto read = take<PracticeSpot>("save_practice_hand", "spot", "{\"spot\":" + spot + "}");
  ASSERT_TRUE(read);
  // Also an ASSERT, because the next line indexes the second seat.
  ASSERT_EQ(read->seats.size(), 2u);
  EXPECT_EQ(read->seats[1].made, 3);
  // The pair's order matters: 12 goes to the first field and 3.5 to the second.
  EXPECT_EQ(*take<std::vector<AllInWorth>>("keep_all_in_ev", "worth", R"({"worth":[[12,3.5]]})"),
            std::vector<AllInWorth>{(AllInWorth{12, 3.5})});
}

// A payload that is an array or a bare number is treated as having no keys. [true] is not taken as
// a positional argument, though structs inside a payload may be written as arrays, so the refusal
// is the ordinary one for a missing key.
TEST(CommandArguments, PayloadsThatAreNoObjectHaveNoKeys) {
  EXPECT_EQ(take<bool>("set_hud", "on", "[true]").error().message,
            "invalid args `on` for command `set_hud`: command set_hud missing "
            "required key on");
  EXPECT_EQ(take<bool>("set_hud", "on", "7").error().message,
            "invalid args `on` for command `set_hud`: command set_hud missing "
            "required key on");
  // The star opens a successful read, and the optional inside must be empty: for an optional
  // argument, a payload without keys is no error.
  EXPECT_FALSE(*take_optional<bool>("set_site_hud", "warned", "7"));
}

}  // namespace
}  // namespace tarvo
