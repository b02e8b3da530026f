// The stored hand summary: its written text, its defaults for older summaries, and its
// refusals.

#include "stats/hand_summary.h"

#include <gtest/gtest.h>

#include "hands/hand_records_json.h"
#include "json/json.h"

namespace tarvo {
namespace {

// Covers the stored hand summary in both directions: its exact JSON, the defaults for absent
// members, the array forms, and the wording and column of refusals. One sample record and its
// expected text serve as the base. The writing tests change copies of the record, while the
// refusal tests splice a new value into the text and compute the column at which the reader should
// stop. Sample and text describe the same hand, so a change to one needs the same change to the
// other.
Card card(const char* text) {
  return Card{static_cast<char32_t>(text[0]), static_cast<char32_t>(text[1])};
}

// The values are chosen to strain the writer: the id is too large for 32 bits, the player's name
// holds quotes that must be escaped, and the net is negative. Format and source are left at their
// defaults, which the expected text shows as regular and folder.
HandSummary cash_summary() {
  HandSummary s;
  s.id = 123456789012;
  s.site = SiteId::pokerstars;
  s.played_at = {"2024-03-07T09:05:00", "ET"};
  s.table = "Alpha II";
  s.max_seats = 6;
  s.small_blind = 5;
  s.big_blind = 10;
  s.currency = Currency::usd;
  s.players = 6;
  HeroSummary hero;
  hero.player = "Hero \"One\"";
  hero.cards = {card("Ah"), card("Kd")};
  hero.position = Position::co;
  hero.net = -250;
  hero.saw_flop = true;
  hero.preflop = PreflopSpot{1, 0, {{PreflopMove::Kind::call, 0, false}}};
  hero.postflop.flop = {{StreetMove::Kind::check, false}};
  // Set to false on purpose: a flag that holds false is written, while an unset one is left out.
  hero.pfr = false;
  hero.collected = false;
  s.hero = hero;
  s.board = {card("7c"), card("8d"), card("9h")};
  return s;
}

// Absent members differ in treatment: finish, importId and tournament appear as null, but the
// hero's unset threeBet, foldToThreeBet and netAsPlayed do not appear at all. The text must stay
// on one line without brackets inside strings, because the replacing helper counts both columns
// and brackets in it.
constexpr std::string_view CASH_SUMMARY_TEXT =
    R"({"id":123456789012,"site":"pokerstars","playedAt":{"local":"2024-03-07T09:05:00","zone":"ET"},)"
    R"("table":"Alpha II","format":"regular","maxSeats":6,"smallBlind":5,"bigBlind":10,"currency":"usd",)"
    R"("players":6,"hero":{"player":"Hero \"One\"","cards":["Ah","Kd"],"position":"co","net":-250,)"
    R"("sawFlop":true,"showdown":false,"finish":null,"bounties":0,"allInShown":false,)"
    R"("preflop":{"raises":1,"callers":0,"moves":[{"kind":"call","allIn":false}]},)"
    R"("postflop":{"flop":[{"kind":"check"}],"turn":[],"river":[]},"pfr":false,"collected":false},)"
    R"("source":"folder","importId":null,"tournament":null,"board":["7c","8d","9h"]})";

// The hero's first six members, without any that the reader fills with a default.
constexpr std::string_view MINIMAL_HERO =
    R"({"player":"h","cards":[],"position":"bb","net":7,"sawFlop":false,"showdown":false})";

// A text that reads yields "accepted", so a refusal that fails to happen shows up as a plain
// mismatch of strings.
std::string refusal(std::string_view text) {
  auto read = json::from_text<HandSummary>(text);
  return read ? "accepted" : read.error().message;
}

// The summary text with the value of the first member named `key` replaced, and the
// column just after the new value: where a refusal of that value stops reading.
struct Replaced {
  std::string text;
  std::size_t end_column;
};

Replaced with(std::string_view key, std::string_view value) {
  const std::string text(CASH_SUMMARY_TEXT);
  // The quotes and the colon belong to the search, so player does not match players. The first
  // match counts, which for id is the summary's own. The key must occur in the text, as the
  // position found is used unchecked.
  const std::string member = "\"" + std::string(key) + "\":";
  const std::size_t at = text.find(member) + member.size();
  // The old value ends where its brackets close (the text's strings hold no brackets).
  std::size_t end = at;
  int depth = 0;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    // A value ends at a comma outside its brackets, or at the bracket that closes the object
    // around it. For the board, the commas between cards are passed at depth 1, the closing square
    // bracket returns the depth to 0, and the final brace takes it to -1 and ends the loop. The
    // depth is updated first, so that brace is seen in time and stays in the text.
    if (depth < 0 || (depth == 0 && c == ',')) break;
  }
  // The offset counts from 0 and columns count from 1, so their sum is the column of the value's
  // last byte. For id the value starts at offset 6, and a replacement of 20 digits ends at column
  // 26.
  return {text.substr(0, at) + std::string(value) + text.substr(end), at + value.size()};
}

