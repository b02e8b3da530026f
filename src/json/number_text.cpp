/*
 * Turns integers and finite doubles into decimal text. Integers go straight through std::to_chars;
 * a float is first split into its shortest round-trip digits and a decimal point place, and the
 * formatters then only lay those digits out again. Both float formatters deal with zero before the
 * split, which expects a finite, non-zero value.
 */
#include "json/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tarvo::json {
namespace {

// A finite, non-zero float as its shortest round-trip digits d1 d2 ... dk and the place of
// the decimal point: the value is 0.d1d2...dk times ten to the power `point`.
struct ShortestDigits {
  // Not null-terminated: only the first `count` characters are set. A double needs at most 17
  // digits.
  char digits[24];
  int count = 0;
  int point = 0;
  bool negative = false;
};

ShortestDigits shortest_digits(double value) {
  char text[40];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  // The text reads [-]d[.ddd]e(+|-)xx.
  ShortestDigits d;
  const char* p = text;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  int exponent = 0;
  // from_chars refuses a leading "+", so it is stepped over, while a "-" is left for it to parse.
  std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
  // Scientific form has one digit before the point, 0.d1d2... has none: 1.5e-7 gives digits 15 and
  // point -6.
  d.point = exponent + 1;
  return d;
}

char* put(char* out, const char* text, int count) {
  std::memcpy(out, text, static_cast<std::size_t>(count));
  return out + count;
}

char* put_zeros(char* out, int count) {
  for (int i = 0; i < count; ++i) *out++ = '0';
  return out;
}

}  // namespace

void append_u64(std::string& out, std::uint64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

void append_i64(std::string& out, std::int64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

std::size_t format_float(char* out, double value) {
  char* const start = out;
  if (value == 0) {
    // Negative zero compares equal to 0, so only the sign bit tells it apart; it becomes "-0.0".
    if (std::signbit(value)) *out++ = '-';
    return static_cast<std::size_t>(put(out, "0.0", 3) - start);
  }
  const ShortestDigits d = shortest_digits(value);
  const int k = d.count;
  const int n = d.point;
  if (d.negative) *out++ = '-';
  // Whole numbers: 100000 has k = 1 and n = 6, so five zeros follow the digit. 1e21 has n = 22 and
  // falls to the exponent form.
  if (k <= n && n <= 21) {
    out = put(out, d.digits, k);
    out = put_zeros(out, n - k);
    out = put(out, ".0", 2);
  } else if (0 < n && n <= 21) {
    out = put(out, d.digits, n);
    *out++ = '.';
    out = put(out, d.digits + n, k - n);
  } else if (-6 < n && n <= 0) {
    out = put(out, "0.", 2);
    out = put_zeros(out, -n);
    out = put(out, d.digits, k);
  } else {
    *out++ = d.digits[0];
    if (k > 1) {
      *out++ = '.';
      out = put(out, d.digits + 1, k - 1);
    }
    *out++ = 'e';
    // Undoes the + 1 in `point`; to_chars writes no "+" for a positive exponent.
    out = std::to_chars(out, out + 8, n - 1).ptr;
  }
  return static_cast<std::size_t>(out - start);
}

void append_float(std::string& out, double value) {
  char text[FLOAT_TEXT_MAX];
  out.append(text, format_float(text, value));
}

std::string float_text(double value) {
  std::string out;
  append_float(out, value);
  return out;
}

std::string plain_decimal_text(double value) {
  // Negative zero also gives "0", without its sign.
  if (value == 0) return "0";
  const ShortestDigits d = shortest_digits(value);
  const int k = d.count;
  const int n = d.point;
  char text[FLOAT_TEXT_MAX + 320];  // a tiny or huge value has up to 324 zeros
  char* out = text;
  if (d.negative) *out++ = '-';
  if (k <= n) {
    out = put(out, d.digits, k);
    out = put_zeros(out, n - k);
  } else if (n > 0) {
    out = put(out, d.digits, n);
    *out++ = '.';
    out = put(out, d.digits + n, k - n);
  } else {
    out = put(out, "0.", 2);
    out = put_zeros(out, -n);
    out = put(out, d.digits, k);
  }
  return std::string(text, out);
}

}  // namespace tarvo::json
