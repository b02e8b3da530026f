#pragma once
// Number texts of the JSON form. Integers are decimal digits with a "-" for negatives.
// Floats are the shortest digits that read back as the same value: plain decimal with at
// least one digit after the point from 1e-6 up to below 1e21 (1.0, 0.5, 100000.0), exponent
// form with a lower-case "e" and no "+" outside that range (1e21, 1.5e-7).

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvo::json {

void append_u64(std::string& out, std::uint64_t value);
void append_i64(std::string& out, std::int64_t value);

// The JSON text of a finite float; callers write null for the others. format_float puts
// it at `out`, which has room for FLOAT_TEXT_MAX bytes, and gives its length.
inline constexpr std::size_t FLOAT_TEXT_MAX = 32;
std::size_t format_float(char* out, double value);
void append_float(std::string& out, double value);
std::string float_text(double value);

// The shortest decimal text that reads back as the same finite value, never with an
// exponent, without trailing zeros and without a point for a whole number (1, 1.085,
// 0.0000001).
std::string plain_decimal_text(double value);

}  // namespace tarvo::json