TEST(HandSummary, WrittenInTheOrderOfItsFieldsAndReadBack) {
  const HandSummary summary = cash_summary();
  EXPECT_EQ(json::to_compact(summary), CASH_SUMMARY_TEXT);
  EXPECT_EQ(*json::from_text<HandSummary>(CASH_SUMMARY_TEXT), summary);
  // The parsed value is a second way in, which must give the same record as the text.
  EXPECT_EQ(*json::from_value<HandSummary>(json::to_value(summary)), summary);

  // The copy fills the optional members that the cash hand leaves out and clears its currency and
  // board, so that between them the two records cover both states.
  HandSummary tournament = summary;
  tournament.currency.reset();
  tournament.hero->finish = HeroFinish{3, 12550};
  tournament.hero->bounties = 2500;
  tournament.hero->all_in_shown = true;
  tournament.hero->three_bet = true;
  tournament.hero->fold_to_three_bet = false;
  tournament.hero->net_as_played = -300;
  tournament.source = HandSource::imported;
  tournament.import_id = -4;
  tournament.tournament = Tournament{991, "$4.40+$0.60", 12, 500, Currency::usd};
  tournament.board.clear();
  const std::string text = json::to_compact(tournament);
  // The fragments run across neighbouring members, so they check the order of keys as well as the
  // values.
  EXPECT_NE(text.find(R"("finish":{"place":3,"prize":12550},"bounties":2500,"allInShown":true,)"),
            std::string::npos);
  // The two three-bet flags come before pfr, and netAsPlayed is the hero's last member, as the
  // closing brace in the fragment shows.
  EXPECT_NE(
      text.find(
          R"("threeBet":true,"foldToThreeBet":false,"pfr":false,"collected":false,"netAsPlayed":-300})"),
      std::string::npos);
  EXPECT_NE(
      text.find(
          R"("source":"imported","importId":-4,"tournament":{"id":991,"buyIn":"$4.40+$0.60","level":12,)"
          R"("buyInCents":500,"currency":"usd"},"board":[]})"),
      std::string::npos);
  // The fragments leave parts of the text unchecked; the full comparison after reading back covers
  // the rest, such as the cleared currency.
  EXPECT_EQ(*json::from_text<HandSummary>(text), tournament);
}

TEST(HandSummary, HeroFlagsAreWrittenOnlyWhenSet) {
  HandSummary summary = cash_summary();
  summary.hero->pfr.reset();
  summary.hero->collected.reset();
  const std::string none = json::to_compact(*summary.hero);
  EXPECT_TRUE(none.ends_with(R"("postflop":{"flop":[{"kind":"check"}],"turn":[],"river":[]}})"))
      << none;
  // Of the hero's 16 members, five are written only when set: threeBet, foldToThreeBet, pfr,
  // collected and netAsPlayed. With none of them set, 16 - 5 = 11 keys remain.
  EXPECT_EQ(json::parse_text(none)->size(), 11u);

  summary.hero->pfr = false;
  summary.hero->collected = true;
  EXPECT_TRUE(
      json::to_compact(*summary.hero).ends_with(R"("river":[]},"pfr":false,"collected":true})"));
}

