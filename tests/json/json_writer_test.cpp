// The written form: number texts, string escapes, the pretty layout, free-form values and
// the parsed value of a record.

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "json/json.h"
#include "json/number_text.h"

namespace tarvo::json {
namespace {

TEST(JsonWriter, FloatsAreShortestDigitsInTheirForm) {
  struct Case {
    double value;
    std::string_view text;
  };
  // Plain digits are used from 0.000001 up to below 1e21, and an exponent outside that range: 1e20
  // is written in full, 1e21 is not, and 1.5e-7 keeps its exponent while 0.0000015 does not. A
  // whole number in plain form gets ".0", so that it reads back as a float.
  const Case cases[] = {
      {0.1, "0.1"},
      {2, "2.0"},
      {0.3283, "0.3283"},
      {1e21, "1e21"},
      {1e20, "100000000000000000000.0"},
      {123456789012345680000.0, "123456789012345680000.0"},
      {1.5e-7, "1.5e-7"},
      {1e-7, "1e-7"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {-2.5, "-2.5"},
      {0, "0.0"},
      {-0.0, "-0.0"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
      {5e-324, "5e-324"},
      {-1.25e22, "-1.25e22"},
      {100, "100.0"},
      {0.6717, "0.6717"},
  };
  for (const Case& c : cases) EXPECT_EQ(float_text(c.value), c.text) << c.text;
}

TEST(JsonWriter, NonFiniteFloatsAreNull) {
  EXPECT_EQ(to_compact(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(to_compact(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(to_compact(std::numeric_limits<double>::quiet_NaN()), "null");
  // Inside a list the null takes the element's place, so later elements keep their positions.
  EXPECT_EQ(to_compact(std::vector<double>{1, std::nan("")}), "[1.0,null]");
}

TEST(JsonWriter, EveryFiniteFloatReadsBackTheSame) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937_64 random(20240501);
  for (int i = 0; i < 200000; ++i) {
    // Reinterpreting random bits as a double spreads the samples over all exponents and both
    // signs, which drawing from a numeric range would not do.
    const double value = std::bit_cast<double>(random());
    // Infinities and NaNs are skipped because they are written as null and cannot be read back.
    if (!std::isfinite(value)) continue;
    const std::string text = to_compact(value);
    const auto back = from_text<double>(text);
    ASSERT_TRUE(back) << text;
    // Comparing bits also tells 0.0 from -0.0, which == treats as equal.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
  }
}

TEST(JsonWriter, PlainDecimalsHaveNoExponentAndNoTrailingZeros) {
  // Unlike float_text, this form adds no ".0" to whole numbers and never switches to an exponent,
  // as 1e-7 and 1e21 below show.
  EXPECT_EQ(plain_decimal_text(1), "1");
  EXPECT_EQ(plain_decimal_text(1.085), "1.085");
  EXPECT_EQ(plain_decimal_text(0.8523), "0.8523");
  EXPECT_EQ(plain_decimal_text(1e-7), "0.0000001");
  EXPECT_EQ(plain_decimal_text(1e21), "1000000000000000000000");
  EXPECT_EQ(plain_decimal_text(1234.5), "1234.5");
}

TEST(JsonWriter, IntegersInFull) {
  // The extremes must not pass through a double, which holds integers exactly only up to 2^53.
  EXPECT_EQ(to_compact(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(to_compact(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  // std::uint8_t is a character type in C++, so it must be written as a number and not as a byte
  // of text.
  EXPECT_EQ(to_compact(std::uint8_t{0}), "0");
}

TEST(JsonWriter, StringsEscapeOnlyWhatJsonNeeds) {
  EXPECT_EQ(to_compact(std::string("a\tb\"c\xC3\xA9")), "\"a\\tb\\\"c\xC3\xA9\"");
  EXPECT_EQ(to_compact(std::string("\x01")), "\"\\u0001\"");
  // 0x1f is the last control character that needs an escape; 0x7f and the slash pass through
  // unchanged, and the backslash is doubled.
  EXPECT_EQ(to_compact(std::string("\x1f\x7f/\\")), "\"\\u001f\x7f/\\\\\"");
  EXPECT_EQ(to_compact(std::string("\b\f\n\r")), "\"\\b\\f\\n\\r\"");
  // The length is given because building from a plain C string would stop at the zero byte.
  EXPECT_EQ(to_compact(std::string("\0x", 2)), "\"\\u0000x\"");
  EXPECT_EQ(to_compact(std::string("\xF0\x9F\x98\x80")), "\"\xF0\x9F\x98\x80\"");
}

TEST(JsonWriter, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // A table name from a badly decoded file must not make its record unreadable.
  const std::string written =
      to_compact(std::string("T\xE9"
                             "ble\xC3"));
  // Each stray byte becomes EF BF BD, the UTF-8 form of U+FFFD: E9 lacks its continuation bytes
  // and C3 stands at the end. The literals are split before "ble" because the b would otherwise be
  // taken as part of the hex escape.
  EXPECT_EQ(written,
            "\"T\xEF\xBF\xBD"
            "ble\xEF\xBF\xBD\"");
  EXPECT_EQ(*from_text<std::string>(written),
            "T\xEF\xBF\xBD"
            "ble\xEF\xBF\xBD");
}

TEST(JsonWriter, FreeFormObjectsAreWrittenInKeyOrder) {
  EXPECT_EQ(to_compact(*parse_text("{\"b\":1,\"a\":2}")), "{\"a\":2,\"b\":1}");
  // Keys sort by byte at each level, so Z comes before z and the accented key last; 1.50 is
  // normalised to 1.5.
  EXPECT_EQ(to_compact(*parse_text("{\"b\":{\"z\":[],\"\xC3\xA9\":{},\"Z\":1.50}}")),
            "{\"b\":{\"Z\":1.5,\"z\":[],\"\xC3\xA9\":{}}}");
}

TEST(JsonWriter, PrettyLayout) {
  // The strings hold commas, colons, brackets and an escaped quote, so layout that reacted to
  // characters inside strings would break here. Empty containers stay on one line.
  const auto value =
      parse_text("{\"b\":[1,{\"c\":\"x,y:[z]\"}],\"e\":{},\"f\":[],\"q\":\"\\\"{\",\"n\":null}");
  ASSERT_TRUE(value);
  EXPECT_EQ(to_pretty(*value),
            "{\n"
            "  \"b\": [\n"
            "    1,\n"
            "    {\n"
            "      \"c\": \"x,y:[z]\"\n"
            "    }\n"
            "  ],\n"
            "  \"e\": {},\n"
            "  \"f\": [],\n"
            "  \"n\": null,\n"
            "  \"q\": \"\\\"{\"\n"
            "}");
  EXPECT_EQ(to_pretty(nlohmann::json::object()), "{}");
  EXPECT_EQ(to_pretty(std::vector<int>{}), "[]");
  EXPECT_EQ(to_pretty(3), "3");
}

TEST(JsonWriter, ParsedValueHasTheCompactMembers) {
  const std::vector<double> list = {2, 0.1};
  const nlohmann::json value = to_value(list);
  ASSERT_TRUE(value.is_array());
  // The 2 must stay a float in the parsed value, as its compact text is "2.0" and not "2".
  EXPECT_TRUE(value[0].is_number_float());
  EXPECT_EQ(value[0].get<double>(), 2.0);
  EXPECT_EQ(to_compact(value), to_compact(list));
}

}  // namespace
}  // namespace tarvo::json
