// The overlay section as the settings hold it: its written form, the lenient reading with
// its fallback, entries left out one by one, and the tidying that keeps the invariants.

#include "settings/overlay_settings.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "json/json.h"
#include "settings/settings.h"
#include "settings_test_files.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::messages_at;

// What a section reads as when it cannot be read: the HUD off and the rest at the defaults. It
// differs from a default `OverlaySettings`, whose `live` is true. The tests compare it as text, so
// the order of its keys matters too.
constexpr std::string_view FALLBACK_FORM =
    R"({"live":false,"hudSites":null,"pokerstarsTesting":false,"positions":{},"heroSeats":{},)"
    R"("panelSize":"m","barAt":null,"tableOnlyPositions":true})";

// The section read from `text` and written back compactly.
std::string round_trip(std::string_view text) {
  // `text` must be valid JSON, since the parser throws on anything else before the section's own
  // reader is reached. Writing the result back lets one string comparison check every key.
  return json::to_compact(de_overlay_settings(nlohmann::json::parse(text)));
}

TEST(OverlayForm, TheSectionIsWrittenWithAllEightKeys) {
  const std::string example =
      R"({"live":true,"hudSites":["pokerstars","winamax"],"pokerstarsTesting":true,)"
      R"("positions":{"winamax":{"6":{"0":{"x":0.5,"y":0.8},"3":{"x":0.5,"y":0.1}}}},)"
      R"("heroSeats":{"winamax":{"6":0}},"panelSize":"l","barAt":{"x":0.02,"y":0.95},)"
      R"("tableOnlyPositions":false})";
  // The text comes back unchanged because it is already in the written form, with its keys and
  // sites in order. Each of its eight values differs from the fallback, so a key that was ignored
  // would show.
  EXPECT_EQ(round_trip(example), example);
  OverlaySettings overlay;
  // Size 10 is inserted before size 9, yet 9 is written first: sizes go in number order, where
  // sorting their keys as text would put "10" ahead of "9".
  overlay.positions[SiteId::pokerstars][10][9] = {1, 0};
  overlay.positions[SiteId::pokerstars][9][0] = {0, 1};
  // JSON has no NaN, so x is written as null. The section is written directly here, without the
  // reading step that drops a bar lying off the table.
  overlay.bar_at = Fraction{std::nan(""), 0.5};
  EXPECT_EQ(
      json::to_compact(overlay),
      R"({"live":true,"hudSites":null,"pokerstarsTesting":false,)"
      R"("positions":{"pokerstars":{"9":{"0":{"x":0.0,"y":1.0}},"10":{"9":{"x":1.0,"y":0.0}}}},)"
      R"("heroSeats":{},"panelSize":"m","barAt":{"x":null,"y":0.5},"tableOnlyPositions":true})");
}

TEST(OverlayReading, KeysLeftOutTakeTheirAbsentValues) {
  testing::LogCapture log;
  // No "overlay" key at all: the default section, the HUD on.
  auto settings = settings_from_json_text("{}").value();
  EXPECT_TRUE(settings.overlay.live);
  // A present section without "live": the HUD off, the rest at the defaults.
  EXPECT_EQ(round_trip("{}"), FALLBACK_FORM);
  // "xxl" is accepted on reading but becomes `xl`, and that is what is written back.
  EXPECT_EQ(
      round_trip(R"({"panelSize": "xxl"})"),
      R"({"live":false,"hudSites":null,"pokerstarsTesting":false,"positions":{},"heroSeats":{},)"
      R"("panelSize":"xl","barAt":null,"tableOnlyPositions":true})");
  // Repeats are dropped and the sites are put in order: winamax, pokerstars, winamax becomes
  // pokerstars, winamax. The first 51 characters reach just past the list.
  EXPECT_EQ(round_trip(R"({"live": true, "hudSites": ["winamax", "pokerstars", "winamax"]})")
                .substr(0, 51),
            R"({"live":true,"hudSites":["pokerstars","winamax"],"p)");
  // An empty list stays an empty list and does not turn into null, so no sites and no choice of
  // sites remain two different values.
  EXPECT_EQ(round_trip(R"({"hudSites": []})").substr(0, 28), R"({"live":false,"hudSites":[],)");
  // A size may also be given as an object whose single key is its name and whose value is null.
  // Keys the section does not know are ignored.
  EXPECT_NE(round_trip(R"({"panelSize": {"s": null}, "unknown": 1})").find(R"("panelSize":"s")"),
            std::string::npos);
  // The array form.
  EXPECT_EQ(round_trip("[true]").substr(0, 26), R"({"live":true,"hudSites":nu)");
  // In the array form the values stand in the order the keys are written, and those missing at the
  // end take their absent values: seven are given, so `tableOnlyPositions` becomes true. A
  // fraction can be an array as well, here x = 0.5 and y = 0.25.
  EXPECT_EQ(
      round_trip(R"([true, null, false, {}, {}, "s", [0.5, 0.25]])"),
      R"({"live":true,"hudSites":null,"pokerstarsTesting":false,"positions":{},"heroSeats":{},)"
      R"("panelSize":"s","barAt":{"x":0.5,"y":0.25},"tableOnlyPositions":true})");
  EXPECT_TRUE(messages_at(log, logging::Level::warn).empty());
}