TEST(HandSummary, OlderSummariesReadWithDefaults) {
  const auto hero = json::from_text<HeroSummary>(MINIMAL_HERO);
  ASSERT_TRUE(hero) << hero.error().message;
  // Just the three values that differ from a fresh record are set. The comparison thus proves that
  // members missing from the text end up as a default-constructed hero has them.
  HeroSummary expected;
  expected.player = "h";
  expected.position = Position::bb;
  expected.net = 7;
  EXPECT_EQ(*hero, expected);

  // Nine members are enough for an object. The currency, the hero, the source and what follows
  // them may be absent, and the empty time strings are accepted as they are.
  const auto summary = json::from_text<HandSummary>(
      R"({"id":1,"site":"winamax","playedAt":{"local":"","zone":""},"table":"t","format":"fastFold",)"
      R"("maxSeats":2,"smallBlind":1,"bigBlind":2,"players":2})");
  ASSERT_TRUE(summary) << summary.error().message;
  EXPECT_EQ(summary->currency, std::nullopt);
  EXPECT_EQ(summary->hero, std::nullopt);
  EXPECT_EQ(summary->source, HandSource::folder);
  EXPECT_EQ(summary->import_id, std::nullopt);
  EXPECT_EQ(summary->tournament, std::nullopt);
  EXPECT_TRUE(summary->board.empty());
  EXPECT_EQ(summary->format, TableSpeed::fastFold);

  // For the hero an explicit null means the same as leaving the key out. That does not hold for
  // members such as source and board, whose null is refused.
  EXPECT_EQ(json::from_text<HandSummary>(with("hero", "null").text)->hero, std::nullopt);
  EXPECT_TRUE(json::from_text<HandSummary>(with("board", "[]").text)->board.empty());
  EXPECT_EQ(*json::from_text<HeroFinish>(R"({"place":null,"prize":null})"), HeroFinish{});
  EXPECT_EQ(*json::from_text<HeroFinish>("{}"), HeroFinish{});
}

TEST(HandSummary, ArrayForms) {
  // Position replaces the keys, so the eleven elements run from the id to the hero, here null. The
  // last four of the 15, source, import id, tournament and board, take their defaults.
  const std::string eleven =
      R"([5,"ggpoker",["2024-01-01T00:00:00","UTC"],"t","regular",6,1,2,"eur",6,null])";
  const auto summary = json::from_text<HandSummary>(eleven);
  ASSERT_TRUE(summary) << summary.error().message;
  EXPECT_EQ(summary->site, SiteId::ggpoker);
  EXPECT_EQ(summary->currency, Currency::eur);
  EXPECT_EQ(summary->source, HandSource::folder);
  // The hero may be missing from an object but not from an array: ten elements stop short of its
  // place and are refused at the closing bracket.
  EXPECT_EQ(refusal(R"([5,"ggpoker",["","UTC"],"t","regular",6,1,2,"eur",6])"),
            "invalid length 10, expected struct HandSummary with 15 elements at line 1 column 52");
  // Six elements are enough for a hero, and the other ten take their defaults. The same card twice
  // is accepted, since cards are read one by one and not compared.
  EXPECT_TRUE(json::from_text<HeroSummary>(R"(["h",["Ah","Ah"],"sb",0,true,true])"));
  EXPECT_EQ(json::from_text<HeroSummary>(R"(["h",[],"sb",0,true])").error().message,
            "invalid length 5, expected struct HeroSummary with 16 elements at line 1 column 20");
  // Place and prize may both be absent from an object, yet the array form needs the two of them.
  EXPECT_EQ(json::from_text<HeroFinish>("[1]").error().message,
            "invalid length 1, expected struct HeroFinish with 2 elements at line 1 column 3");
}

