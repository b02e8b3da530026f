// Settling one iPoker game: the actions replayed against the stacks in the
// order of their numbers, then the uncalled bet, pot, rake, button, hero, shown
// cards, finish and seats. Every check that fails refuses the game, so that a
// stored hand always adds up.

#include <algorithm>
#include <utility>

#include "core/unicode_text.h"
#include "hands/amount_sum.h"
#include "hands/partypoker/ipoker_game_draft.h"
#include "hands/partypoker/ipoker_xml.h"

namespace tarvo {
namespace {

// Keeps the state of one replay in vectors indexed by player: chips left, bet on the current
// street, total put in, and whether the player folded. It moves names and the hand out of the
// draft, so a draft can be settled once.
class Settlement {
 public:
  Settlement(TextLines& text, IpokerGameDraft& draft)
      : text_(text),
        draft_(draft),
        hand_(draft.hand),
        stacks_(draft.players.size()),
        street_bets_(draft.players.size(), 0),
        invested_(draft.players.size(), 0),
        invest_order_(),
        folded_(draft.players.size(), false) {
    for (std::size_t i = 0; i < draft.players.size(); ++i) stacks_[i] = draft.players[i].chips;
  }

  std::expected<IpokerGame, HandRefusal> settle() {
    // The steps that can refuse come first and in this order: the bets and the pot need the
    // replayed investments, and the button may have to be found from the replayed actions.
    if (!replay() || !check_bets() || !settle_pot() || !place_button()) {
      return std::unexpected(std::move(refusal_));
    }
    show_cards();
    record_finish();
    record_seats();
    IpokerGame game;
    game.names.reserve(draft_.players.size());
    for (IpokerPlayer& player : draft_.players) {
      game.names.push_back({std::move(player.file_name), player.display_name});
    }
    game.hand = std::move(hand_);
    return game;
  }

 private:
  bool refuse(std::size_t offset, std::string_view reason) {
    refusal_ = text_.refusal_at(offset, reason);
    return false;
  }

  bool is_tournament() const { return hand_.tournament.has_value(); }

  // The bet to match on the current street, 0 when there is none; antes are not part of it.
  Amount highest_street_bet() const {
    Amount high = 0;
    for (Amount bet : street_bets_) high = std::max(high, bet);
    return high;
  }

  // Turns one action into its kind and takes its chips from the stack. The sum is what the player
  // adds, except for type 23, where it is the player's whole bet on the street.
  bool replay_one(const PendingAction& action) {
    const std::size_t p = action.player;
    const Amount high = highest_street_bet();
    const Amount own = street_bets_[p];
    const Amount sum = action.sum;
    ActionKind kind;
    Amount put_in = sum;
    const std::string_view type = action.type;
    bool ante = false;
    if (type == "15") {
      kind = ActionKind::post_ante(sum);
      // An ante goes into the pot but not into the street bet, so it does not count towards a
      // later call or raise.
      ante = true;
    } else if (type == "1") {
      kind = ActionKind::post_small_blind(sum);
    } else if (type == "2") {
      kind = ActionKind::post_big_blind(sum);
    } else if (type == "0" || type == "4") {
      if (sum != 0) return refuse(action.element_start, "a fold or check with money in it");
      kind = type == "0" ? ActionKind::fold() : ActionKind::check();
    } else if (type == "3") {
      kind = ActionKind::call(sum);
    } else if (type == "5") {
      kind = ActionKind::bet(sum);
    } else if (type == "23") {
      if (sum <= high || sum <= own) {
        return refuse(action.element_start, "a raise to no more than the bet");
      }
      // With a highest bet of 100 and 50 of the player's own already in, a raise to 300 is a raise
      // by 200 and takes 250 from the stack.
      kind = ActionKind::raise(sum - high, sum);
      put_in = sum - own;
    } else if (type == "7") {
      // Stacks are storable amounts, so a street bet plus a sum fits 64 bits.
      const Amount total = own + sum;
      // An all-in states only the chips added, so its kind follows from the total. With 100 to
      // match and 50 already in, adding 50 or less is a call, while adding 200 makes 250, a raise
      // by 150.
      if (total <= high) {
        kind = ActionKind::call(sum);
      } else if (high == 0) {
        kind = ActionKind::bet(sum);
      } else {
        kind = ActionKind::raise(total - high, total);
      }
    } else {
      return refuse(action.element_start, "an action of a type not read yet");
    }
    if (put_in > stacks_[p]) return refuse(action.element_start, "more than the player had");
    // An action that puts nothing in is not all-in, even from an empty stack.
    const bool all_in = put_in != 0 && put_in == stacks_[p];
    stacks_[p] -= put_in;
    // An all-in with a sum of 0 is refused here too, since the flag needs chips put in.
    if (type == "7" && !all_in) {
      return refuse(action.element_start, "an all-in that leaves the player chips");
    }
    if (!ante) street_bets_[p] += put_in;
    // A fold or check enters its player as well, with nothing invested, so this is the order of
    // first actions.
    if (std::find(invest_order_.begin(), invest_order_.end(), p) == invest_order_.end()) {
      invest_order_.push_back(p);
    }
    invested_[p] += put_in;
    if (kind.type == ActionType::fold) folded_[p] = true;
    hand_.actions.push_back(
        HandAction{action.street, draft_.players[p].display_name, kind, all_in});
    return true;
  }