TEST(OverlayReading, ASectionOrASingleValueThatDoesNotReadGivesTheFallback) {
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  // One bad value outside the lists of entries costs the whole section. In the case with
  // `positions` null, `live` is true in the text and still comes out false. An array longer than
  // the eight keys is refused too, hence "invalid length 9".
  const Case cases[] = {
      {"null", "invalid type: null, expected struct OverlaySettings"},
      {"42", "invalid type: integer `42`, expected struct OverlaySettings"},
      {R"({"live": "yes"})", "invalid type: string \"yes\", expected a boolean"},
      {R"({"panelSize": "huge"})",
       "unknown variant `huge`, expected one of `xs`, `s`, `m`, `l`, `xl`, `xxl`"},
      {R"({"barAt": {"x": 0.5}})", "missing field `y`"},
      {R"({"barAt": 3})", "invalid type: integer `3`, expected struct Fraction"},
      {R"({"hudSites": "winamax"})", "invalid type: string \"winamax\", expected a sequence"},
      {R"({"positions": null, "live": true})", "invalid type: null, expected a map"},
      {"[true, null, false, null]", "invalid type: null, expected a map"},
      {"[true, null, false, {}, {}, \"m\", null, true, 1]",
       "invalid length 9, expected fewer elements in array"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so that the single warning and the first record belong to
    // that case alone.
    testing::LogCapture log;
    EXPECT_EQ(round_trip(c.text), FALLBACK_FORM) << c.text;
    const auto warnings = messages_at(log, logging::Level::warn);
    // This has to be an ASSERT: the next line reads `warnings[0]`, which does not exist if nothing
    // was logged.
    ASSERT_EQ(warnings.size(), 1u) << c.text;
    EXPECT_EQ(warnings[0], "Could not read the overlay's settings: " + std::string(c.refusal) +
                               ". Panels are at their defaults.");
    EXPECT_EQ(log.records()[0].target, TARGET_OVERLAY_POSITIONS);
  }
}

TEST(OverlayReading, AnEntryThatDoesNotReadIsLeftOutAndTheRestKept) {
  testing::LogCapture log;
  // Every list here mixes entries that read with entries that do not. Under winamax, size 6 keeps
  // seat 0 only: seat 1 lacks y, seat 2 is a number instead of a fraction, and 300 does not fit a
  // u8. The key "six" and the value "far" each lose a whole table size.
  const std::string text = R"({
    "live": true,
    "hudSites": ["winamax", "stars"],
    "positions": {
      "stars": {"6": {"0": {"x": 0.1, "y": 0.1}}},
      "winamax": {
        "six": {"0": {"x": 0.1, "y": 0.1}},
        "6": {"0": {"x": 0.5, "y": 0.8}, "1": {"x": 0.5}, "2": 7, "300": {"x": 0, "y": 0}},
        "9": "far"
      }
    },
    "heroSeats": {"winamax": {"6": 2, "9": "x", "10": -1}, "pokerstars": {"6": 1}},
    "panelSize": "l"
  })";
  EXPECT_EQ(round_trip(text),
            R"({"live":true,"hudSites":["winamax"],"pokerstarsTesting":false,)"
            R"("positions":{"winamax":{"6":{"0":{"x":0.5,"y":0.8}}}},)"
            R"("heroSeats":{"pokerstars":{"6":1},"winamax":{"6":2}},"panelSize":"l","barAt":null,)"
            R"("tableOnlyPositions":true})");
  // Keys in byte order (heroSeats, hudSites, positions), entries likewise.
  const auto warnings = messages_at(log, logging::Level::warn);
  // Nine warnings, one for each entry left out. Byte order explains why heroSeats reports size
  // "10" (the -1) before size "9" (the "x"), and why "six" comes last among winamax's sizes.
  const std::vector<std::string> expected = {
      "Could not read the overlay's settings: invalid value: integer `-1`, expected u8. Left that "
      "entry of heroSeats out.",
      "Could not read the overlay's settings: invalid type: string \"x\", expected u8. Left that "
      "entry of heroSeats out.",
      "Could not read the overlay's settings: unknown variant `stars`, expected one of "
      "`pokerstars`, "
      "`winamax`, `partypoker`, `ggpoker`. Left that entry of hudSites out.",
      "Could not read the overlay's settings: unknown variant `stars`, expected one of "
      "`pokerstars`, "
      "`winamax`, `partypoker`, `ggpoker`. Left that entry of positions out.",
      "Could not read the overlay's settings: missing field `y`. Left that entry of positions out.",
      "Could not read the overlay's settings: invalid type: integer `7`, expected struct Fraction. "
      "Left that entry of positions out.",
      "Could not read the overlay's settings: invalid value: integer `300`, expected u8. Left that "
      "entry of positions out.",
      "Could not read the overlay's settings: invalid type: string \"far\", expected a map. Left "
      "that entry of positions out.",
      "Could not read the overlay's settings: invalid value: expected key to be a number in "
      "quotes. Left that entry of positions out.",
  };
  EXPECT_EQ(warnings, expected);
}