TEST(HandSummary, Refusals) {
  EXPECT_EQ(refusal("{}"), "missing field `id` at line 1 column 2");
  EXPECT_EQ(refusal(""), "EOF while parsing a value at line 1 column 0");
  // A repeated key is refused as soon as its name has been read, at column 12, before the second
  // value is looked at.
  EXPECT_EQ(refusal(R"({"id":1,"id":2})"), "duplicate field `id` at line 1 column 12");
  EXPECT_EQ(refusal(R"({"table":"a","hero":null,"table":"b"})"),
            "duplicate field `table` at line 1 column 32");

  // Each replaced value is refused where it ends.
  struct Case {
    std::string_view key;
    std::string_view value;
    std::string_view message;
    std::size_t before_end = 0;  // the refusal points this many bytes before the value's end
  };
  // Defaults apply to absent members, so a null board or source is refused. Numbers are not
  // converted: 1.0 is no integer even though it is whole. An id one above the unsigned 64-bit
  // maximum is read as floating point, and the message shows it so, while 9223372036854775808
  // still fits unsigned and is reported as an integer too large for i64. An empty array as hero is
  // taken for the array form with no elements.
  const Case cases[] = {
      {"board", "null", "invalid type: null, expected a sequence"},
      {"source", "null", "expected value", 3},  // at the value's first byte
      {"bounties", "null", "invalid type: null, expected u64"},
      {"maxSeats", "256", "invalid value: integer `256`, expected u8"},
      {"players", "1.0", "invalid type: floating point `1.0`, expected u8"},
      {"smallBlind", "-5", "invalid value: integer `-5`, expected u64"},
      {"id", "18446744073709551616",
       "invalid type: floating point `18446744073709552000.0`, expected u64"},
      {"net", "1.5", "invalid type: floating point `1.5`, expected i64"},
      {"net", "9223372036854775808", "invalid value: integer `9223372036854775808`, expected i64"},
      {"importId", "\"4\"", "invalid type: string \"4\", expected i64"},
      {"sawFlop", "0", "invalid type: integer `0`, expected a boolean"},
      {"table", "7", "invalid type: integer `7`, expected a string"},
      {"position", "\"BTN\"",
       "unknown variant `BTN`, expected one of `btn`, `sb`, `bb`, `utg`, `utg1`, `utg2`, `mp`, "
       "`lj`, `hj`, `co`"},
      {"format", "\"Regular\"", "unknown variant `Regular`, expected `regular` or `fastFold`"},
      {"source", "\"watched\"", "unknown variant `watched`, expected `folder` or `imported`"},
      {"site", "\"PokerStars\"",
       "unknown variant `PokerStars`, expected one of `pokerstars`, `winamax`, `partypoker`, "
       "`ggpoker`"},
      {"currency", "\"USD\"", "unknown variant `USD`, expected one of `eur`, `usd`, `gbp`, `cad`"},
      {"hero", "[]", "invalid length 0, expected struct HeroSummary with 16 elements"},
      {"playedAt", "\"2024\"", "invalid type: string \"2024\", expected struct SiteTime"},
  };
  for (const Case& c : cases) {
    const Replaced replaced = with(c.key, c.value);
    // Subtracting before_end moves the expected column back from the value's last byte. For the
    // null source it is 3, which gives the first of the four bytes.
    EXPECT_EQ(refusal(replaced.text), std::string(c.message) + " at line 1 column " +
                                          std::to_string(replaced.end_column - c.before_end))
        << replaced.text;
  }
  // A negative net reads.
  EXPECT_EQ(json::from_text<HandSummary>(with("net", "-9223372036854775808").text)->hero->net,
            INT64_MIN);
}