  bool replay() {
    // By number; equal numbers keep their written order. (std::sort with the
    // written position as tie-break: std::stable_sort trips a deprecation in
    // clang's C++23 mode.)
    for (std::size_t i = 0; i < draft_.actions.size(); ++i) draft_.actions[i].written = i;
    std::sort(draft_.actions.begin(), draft_.actions.end(),
              [](const PendingAction& a, const PendingAction& b) {
                return a.number != b.number ? a.number < b.number : a.written < b.written;
              });
    hand_.actions.reserve(draft_.actions.size());
    Street street = Street::preflop;
    for (const PendingAction& action : draft_.actions) {
      // Street bets start again at 0 on a new street, while the invested totals run on through the
      // hand.
      if (action.street != street) {
        std::fill(street_bets_.begin(), street_bets_.end(), 0);
        street = action.street;
      }
      if (!replay_one(action)) return false;
    }
    return true;
  }

  // At cash tables every player's actions add up to the bet the file states.
  bool check_bets() {
    // Tournament games are not held to this sum, though settle_pot still checks their pot.
    if (is_tournament()) return true;
    for (std::size_t i = 0; i < draft_.players.size(); ++i) {
      // The invested total holds antes and any part later returned as uncalled, so the stated bet
      // has to include both.
      if (invested_[i] != draft_.players[i].bet) {
        return refuse(draft_.players_start, "the actions do not add up to what a player bet");
      }
    }
    return true;
  }

  // Investments of 500, 300 and 300 leave 200 uncalled and a pot of 900, which the wins and rakes
  // together must match exactly.
  bool settle_pot() {
    // The largest investment over the next one comes back uncalled.
    std::vector<std::size_t> by_amount(invest_order_.size());
    for (std::size_t i = 0; i < by_amount.size(); ++i) by_amount[i] = i;
    // Equal investments keep the order of first actions. A tie at the top makes the uncalled
    // amount 0, and then nobody is recorded for it.
    std::sort(by_amount.begin(), by_amount.end(), [&](std::size_t a, std::size_t b) {
      const Amount x = invested_[invest_order_[a]];
      const Amount y = invested_[invest_order_[b]];
      return x != y ? x > y : a < b;
    });
    // Until here the entries are positions in invest_order_; from here on they are player indexes.
    for (std::size_t& position : by_amount) position = invest_order_[position];
    Amount uncalled = 0;
    if (by_amount.size() == 1) {
      // When only one player acted, everything put in comes back and the pot is 0.
      uncalled = invested_[by_amount[0]];
    } else if (by_amount.size() >= 2) {
      uncalled = invested_[by_amount[0]] - invested_[by_amount[1]];
    }
    if (uncalled > 0) {
      uncalled_player_ = by_amount[0];
      hand_.uncalled.push_back({draft_.players[by_amount[0]].display_name, uncalled});
    }
    AmountSum pot = 0;
    for (Amount amount : invested_) pot += amount;
    pot -= uncalled;
    AmountSum won = 0;
    for (const IpokerPlayer& player : draft_.players) {
      if (player.win != 0) hand_.collected.push_back({player.display_name, player.win});
      won += player.win;
      won += player.rake;
      rake_ += player.rake;
    }
    if (won != pot) {
      return refuse(draft_.players_start, "what was won and the rake do not add up to the pot");
    }
    // The limit is tested while the pot is still an AmountSum, before it is narrowed to an Amount.
    if (pot > MAX_STORABLE) return refuse(draft_.players_start, "an amount that does not read");
    hand_.total_pot = static_cast<Amount>(pot);
    hand_.rake = static_cast<Amount>(rake_);
    uncalled_ = uncalled;
    return true;
  }

