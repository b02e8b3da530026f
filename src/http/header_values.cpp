/*
 * Checks a header value character by character; an empty value passes.
 */
#include "http/header_values.h"

#include <algorithm>

namespace tarvo::http {

bool is_plain_header_value(std::string_view value) {
  // Carriage return and line feed fail, as do bytes outside ASCII.
  return std::ranges::all_of(value, [](char c) { return c == '\t' || (c >= ' ' && c <= '~'); });
}

}  // namespace tarvo::http
