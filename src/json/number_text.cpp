#include "json/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tarvo::json {
namespace {

// A finite, non-zero float as its shortest round-trip digits d1 d2 ... dk and the place of
// the decimal point: the value is 0.d1d2...dk times ten to the power `point`.
struct ShortestDigits {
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
  std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
  d.point = exponent + 1;
  return d;
}

void append_zeros(std::string& out, int count) {
  if (count > 0) out.append(static_cast<std::size_t>(count), '0');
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

void append_float(std::string& out, double value) {
  if (value == 0) {
    out.append(std::signbit(value) ? "-0.0" : "0.0");
    return;
  }
  const ShortestDigits d = shortest_digits(value);
  const int k = d.count;
  const int n = d.point;
  if (d.negative) out.push_back('-');
  if (k <= n && n <= 21) {
    out.append(d.digits, static_cast<std::size_t>(k));
    append_zeros(out, n - k);
    out.append(".0");
  } else if (0 < n && n <= 21) {
    out.append(d.digits, static_cast<std::size_t>(n));
    out.push_back('.');
    out.append(d.digits + n, static_cast<std::size_t>(k - n));
  } else if (-6 < n && n <= 0) {
    out.append("0.");
    append_zeros(out, -n);
    out.append(d.digits, static_cast<std::size_t>(k));
  } else {
    out.push_back(d.digits[0]);
    if (k > 1) {
      out.push_back('.');
      out.append(d.digits + 1, static_cast<std::size_t>(k - 1));
    }
    out.push_back('e');
    append_i64(out, n - 1);
  }
}

std::string float_text(double value) {
  std::string out;
  append_float(out, value);
  return out;
}

std::string plain_decimal_text(double value) {
  std::string out;
  if (value == 0) return "0";
  const ShortestDigits d = shortest_digits(value);
  const int k = d.count;
  const int n = d.point;
  if (d.negative) out.push_back('-');
  if (k <= n) {
    out.append(d.digits, static_cast<std::size_t>(k));
    append_zeros(out, n - k);
  } else if (n > 0) {
    out.append(d.digits, static_cast<std::size_t>(n));
    out.push_back('.');
    out.append(d.digits + n, static_cast<std::size_t>(k - n));
  } else {
    out.append("0.");
    append_zeros(out, -n);
    out.append(d.digits, static_cast<std::size_t>(k));
  }
  return out;
}

}  // namespace tarvo::json
