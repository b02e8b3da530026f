// The hero's moves, the session finishes and stakes, tournaments and site times.

#include "stats/hand_moves.h"

#include <gtest/gtest.h>

#include "db/session_records.h"
#include "hands/hand_records_json.h"
#include "json/json.h"

namespace tarvo {
namespace {

// Checks how move, session, tournament and time records are read from JSON, including the exact
// wording and column of refusals. A case goes through one of two helpers, which read a text into a
// record and write the record back, so a single string shows either the normalised JSON or the
// refusal. One helper reads straight from text and reports a place; the other reads a parsed
// value, which has no place to report. Most tests compare that string with a table or a literal,
// covering both the object form and the array form of the records.
template <class T>
std::string read_back(std::string_view text) {
  auto read = json::from_text<T>(text);
  return read ? json::to_compact(*read) : "refused: " + read.error().message;
}

template <class T>
std::string value_read_back(std::string_view text) {
  // The parse result is dereferenced unchecked, so a text passed here must be well-formed JSON.
  // Broken syntax belongs in the tables that go through read_back.
  auto read = json::from_value<T>(*json::parse_text(text));
  return read ? json::to_compact(*read) : "refused: " + read.error().message;
}

// One row of a table: what is read, and the one string that tells both outcomes apart by its
// prefix.
struct Case {
  std::string_view text;
  std::string_view result;  // the record written back, or "refused: " and the refusal
};

TEST(HandMoves, StreetMovesFromText) {
  // Keys may come in any order and unknown ones are skipped, even nested; a fold given as an
  // object drops its allIn. The array form is strict: its first element is the kind, and the
  // lengths in refusals count what follows it, so ["bet",true,1] has length 2 where 1 is expected.
  // Columns mark where reading stopped: a missing field is noticed at the closing brace, column 15
  // of {"kind":"call"}, and a duplicate at the end of the second key, column 21.
  const Case cases[] = {
      {R"({"allIn":true,"kind":"call"})", R"({"kind":"call","allIn":true})"},
      {R"({"kind":"fold","allIn":true})", R"({"kind":"fold"})"},
      {R"({"kind":"check","x":{"y":[1]}})", R"({"kind":"check"})"},
      {R"({"kind":"bet","allIn":false})", R"({"kind":"bet","allIn":false})"},
      {R"({"kind":"raise","other":1,"allIn":false})", R"({"kind":"raise","allIn":false})"},
      {R"(["fold"])", R"({"kind":"fold"})"},
      {R"(["call",true])", R"({"kind":"call","allIn":true})"},
      {R"({"kind":"call"})", "refused: missing field `allIn` at line 1 column 15"},
      {R"({"kind":"allIn"})",
       "refused: unknown variant `allIn`, expected one of `fold`, `check`, `call`, `bet`, `raise` "
       "at line 1 column 15"},
      {R"({"kind":"Fold"})",
       "refused: unknown variant `Fold`, expected one of `fold`, `check`, `call`, `bet`, `raise` "
       "at line 1 column 14"},
      {R"({"allIn":true})", "refused: missing field `kind` at line 1 column 14"},
      {R"({"kind":"call","kind":"call","allIn":true})",
       "refused: duplicate field `kind` at line 1 column 21"},
      {R"({"kind":"call","allIn":true,"allIn":false})",
       "refused: duplicate field `allIn` at line 1 column 36"},
      {R"({"kind":"call","allIn":1})",
       "refused: invalid type: integer `1`, expected a boolean at line 1 column 24"},
      {R"({"kind":1})",
       "refused: invalid type: integer `1`, expected variant identifier at line 1 column 9"},
      {R"({"kind":"call","allIn":tru})", "refused: expected ident at line 1 column 27"},
      {R"(["fold",false])",
       "refused: invalid length 1, expected 0 elements in sequence at line 1 column 14"},
      {R"(["call"])",
       "refused: invalid length 0, expected struct variant StreetMove::Call with 1 element at line "
       "1 column 8"},
      {R"(["bet",true,1])",
       "refused: invalid length 2, expected 1 element in sequence at line 1 column 14"},
      {R"([])", "refused: missing field `kind` at line 1 column 2"},
      {R"("fold")",
       "refused: invalid type: string \"fold\", expected internally tagged enum StreetMove at line "
       "1 column 6"},
      {R"(null)",
       "refused: invalid type: null, expected internally tagged enum StreetMove at line 1 column "
       "4"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_back<StreetMove>(c.text), c.result) << c.text;
}

TEST(HandMoves, PreflopMovesFromTextAndFromAParsedValue) {
  // Preflop moves have no bet kind, and a raise carries a number that must fit eight bits: 255
  // reads, 256 is refused. In an array the bet comes before allIn. Elements are checked as they
  // are met, so ["raise","x"] is refused for the type of x before its missing second element is
  // noticed.
  const Case cases[] = {
      {R"(["raise",4,true])", R"({"kind":"raise","bet":4,"allIn":true})"},
      {R"({"allIn":false,"bet":255,"kind":"raise"})",
       R"({"kind":"raise","bet":255,"allIn":false})"},
      {R"({"kind":"bet","allIn":false})",
       "refused: unknown variant `bet`, expected one of `fold`, `check`, `call`, `raise`"},
      {R"({"kind":"raise","bet":256,"allIn":false})",
       "refused: invalid value: integer `256`, expected u8"},
      {R"({"kind":"raise","allIn":false})", "refused: missing field `bet`"},
      {R"(["raise",3])",
       "refused: invalid length 1, expected struct variant PreflopMove::Raise with 2 elements"},
      {R"(["raise","x"])", "refused: invalid type: string \"x\", expected u8"},
      {R"(["call"])",
       "refused: invalid length 0, expected struct variant PreflopMove::Call with 1 element"},
      {R"(["check",1,2])", "refused: invalid length 2, expected 0 elements in sequence"},
      {R"([1])", "refused: invalid type: integer `1`, expected variant identifier"},
      {R"({})", "refused: missing field `kind`"},
      {R"(true)",
       "refused: invalid type: boolean `true`, expected internally tagged enum PreflopMove"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(value_read_back<PreflopMove>(c.text), c.result) << c.text;
    // From text the refusals are the same, with their place.
    const std::string from_text = read_back<PreflopMove>(c.text);
    EXPECT_EQ(from_text.substr(0, c.result.size()), c.result) << c.text;
  }
  // The writer goes by the kind: the bet of 3 and the all-in flag held by this fold are not
  // written, so they would not survive a round trip.
  EXPECT_EQ(json::to_compact(PreflopMove{PreflopMove::Kind::fold, 3, true}), R"({"kind":"fold"})");
}

TEST(HandMoves, SpotAndPostflopMoves) {
  // The two forms may be mixed within one list of moves. The output uses objects throughout and
  // puts raises and callers before moves, whatever order the input had.
  EXPECT_EQ(
      read_back<PreflopSpot>(
          R"({"moves":[["raise",2,false],{"kind":"raise","bet":4,"allIn":true}],"callers":0,"raises":0})"),
      R"({"raises":0,"callers":0,"moves":[{"kind":"raise","bet":2,"allIn":false},{"kind":"raise","bet":4,"allIn":true}]})");
  // In the array form position stands for the key, in the written order: raises, callers, moves.
  EXPECT_EQ(read_back<PreflopSpot>(R"([1,2,[]])"), R"({"raises":1,"callers":2,"moves":[]})");
  EXPECT_EQ(
      read_back<PreflopSpot>(R"([1,2])"),
      "refused: invalid length 2, expected struct PreflopSpot with 3 elements at line 1 column 5");
  EXPECT_EQ(read_back<PostflopMoves>(R"({"flop":[],"turn":[]})"),
            "refused: missing field `river` at line 1 column 21");
  // Three levels of array have three meanings here: the outermost is the record, the next is a
  // street, and the innermost is one move with its kind first.
  EXPECT_EQ(read_back<PostflopMoves>(R"([[["check"]],[],[]])"),
            R"({"flop":[{"kind":"check"}],"turn":[],"river":[]})");
  EXPECT_EQ(read_back<PostflopMoves>(R"([[],[]])"),
            "refused: invalid length 2, expected struct PostflopMoves with 3 elements at line 1 "
            "column 7");
}

TEST(HandMoves, SessionFinishesAndStakes) {
  // Place and prize may be absent from an object and then read as null, while ms is required and
  // may be negative. An array gets no such allowance: [1] is refused for its length and the nulls
  // must be spelled out, as in [1,null,null].
  const Case finishes[] = {
      {R"({"ms":1})", R"({"ms":1,"place":null,"prize":null})"},
      {R"({"ms":-5,"place":2,"prize":500})", R"({"ms":-5,"place":2,"prize":500})"},
      {R"({"place":1,"prize":500})", "refused: missing field `ms` at line 1 column 23"},
      {R"({"ms":null})", "refused: invalid type: null, expected i64 at line 1 column 10"},
      {R"([1])",
       "refused: invalid length 1, expected struct Finish with 3 elements at line 1 column 3"},
      {R"([1,null,null])", R"({"ms":1,"place":null,"prize":null})"},
  };
  for (const Case& c : finishes) EXPECT_EQ(read_back<SessionFinish>(c.text), c.result) << c.text;

  EXPECT_EQ(read_back<std::vector<Stakes>>(R"([{"smallBlind":5,"bigBlind":10},[25,50]])"),
            R"([{"smallBlind":5,"bigBlind":10},{"smallBlind":25,"bigBlind":50}])");
  // Column 5 is the bracket that closes the inner array, so the refusal points at the short
  // element and not at the end of the list.
  EXPECT_EQ(read_back<std::vector<Stakes>>(R"([[25]])"),
            "refused: invalid length 1, expected struct Stakes with 2 elements at line 1 column 5");
  // A column's text is one array with nothing but whitespace after it.
  EXPECT_EQ(read_back<std::vector<SessionFinish>>("[] \n"), "[]");
  // The wrong kind of value is recognised from its first character before that is consumed, hence
  // column 0.
  EXPECT_EQ(read_back<std::vector<SessionFinish>>("{}"),
            "refused: invalid type: map, expected a sequence at line 1 column 0");
  EXPECT_EQ(read_back<std::vector<SessionFinish>>("[]]"),
            "refused: trailing characters at line 1 column 3");
}

TEST(HandMoves, TournamentsAndSiteTimes) {
  // The last two elements, buyInCents and currency, may be left off an array, so three, four or
  // five elements read; two are too few and a sixth counts as trailing characters. A currency may
  // also be an object with its name as the one key and null as the value, and it is written back
  // as a plain string.
  const Case tournaments[] = {
      {R"({"id":7,"buyIn":"5","level":1})",
       R"({"id":7,"buyIn":"5","level":1,"buyInCents":null,"currency":null})"},
      {R"([7,"5",1])", R"({"id":7,"buyIn":"5","level":1,"buyInCents":null,"currency":null})"},
      {R"([7,"5",1,500])", R"({"id":7,"buyIn":"5","level":1,"buyInCents":500,"currency":null})"},
      {R"([7,"5",1,500,"usd"])",
       R"({"id":7,"buyIn":"5","level":1,"buyInCents":500,"currency":"usd"})"},
      {R"({"id":7,"buyIn":"5","level":1,"currency":{"eur":null}})",
       R"({"id":7,"buyIn":"5","level":1,"buyInCents":null,"currency":"eur"})"},
      {R"({"id":7,"buyIn":"5"})", "refused: missing field `level` at line 1 column 20"},
      {R"({"id":null,"buyIn":"5","level":1})",
       "refused: invalid type: null, expected u64 at line 1 column 10"},
      {R"([7,"5"])",
       "refused: invalid length 2, expected struct Tournament with 5 elements at line 1 column 7"},
      {R"([7,"5",1,null,null,0])", "refused: trailing characters at line 1 column 20"},
      {R"({"id":7,"buyIn":"5","level":1,"currency":"EUR"})",
       "refused: unknown variant `EUR`, expected one of `eur`, `usd`, `gbp`, `cad` at line 1 "
       "column 46"},
  };
  for (const Case& c : tournaments) EXPECT_EQ(read_back<Tournament>(c.text), c.result) << c.text;

  // Neither string is checked for being a time or a zone, and an empty zone is kept. Both keys
  // must be there, though, as the next two refusals show.
  EXPECT_EQ(read_back<SiteTime>(R"({"zone":"","local":"any text"})"),
            R"({"local":"any text","zone":""})");
  EXPECT_EQ(read_back<SiteTime>(R"({"local":"2024-03-07T09:05:00"})"),
            "refused: missing field `zone` at line 1 column 31");
  EXPECT_EQ(read_back<SiteTime>(R"({"zone":"CET"})"),
            "refused: missing field `local` at line 1 column 14");
}

}  // namespace
}  // namespace tarvo
