#include "hands/winamax/winamax_closing_checks.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// Takes `amount` back from the player's collected entries, last entry first; false when
// they cannot cover it.
bool take_back_uncalled(ParsedHand& hand, std::string_view player, AmountSum amount) {
  for (auto entry = hand.collected.rbegin(); entry != hand.collected.rend() && amount > 0;
       ++entry) {
    if (entry->player != player) continue;
    const Amount taken = amount < entry->amount ? static_cast<Amount>(amount) : entry->amount;
    entry->amount -= taken;
    amount -= taken;
  }
  return amount == 0;
}

}  // namespace

std::optional<std::string> close_winamax_hand(ParsedHand& hand, const WinamaxHandState& state) {
  if (!state.summary_pot) return "the hand has no summary with a total pot";
  if (!state.summary_board) {
    if (!hand.board.empty()) return "the summary has no board, but cards were dealt";
  } else if (*state.summary_board != hand.board) {
    return "the summary's board differs from the cards dealt";
  }
  if (hand.seats.empty()) return "the hand has no seats";

  const Amount pot = *state.summary_pot;
  const Amount rake = state.summary_rake;
  PlayerSums collected;
  for (const PlayerAmount& entry : hand.collected) collected.add(entry.player, entry.amount);
  const AmountSum collected_sum = collected.total();
  if (collected_sum != pot) {
    std::string reason = "the pot does not add up: ";
    append_amount_sum(reason, collected_sum);
    reason.append(" collected is not ");
    append_amount_sum(reason, pot);
    return reason;
  }

  // The pot with its rake must also be an amount the hand can keep.
  const AmountSum put_in = state.hand_put_in.total();
  if (put_in != AmountSum{pot} + rake || put_in > MAX_STORABLE) {
    std::string reason;
    append_amount_sum(reason, put_in);
    reason.append(" put in is not the pot of ");
    append_amount_sum(reason, pot);
    reason.append(" and ");
    append_amount_sum(reason, rake);
    reason.append(" rake");
    return reason;
  }
  hand.total_pot = static_cast<Amount>(put_in);
  hand.rake = rake;

  if (collected != state.summary_won) {
    return "what the summary says was won differs from what was collected";
  }

  // Every uncalled amount is at most what its bettor put in, so it fits an amount here.
  for (const PlayerSum& uncalled : state.uncalled) {
    if (!take_back_uncalled(hand, uncalled.player, uncalled.amount)) {
      return "an uncalled bet its bettor did not collect";
    }
    const Amount amount = static_cast<Amount>(uncalled.amount);
    hand.total_pot -= amount;
    hand.uncalled.push_back(PlayerAmount{std::string(uncalled.player), amount});
  }
  return std::nullopt;
}

}  // namespace tarvo
