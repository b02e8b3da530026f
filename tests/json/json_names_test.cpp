// Enumeration names, site names and the maps and sets keyed by them, the
// database check and the habit names.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "db/database_check.h"
#include "json/json.h"
#include "logging/frontend_level.h"
#include "settings/theme_mode.h"
#include "stats/habit_names.h"
#include "stats/hand_summary.h"

namespace tarvo {
namespace {

// Folds both outcomes into one string so that a single comparison covers them: an accepted text
// comes back rewritten in compact form, a refused one as "refused: " plus the message, which on
// this path ends with the line and column.
template <class T>
std::string from_text(std::string_view text) {
  auto read = json::from_text<T>(text);
  return read ? json::to_compact(*read) : "refused: " + read.error().message;
}

// Same folding for the route through an already parsed value. Its messages carry no line or
// column, since the value no longer knows where it stood in the text.
template <class T>
std::string from_value(std::string_view text) {
  // The parse result is dereferenced unchecked, so callers must pass well-formed JSON; only the
  // conversion to T is expected to refuse.
  auto read = json::from_value<T>(*json::parse_text(text));
  return read ? json::to_compact(*read) : "refused: " + read.error().message;
}

using SiteMap = std::map<SiteId, int>;
using SizeMap = std::map<std::uint8_t, int>;
using TextMap = std::map<std::string, int>;

// The result is either the compact form or the whole "refused: ..." string, matching what the two
// helpers above return.
struct NameCase {
  std::string_view text;
  std::string_view result;
};

TEST(EnumNames, FromText) {
  // A name may be a plain string or an object with that name as its one key and null as its value;
  // both are written back as the plain string. The columns show where reading stopped:
  // `"FastFold"` is 10 bytes with its quotes, so an unknown name is reported at its closing quote,
  // and `{"fastFold":null,` stops at the comma in column 17, because a second member is not
  // allowed. Input ending after the colon is an unfinished object here, whereas the general parser
  // calls it an unfinished value.
  const NameCase speeds[] = {
      {R"("fastFold")", R"("fastFold")"},
      {R"({"fastFold": null})", R"("fastFold")"},
      {R"( { "regular" : null } )", R"("regular")"},
      {R"("FastFold")",
       "refused: unknown variant `FastFold`, expected "
       "`regular` or `fastFold` at line 1 column 10"},
      {R"("fastfold")",
       "refused: unknown variant `fastfold`, expected "
       "`regular` or `fastFold` at line 1 column 10"},
      {"1", "refused: expected value at line 1 column 1"},
      {"null", "refused: expected value at line 1 column 1"},
      {"[\"regular\"]", "refused: expected value at line 1 column 1"},
      {"", "refused: EOF while parsing a value at line 1 column 0"},
      {"{}", "refused: expected value at line 1 column 2"},
      {"{", "refused: EOF while parsing an object at line 1 column 1"},
      {R"({1:null})", "refused: key must be a string at line 1 column 2"},
      {R"({"fastFold" null})", "refused: expected `:` at line 1 column 13"},
      {R"({"fastFold":)", "refused: EOF while parsing an object at line 1 column 12"},
      {R"({"fastFold":nul})", "refused: expected ident at line 1 column 16"},
      {R"({"fastFold":true})",
       "refused: invalid type: boolean `true`, "
       "expected unit at line 1 column 16"},
      {R"({"fastFold":null)", "refused: EOF while parsing an object at line 1 column 16"},
      {R"({"fastFold":null,"regular":null})", "refused: expected value at line 1 column 17"},
      {R"({"slow":null})",
       "refused: unknown variant `slow`, expected "
       "`regular` or `fastFold` at line 1 column 7"},
  };
  for (const NameCase& c : speeds) EXPECT_EQ(from_text<TableSpeed>(c.text), c.result) << c.text;

  // With more than two names the message changes from "`a` or `b`" to "expected one of" and a
  // comma-separated list.
  EXPECT_EQ(from_text<Currency>(R"("EUR")"),
            "refused: unknown variant `EUR`, expected one of `eur`, `usd`, "
            "`gbp`, `cad` at line 1 "
            "column 5");
  EXPECT_EQ(from_text<ThemeMode>(R"({"dark":null})"), R"("dark")");
  // The unit error is placed at the last byte of the wrong value: `true` fills columns 9 to 12.
  EXPECT_EQ(from_text<ThemeMode>(R"({"dark":true})"),
            "refused: invalid type: boolean `true`, expected unit at line 1 "
            "column 12");
  EXPECT_EQ(from_text<ThemeMode>(R"({"dark":null,"light":null})"),
            "refused: expected value at line 1 column 13");
  EXPECT_EQ(from_text<Position>(R"("utg3")"),
            "refused: unknown variant `utg3`, expected one of `btn`, `sb`, "
            "`bb`, `utg`, `utg1`, "
            "`utg2`, `mp`, "
            "`lj`, `hj`, `co` at line 1 column 6");
  EXPECT_EQ(from_text<HandSource>(R"("imported")"), R"("imported")");
  // The object form must also work inside lists, where the reader has to carry on with the closing
  // brackets after the name.
  EXPECT_EQ(from_text<std::vector<std::vector<TableSpeed>>>(
                "[[" + std::string(R"({"regular":null})") + "]]"),
            R"([["regular"]])");
}

// The object form of a name counts as a nesting level.
TEST(EnumNames, ObjectFormCountsAgainstTheNestingLimit) {
  // 126 arrays plus the name's object make 127 levels, which is still allowed; 127 arrays make the
  // object level 128, which is refused.
  for (const int arrays : {126, 127}) {
    const std::string text =
        std::string(static_cast<std::size_t>(arrays), '[') + R"({"regular":null})";
    json::TextReader reader(text);
    // Enters the arrays by hand so that the codec starts at the wanted depth. Each entry must
    // succeed, which shows that 127 arrays alone stay within the limit and that the object is what
    // exceeds it.
    for (int i = 0; i < arrays; ++i) {
      reader.peek();
      ASSERT_TRUE(reader.enter());
    }
    TableSpeed speed = TableSpeed::fastFold;
    // The codec is called directly on the nested reader, so the text needs no closing brackets:
    // only the name is read.
    const bool read = json::Codec<TableSpeed>::read(reader, speed);
    EXPECT_EQ(read, arrays == 126);
    if (!read) {
      // The opening brace follows 127 brackets, hence column 128.
      EXPECT_EQ(reader.error().text(), "recursion limit exceeded at line 1 column 128");
    }
  }
}

TEST(EnumNames, FromAParsedValue) {
  // The same two forms are accepted as from text, but some refusals are worded differently: `{}`
  // is a map without its single key here, while the text reader reports a missing value at the
  // closing brace.
  const NameCase themes[] = {
      {R"("system")", R"("system")"},
      {R"({"light":null})", R"("light")"},
      {R"("auto")",
       "refused: unknown variant `auto`, expected one of "
       "`system`, `light`, `dark`"},
      {R"({"light":0})", "refused: invalid type: integer `0`, expected unit"},
      {"{}", "refused: invalid value: map, expected map with a single key"},
      {"null", "refused: invalid type: null, expected string or map"},
      {"[]", "refused: invalid type: sequence, expected string or map"},
      {"2.5", "refused: invalid type: floating point `2.5`, expected string or map"},
  };
  for (const NameCase& c : themes) EXPECT_EQ(from_value<ThemeMode>(c.text), c.result) << c.text;

  EXPECT_EQ(from_value<FrontendLevel>(R"("warning")"), R"("warning")");
  EXPECT_EQ(from_value<FrontendLevel>(R"({"error":null})"), R"("error")");
  // This type has two names, so the message takes the "or" form even though the check runs on a
  // parsed value.
  EXPECT_EQ(from_value<FrontendLevel>(R"("info")"),
            "refused: unknown variant `info`, expected `error` or `warning`");
}

TEST(EnumNames, NamesAgreeWithTheTextForms) {
  // Two sources of the same name, the JSON form and site_name, must not drift apart; looping over
  // ALL_SITES covers each site listed there.
  for (SiteId site : ALL_SITES)
    EXPECT_EQ(json::to_compact(site), "\"" + std::string(site_name(site)) + "\"");
  EXPECT_EQ(json::to_compact(Currency::cad), "\"cad\"");
  EXPECT_EQ(json::to_compact(TableSpeed::fastFold), "\"fastFold\"");
  EXPECT_EQ(json::to_compact(Street::river), "\"river\"");
  EXPECT_EQ(json::to_compact(Position::utg2), "\"utg2\"");
  EXPECT_EQ(json::to_compact(GameFormat::tournament), "\"tournament\"");
}

TEST(SiteNames, SitesAsValuesListsSetsAndMapKeys) {
  EXPECT_EQ(from_text<SiteId>(R"("ggpoker")"), R"("ggpoker")");
  // A round trip alone would not notice two names swapped in both directions, so the enumerator
  // itself is compared once.
  EXPECT_EQ(*json::from_text<SiteId>(R"("ggpoker")"), SiteId::ggpoker);
  EXPECT_EQ(from_text<SiteId>(R"("poker stars")"),
            "refused: unknown variant `poker stars`, expected one of "
            "`pokerstars`, `winamax`, "
            "`partypoker`, "
            "`ggpoker` at line 1 column 13");
  // A list keeps its order; a set is written in site order, each site once.
  EXPECT_EQ(from_text<std::vector<SiteId>>(R"(["ggpoker","pokerstars"])"),
            R"(["ggpoker","pokerstars"])");
  // Three entries become two: the repeated site collapses and the rest are sorted by enumerator,
  // not by name or by arrival.
  EXPECT_EQ(from_text<std::set<SiteId>>(R"(["ggpoker","pokerstars","ggpoker"])"),
            R"(["pokerstars","ggpoker"])");
  // An absent set and an empty set must stay distinct: the first is null, the second an empty
  // list.
  EXPECT_EQ(json::to_compact(std::optional<std::set<SiteId>>()), "null");
  EXPECT_EQ(json::to_compact(std::optional<std::set<SiteId>>(std::set<SiteId>{})), "[]");
  // A per-site map is written in site order.
  EXPECT_EQ(from_text<SiteMap>(R"({"ggpoker":1,"winamax":2})"), R"({"winamax":2,"ggpoker":1})");
  // Alphabetical order would put ggpoker before winamax, so this shows that the order comes from
  // the SiteId keys and not from the parsed object.
  EXPECT_EQ(from_value<SiteMap>(R"({"ggpoker":1,"winamax":2})"), R"({"winamax":2,"ggpoker":1})");
  // Map keys are matched as exactly as values are, and the place is again the closing quote: the
  // key fills columns 2 to 13.
  EXPECT_EQ(from_text<SiteMap>(R"({"PokerStars":1})"),
            "refused: unknown variant `PokerStars`, expected one of "
            "`pokerstars`, `winamax`, "
            "`partypoker`, "
            "`ggpoker` at line 1 column 13");
  // A wrong container is reported at column 0, so the bracket is not counted as read.
  EXPECT_EQ(from_text<SiteMap>("[]"),
            "refused: invalid type: sequence, expected a map at line 1 column 0");
}

TEST(NumberKeyedMaps, WrittenInNumericOrderAndReadOnlyFromWholeNumbers) {
  // heroSeats: site, then table size, then the seat as a number.
  using HeroSeats = std::map<SiteId, std::map<std::uint8_t, std::uint8_t>>;
  EXPECT_EQ(from_text<HeroSeats>(R"({"pokerstars":{"6":3}})"), R"({"pokerstars":{"6":3}})");
  // Sorted as text the keys would run 10, 2, 9; the numeric key type gives 2, 9, 10.
  EXPECT_EQ(from_text<SizeMap>(R"({"10":1,"9":2,"2":3})"), R"({"2":3,"9":2,"10":1})");
  // A key must be exactly a JSON number inside the quotes, so spaces, leading zeros and trailing
  // letters are refused. A well-formed number that does not fit the key type gets a different
  // message naming u8, as 256, -1 and 1.5 do. When a key is repeated the last value wins.
  const NameCase keys[] = {
      {R"({"6x":1})",
       "refused: invalid value: expected key to be a number in "
       "quotes at line 1 column 5"},
      {R"({" 6":1})",
       "refused: invalid value: expected key to be a number in "
       "quotes at line 1 column 5"},
      {R"({"":1})",
       "refused: invalid value: expected key to be a number in "
       "quotes at line 1 column 3"},
      {R"({"06":1})",
       "refused: invalid value: expected key to be a number in "
       "quotes at line 1 column 5"},
      {R"({"256":1})", "refused: invalid value: integer `256`, expected u8 at line 1 column 6"},
      {R"({"-1":1})", "refused: invalid value: integer `-1`, expected u8 at line 1 column 5"},
      {R"({"1.5":1})",
       "refused: invalid type: floating point `1.5`, expected "
       "u8 at line 1 column 6"},
      {R"({"7":1,"7":2})", R"({"7":2})"},
  };
  for (const NameCase& c : keys) EXPECT_EQ(from_text<SizeMap>(c.text), c.result) << c.text;
  EXPECT_EQ(from_value<SizeMap>(R"({"6x":1})"),
            "refused: invalid value: expected key to be a number in quotes");
  // Text keys sort by their bytes: the escape is decoded to C3 A9, which comes after the ASCII
  // letters, and is written back as raw UTF-8.
  EXPECT_EQ(from_text<TextMap>(R"({"b":1,"a":2,"\u00e9":3})"), "{\"a\":2,\"b\":1,\"\xC3\xA9\":3}");
}

TEST(DatabaseCheck, TaggedWithItsKindFirst) {
  // The arguments are the version found, then the version supported; the kind is written ahead of
  // both.
  EXPECT_EQ(json::to_compact(DatabaseCheck::newer_version(27, 26)),
            R"({"kind":"newerVersion","found":27,"supported":26})");
  // A kind without details writes the tag alone, with no empty or null members.
  EXPECT_EQ(json::to_compact(DatabaseCheck::could_not_open()), R"({"kind":"couldNotOpen"})");
  EXPECT_EQ(json::to_compact(std::optional<DatabaseCheck>()), "null");
}

TEST(HabitNames, BitsByExactName) {
  // These positions pin the link between a name and its bit; renumbering the habits would make
  // these checks fail.
  EXPECT_EQ(habit_bit("open"), 0);
  EXPECT_EQ(habit_bit("showdown"), 15);
  EXPECT_EQ(habit_bit("allIn"), 18);
  // Lookup is case-sensitive and has no aliases: "allIn" is known, while "allin" and "all_in" give
  // no bit.
  for (const char* name : {"Open", "all_in", "", "allin"})
    EXPECT_EQ(habit_bit(name), std::nullopt) << name;
}

}  // namespace
}  // namespace tarvo
