// Feeds any bytes to the PokerStars file readers: the splitter, the hand parser, the stored
// text reader, the file tests and the tournament-summary reader. A parsed hand must keep
// the pot invariant and the stored texts must re-read to the same results.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hands/amount_sum.h"
#include "hands/hand_file_kind.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars/pokerstars_summary.h"

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)recognise_hand_file(text);
  (void)is_pokerstars_hand(text);
  (void)is_pokerstars_other_language(text);
  (void)last_pokerstars_hand(text);
  (void)parse_one_pokerstars_hand(text);

  for (const HandTextResult& pair : parse_pokerstars_hand_results(text)) {
    if (pair.result.has_value()) {
      const ParsedHand& hand = *pair.result;
      AmountSum sum = hand.rake;
      for (const PlayerAmount& c : hand.collected) sum += c.amount;
      if (sum != hand.total_pot || hand.board.size() > 5) std::abort();
    } else if (pair.result.error().line_number == 0) {
      std::abort();
    }
    // The stored text of a parsed hand reads again to the same hand. (A refused block is
    // never stored; one that begins with a byte-order mark may read once it stands alone.)
    if (pair.result.has_value()) {
      const HandResult again = parse_one_pokerstars_hand(pair.text);
      if (!again.has_value() || !(*again == *pair.result)) std::abort();
    }
  }

  const std::string names[] = {"Hero", "Player1"};
  (void)is_pokerstars_summary(text);
  (void)parse_pokerstars_summary(text, names);
  return 0;
}