TEST(HandSummary, CardsAreTwoCharacters) {
  for (const char* good : {"Ah", "2c", "Td", "Ks"}) {
    EXPECT_EQ(json::to_compact(*json::from_text<Card>("\"" + std::string(good) + "\"")),
              "\"" + std::string(good) + "\"");
  }
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  // The rank comes first and is upper case, the suit second and lower case, and ten is T, so 10h
  // is refused. The whole string is read before it is judged, which puts the column at its closing
  // quote: 5 for "AhK". An empty string leaves nothing between the colon's space and the place.
  const Case bad[] = {
      {R"("AhK")", "not a card: AhK at line 1 column 5"},
      {R"("A")", "not a card: A at line 1 column 3"},
      {R"("ah")", "not a card: ah at line 1 column 4"},
      {R"("AH")", "not a card: AH at line 1 column 4"},
      {R"("10h")", "not a card: 10h at line 1 column 5"},
      {R"("")", "not a card:  at line 1 column 2"},
      {R"(12)", "invalid type: integer `12`, expected a string at line 1 column 2"},
  };
  for (const Case& c : bad)
    EXPECT_EQ(json::from_text<Card>(c.text).error().message, c.refusal) << c.text;
  // A card from a parsed value gives the same message without a line and column.
  EXPECT_EQ(json::from_value<Card>(nlohmann::json("Ahx")).error().message, "not a card: Ahx");
  // Inside a hero, a bad card refuses the whole record, and the column is that of the card's
  // closing quote.
  EXPECT_EQ(
      json::from_text<HeroSummary>(
          R"({"player":"h","cards":["Ah","1h"],"position":"bb","net":7,"sawFlop":false,"showdown":false})")
          .error()
          .message,
      "not a card: 1h at line 1 column 32");
}

TEST(HandSummary, OptionalEnumsFromACommandArgument) {
  struct Case {
    std::string_view text;
    std::string_view result;
  };
  // Null means no format was given and is not an error. A name may also be the one key of an
  // object whose value is null; with no key or two keys it is ambiguous and refused. Names must
  // match in case.
  const Case formats[] = {
      {"null", "null"},
      {R"("cash")", R"("cash")"},
      {R"({"tournament":null})", R"("tournament")"},
      {"{}", "invalid value: map, expected map with a single key"},
      {R"({"cash":null,"tournament":null})", "invalid value: map, expected map with a single key"},
      {R"({"cash":1})", "invalid type: integer `1`, expected unit"},
      {"3", "invalid type: integer `3`, expected string or map"},
      {R"("Cash")", "unknown variant `Cash`, expected `cash` or `tournament`"},
  };
  for (const Case& c : formats) {
    const auto read = json::from_value<std::optional<GameFormat>>(*json::parse_text(c.text));
    // The result is either the JSON of the optional or the bare message, with no prefix to tell
    // them apart, so the expected strings have to differ by themselves.
    EXPECT_EQ(read ? json::to_compact(*read) : read.error().message, c.result) << c.text;
  }
  // An optional currency still refuses an unknown name instead of reading it as absent.
  EXPECT_EQ(json::from_value<std::optional<Currency>>(nlohmann::json("chf")).error().message,
            "unknown variant `chf`, expected one of `eur`, `usd`, `gbp`, `cad`");
  EXPECT_EQ(*json::from_value<std::optional<Currency>>(nlohmann::json("gbp")), Currency::gbp);
}

TEST(HandSummary, HandListArray) {
  const std::vector<HandSummary> hands = {cash_summary(), cash_summary()};
  // A list is the hands' own texts joined by bare commas, so a hand is written the same alone or
  // in a list, and two equal hands both stay.
  EXPECT_EQ(json::to_compact(hands),
            "[" + std::string(CASH_SUMMARY_TEXT) + "," + std::string(CASH_SUMMARY_TEXT) + "]");
}

}  // namespace
}  // namespace tarvo
