// Practice spots, seats and hands, and through them the record rules shared by every
// record: object and array forms, required, optional and unknown keys, repeated keys, the
// integer and float kinds, from text and from a parsed value (a command's argument).

#include "db/practice_records.h"

#include <gtest/gtest.h>

#include "json/arguments.h"
#include "json/json.h"

namespace tarvo {
namespace {

// Returns the error message, or "accepted" when the text reads as a T, so that one comparison in a
// table covers both outcomes.
template <class T>
std::string text_refusal(std::string_view text) {
  auto read = json::from_text<T>(text);
  return read ? "accepted" : read.error().message;
}

// Like text_refusal, but parses to a generic value first and reads the record from that. The
// prefix "not JSON: " keeps a slip in a test's own text apart from a refusal by the record's
// rules.
template <class T>
std::string value_refusal(std::string_view text) {
  auto parsed = json::parse_text(text);
  if (!parsed) return "not JSON: " + parsed.error().message;
  auto read = json::from_value<T>(*parsed);
  return read ? "accepted" : read.error().message;
}

// The numbers of a seat are in the order seat, cards, win, tie, made. The board stays empty and
// made unset, which the array and object texts below spell as [] and null.
PracticeSpot two_seat_spot() {
  PracticeSpot spot;
  spot.seats = {{0, {"Ad", "Ah"}, 0.8236, 0.0054, std::nullopt},
                {1, {"Ks", "Kc"}, 0.171, 0.0054, std::nullopt}};
  spot.exact = false;
  spot.deals = 40000;
  return spot;
}

TEST(PracticeRecords, SeatReadsAndWritesBack) {
  const auto seat = json::from_text<PracticeSeat>(
      R"({"seat":2,"cards":["9s","9d"],"win":0.6717,"tie":0,"made":3})");
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->tie, 0.0);
  EXPECT_EQ(json::to_compact(*seat),
            R"({"seat":2,"cards":["9s","9d"],"win":0.6717,"tie":0.0,"made":3})");

