/*
 * Reads one body line of a hand into the state's ParsedHand, or gives back the reason it does not
 * read. Lines with a fixed beginning (Cash Drop, uncalled bet, dealt cards) are tried first; any
 * other line must begin with the name of a seated player. The matching names are tried longest
 * first: a remainder that fits no form passes the line on to the next shorter name, while a
 * refused form ends it. Names are looked up among the seats already in the state, so a seat has to
 * be added before a line can name its player.
 */
#include "hands/ggpoker/ggpoker_actions.h"

#include <algorithm>
#include <utility>

#include "core/unicode_text.h"
#include "hands/ggpoker/ggpoker_amounts.h"
#include "hands/hand_text.h"

namespace tarvo {
namespace {

constexpr std::string_view NOT_AT_TABLE = "a player who is not at the table";
constexpr std::string_view NO_RETURNED_AMOUNT = "no returned amount";

// What the rest of a line after a player's name gave.
enum class FormMatch { none, read, refused };

// `reason` has a meaning only with `refused`. It is a view, so it must refer to text that outlives
// the result, as the string literals given to `refuse` do.
struct FormResult {
  FormMatch match = FormMatch::none;
  std::string_view reason;
};

constexpr FormResult NO_FORM{};
constexpr FormResult READ{FormMatch::read, {}};
constexpr FormResult refuse(std::string_view reason) {
  return {FormMatch::refused, reason};
}

// `text` with `prefix` cut off, or none when it does not begin with it.
std::optional<std::string_view> after_prefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

void add_action(GgpokerHandState& state, Street street, const std::string& player, ActionKind kind,
                bool all_in) {
  state.hand.actions.push_back(HandAction{street, player, kind, all_in});
}

// The betting forms: folds, checks, calls, bets, posts and raises, after the all-in ending
// has been taken off.
FormResult read_betting(GgpokerHandState& state, Street street, const std::string& player,
                        std::string_view rest, bool all_in) {
  // Folding and checking put nothing in, so either one with the all-in ending fits no form.
  if (!all_in && rest == ": folds") {
    add_action(state, street, player, ActionKind::fold(), false);
    return READ;
  }
  if (!all_in && rest == ": checks") {
    add_action(state, street, player, ActionKind::check(), false);
    return READ;
  }
  using Make = ActionKind (*)(Amount);
  // Each prefix ends with its blank, so that what remains is the amount alone. No prefix here
  // begins another, so at most one can match a line.
  constexpr std::pair<std::string_view, Make> ONE_AMOUNT[] = {
      {": calls ", &ActionKind::call},
      {": bets ", &ActionKind::bet},
      {": posts the ante ", &ActionKind::post_ante},
      {": posts small blind ", &ActionKind::post_small_blind},
      {": posts big blind ", &ActionKind::post_big_blind},
  };
  for (const auto& [prefix, make] : ONE_AMOUNT) {
    auto amount_text = after_prefix(rest, prefix);
    if (!amount_text) continue;
    auto amount = parse_ggpoker_amount(*amount_text, state.in_dollars);
    // An unreadable amount is no form rather than a refusal: a shorter player name may still make
    // sense of the same line.
    if (!amount) return NO_FORM;
    add_action(state, street, player, make(*amount), all_in);
    return READ;
  }
  if (auto amounts = after_prefix(rest, ": raises ")) {
    // In dollars, ": raises $2 to $3" gives by = 200 and to = 300 cents. Both are stored as
    // written; nothing here compares them with earlier bets.
    auto by_and_to = split_first(*amounts, " to ");
    if (!by_and_to) return NO_FORM;
    auto by = parse_ggpoker_amount(by_and_to->first, state.in_dollars);
    auto to = parse_ggpoker_amount(by_and_to->second, state.in_dollars);
    if (!by || !to) return NO_FORM;
    add_action(state, street, player, ActionKind::raise(*by, *to), all_in);
    return READ;
  }
  return NO_FORM;
}

// An EV cashout line: "Chooses to EV Cashout", or a cashout figure in parentheses.
bool is_ev_cashout(std::string_view rest, bool in_dollars) {
  if (rest == ": Chooses to EV Cashout") return true;
  for (std::string_view prefix :
       {std::string_view(": Pays Cashout Risk ("), std::string_view(": Receives Cashout (")}) {
    auto amount = after_prefix(rest, prefix);
    if (!amount || !amount->ends_with(')')) continue;
    // The amount readers accept no parenthesis, so the closing one goes first.
    amount->remove_suffix(1);
    if (parse_ggpoker_amount(*amount, in_dollars)) return true;
  }
  return false;
}

// The forms of the rest of a line after the name of `player`, in order.
FormResult read_player_line(GgpokerHandState& state, Street street, const std::string& player,
                            std::string_view line, std::string_view rest) {
  // These lines are accepted but leave nothing in the hand, as do the cashout lines of players
  // other than Hero.
  if (rest == ": mucks hand" || rest == ": doesn't show hand" || rest == ": does not show hand") {
    return READ;
  }
  if (is_ev_cashout(rest, state.in_dollars)) {
    if (player == "Hero") {
      return refuse("the player took an EV Cashout, which a hand has no place for yet");
    }
    return READ;
  }
  if (rest.starts_with(": straddle "))
    return refuse("a straddle, which the parser does not read yet");
  if (rest.starts_with(": posts missed blind ")) {
    return refuse("a missed blind, which the parser does not read yet");
  }
  constexpr std::string_view SHOWS = ": shows ";
  if (rest.starts_with(": shows [")) {
    // In ": shows [Ah Kd]" the "[" is at 8 and the "]" at 14, so 14 + 1 - 8 = 7 characters are cut
    // out, brackets included. Text after the "]" is ignored.
    const std::size_t close = rest.find(']', SHOWS.size() + 1);
    if (close == std::string_view::npos) return NO_FORM;
    auto cards = parse_bracketed_cards(rest.substr(SHOWS.size(), close + 1 - SHOWS.size()));
    if (!cards) return NO_FORM;
    state.hand.shown.push_back(PlayerCards{player, std::move(*cards)});
    return READ;
  }
  constexpr std::string_view COLLECTED = " collected ";
  constexpr std::string_view FROM_POT = " from pot";
  // The two ends need 11 + 9 = 20 characters. The 19 characters of " collected from pot" would
  // match both ends through the shared blank, and the length computed below would wrap around.
  if (rest.starts_with(COLLECTED) && rest.size() >= 20 && rest.ends_with(FROM_POT)) {
    auto amount = parse_ggpoker_amount(
        rest.substr(COLLECTED.size(), rest.size() - COLLECTED.size() - FROM_POT.size()),
        state.in_dollars);
    if (!amount) return NO_FORM;
    state.hand.collected.push_back(PlayerAmount{player, *amount});
    return READ;
  }
  constexpr std::string_view ALL_IN = " and is all-in";
  bool all_in = false;
  // The ending is looked for in the whole line and may reach into the name. For a player "x and
  // is" and the line "x and is all-in", the rest " all-in" is shorter than the ending; it becomes
  // empty and fits no form.
  if (line.ends_with(ALL_IN)) {
    all_in = true;
    rest = rest.size() >= ALL_IN.size() ? rest.substr(0, rest.size() - ALL_IN.size())
                                        : std::string_view{};
  }
  return read_betting(state, street, player, rest, all_in);
}

// Brings the order of names up to the seats: seats are only ever added at the end, so each
// new one is put in its place once. The order is longest first, equal lengths in seat order
// (the order `sort_by_amount_desc` gives by name length).
void sync_names(GgpokerHandState& state) {
  const auto& seats = state.hand.seats;
  // Only one of the two structures is kept up to date, chosen by the number of seats. The index
  // stays empty while the seats are few, so the first call past the limit starts at seat 0 and
  // adds them all.
  if (seats.size() > PlayerNameIndex::FEW_NAMES) {
    for (std::size_t i = state.name_index.size(); i < seats.size(); ++i) {
      state.name_index.add(seats[i].player, static_cast<std::uint32_t>(i));
    }
    return;
  }
  auto& order = state.names_longest_first;
  for (std::size_t i = order.size(); i < seats.size(); ++i) {
    const std::size_t length = seats[i].player.size();
    // Finds the first name shorter than the new one, which puts the new one behind names of its
    // own length. With lengths 5, 3, 3 in the order, a new 4 goes to position 1 and a new 3 to the
    // end.
    const auto place = std::upper_bound(
        order.begin(), order.end(), length,
        [&](std::size_t value, std::uint32_t index) { return value > seats[index].player.size(); });
    order.insert(place, static_cast<std::uint32_t>(i));
  }
}

// Whether some seat's player is exactly `name`.
bool has_player(GgpokerHandState& state, std::string_view name) {
  sync_names(state);
  if (state.hand.seats.size() > PlayerNameIndex::FEW_NAMES) {
    return state.name_index.find(name).has_value();
  }
  for (const HandSeat& seat : state.hand.seats) {
    if (seat.player == name) return true;
  }
  return false;
}

// The seats whose player's name begins `line`, longest name first. Every form of the rest
// of the line begins with ":" or " ", so only names followed by one of those can match.
const std::vector<std::uint32_t>& players_beginning(GgpokerHandState& state,
                                                    std::string_view line) {
  sync_names(state);
  // For a small table this is every seat, matching or not, so the caller still has to compare the
  // name with the line.
  if (state.hand.seats.size() <= PlayerNameIndex::FEW_NAMES) return state.names_longest_first;
  state.name_candidates.clear();
  state.name_index.for_each_at(line, 0, ": ", [&](std::uint32_t rank, std::size_t) {
    state.name_candidates.push_back(rank);
  });
  // The longest-first order rests on the index giving the names at one place shortest first.
  std::reverse(state.name_candidates.begin(), state.name_candidates.end());
  return state.name_candidates;
}

// `rest` begins with the amount, as in "$2) returned to Hero". The player is checked before the
// amount, so a line wrong in both is refused for the player.
GgpokerFault read_uncalled(GgpokerHandState& state, std::string_view rest) {
  auto amount_and_player = split_first(rest, ") returned to ");
  if (!amount_and_player) return NO_RETURNED_AMOUNT;
  if (!has_player(state, amount_and_player->second)) return NOT_AT_TABLE;
  auto amount = parse_ggpoker_amount(amount_and_player->first, state.in_dollars);
  if (!amount) return NO_RETURNED_AMOUNT;
  state.hand.uncalled.push_back(PlayerAmount{std::string(amount_and_player->second), *amount});
  return std::nullopt;
}

// Only Hero's cards are stored. A line without " [" needs no more than a seated player, while
// cards shown for another player refuse the hand.
GgpokerFault read_dealt(GgpokerHandState& state, std::string_view rest) {
  auto player_and_cards = split_last(rest, " [");
  if (!player_and_cards) {
    if (!has_player(state, rest)) return NOT_AT_TABLE;
    return std::nullopt;  // dealt face down to another player
  }
  if (!has_player(state, player_and_cards->first)) return NOT_AT_TABLE;
  if (player_and_cards->first != "Hero") return "cards dealt to somebody other than the player";
  // The 1 skips the blank but keeps the bracket: "Hero [Ah Kd]" is cut at 5, leaving "[Ah Kd]".
  const std::string_view list = rest.substr(player_and_cards->first.size() + 1);
  auto cards = parse_bracketed_cards(list);
  if (!cards) return cards.error();
  state.hand.hero = PlayerCards{"Hero", std::move(*cards)};
  return std::nullopt;
}

}  // namespace

GgpokerFault parse_ggpoker_action(GgpokerHandState& state, Street street, std::string_view line) {
  constexpr std::string_view CASH_DROP = "Cash Drop to Pot : total ";
  // Several Cash Drop lines add up to one total, which stays unset when there is none.
  if (line.size() >= CASH_DROP.size() && line.starts_with(CASH_DROP)) {
    auto amount = parse_ggpoker_amount(line.substr(CASH_DROP.size()), state.in_dollars);
    if (!amount) return "no Cash Drop amount";
    // A total the store cannot hold is no amount either.
    const Amount so_far = state.hand.cash_drop.value_or(0);
    if (*amount > MAX_STORABLE - so_far) return "no Cash Drop amount";
    state.hand.cash_drop = so_far + *amount;
    return std::nullopt;
  }
  // Looked for anywhere in the line and before any name is tried, so it refuses the hand whichever
  // player the line names.
  if (line.find("all-in insurance") != std::string_view::npos) {
    return "all-in insurance, which the parser does not read yet";
  }
  constexpr std::string_view UNCALLED = "Uncalled bet (";
  if (line.size() > 13 && line.starts_with(UNCALLED)) {
    return read_uncalled(state, line.substr(UNCALLED.size()));
  }
  constexpr std::string_view DEALT_TO = "Dealt to ";
  if (line.starts_with(DEALT_TO)) return read_dealt(state, line.substr(DEALT_TO.size()));

  for (const std::uint32_t index : players_beginning(state, line)) {
    // A reference into the seats: it holds through the loop because reading a player's line adds
    // no seat.
    const std::string& player = state.hand.seats[index].player;
    if (!line.starts_with(player)) continue;
    const FormResult form =
        read_player_line(state, street, player, line, line.substr(player.size()));
    // With players "ab" and "ab: folds", the line "ab: folds" first leaves an empty rest for the
    // longer name, which fits no form; then "ab" leaves ": folds", which reads.
    if (form.match == FormMatch::read) return std::nullopt;
    if (form.match == FormMatch::refused) return form.reason;
  }
  return "a line the parser does not know";
}

}  // namespace tarvo