  // The first player marked as dealer has the button. With none marked, it goes to the seat just
  // before the first small blind, whether or not anyone sits there: at six seats a small blind in
  // seat 4 gives seat 3, and one in seat 1 wraps to seat 6.
  bool place_button() {
    for (const IpokerPlayer& player : draft_.players) {
      if (player.dealer) {
        hand_.button_seat = player.table_seat;
        return true;
      }
    }
    for (const HandAction& action : hand_.actions) {
      if (action.kind.type != ActionType::postSmallBlind) continue;
      for (const IpokerPlayer& player : draft_.players) {
        if (player.display_name != action.player) continue;
        hand_.button_seat = player.table_seat == 1
                                ? hand_.max_seats
                                : static_cast<std::uint8_t>(player.table_seat - 1);
        return true;
      }
    }
    return refuse(draft_.players_start, "no player on the button");
  }

  // Needs two passes, because whether the user's cards count as shown depends on an opponent's
  // being face up, which is known only after the first.
  void show_cards() {
    const std::string& nickname = draft_.nickname;
    bool showdown = false;
    std::optional<std::size_t> hero;
    for (std::size_t i = 0; i < draft_.players.size(); ++i) {
      if (draft_.pockets[i].state != PocketState::face_up) continue;
      if (draft_.players[i].display_name == nickname) {
        hero = i;
      } else {
        showdown = true;
      }
    }
    if (hero) hand_.hero = PlayerCards{nickname, draft_.pockets[*hero].cards};
    for (std::size_t i = 0; i < draft_.players.size(); ++i) {
      if (draft_.pockets[i].state != PocketState::face_up) continue;
      // The user's cards are listed only at a showdown the user did not fold before; an opponent's
      // face-up cards are listed even after a fold.
      if (hero == i && (!showdown || folded_[i])) continue;
      hand_.shown.push_back({draft_.players[i].display_name, draft_.pockets[i].cards});
    }
  }

  // A tournament hand that leaves the user with nothing is the user's finish.
  void record_finish() {
    if (!is_tournament() || !draft_.place) return;
    for (std::size_t i = 0; i < draft_.players.size(); ++i) {
      const IpokerPlayer& player = draft_.players[i];
      if (player.file_name != draft_.nickname) continue;
      const Amount returned = uncalled_player_ == i ? uncalled_ : 0;
      // The stack here is what the replay left, without winnings or a returned bet, so both are
      // ruled out separately.
      if (returned == 0 && stacks_[i] == 0 && player.win == 0) {
        hand_.finishes.push_back({draft_.nickname, draft_.place, draft_.place_prize});
      }
      return;
    }
  }

  void record_seats() {
    hand_.seats.reserve(draft_.players.size());
    for (std::size_t i = 0; i < draft_.players.size(); ++i) {
      const IpokerPlayer& player = draft_.players[i];
      // The chips are the stack before the replay. The last value is true for a player who was
      // given no cards element, face down or face up.
      hand_.seats.push_back({player.table_seat, player.display_name, player.chips,
                             draft_.pockets[i].state == PocketState::none});
    }
  }

  TextLines& text_;
  IpokerGameDraft& draft_;
  // Refers to the hand inside the draft, so each step writes there until settle moves it out.
  ParsedHand& hand_;
  std::vector<Amount> stacks_;
  std::vector<Amount> street_bets_;
  std::vector<Amount> invested_;
  std::vector<std::size_t> invest_order_;  // players in the order they first put chips in
  std::vector<bool> folded_;
  // Empty when nothing was returned, and then it equals no player index in record_finish.
  std::optional<std::size_t> uncalled_player_;
  Amount uncalled_ = 0;
  AmountSum rake_ = 0;
  HandRefusal refusal_;
};

}  // namespace

// The draft is taken by value, so it lives through the whole call while Settlement refers to it
// and moves its parts out.
std::expected<IpokerGame, HandRefusal> settle_ipoker_game(TextLines& session_text,
                                                          IpokerGameDraft draft) {
  return Settlement(session_text, draft).settle();
}

}  // namespace tarvo