TEST(OverlayReading, TidyingDropsWhatBreaksTheInvariantsSilently) {
  testing::LogCapture log;
  // These entries all read well but break a rule: seat 7 and hero seat 6 do not exist at a table
  // of 6, sizes 11 and 1 are out of range, and 1.5 and -0.1 lie off the table. The point (1, 0)
  // stays, as both bounds are allowed. A site left without entries disappears, so pokerstars is
  // missing from the result.
  EXPECT_EQ(
      round_trip(R"({"live": true,
      "positions": {"pokerstars": {"6": {"7": {"x": 0.5, "y": 0.5}}},
                    "winamax": {"11": {"0": {"x": 0.5, "y": 0.5}}, "1": {"0": {"x": 0, "y": 0}},
                                "2": {"1": {"x": 1.5, "y": 0.5}, "0": {"x": 1, "y": 0}}}},
      "heroSeats": {"pokerstars": {"6": 6}, "winamax": {"2": 1, "11": 0}},
      "barAt": {"x": 0.5, "y": -0.1}})"),
      R"({"live":true,"hudSites":null,"pokerstarsTesting":false,)"
      R"("positions":{"winamax":{"2":{"0":{"x":1.0,"y":0.0}}}},"heroSeats":{"winamax":{"2":1}},)"
      R"("panelSize":"m","barAt":null,"tableOnlyPositions":true})");
  // No record of any level is allowed, unlike entries that do not read, which each give a warning.
  EXPECT_TRUE(log.records().empty());
}

TEST(OverlayReading, ABadSectionDoesNotRefuseTheSettings) {
  testing::LogCapture log;
  // The bad section is replaced on its own: `onboarded` from the same text is still read, and the
  // only trace is one warning.
  auto settings = settings_from_json_text(R"({"overlay": null, "onboarded": true})").value();
  EXPECT_TRUE(settings.onboarded);
  EXPECT_EQ(json::to_compact(settings.overlay), FALLBACK_FORM);
  EXPECT_EQ(messages_at(log, logging::Level::warn).size(), 1u);
}

}  // namespace
}  // namespace tarvo
