// Any bytes through the Winamax readers: hand files, stored hands and tournament summaries.
// A hand that parses must read again from its stored text to the same hand.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "hands/winamax/winamax_hands.h"
#include "hands/winamax/winamax_split.h"
#include "hands/winamax/winamax_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tarvo::is_winamax_hand_start(text);
  for (const tarvo::HandTextResult& pair : tarvo::parse_winamax_hand_results(text)) {
    const tarvo::HandResult again = tarvo::parse_one_winamax_hand(pair.text);
    if (pair.result.has_value() && !(again == pair.result)) std::abort();
  }
  (void)tarvo::parse_one_winamax_hand(text);
  static const std::vector<std::string> names = {"Hero", "alice"};
  if (tarvo::is_winamax_summary(text)) (void)tarvo::parse_winamax_summary(text, names);
  (void)tarvo::parse_winamax_summary(text, names);
  return 0;
}
