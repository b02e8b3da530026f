// Feeds any bytes as a refused line to the shape of both reported sites. A shape must be
// valid UTF-8, hold no digit (every number is "N") and no bracket but those of "[cards]".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/utf8.h"
#include "hands/hand_history_keywords.h"
#include "reporting/refusal_shape.h"

using namespace tarvo;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void check_shape(const std::string& shape) {
  check(is_valid_utf8(shape));
  constexpr std::string_view CARDS = "[cards]";
  for (std::size_t at = 0; at < shape.size(); ++at) {
    const char c = shape[at];
    check(c < '0' || c > '9');
    check(c != '\n' && c != '\t');
    if (c == '[') {
      check(shape.compare(at, CARDS.size(), CARDS) == 0);
      at += CARDS.size() - 1;
      continue;
    }
    check(c != ']');
  }
  check(shape.find("  ") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  check_shape(refusal_shape(line, pokerstars_keyword_vocabulary()));
  check_shape(refusal_shape(line, partypoker_keyword_vocabulary()));
  return 0;
}
