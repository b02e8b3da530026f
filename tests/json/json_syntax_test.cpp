// The syntax rules of JSON text shared by every record reader: whitespace, literals,
// numbers, strings, nesting, and the refusal texts with their places.

#include <string>

#include <gtest/gtest.h>

#include "json/json.h"

namespace tarvo::json {
namespace {

// Marks accepted text with a prefix, so that a text which should have been refused shows up as a
// readable mismatch. The table of accepted values relies on the same prefix.
std::string refusal_of(std::string_view text) {
  auto parsed = parse_text(text);
  return parsed ? "accepted: " + to_compact(*parsed) : parsed.error().message;
}

TEST(JsonSyntax, RefusalsNameTheProblemAndWhereReadingStopped) {
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  // Columns count bytes from 1 within the current line, and column 0 means nothing was read. A
  // trailing comma is reported at the closing bracket after it, so `[1,]` gives column 4. An error
  // at the end of input gives the last byte read. A high surrogate followed by no second escape is
  // reported at the closing quote, column 8, but one followed by an ordinary escape at that
  // escape's last digit, column 13. Overlong and surrogate byte sequences are refused like any
  // other bad UTF-8, and so are a byte order mark, comments, single quotes and a form feed.
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"   ", "EOF while parsing a value at line 1 column 3"},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {"[", "EOF while parsing a list at line 1 column 1"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"[,1]", "expected value at line 1 column 2"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"{\"a\":}", "expected value at line 1 column 6"},
      {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
      {"{\"a\"", "EOF while parsing an object at line 1 column 4"},
      {"nul", "EOF while parsing a value at line 1 column 3"},
      {"trux", "expected ident at line 1 column 4"},
      {"01", "invalid number at line 1 column 2"},
      {"+1", "expected value at line 1 column 1"},
      {"1.", "EOF while parsing a value at line 1 column 2"},
      {"1.x", "invalid number at line 1 column 3"},
      {".5", "expected value at line 1 column 1"},
      {"-", "EOF while parsing a value at line 1 column 1"},
      {"-x", "invalid number at line 1 column 2"},
      {"1e", "EOF while parsing a value at line 1 column 2"},
      {"1e+x", "invalid number at line 1 column 4"},
      {"1e400", "number out of range at line 1 column 5"},
      {"-1e400", "number out of range at line 1 column 6"},
      {"\"abc", "EOF while parsing a string at line 1 column 4"},
      {"\"\\x\"", "invalid escape at line 1 column 3"},
      {"\"\\u12\"", "invalid escape at line 1 column 6"},
      {"\"\\ud800\"", "unexpected end of hex escape at line 1 column 8"},
      {"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 7"},
      {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
      {"\"a\tb\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"\"\xff\"", "invalid unicode code point at line 1 column 2"},
      {"\"\xc0\xaf\"", "invalid unicode code point at line 1 column 2"},
      {"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 2"},
      {"1 2", "trailing characters at line 1 column 3"},
      {"[1,2]x", "trailing characters at line 1 column 6"},
      {"{\"a\":1}}", "trailing characters at line 1 column 8"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"[\n1,\n]", "trailing comma at line 3 column 1"},
      {"{\"a\":1}\n\nx", "trailing characters at line 3 column 1"},
      {"// note\n{}", "expected value at line 1 column 1"},
      {"'a'", "expected value at line 1 column 1"},
      {"\f1", "expected value at line 1 column 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal_of(c.text), c.refusal) << c.text;
}

TEST(JsonSyntax, AcceptedValuesReadAsWritten) {
  struct Case {
    std::string_view text;
    std::string_view compact;
  };
  // Integers beyond the 64-bit range turn into floats: one above the unsigned maximum is written
  // as 18446744073709552000.0. An integer -0 loses its sign but -0.0 keeps it. A number too small
  // for a double becomes 0.0, whereas one too large is refused. Object members come out in key
  // order, and a repeated key keeps its last value.
  const Case cases[] = {
      {" \t\r\n{ \"b\" : [ 1 , true , null ] , \"a\" : \"x\" } \n",
       "{\"a\":\"x\",\"b\":[1,true,null]}"},
      {"\"\\u00e9\\/\\b\\f\\n\\r\\t\\\"\\\\\"", "\"\xC3\xA9/\\b\\f\\n\\r\\t\\\"\\\\\""},
      {"\"\\ud83d\\ude00\"", "\"\xF0\x9F\x98\x80\""},
      {"\"\\u0000\"", "\"\\u0000\""},
      {"18446744073709551615", "18446744073709551615"},
      {"18446744073709551616", "18446744073709552000.0"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"-9223372036854775809", "-9223372036854776000.0"},
      {"-0", "0"},
      {"-0.0", "-0.0"},
      {"1E2", "100.0"},
      {"1e-400", "0.0"},
      {"2.5e+3", "2500.0"},
      {"{\"a\":1,\"a\":2}", "{\"a\":2}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal_of(c.text), "accepted: " + std::string(c.compact)) << c.text;
}

TEST(JsonSyntax, NumbersKeepTheirKind) {
  // A non-negative integer is stored as unsigned, which checks such as is_number_unsigned
  // elsewhere depend on.
  EXPECT_TRUE(parse_text("5")->is_number_unsigned());
  // is_number_integer holds for signed and unsigned integers alike; what it excludes here is a
  // float.
  EXPECT_TRUE(parse_text("-5")->is_number_integer());
  EXPECT_TRUE(parse_text("5.0")->is_number_float());
  // An exponent or a decimal point makes a float even when the value is whole.
  EXPECT_TRUE(parse_text("5e0")->is_number_float());
  // Twenty nines exceed the unsigned 64-bit maximum, so the number is kept as a float and not
  // refused.
  EXPECT_TRUE(parse_text("99999999999999999999")->is_number_float());
}

// Builds the given number of nested containers around a single 1. The closing character must match
// the opening one; anything but a brace opens an array.
std::string nested(char open, char close, int levels) {
  std::string text;
  // An object level adds five bytes, `{"a":`, and an array level one; the columns expected below
  // follow from this.
  for (int i = 0; i < levels; ++i) text += open == '{' ? "{\"a\":" : "[";
  text += "1";
  for (int i = 0; i < levels; ++i) text.push_back(close);
  return text;
}

TEST(JsonSyntax, NestingStopsAt127Levels) {
  // 127 levels is the deepest text accepted, for arrays and objects alike.
  EXPECT_TRUE(parse_text(nested('[', ']', 127)));
  EXPECT_TRUE(parse_text(nested('{', '}', 127)));
  EXPECT_EQ(parse_text(nested('[', ']', 128)).error().message,
            "recursion limit exceeded at line 1 column 128");
  // The 128th brace comes after 127 levels of five bytes each: 127 * 5 + 1 = 636.
  EXPECT_EQ(parse_text(nested('{', '}', 128)).error().message,
            "recursion limit exceeded at line 1 column 636");
  // Far deeper text is refused at the same place, without exhausting the stack.
  EXPECT_EQ(parse_text(std::string(100000, '[')).error().message,
            "recursion limit exceeded at line 1 column 128");
}

TEST(JsonSyntax, TextErrorKeepsItsPieces) {
  // read_text returns the message, line and column as separate fields, while parse_text joins them
  // into one message. On the third line the stray 3 stands after two spaces, the 2 and another
  // space, hence column 5.
  const auto refused = read_text<nlohmann::json>("[\n  1,\n  2 3]");
  // Stops the test if the text was accepted, since there would then be no error to inspect.
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "expected `,` or `]`");
  EXPECT_EQ(refused.error().line, 3u);
  EXPECT_EQ(refused.error().column, 5u);
}

}  // namespace
}  // namespace tarvo::json
