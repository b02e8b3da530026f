// Any bytes given to the GGPoker readers: no crash, hang or out-of-bounds read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hands/ggpoker/ggpoker_files.h"
#include "hands/ggpoker/ggpoker_summary.h"

// Passes the input on both whole and cut into blocks, so the single-hand parser also meets text
// that did not come through the splitter. The view ends at size, with no terminating NUL promised
// after it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tarvo::is_ggpoker_hand(text);
  (void)tarvo::is_ggpoker_summary(text);
  (void)tarvo::parse_ggpoker_summary(text);
  for (const tarvo::HandTextResult& pair :
       tarvo::collect_ggpoker_blocks(tarvo::split_ggpoker_hands(text))) {
    (void)tarvo::parse_one_ggpoker_hand(pair.text);
  }
  (void)tarvo::parse_one_ggpoker_hand(text);
  return 0;
}