  // made may be missing. It reads as no value, is written as null, and a text that says null
  // outright gives an equal seat.
  const auto without_made =
      json::from_text<PracticeSeat>(R"({"seat":0,"cards":["Kc","Qc"],"win":1,"tie":0})");
  ASSERT_TRUE(without_made);
  EXPECT_EQ(without_made->win, 1.0);
  EXPECT_EQ(without_made->made, std::nullopt);
  EXPECT_EQ(json::to_compact(*without_made),
            R"({"seat":0,"cards":["Kc","Qc"],"win":1.0,"tie":0.0,"made":null})");
  EXPECT_EQ(*json::from_text<PracticeSeat>(
                R"({"seat":0,"cards":["Kc","Qc"],"win":1,"tie":0,"made":null})"),
            *without_made);
}

// A record may come as an array of its members in their written order, and records nested in it
// may do the same. Writing uses the object form, and the spot survives a round trip through text
// and through a parsed value.
TEST(PracticeRecords, SpotArrayFormReadsLikeTheObjectForm) {
  const auto from_array = json::from_text<PracticeSpot>(
      R"([[[0,["Ad","Ah"],0.8236,0.0054,null],[1,["Ks","Kc"],0.171,0.0054,null]],[],false,40000])");
  ASSERT_TRUE(from_array) << from_array.error().message;
  EXPECT_EQ(*from_array, two_seat_spot());
  const std::string compact = json::to_compact(two_seat_spot());
  EXPECT_EQ(compact,
            R"({"seats":[{"seat":0,"cards":["Ad","Ah"],"win":0.8236,"tie":0.0054,"made":null},)"
            R"({"seat":1,"cards":["Ks","Kc"],"win":0.171,"tie":0.0054,"made":null}],)"
            R"("board":[],"exact":false,"deals":40000})");
  EXPECT_EQ(*json::from_text<PracticeSpot>(compact), two_seat_spot());
  EXPECT_EQ(*json::from_value<PracticeSpot>(json::to_value(two_seat_spot())), two_seat_spot());
}

// The texts and positions of the refusals are matched exactly. For a scalar of the wrong kind the
// column is that of its last character: in {"seat":256 the number fills columns 9 to 11, hence
// column 11. A container of the wrong kind is reported one column before its opening bracket, and
// a missing field at the closing brace.
TEST(PracticeRecords, RefusalsFromText) {
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  // Integer members take no float, not even 1.0 or 1e2. 256 is the first value above a u8 and is
  // still named as an integer, while twenty nines do not fit 64 bits and so are reported as a
  // float. In the array form even the optional last member has to be there, since four elements
  // are refused.
  const Case seats[] = {
      {R"({"seat":1.0,"cards":[],"win":1,"tie":0})",
       "invalid type: floating point `1.0`, expected u8 at line 1 column 11"},
      {R"({"seat":256,"cards":[],"win":1,"tie":0})",
       "invalid value: integer `256`, expected u8 at line 1 column 11"},
      {R"({"seat":-1,"cards":[],"win":1,"tie":0})",
       "invalid value: integer `-1`, expected u8 at line 1 column 10"},
      {R"({"seat":null,"cards":[],"win":1,"tie":0})",
       "invalid type: null, expected u8 at line 1 column 12"},
      {R"({"seat":"1","cards":[],"win":1,"tie":0})",
       "invalid type: string \"1\", expected u8 at line 1 column 11"},
      {R"({"seat":1e2,"cards":[],"win":1,"tie":0})",
       "invalid type: floating point `100.0`, expected u8 at line 1 column 11"},
      {R"({"seat":99999999999999999999,"cards":[],"win":1,"tie":0})",
       "invalid type: floating point `100000000000000000000.0`, expected u8 at line 1 column 28"},
      {R"({"seat":0,"cards":[],"win":1e400,"tie":0})", "number out of range at line 1 column 32"},
      {R"({"seat":0,"cards":[],"win":true,"tie":0})",
       "invalid type: boolean `true`, expected f64 at line 1 column 31"},
      {R"({"seat":0,"cards":{},"win":1,"tie":0})",
       "invalid type: map, expected a sequence at line 1 column 18"},
      {R"({"seat":0,"cards":[1],"win":1,"tie":0})",
       "invalid type: integer `1`, expected a string at line 1 column 20"},
      {R"({"seat":0,"seat":1,"cards":[],"win":1,"tie":0})",
       "duplicate field `seat` at line 1 column 16"},
      {R"({"cards":[],"win":1,"tie":0})", "missing field `seat` at line 1 column 28"},
      {R"({"seat":0,"cards":[],"win":1,"tie":0,"made":9.5})",
       "invalid type: floating point `9.5`, expected u8 at line 1 column 47"},
      {R"({"seat":0,"cards":[],"win":1,"tie":0,"other":[1,)",
       "EOF while parsing a value at line 1 column 48"},
      {R"({"seat":0,"cards":[],"win":1,"tie":0,"other":{"a":tru}})",
       "expected ident at line 1 column 54"},
      {R"([0,[],1,0])",
       "invalid length 4, expected struct PracticeSeat with 5 elements at line 1 column 10"},
      {R"([0,[],1,0,null,1])", "trailing characters at line 1 column 16"},
      {R"([0,[],1,0,null,])", "trailing comma at line 1 column 16"},
      {R"([])",
       "invalid length 0, expected struct PracticeSeat with 5 elements at line 1 column 2"},
      {R"("seat")",
       "invalid type: string \"seat\", expected struct PracticeSeat at line 1 column 6"},
      {R"(null)", "invalid type: null, expected struct PracticeSeat at line 1 column 4"},
      {R"({"seat":0,"cards":[],"win":1,"tie":0} x)", "trailing characters at line 1 column 39"},
  };
  for (const Case& c : seats) EXPECT_EQ(text_refusal<PracticeSeat>(c.text), c.refusal) << c.text;

  // The same rules one level up: 4294967296 is the first value too large for a u32, and the flag
  // takes no number in place of a boolean. A fault inside a nested seat is reported at that seat,
  // here column 12, where the empty object closes.
  const Case spots[] = {
      {R"({"seats":[],"board":[],"exact":true})", "missing field `deals` at line 1 column 36"},
      {R"({"seats":[],"board":[],"exact":true,"deals":-1})",
       "invalid value: integer `-1`, expected u32 at line 1 column 46"},
      {R"({"seats":[],"board":[],"exact":true,"deals":1.5})",
       "invalid type: floating point `1.5`, expected u32 at line 1 column 47"},
      {R"({"seats":[],"board":[],"exact":true,"deals":4294967296})",
       "invalid value: integer `4294967296`, expected u32 at line 1 column 54"},
      {R"({"seats":[],"board":[],"exact":1,"deals":0})",
       "invalid type: integer `1`, expected a boolean at line 1 column 32"},
      {R"({"seats":[{}],"board":[],"exact":true,"deals":0})",
       "missing field `seat` at line 1 column 12"},
      {R"([[],[],true])",
       "invalid length 3, expected struct PracticeSpot with 4 elements at line 1 column 12"},
      {R"({})", "missing field `seats` at line 1 column 2"},
      {"[]", "invalid length 0, expected struct PracticeSpot with 4 elements at line 1 column 2"},
  };
  for (const Case& c : spots) EXPECT_EQ(text_refusal<PracticeSpot>(c.text), c.refusal) << c.text;
}

// Unknown keys may stand before, between and after the known ones, with values of whatever shape;
// the known members still arrive.
TEST(PracticeRecords, UnknownKeysAreReadOver) {
  const auto seat = json::from_text<PracticeSeat>(
      R"({"x":{"deep":[1,{"y":null}]},"seat":3,"cards":[],"win":0.5,"tie":0.25,"z":[[],{}],"made":1})");
  ASSERT_TRUE(seat) << seat.error().message;
  EXPECT_EQ(seat->seat, 3);
  EXPECT_EQ(seat->made, 1);
  // An unknown value still counts against the nesting limit.
  std::string deep = R"({"seat":0,"cards":[],"win":1,"tie":0,"x":)";
  // The record's own object is one level, so 126 arrays inside it make 127, which is still
  // accepted.
  EXPECT_TRUE(
      json::from_text<PracticeSeat>(deep + std::string(126, '[') + std::string(126, ']') + "}"));
  // One array more makes 128 levels. The text before the brackets is 41 characters long, so the
  // 127th bracket stands at column 168, where the reading stops.
  EXPECT_EQ(text_refusal<PracticeSeat>(deep + std::string(127, '[') + std::string(127, ']') + "}"),
            "recursion limit exceeded at line 1 column 168");
}

// From a parsed value the refusals have the same wording without a line and column, as the value
// no longer knows its place in a text. An array that is too long is the exception: here it is an
// invalid length, whereas text reports trailing characters.
TEST(PracticeRecords, RefusalsFromAParsedValue) {
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  const Case cases[] = {
      {R"({"seats":[],"board":[],"exact":true})", "missing field `deals`"},
      {R"({"seats":[],"board":[],"exact":true,"deals":-1})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"seats":[],"board":[],"exact":true,"deals":2.0})",
       "invalid type: floating point `2.0`, expected u32"},
      {R"({"seats":[],"board":[],"exact":null,"deals":0})",
       "invalid type: null, expected a boolean"},
      {R"({"seats":[[0,[],1,0]],"board":[],"exact":true,"deals":0})",
       "invalid length 4, expected struct PracticeSeat with 5 elements"},
      {R"([[],[],true])", "invalid length 3, expected struct PracticeSpot with 4 elements"},
      {R"([[],[],true,1,2])", "invalid length 5, expected fewer elements in array"},
      {R"("spot")", "invalid type: string \"spot\", expected struct PracticeSpot"},
      {R"(7)", "invalid type: integer `7`, expected struct PracticeSpot"},
      {R"({"seats":[],"board":[],"exact":true,"deals":0})", "accepted"},
      // A parsed object holds the last of repeated keys.
      {R"({"seats":[],"board":[],"exact":true,"deals":"x","deals":5})", "accepted"},
  };
  // The last case shows what the parsing step hides: the first "deals" is a string, but the number
  // 5 replaces it before the record is read, so there is no duplicate to refuse.
  for (const Case& c : cases) EXPECT_EQ(value_refusal<PracticeSpot>(c.text), c.refusal) << c.text;
}

// The spot inside the hand comes in its array form and "pinned" is unknown, yet the hand is read;
// writing it gives the object form throughout and drops "pinned".
TEST(PracticeRecords, HandReadsWithUnknownMembersAndNeedsSavedAt) {
  const auto hand = json::from_value<PracticeHand>(*json::parse_text(
      R"({"id":4,"name":"AA v KK","savedAt":"2026-10-14T19:42:10.123Z","spot":[[],[],true,7],"pinned":true})"));
  ASSERT_TRUE(hand) << hand.error().message;
  EXPECT_EQ(hand->spot.deals, 7u);
  EXPECT_EQ(
      json::to_compact(*hand),
      R"({"id":4,"name":"AA v KK","savedAt":"2026-10-14T19:42:10.123Z","spot":{"seats":[],"board":[],"exact":true,"deals":7}})");
  // The refusal is about savedAt alone, which is required even though other members are given; the
  // empty name is not what is complained of.
  EXPECT_EQ(value_refusal<PracticeHand>(R"({"id":4,"name":"","spot":[[],[],true,7]})"),
            "missing field `savedAt`");
  EXPECT_EQ(text_refusal<PracticeSpot>("[]"),
            "invalid length 0, expected struct PracticeSpot with 4 elements at line 1 column 2");
}

// A refusal is wrapped in a frame that names the argument and the command, followed by the record
// reader's own message without a position. Callers get this full text, so the wording of the frame
// is part of what is checked.
TEST(PracticeRecords, CommandArgumentsRefusedInTheirFrame) {
  // One payload serves all the calls, each picking out its key: extra keys do not matter, and the
  // repeated "dup" keeps its last value, 2.
  const auto payload =
      *json::parse_text(R"({"name":"x","spot":[[],[],true],"id":1.5,"hand":null,"dup":1,"dup":2})");
  const auto spot = json::take_argument<PracticeSpot>(payload, "save_practice_hand", "spot");
  ASSERT_FALSE(spot);
  EXPECT_EQ(spot.error().message,
            "invalid args `spot` for command `save_practice_hand`: invalid length 3, expected "
            "struct PracticeSpot with 4 elements");
  EXPECT_EQ(
      json::take_argument<std::int64_t>(payload, "rename_practice_hand", "id").error().message,
      "invalid args `id` for command `rename_practice_hand`: invalid type: floating point `1.5`, "
      "expected i64");
  EXPECT_EQ(
      json::take_argument<PracticeHand>(payload, "restore_practice_hand", "hand").error().message,
      "invalid args `hand` for command `restore_practice_hand`: invalid type: null, expected "
      "struct PracticeHand");
  // A missing key has a message of its own, inside the same frame, which names the command a
  // second time.
  EXPECT_EQ(
      json::take_argument<std::string>(payload, "rename_practice_hand", "label").error().message,
      "invalid args `label` for command `rename_practice_hand`: command rename_practice_hand "
      "missing required key label");
  EXPECT_EQ(*json::take_argument<std::string>(payload, "save_practice_hand", "name"), "x");
  EXPECT_EQ(*json::take_argument<int>(payload, "c", "dup"), 2);

  // For an optional argument, null and a missing key both mean no value; the required form above
  // refuses null for the same key.
  EXPECT_EQ(*json::take_optional_argument<PracticeHand>(payload, "c", "hand"), std::nullopt);
  EXPECT_EQ(*json::take_optional_argument<std::uint8_t>(payload, "c", "seat"), std::nullopt);
  // Optional covers absence only: a value that is there but of the wrong kind is refused as it
  // would be for a required argument.
  EXPECT_EQ(json::take_optional_argument<std::uint8_t>(payload, "c", "id").error().message,
            "invalid args `id` for command `c`: invalid type: floating point `1.5`, expected u8");
  // A payload that is not an object has no keys.
  EXPECT_EQ(*json::take_optional_argument<std::uint8_t>(nlohmann::json::array(), "c", "seat"),
            std::nullopt);
  // For a required argument, a payload that is a plain number ends as a missing key, not as a
  // complaint about the payload's type.
  EXPECT_EQ(json::take_argument<bool>(nlohmann::json(3), "set_hud", "on").error().message,
            "invalid args `on` for command `set_hud`: command set_hud missing required key on");
}

}  // namespace
}  // namespace tarvo
