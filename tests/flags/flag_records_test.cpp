/*
 * Pins how the saved flags file and the flags answer are read, and the exact text in which saved
 * flags are written. The reading tests run tables of inputs, each expecting either parsed values
 * or a refusal whose message contains a given piece of text. The writing test compares whole
 * strings and then reads one back.
 */
#include "flags/flag_records.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

struct SavedCase {
  const char* text;
  const char* install_id;  // null: refused
  const char* flags = "{}";
  const char* refusal = "";
};

// An object is read by key and an array by position, so `["abc"]` gives the id "abc" and `[]`
// gives the defaults. A key that is present with null is refused, unlike an absent one.
TEST(SavedFlagsReading, AbsentKeysTakeTheirDefaultsAndBadValuesRefuseTheWholeFile) {
  const std::vector<SavedCase> cases = {
      {"{}", ""},
      {"[]", ""},
      {R"({"flags": {}})", ""},
      {R"({"installId": "abc"})", "abc"},
      {R"(["abc"])", "abc"},
      {R"({"flags": {"a": 1}})", "", R"({"a":1})"},
      {R"({"installId": "x", "flags": {"b": [1, {"c": null}]}, "other": 2})", "x",
       R"({"b":[1,{"c":null}]})"},
      {R"({"installId": null})", nullptr, "", "invalid type: null, expected a string"},
      {R"({"flags": []})", nullptr, "", "a map"},
      {R"({"installId": "a", "installId": "b"})", nullptr, "", "duplicate field `installId`"},
      {"5", nullptr, "", "struct Saved"},
      {R"({"flags": {"a": 1})", nullptr},
  };
  for (const SavedCase& c : cases) {
    auto read = read_saved_flags(c.text);
    if (!c.install_id) {
      ASSERT_FALSE(read) << c.text;
      EXPECT_NE(read.error().message.find(c.refusal), std::string::npos)
          << c.text << ": " << read.error().message;
      // A refused read holds no value, so the checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(read) << c.text << ": " << read.error().message;
    EXPECT_EQ(read->install_id, c.install_id) << c.text;
    // Compared as parsed JSON, so spacing and key order in the table do not matter.
    EXPECT_EQ(nlohmann::json(read->flags), nlohmann::json::parse(c.flags)) << c.text;
  }
}

struct AnswerCase {
  const char* text;
  const char* flags;  // null: refused
  const char* refusal = "";
};

// Unlike the saved file, `{}` and `[]` are refused here. A repeated `flags` key is refused too,
// but a name repeated inside the flags takes its last value: x is 1, then 2, and reads as 2. The
// largest unsigned 64-bit number must come through exactly, which a double could not hold.
TEST(FlagsAnswerReading, FlagsAreRequiredAndReadInFull) {
  const std::vector<AnswerCase> cases = {
      {R"({"flags": {"b": 1, "a": true}})", R"({"a":true,"b":1})"},
      {R"({"flags": {"x": 1, "x": 2}})", R"({"x":2})"},
      {R"({"flags": {}, "note": "hi"})", "{}"},
      {R"([{}])", "{}"},
      {R"({"flags": {"n": 18446744073709551615, "m": -3, "f": 1.5e3}})",
       R"({"f":1500.0,"m":-3,"n":18446744073709551615})"},
      {"{}", nullptr, "missing field `flags`"},
      {R"({"flags": null})", nullptr, "a map"},
      {"[]", nullptr, "invalid length 0, expected struct Answer with 1 element"},
      {R"({"flags": {}, "flags": {}})", nullptr, "duplicate field `flags`"},
      {R"("flags")", nullptr, "struct Answer"},
      {R"({"flags": {"a": 1}} trailing)", nullptr},
  };
  for (const AnswerCase& c : cases) {
    auto read = read_flags_answer(c.text);
    if (!c.flags) {
      ASSERT_FALSE(read) << c.text;
      EXPECT_NE(read.error().message.find(c.refusal), std::string::npos)
          << c.text << ": " << read.error().message;
      continue;
    }
    ASSERT_TRUE(read) << c.text << ": " << read.error().message;
    EXPECT_EQ(nlohmann::json(read->flags), nlohmann::json::parse(c.flags)) << c.text;
  }
}

TEST(SavedFlagsWriting, TwoSpacesPerLevelTheIdFirstAndTheFlagsByName) {
  EXPECT_EQ(saved_flags_text(SavedFlags{"0123456789abcdef0123456789abcdef", {}}),
            "{\n  \"installId\": \"0123456789abcdef0123456789abcdef\",\n  \"flags\": {}\n}");
  SavedFlags saved{"id", {}};
  // Set before "a" so that the expected text shows ordering by name, not by insertion; the nested
  // object is sorted as well, with "empty" ahead of "list".
  saved.flags["b"] = nlohmann::json::parse(R"({"list": [1, true], "empty": []})");
  saved.flags["a"] = true;
  EXPECT_EQ(saved_flags_text(saved),
            "{\n"
            "  \"installId\": \"id\",\n"
            "  \"flags\": {\n"
            "    \"a\": true,\n"
            "    \"b\": {\n"
            "      \"empty\": [],\n"
            "      \"list\": [\n"
            "        1,\n"
            "        true\n"
            "      ]\n"
            "    }\n"
            "  }\n"
            "}");
  // Writing and reading back must give an equal value, so nothing is lost between runs.
  EXPECT_EQ(read_saved_flags(saved_flags_text(saved)).value(), saved);
}

}  // namespace
}  // namespace tarvo
