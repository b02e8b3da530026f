// Site detection and dispatch on any bytes: every site's file parser through the dispatch,
// and every parsed hand's stored text read back through the stored-hand door. A GGPoker
// text can be made so that relabelling it once turns a line into a new seat line, so its
// re-read is only required not to fail hard.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hands/hand_dispatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tarvo::SiteId detected = tarvo::detect_hand_site(text);
  for (tarvo::SiteId site : tarvo::ALL_SITES) {
    const auto pairs = tarvo::parse_hand_results_of_site(site, text);
    if (site != detected) continue;
    for (const tarvo::HandTextResult& pair : pairs) {
      if (!pair.result.has_value()) continue;
      const tarvo::HandResult again = tarvo::parse_stored_hand(pair.text);
      if (site == tarvo::SiteId::ggpoker) continue;
      if (!again.has_value() || !(*again == *pair.result)) std::abort();
    }
  }
  (void)tarvo::parse_stored_hand(text);
  return 0;
}
