// The lines of a PokerStars hand after its table line: seats and posts, section
// headers with their cards, betting, showdown and tournament lines, the
// summary, and the checks at the end of the block.
#include <algorithm>
#include <string>

#include "core/unicode_text.h"
#include "hands/amount_sum.h"
#include "hands/hand_text.h"
#include "hands/pokerstars/pokerstars_hand_state.h"
#include "hands/pokerstars/pokerstars_hands.h"

namespace tarvo::pokerstars {
namespace {

// A street header's earlier cards (possibly none) and its new cards.
struct StreetCards {
  // Stays empty when the header has a single bracket group, as on a flop.
  std::vector<Card> previous;
  std::vector<Card> added;
};

// Cuts at the first "] [" so that each half keeps its own brackets: "[Ah Kd 2c] [7s]" has it at 9,
// giving "[Ah Kd 2c]" from the first 10 characters and "[7s]" from position 11 on. Without that
// join the whole text is the added cards.
std::expected<StreetCards, std::string_view> read_street_cards(std::string_view text) {
  StreetCards cards;
  std::string_view added = text;
  if (const std::size_t at = text.find("] ["); at != std::string_view::npos) {
    TARVO_ASSIGN_OR_RETURN(auto previous, parse_bracketed_cards(text.substr(0, at + 1)));
    cards.previous = std::move(previous);
    added = text.substr(at + 2);
  }
  TARVO_ASSIGN_OR_RETURN(auto cards_added, parse_bracketed_cards(added));
  cards.added = std::move(cards_added);
  return cards;
}

// The bracketed cards that start at `open` ("[") up to the next "]".
std::expected<std::vector<Card>, std::string_view> cards_from(std::string_view text,
                                                              std::size_t open) {
  // Callers pass the position of their marker's last character, so the markers used with this must
  // end in "[".
  const std::size_t close = text.find(']', open);
  if (close == std::string_view::npos) return std::unexpected(UNREADABLE_CARDS);
  return parse_bracketed_cards(text.substr(open, close - open + 1));
}

// Sections move strictly forward in the order of the Section values. Skipping is allowed, so a
// hand can go from preflop straight to summary, but entering the same section twice is refused.
LineFault enter_section(HandState& state, Section next) {
  if (static_cast<int>(next) <= static_cast<int>(state.section)) {
    return reason::SECTIONS_OUT_OF_ORDER;
  }
  state.section = next;
  return std::nullopt;
}

// `cards_before` is the number of board cards the street needs before it: 0 for the flop, 3 for
// the turn, 4 for the river. Since enter_section lets streets be skipped, this count is what
// refuses a turn without a flop. The header's repeated earlier cards must also equal the stored
// board, in the same order.
LineFault street_header(HandState& state, std::string_view text, Section next,
                        std::size_t cards_before) {
  if (auto fault = enter_section(state, next)) return fault;
  auto cards = read_street_cards(text);
  if (!cards) return cards.error();
  if (state.first_board.size() != cards_before || cards->previous != state.first_board) {
    return reason::BOARD_DOES_NOT_FOLLOW;
  }
  state.first_board.insert(state.first_board.end(), cards->added.begin(), cards->added.end());
  return std::nullopt;
}

// Builds the second board beside the first without changing the section, because the first run has
// already moved it on. If the run splits after the flop, the first header here is the second turn:
// 3 shared cards plus 1 new one make a second board of 4, and the second river must then repeat
// those 4.
LineFault second_run_street(HandState& state, std::string_view text, std::size_t cards_before) {
  auto cards = read_street_cards(text);
  if (!cards) return cards.error();
  const std::vector<Card>& previous = cards->previous;
  bool follows;
  if (state.second_board.empty()) {
    // The first second-run header shares its earlier cards with the first board, so they must be
    // the start of it. The size test has to come before std::equal, which would otherwise read
    // past the end of first_board.
    follows = state.first_form_seen && previous.size() <= state.first_board.size() &&
              std::equal(previous.begin(), previous.end(), state.first_board.begin());
  } else {
    // Once the second board has begun, the header must repeat it exactly; the first board no
    // longer matters for the earlier cards.
    follows = previous == state.second_board;
  }
  // The first run must already be dealt at least as far as this street, so a second turn needs 3 +
  // 1 = 4 cards on the first board. The section limits keep second-run streets after the hole
  // cards and before the showdown.
  follows = follows && state.first_board.size() >= cards_before + cards->added.size() &&
            previous.size() == cards_before && state.section >= Section::preflop &&
            state.section <= Section::river;
  if (!follows) return reason::SECOND_RUN;
  // Starting from the shared cards makes second_board a full board, which finish_hand needs when
  // it asks for five cards and compares it with the summary's second board.
  if (state.second_board.empty()) state.second_board = previous;
  state.second_board.insert(state.second_board.end(), cards->added.begin(), cards->added.end());
  return std::nullopt;
}

// Recognises lines that carry nothing for the hand. player_line asks this before it looks for any
// name or betting form, so a line accepted here is dropped whatever else it contains.
bool is_ignored_line(const PokerStarsMarkers& m, std::string_view line) {
  // A seat number ends the joining line; a quote ends the chat line.
  if (!line.empty() && is_ascii_digit(line.back())) {
    // The last occurrence is taken because a player's name may itself contain the marker text. All
    // that follows it must read as one small number.
    if (const std::size_t at = line.rfind(m.joins_table); at != std::string_view::npos) {
      if (parse_u8(line.substr(at + m.joins_table.size()))) return true;
    }
  }
  for (std::string_view ending : m.ignored_endings) {
    if (has_suffix(line, ending)) return true;
  }
  if (line.ends_with('"')) {
    if (const std::size_t at = line.find(m.said); at != std::string_view::npos) {
      // A name must stand before the marker and at least one character after it, so a closing
      // quote that belongs to the marker itself does not count.
      if (at > 0 && at + m.said.size() < line.size()) return true;
    }
  }
  return false;
}

// A tournament place: digits and one of the endings st, nd, rd, th.
std::optional<std::uint32_t> read_place(std::string_view text) {
  // Three characters is the shortest place, as in "1st": one digit and a two-letter ending.
  if (text.size() < 3) return std::nullopt;
  std::string_view ending = text.substr(text.size() - 2);
  if (ending != "st" && ending != "nd" && ending != "rd" && ending != "th") return std::nullopt;
  // The UINT32_MAX limit is what lets the cast below keep the value unchanged.
  auto place = parse_digits(text.substr(0, text.size() - 2), UINT32_MAX);
  if (!place) return std::nullopt;
  return static_cast<std::uint32_t>(*place);
}

// " finished the tournament[ in Nth place][ and received AMOUNT.]"
std::optional<Finish> read_finish(const PokerStarsMarkers& m, std::string_view rest) {
  // Reads the optional parts from left to right, cutting each from `rest`; an empty rest at any
  // stage is a complete line. The player is left unset for player_form to fill in.
  Finish finish;
  if (has_prefix(rest, m.in)) {
    auto place_and_rest = split_first(rest.substr(m.in.size()), m.place);
    if (!place_and_rest) return std::nullopt;
    auto place = read_place(place_and_rest->first);
    if (!place) return std::nullopt;
    finish.place = place;
    rest = place_and_rest->second;
  }
  if (!rest.empty()) {
    // The final full stop belongs to the prize form alone, so it is required here and removed
    // before the amount is read.
    if (!has_prefix(rest, m.and_received) || !rest.ends_with('.')) return std::nullopt;
    std::string_view amount = rest.substr(m.and_received.size());
    amount.remove_suffix(1);
    finish.prize = parse_money_any_symbol(amount);
    if (!finish.prize) return std::nullopt;
  }
  return finish;
}

// Outcome of trying one seat's name on a line. Not matched means another seat may still fit;
// matched with a fault means the line was recognised but the hand must be refused, which ends the
// search.
struct Form {
  bool matched = false;
  LineFault fault;
};
constexpr Form MATCHED{true, std::nullopt};
constexpr Form NO_MATCH{false, std::nullopt};

// Reads the betting and posting forms. The all-in ending is taken off first, so every amount below
// is read to the end of the text. A form whose amount does not read counts as not matching.
Form action(HandState& state, const HandSeat& seat, Street street, std::string_view rest) {
  const PokerStarsMarkers& m = state.markers;
  ParsedHand& hand = state.hand;
  bool all_in = false;
  if (has_suffix(rest, m.all_in)) {
    rest.remove_suffix(m.all_in.size());
    all_in = true;
  }
  // Records the action and returns MATCHED, so a form can be finished in one return. It also notes
  // the first blind, which decides how later small-blind posts are stored.
  auto push = [&](ActionKind kind, bool flag) {
    if (kind.type == ActionType::postSmallBlind || kind.type == ActionType::postBigBlind)
      state.blind_posted = true;
    hand.actions.push_back(HandAction{street, seat.player, kind, flag});
    return MATCHED;
  };
  // Gives none both for another marker and for an unreadable amount; either way the next form is
  // tried.
  auto amount_after = [&](std::string_view marker) -> std::optional<Amount> {
    if (!has_prefix(rest, marker)) return std::nullopt;
    return state.amount(rest.substr(marker.size()));
  };
  if (has_prefix(rest, m.posts_both_blinds)) {
    auto amount = amount_after(m.posts_both_blinds);
    if (!amount) return NO_MATCH;
    // The part up to the small blind is dead money, stored as an ante, and the remainder is a live
    // big blind. With a small blind of 50, a post of 150 becomes an ante of 50 and a big blind of
    // 100; a post of 40 becomes an ante of 40 alone.
    const Amount dead = std::min(*amount, hand.small_blind);
    // The all-in flag goes on the last action pushed: on the ante when nothing is left over for
    // the big blind, otherwise on the big blind.
    push(ActionKind::post_ante(dead), all_in && *amount <= hand.small_blind);
    if (*amount > hand.small_blind)
      push(ActionKind::post_big_blind(*amount - hand.small_blind), all_in);
    return MATCHED;
  }
  // A fold or check puts no chips in, so neither is accepted with the all-in ending. Folds that
  // show cards are handled earlier, in player_form.
  if (!all_in && is_text(rest, m.folds)) return push(ActionKind::fold(), false);
  if (!all_in && is_text(rest, m.checks)) return push(ActionKind::check(), false);
  if (auto amount = amount_after(m.calls)) return push(ActionKind::call(*amount), all_in);
  if (auto amount = amount_after(m.bets)) return push(ActionKind::bet(*amount), all_in);
  if (auto amount = amount_after(m.posts_ante)) return push(ActionKind::post_ante(*amount), all_in);
  // A small blind posted after any blind is dead money and is stored as an ante. If one player
  // posts 50 and a later one posts another 50, the first is the small blind and the second an
  // ante.
  if (auto amount = amount_after(m.posts_small_blind)) {
    return push(
        state.blind_posted ? ActionKind::post_ante(*amount) : ActionKind::post_small_blind(*amount),
        all_in);
  }
  if (auto amount = amount_after(m.posts_big_blind))
    return push(ActionKind::post_big_blind(*amount), all_in);
  // Both figures are kept: the amount the bet goes up by and the total it goes up to. If either
  // cannot be read, the line does not match.
  if (has_prefix(rest, m.raises)) {
    auto by_and_to = split_first(rest.substr(m.raises.size()), m.raise_to);
    if (!by_and_to) return NO_MATCH;
    auto by = state.amount(by_and_to->first);
    auto to = state.amount(by_and_to->second);
    if (!by || !to) return NO_MATCH;
    return push(ActionKind::raise(*by, *to), all_in);
  }
  return NO_MATCH;
}

// The rest of a line after a seated player's name, against the forms in their
// order.
Form player_form(HandState& state, const HandSeat& seat, Street street, std::string_view rest) {
  // Tries the tournament, showdown and collecting forms before handing over to action(). In most
  // forms a part that does not read lets the line fall through to the later ones, but bad cards
  // after a fold or a show refuse the hand at once.
  const PokerStarsMarkers& m = state.markers;
  ParsedHand& hand = state.hand;
  if (is_text(rest, m.mucks_hand) || is_text(rest, m.doesnt_show)) return MATCHED;
  if (has_prefix(rest, m.finished)) {
    if (auto finish = read_finish(m, rest.substr(m.finished.size()))) {
      finish->player = seat.player;
      hand.finishes.push_back(std::move(*finish));
      return MATCHED;
    }
  }
  if (is_text(rest, m.wins_tournament)) {
    hand.finishes.push_back(Finish{seat.player, 1, std::nullopt});
    return MATCHED;
  }
  // The size test stops the prefix and the ending from overlapping, which would make the unsigned
  // length below wrap round to a huge value.
  if (has_prefix(rest, m.wins_and_receives) && has_suffix(rest, m.congratulations) &&
      rest.size() >= m.wins_and_receives.size() + m.congratulations.size()) {
    std::string_view amount =
        rest.substr(m.wins_and_receives.size(),
                    rest.size() - m.wins_and_receives.size() - m.congratulations.size());
    if (auto prize = parse_money_any_symbol(amount)) {
      hand.finishes.push_back(Finish{seat.player, 1, prize});
      return MATCHED;
    }
  }
  // Strictly greater, so some text must stand between the two markers. The ticket itself is not
  // stored.
  if (has_prefix(rest, m.wins_ticket) && has_suffix(rest, m.ticket) &&
      rest.size() > m.wins_ticket.size() + m.ticket.size()) {
    return MATCHED;
  }
  if (has_prefix(rest, m.wins_entry) && parse_u64(rest.substr(m.wins_entry.size()))) return MATCHED;
  if (has_prefix(rest, m.wins_the)) {
    if (auto amount_and_name =
            split_first(rest.substr(m.wins_the.size()), m.bounty_for_eliminating)) {
      auto amount = parse_money_any_symbol(amount_and_name->first);
      // The eliminated player must be seated at the table, but only the winner and the amount are
      // recorded.
      if (amount && state.seat_named(amount_and_name->second)) {
        hand.bounties.push_back(PlayerAmount{seat.player, *amount});
        return MATCHED;
      }
    }
  }
  if (has_prefix(rest, m.wins)) {
    if (auto amount_and_rest = split_first(rest.substr(m.wins.size()), m.for_eliminating)) {
      // Split at the last occurrence, since the eliminated player's name may contain the marker
      // text. The growth of the winner's own bounty is checked but not stored: for 5 won and an
      // own bounty up by 5 to 15, only the 5 won is recorded.
      if (auto name_and_bounty = split_last(amount_and_rest->second, m.own_bounty_increases)) {
        auto by_and_to = split_first(name_and_bounty->second, m.raise_to);
        auto amount = parse_money_any_symbol(amount_and_rest->first);
        if (by_and_to && amount && parse_money_any_symbol(by_and_to->first) &&
            parse_money_any_symbol(by_and_to->second) && state.seat_named(name_and_bounty->first)) {
          hand.bounties.push_back(PlayerAmount{seat.player, *amount});
          return MATCHED;
        }
      }
    }
  }
  // The size test guards the index after it. A fold with nothing behind it is left to action().
  if (has_prefix(rest, m.folds) && rest.size() > m.folds.size() && rest[m.folds.size()] == ' ') {
    auto cards = parse_bracketed_cards(rest.substr(m.folds.size() + 1));
    if (!cards) return Form{true, cards.error()};
    hand.actions.push_back(HandAction{street, seat.player, ActionKind::fold(), false});
    state.add_shown(seat.player, std::move(*cards));
    return MATCHED;
  }
  if (has_prefix(rest, m.shows)) {
    auto cards = cards_from(rest, m.shows.size() - 1);
    if (!cards) return Form{true, cards.error()};
    // Showing the same cards again adds nothing, so a hand shown at both showdowns of a run-twice
    // hand is listed once.
    if (!state.has_shown(seat.player, *cards)) state.add_shown(seat.player, std::move(*cards));
    return MATCHED;
  }
  // The amounts must be readable but are not stored, and do not count as collected. A cash-out by
  // the hero refuses the hand; the hero is known from the earlier line with the dealt cards.
  if (has_prefix(rest, m.cashed_out)) {
    std::string_view amounts = rest.substr(m.cashed_out.size());
    bool readable;
    if (auto amount_and_fee = split_first(amounts, m.cash_out_fee)) {
      readable = state.amount(amount_and_fee->first) && state.amount(amount_and_fee->second);
    } else {
      readable = state.amount(amounts).has_value();
    }
    if (readable) {
      if (hand.hero && hand.hero->player == seat.player) return Form{true, reason::HERO_CASH_OUT};
      return MATCHED;
    }
  }
  if (has_prefix(rest, m.collected)) {
    // Dropping trailing digits lets one ending serve every numbered pot: an ending stored up to
    // its hyphen fits both "-1" and "-2".
    std::string_view text = rest.substr(m.collected.size());
    while (!text.empty() && is_ascii_digit(text.back())) text.remove_suffix(1);
    for (std::string_view ending : m.collect_endings) {
      if (!has_suffix(text, ending)) continue;
      if (auto amount = state.amount(text.substr(0, text.size() - ending.size()))) {
        hand.collected.push_back(PlayerAmount{seat.player, *amount});
        return MATCHED;
      }
      // The first ending that fits decides; if its amount does not read, no other ending is tried.
      break;
    }
  }
  return action(state, seat, street, rest);
}

// Handles the lines of every section but the summary, apart from the header's seat lines. Forms
// that do not begin with a player's name come first, then the seated names are tried.
LineFault player_line(HandState& state, Street street, std::string_view line) {
  const PokerStarsMarkers& m = state.markers;
  ParsedHand& hand = state.hand;
  if (is_ignored_line(m, line)) return std::nullopt;
  if (has_prefix(line, m.uncalled_bet)) {
    auto amount_and_name = split_first(line.substr(m.uncalled_bet.size()), m.returned_to);
    if (!amount_and_name) return reason::NO_RETURNED_AMOUNT;
    const HandSeat* seat = state.seat_named(amount_and_name->second);
    if (!seat) return reason::NOT_AT_TABLE;
    auto amount = state.amount(amount_and_name->first);
    if (!amount) return reason::NO_RETURNED_AMOUNT;
    hand.uncalled.push_back(PlayerAmount{seat->player, *amount});
    return std::nullopt;
  }
  if (has_prefix(line, m.dealt_to)) {
    const std::string_view rest = line.substr(m.dealt_to.size());
    // The last " [" opens the cards, because a name may contain one too: "a [b [Ah Kd]" gives the
    // name "a [b".
    const std::size_t at = rest.rfind(" [");
    if (at == std::string_view::npos) return reason::NO_HOLE_CARDS;
    const HandSeat* seat = state.seat_named(rest.substr(0, at));
    if (!seat) return reason::NOT_AT_TABLE;
    auto cards = parse_bracketed_cards(rest.substr(at + 1));
    if (!cards) return cards.error();
    // A later line of this form replaces the earlier hero.
    hand.hero = PlayerCards{seat->player, std::move(*cards)};
    return std::nullopt;
  }
  LineFault fault;
  // One name can be the start of another, so a seat is settled only when the rest of the line fits
  // a form. With "Ann" and "Ann B" seated, trying "Ann" on a line of "Ann B" leaves " B" in front
  // of the action, which fits nothing, and the search goes on.
  const bool known = state.seat_names.first_prefix(hand.seats, line, [&](std::size_t index) {
    const HandSeat& seat = hand.seats[index];
    Form form = player_form(state, seat, street, line.substr(seat.player.size()));
    fault = form.fault;
    return form.matched;
  });
  return known ? fault : LineFault(reason::UNKNOWN_LINE);
}

// An amount, ". Side pot[-N] AMOUNT" parts, all summed; none when a part does
// not read.
std::optional<AmountSum> main_and_side_pots(const HandState& state, std::string_view text) {
  // Sums the main pot with each side pot. With a marker of ". Side pot", "500. Side pot-1 300.
  // Side pot-2 100" gives 500, then 300 and 100, for a sum of 900. The caller has already removed
  // the final full stop.
  const std::string_view side_marker = state.markers.side_pot;
  std::size_t at = text.find(side_marker);
  auto main = state.amount(text.substr(0, at));
  if (!main) return std::nullopt;
  AmountSum sum = *main;
  std::uint64_t number = 0;
  while (at != std::string_view::npos) {
    text.remove_prefix(at + side_marker.size());
    at = text.find(side_marker);
    std::string_view part = text.substr(0, at);
    // Hyphenated side pots must be numbered 1, 2, 3 in order; a gap or a repeat makes the whole
    // text unreadable.
    ++number;
    if (part.starts_with('-')) {
      auto number_and_amount = split_first(part.substr(1), " ");
      if (!number_and_amount || parse_digits(number_and_amount->first) != number)
        return std::nullopt;
      part = number_and_amount->second;
    } else {
      if (!part.starts_with(' ')) return std::nullopt;
      part.remove_prefix(1);
    }
    auto side = state.amount(part);
    if (!side) return std::nullopt;
    sum += *side;
  }
  return sum;
}

// Cuts off the rake first, then splits what is left into the total and, where listed, its pots.
// Listed pots must add up to the total exactly, so 500, 300 and 100 need a total of 900.
LineFault total_pot_line(HandState& state, std::string_view rest) {
  const PokerStarsMarkers& m = state.markers;
  auto total_and_rake = split_first(rest, m.rake);
  if (!total_and_rake) return reason::UNKNOWN_POT_LINE;
  auto rake = state.amount(total_and_rake->second);
  if (!rake) return reason::NO_RAKE;
  std::string_view total_part = total_and_rake->first;
  std::optional<Amount> total;
  if (auto total_and_pots = split_first(total_part, m.main_pot)) {
    total = state.amount(total_and_pots->first);
    std::string_view pots = total_and_pots->second;
    if (!total || !pots.ends_with('.')) return reason::UNKNOWN_POT_LINE;
    pots.remove_suffix(1);
    auto sum = main_and_side_pots(state, pots);
    if (!sum) return reason::UNKNOWN_POT_LINE;
    if (*sum != *total) return reason::POTS_DO_NOT_ADD_UP;
  } else {
    total = state.amount(total_part);
    if (!total) return reason::UNKNOWN_POT_LINE;
  }
  // Stored once the whole line has been read. An unset summary_pot is how finish_hand knows that
  // no total was found.
  state.summary_pot = total;
  state.hand.rake = *rake;
  return std::nullopt;
}

LineFault summary_seat_line(HandState& state, std::string_view rest) {
  const PokerStarsMarkers& m = state.markers;
  auto number_and_text = split_first(rest, ": ");
  if (!number_and_text) return reason::NO_SEAT_NUMBER;
  auto number = parse_u8(number_and_text->first);
  if (!number) return reason::NO_SEAT_NUMBER;
  // Looking the number up first means that only seats from the header can be marked in
  // summary_seats.
  auto index = state.seat_names.numbered(*number);
  if (!index) return reason::NOBODY_SAT;
  const HandSeat* seat = &state.hand.seats[*index];
  std::string_view text = number_and_text->second;
  // The seat must still belong to the player the header put there; the name is then cut off so
  // that its own text cannot be taken for a marker below.
  if (!has_prefix(text, seat->player)) return reason::SEAT_CHANGED_HANDS;
  // finish_hand requires this mark for every seat that is not sitting out.
  state.summary_seats.set(*number);
  text.remove_prefix(seat->player.size());
  std::size_t at = text.find(m.showed);
  std::size_t marker_size = m.showed.size();
  if (at == std::string_view::npos) {
    at = text.find(m.mucked);
    marker_size = m.mucked.size();
  }
  if (at == std::string_view::npos) return std::nullopt;
  auto cards = cards_from(text, at + marker_size - 1);
  if (!cards) return cards.error();
  // Cards already shown during play are kept. The summary adds cards just for a player with none
  // so far, such as one whose mucked hand appears here.
  if (!state.has_shown(seat->player)) state.add_shown(seat->player, std::move(*cards));
  return std::nullopt;
}

LineFault summary_line(HandState& state, std::string_view line) {
  const PokerStarsMarkers& m = state.markers;
  if (has_prefix(line, m.total_pot)) return total_pot_line(state, line.substr(m.total_pot.size()));
  // Stores a board for finish_hand to compare with the one built from the street headers. The
  // plain and the first-run board lines share summary_board, since both describe the first board.
  auto board_after = [&](std::string_view marker,
                         std::optional<std::vector<Card>>& board) -> LineFault {
    auto cards = parse_bracketed_cards(line.substr(marker.size()));
    if (!cards) return cards.error();
    board = std::move(*cards);
    return std::nullopt;
  };
  if (has_prefix(line, m.board)) return board_after(m.board, state.summary_board);
  if (has_prefix(line, m.first_board)) return board_after(m.first_board, state.summary_board);
  if (has_prefix(line, m.second_board))
    return board_after(m.second_board, state.summary_second_board);
  if (is_text(line, m.run_twice)) {
    state.run_twice_seen = true;
    return std::nullopt;
  }
  if (has_prefix(line, m.seat)) return summary_seat_line(state, line.substr(m.seat.size()));
  // The ignored-line forms are not tried in the summary, so any other line here refuses the hand.
  return reason::UNKNOWN_SUMMARY_LINE;
}

// Showdown counts as the river, even when the betting ended earlier; the header's posts count as
// preflop. Summary lines do not reach this.
Street street_of(Section section) {
  switch (section) {
    case Section::flop: return Street::flop;
    case Section::turn: return Street::turn;
    case Section::river:
    case Section::showdown: return Street::river;
    default: return Street::preflop;
  }
}

}  // namespace

void HandState::add_seat(HandSeat seat) {
  hand.seats.push_back(std::move(seat));
  // Must follow the push: seat_names works with positions in hand.seats, so the new seat has to be
  // there already.
  seat_names.add(hand.seats);
}

// The pointer goes into hand.seats and is no longer valid once another seat is added.
const HandSeat* HandState::seat_named(std::string_view name) const {
  auto index = seat_names.find(hand.seats, name);
  return index ? &hand.seats[*index] : nullptr;
}

std::string HandState::shown_key(std::string_view player, const std::vector<Card>& cards) {
  std::string key(player);
  // The null character keeps name and cards apart; without it, a name ending in a card's text
  // could give the same key as a shorter name with one more card.
  key.push_back('\0');
  for (const Card& c : cards) key.append(c.text());
  return key;
}

// Short lists are scanned; past LINEAR_SHOWN entries the sets answer instead. The limit must agree
// with add_shown, which leaves the sets empty until then.
bool HandState::has_shown(std::string_view player) const {
  if (hand.shown.size() > LINEAR_SHOWN) return shown_players_.contains(std::string(player));
  return std::any_of(hand.shown.begin(), hand.shown.end(),
                     [&](const PlayerCards& e) { return e.player == player; });
}

// The order of the cards counts in both branches, so the same two cards in reverse are a different
// showing.
bool HandState::has_shown(std::string_view player, const std::vector<Card>& cards) const {
  if (hand.shown.size() > LINEAR_SHOWN) return shown_keys_.contains(shown_key(player, cards));
  return std::any_of(hand.shown.begin(), hand.shown.end(),
                     [&](const PlayerCards& e) { return e.player == player && e.cards == cards; });
}

void HandState::add_shown(std::string_view player, std::vector<Card> cards) {
  hand.shown.push_back(PlayerCards{std::string(player), std::move(cards)});
  // On first passing the limit, every entry so far goes into the sets, the new one included; after
  // that each call adds just its own entry.
  if (hand.shown.size() == LINEAR_SHOWN + 1) {
    for (const PlayerCards& e : hand.shown) {
      shown_players_.insert(e.player);
      shown_keys_.insert(shown_key(e.player, e.cards));
    }
  } else if (hand.shown.size() > LINEAR_SHOWN + 1) {
    shown_players_.insert(hand.shown.back().player);
    // `cards` was moved from above, so the key is built from the stored entry.
    shown_keys_.insert(shown_key(player, hand.shown.back().cards));
  }
}

// Pots, bets and posts are read in the hand's own currency, unlike prizes and bounties, which
// accept any symbol.
std::optional<Amount> HandState::amount(std::string_view text) const {
  return parse_stake_amount(text, hand.currency);
}

// Takes one line at a time, in file order, and acts on the section reached so far. Marker lines
// change or check that state; a line that starts like a marker but fits none goes on to the
// section's own reader.
LineFault read_hand_line(HandState& state, std::string_view line) {
  const PokerStarsMarkers& m = state.markers;
  // Every section marker begins like the hole-cards marker ("*** "): other
  // lines skip them.
  if (has_prefix(line, m.hole_cards.substr(0, 4))) {
    if (is_text(line, m.second_show_down)) {
      // Allowed once, after the first showdown has begun and a second board exists. The section
      // stays at showdown.
      if (state.section != Section::showdown || state.second_board.empty() ||
          state.second_showdown_seen) {
        return reason::SECOND_SHOWDOWN;
      }
      state.second_showdown_seen = true;
      return std::nullopt;
    }
    if (has_prefix(line, m.second_flop))
      return second_run_street(state, line.substr(m.second_flop.size()), 0);
    if (has_prefix(line, m.second_turn))
      return second_run_street(state, line.substr(m.second_turn.size()), 3);
    if (has_prefix(line, m.second_river))
      return second_run_street(state, line.substr(m.second_river.size()), 4);
    if (has_prefix(line, m.flop))
      return street_header(state, line.substr(m.flop.size()), Section::flop, 0);
    if (has_prefix(line, m.turn))
      return street_header(state, line.substr(m.turn.size()), Section::turn, 3);
    if (has_prefix(line, m.river))
      return street_header(state, line.substr(m.river.size()), Section::river, 4);
    // First-run headers follow the same rules as the plain street headers, but also set
    // first_form_seen, without which second_run_street refuses to start a second board.
    const struct {
      std::string_view marker;
      Section section;
      std::size_t before;
    } first_forms[] = {{m.first_flop, Section::flop, 0},
                       {m.first_turn, Section::turn, 3},
                       {m.first_river, Section::river, 4}};
    for (const auto& form : first_forms) {
      if (!has_prefix(line, form.marker)) continue;
      state.first_form_seen = true;
      return street_header(state, line.substr(form.marker.size()), form.section, form.before);
    }
    if (is_text(line, m.hole_cards)) return enter_section(state, Section::preflop);
    if (is_text(line, m.show_down) || is_text(line, m.first_show_down))
      return enter_section(state, Section::showdown);
    if (is_text(line, m.summary)) return enter_section(state, Section::summary);
  }
  switch (state.section) {
    case Section::header:
      // Seat lines add players in the header alone; the header's other lines, such as posts, are
      // read as preflop lines.
      if (has_prefix(line, m.seat)) {
        auto seat = parse_pokerstars_seat(line, m, state.hand.currency);
        if (!seat) return seat.error();
        state.add_seat(std::move(*seat));
        return std::nullopt;
      }
      return player_line(state, Street::preflop, line);
    case Section::summary: return summary_line(state, line);
    default: return player_line(state, street_of(state.section), line);
  }
}

// Checks the block as a whole after its last line and returns the first reason found, or none when
// the hand holds together. Only then are the total and the board put into the hand.
std::optional<std::string> finish_hand(HandState& state) {
  if (!state.summary_pot) return std::string(reason::NO_SUMMARY_POT);
  for (const HandSeat& seat : state.hand.seats) {
    if (!seat.sitting_out && !state.summary_seats.test(seat.number)) {
      return std::string(CUT_OFF_IN_SUMMARY);
    }
  }
  // Either sign of a second run demands the complete set: two boards of five cards, the summary's
  // run-twice line, and a summary second board equal to the one built. A missing summary board
  // compares unequal and is refused as well.
  const bool run_twice = state.first_form_seen || !state.second_board.empty();
  if (run_twice) {
    if (state.first_board.size() != 5 || state.second_board.size() != 5 || !state.run_twice_seen ||
        state.summary_second_board != state.second_board) {
      return std::string(reason::RUN_TWICE_DOES_NOT_ADD_UP);
    }
  } else if (state.second_showdown_seen || state.run_twice_seen) {
    return std::string(reason::RUN_TWICE_DOES_NOT_ADD_UP);
  }
  // The summary may leave out the board only when no board card was dealt.
  if (state.summary_board) {
    if (*state.summary_board != state.first_board) return std::string(reason::BOARD_DIFFERS);
  } else if (!state.first_board.empty()) {
    return std::string(reason::NO_SUMMARY_BOARD);
  }
  // Summed in 128 bits: an overflowing sum can never equal the total.
  AmountSum collected = 0;
  for (const PlayerAmount& c : state.hand.collected) collected += c.amount;
  // What the players collected and the rake must make up the total exactly: 860 collected and a
  // rake of 40 fit a total of 900. Returned uncalled bets are not part of this sum.
  if (collected + state.hand.rake != *state.summary_pot) {
    std::string why(reason::POT_DOES_NOT_ADD_UP);
    why.append(amount_sum_text(collected))
        .append(" collected + ")
        .append(std::to_string(state.hand.rake));
    why.append(" rake is not ").append(std::to_string(*state.summary_pot));
    return why;
  }
  state.hand.total_pot = *state.summary_pot;
  // Moves the first board out of the state, so this step can run once per hand. For a run-twice
  // hand, this is the first run's board.
  state.hand.board = std::move(state.first_board);
  return std::nullopt;
}

}  // namespace tarvo::pokerstars
