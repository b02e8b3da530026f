/*
 * Reads one hand from top to bottom. The header fills the hand first; then each body line goes to
 * the marker, summary, seat or action reader, depending on its beginning and the current section;
 * last, the whole hand is checked. The first line that does not read refuses the hand with its
 * number and text. The state passes seats, currency, section and sums between the readers, and
 * only the hand inside it is given out.
 */
#include "hands/ggpoker/ggpoker_hand.h"

#include <string>

#include "hands/ggpoker/ggpoker_actions.h"
#include "hands/ggpoker/ggpoker_hand_state.h"
#include "hands/ggpoker/ggpoker_hand_summary.h"
#include "hands/ggpoker/ggpoker_header.h"
#include "hands/ggpoker/ggpoker_markers.h"

namespace tarvo {
namespace {

std::unexpected<HandRefusal> line_refusal(const HandLine& line, std::string reason) {
  return std::unexpected(HandRefusal{std::move(reason), line.first, std::string(line.second)});
}

// The opening and the hole cards fall through to preflop. Summary lines are handled before this is
// asked.
Street street_of(GgpokerSection section) {
  switch (section) {
    case GgpokerSection::flop: return Street::flop;
    case GgpokerSection::turn: return Street::turn;
    case GgpokerSection::river:
    case GgpokerSection::second_board:
    case GgpokerSection::showdown: return Street::river;
    default: break;
  }
  return Street::preflop;
}

GgpokerFault read_body_line(GgpokerHandState& state, std::string_view line) {
  // Markers come before the section tests, so one is recognised in any section, the summary
  // included.
  if (line.starts_with("*** ")) return read_ggpoker_marker(state, line);
  if (state.section == GgpokerSection::summary) return read_ggpoker_summary_line(state, line);
  // Seats are taken only in the opening; a later seat line outside the summary is tried as an
  // action.
  if (state.section == GgpokerSection::opening && is_ggpoker_seat_line(line)) {
    auto seat = parse_ggpoker_seat(line, state.in_dollars);
    if (!seat) return seat.error();
    state.add_seat(std::move(*seat));
    return std::nullopt;
  }
  return parse_ggpoker_action(state, street_of(state.section), line);
}

// The checks of the whole hand after its last line; the pot sentence shows the
// exact sums.
std::optional<std::string> check_hand(GgpokerHandState& state) {
  ParsedHand& hand = state.hand;
  if (!state.total_pot_seen) return "the hand has no summary with a total pot";
  for (const HandSeat& seat : hand.seats) {
    // A player sitting out may be missing from the summary.
    if (!seat.sitting_out && !state.summary_seats.test(seat.number)) {
      return std::string(CUT_OFF_IN_SUMMARY);
    }
  }
  if (state.summary_board) {
    if (*state.summary_board != hand.board)
      return "the summary's board differs from the cards dealt";
  } else if (!hand.board.empty()) {
    return "the summary has no board, but cards were dealt";
  }
  if (!hand.hero) return "no cards dealt to the player";
  AmountSum collected = 0;
  for (const PlayerAmount& entry : hand.collected) collected += entry.amount;
  // Both sums are 128 bits wide, so the comparison is exact: 95 collected and 5 for the house
  // match a pot of 100. Returned bets are not counted.
  if (collected + state.rake != hand.total_pot) {
    return "the pot does not add up: " + amount_sum_text(collected) + " collected + " +
           amount_sum_text(state.rake) + " for the house is not " + std::to_string(hand.total_pot);
  }
  // The cast loses nothing: the check above leaves the rake no larger than `total_pot`, which is
  // an Amount.
  hand.rake = static_cast<Amount>(state.rake);
  return std::nullopt;
}

}  // namespace

HandResult parse_ggpoker_hand(const HandBlock& block) {
  if (block.empty())
    return std::unexpected(HandRefusal{"the hand ends after its first line", 1, {}});
  if (block.size() < 2) return line_refusal(block.front(), "the hand ends after its first line");
  GgpokerHandState state;
  state.hand.seats.reserve(10);
  state.hand.actions.reserve(16);
  if (auto fault = parse_ggpoker_header(block, state.hand)) {
    return line_refusal(block[fault->line_index], std::string(fault->reason));
  }
  // Must follow the header, which sets the currency, and precede the body, whose amounts are read
  // by it.
  state.in_dollars = state.hand.currency.has_value();
  // The first two lines belong to the header.
  for (std::size_t i = 2; i < block.size(); ++i) {
    if (GgpokerFault fault = read_body_line(state, block[i].second)) {
      return line_refusal(block[i], std::string(*fault));
    }
  }
  if (auto reason = check_hand(state)) return line_refusal(block.back(), std::move(*reason));
  return std::move(state.hand);
}

}  // namespace tarvo
