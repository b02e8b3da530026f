/*
 * Reads one game element, together with the general part of its session, into a draft and hands
 * the draft to settle_ipoker_game, which replays the actions and builds the finished hand. Each
 * reading step fills part of the draft or stores a refusal and returns false, and the first false
 * ends the reading. Players are looked up by their names in the file, while the names the hand
 * shows are made from their table seats. Amounts are kept as the file states them; whether they
 * add up is left to the settlement.
 */
#include "hands/partypoker/ipoker_game.h"

#include <algorithm>
#include <array>

#include "core/unicode_text.h"
#include "hands/hand_text.h"
#include "hands/partypoker/ipoker_cards.h"
#include "hands/partypoker/ipoker_game_draft.h"
#include "hands/partypoker/ipoker_values.h"

namespace tarvo {
namespace {

// A seat's place in this list is its table seat: site seat 5 becomes seat 3 and site seat 10
// becomes seat 6.
constexpr std::array<std::uint8_t, 6> SIX_SEAT_TABLE = {1, 3, 5, 6, 8, 10};
// Site seat 7 is left out, so 8, 9 and 10 become 7, 8 and 9.
constexpr std::array<std::uint8_t, 9> NINE_SEAT_TABLE = {1, 2, 3, 4, 5, 6, 8, 9, 10};

// Table sizes in the order tried when the session does not give its own.
constexpr std::array<std::uint8_t, 4> TABLE_SIZES = {2, 6, 9, 10};

// The stakes text of a no-limit hold'em game type ("Holdem NL €0.05/€0.10" gives
// "€0.05/€0.10"; empty when none follows), or none for another game. The Spanish client
// writes "Holdem SL" (sin límite) for it.
std::optional<std::string_view> holdem_no_limit_stakes(std::string_view game_type) {
  for (std::string_view name : {std::string_view("Holdem NL"), std::string_view("Holdem SL")}) {
    if (game_type == name) return std::string_view();
    // The space after the name keeps a longer word that merely begins the same from matching.
    if (game_type.size() > name.size() && game_type.starts_with(name) &&
        game_type[name.size()] == ' ') {
      const std::string_view rest = trim(game_type.substr(name.size() + 1));
      // Keeps the first word only; when no space follows, find gives npos and substr keeps the
      // whole rest.
      return rest.substr(0, rest.find(' '));
    }
  }
  return std::nullopt;
}

// Rounds 0 and 1 both count as preflop, so bets of round 0 still stand in round 1 when the
// settlement replays the street.
std::optional<Street> street_of_round(std::string_view no) {
  if (no.size() != 1) return std::nullopt;
  switch (no[0]) {
    case '0':
    case '1': return Street::preflop;
    case '2': return Street::flop;
    case '3': return Street::turn;
    case '4': return Street::river;
    default: return std::nullopt;
  }
}

// Fills one draft. An object serves for one read only, because the draft and the refusal are moved
// out of it at the end.
class GameReader {
 public:
  GameReader(TextLines& text, XmlElement session, XmlElement game,
             std::span<const Amount> big_blinds)
      : text_(text), session_(session), game_(game), big_blinds_(big_blinds) {}

  std::expected<IpokerGameDraft, HandRefusal> read() {
    draft_.hand.site = SiteId::partypoker;
    draft_.hand.format = TableFormat::regular;
    // The order matters: the session facts set the money mode before any amount is read, the
    // players must be there before their seats are numbered, and the names are made and checked
    // before the rounds look players up.
    if (!read_session_facts() || !read_game_facts() || !read_players() || !number_seats() ||
        !check_names() || !read_rounds()) {
      return std::unexpected(std::move(refusal_));
    }
    return std::move(draft_);
  }

 private:
  // Returns false so that a caller can store the refusal and leave in one statement.
  bool refuse(std::size_t offset, std::string_view reason) {
    refusal_ = text_.refusal_at(offset, reason);
    return false;
  }
  bool refuse(XmlElement element, std::string_view reason) {
    return refuse(element.start(), reason);
  }

  // Refuses the game for a fact the session does not give.
  bool missing(std::string_view name) {
    std::string reason = "no ";
    reason.append(name).append(" in the session");
    return refuse(session_, reason);
  }

  // A required child of the session's general part.
  std::optional<std::string_view> session_child(std::string_view name) {
    // When this gives none the refusal is already stored, so the caller just returns false.
    auto text = child_text(session_, name);
    if (!text) missing(name);
    return text;
  }

  bool read_session_facts() {
    auto game_type = session_child("gametype");
    if (!game_type) return false;
    auto stakes = holdem_no_limit_stakes(*game_type);
    if (!stakes) return refuse(session_, "a game other than No Limit Hold'em");
    stakes_ = *stakes;
    // The presence of the element alone makes the session a tournament; its number is read later,
    // with the other tournament facts.
    tournament_ = first_child(session_, "tournamentcode").has_value();
    auto mode = session_child("mode");
    if (!mode) return false;
    if (*mode != "real" && *mode != "play") {
      return refuse(session_, "a mode other than real or play money");
    }
    // Tournament chips are not money, so a tournament has this off even when its mode is "real".
    money_mode_ = *mode == "real" && !tournament_;
    if (money_mode_ && !read_table_currency()) return false;
    auto table = session_child("tablename");
    if (!table) return false;
    // Keeps what stands before the first ", "; without one find gives npos and the whole name
    // stays.
    draft_.hand.table = std::string(table->substr(0, table->find(", ")));
    // Without its own size the table gets the size its players' seats need.
    if (auto size_text = child_text(session_, "tablesize")) {
      auto size = read_small_number(*size_text);
      if (!size) return refuse(session_, "a table size that does not read");
      draft_.hand.max_seats = *size;
      size_given_ = true;
    }
    auto nickname = session_child("nickname");
    if (!nickname) return false;
    draft_.nickname = std::string(*nickname);
    return true;
  }

  // The table's currency; sessions of older clients give none, and then the session's
  // `currency` (when not empty) or the sign of the game type's stakes stand for it.
  bool read_table_currency() {
    auto code = child_text(session_, "tablecurrency");
    if (!code) {
      if (auto currency = child_text(session_, "currency"); currency && !currency->empty())
        code = currency;
    }
    if (!code) {
      draft_.hand.currency = ipoker_stakes_currency(stakes_);
      return draft_.hand.currency || missing("tablecurrency");
    }
    // A code that was found but is not recognised refuses the game; the stakes are not tried in
    // its place.
    draft_.hand.currency = read_ipoker_currency(*code);
    return draft_.hand.currency || refuse(session_, "a currency not read yet");
  }

  // A blind from the game's general part, else from the session's, else the first
  // (small) or second (big) amount of the game type's stakes.
  bool read_blind(std::string_view name, Amount& blind) {
    // Tracks where the text came from, so that a refusal points at the game's own blind, or at the
    // session's general part for both fallbacks.
    XmlElement at = session_;
    std::optional<std::string_view> text;
    if (auto own = first_child(general_, name)) {
      at = *own;
      text = trimmed_text(*own);
    } else if (auto session_text = child_text(session_, name)) {
      text = session_text;
    } else {
      const std::size_t slash = stakes_.find('/');
      if (slash == std::string_view::npos) return missing(name);
      // With stakes "€0.05/€0.10" the small blind is read from "€0.05" and the big blind from
      // "€0.10".
      text = name == "smallblind" ? stakes_.substr(0, slash) : stakes_.substr(slash + 1);
    }
    auto amount = read_ipoker_amount(*text, money_mode_);
    if (!amount) return refuse(at, "an amount that does not read");
    blind = *amount;
    return true;
  }

  bool read_game_facts() {
    auto code = attribute_value(game_, "gamecode");
    auto id = code ? parse_u64(*code) : std::nullopt;
    if (!id) return refuse(game_, "a game without its number");
    draft_.hand.id = *id;
    auto general = first_child(game_, "general");
    if (!general) return refuse(game_, "a game without its general part");
    // The blinds, the tournament level and the players are all looked up in this part, so it has
    // to be set before them.
    general_ = *general;
    auto start = child_text(general_, "startdate");
    if (!start) return refuse(general_, "a game without its start");
    auto played_at = parse_ipoker_time(*start);
    if (!played_at) return refuse(general_, "a start that does not read");
    draft_.hand.played_at = std::move(*played_at);
    if (!read_blind("smallblind", draft_.hand.small_blind) ||
        !read_blind("bigblind", draft_.hand.big_blind)) {
      return false;
    }
    // Comes last because a level that is not written is derived from the big blind just read.
    return !tournament_ || read_tournament_facts();
  }

  // Only the tournament number and a written level can refuse the game here. A total buy-in, place
  // or win that does not read leaves its field empty.
  bool read_tournament_facts() {
    Tournament tournament;
    auto number = parse_u64(child_text(session_, "tournamentcode").value_or(""));
    if (!number) return refuse(session_, "a tournament number that does not read");
    tournament.id = *number;
    if (auto level_text = child_text(general_, "level")) {
      auto level = parse_u32(*level_text);
      if (!level) return refuse(general_, "a level that does not read");
      tournament.level = *level;
    } else {
      // The place among the session's ascending big blinds stands for the level: with 20, 40 and
      // 60 in the list, a big blind of 40 gives level 2, and one not in the list gives level 1.
      // Both sides were read with the money mode off, so they compare like with like.
      auto at = std::find(big_blinds_.begin(), big_blinds_.end(), draft_.hand.big_blind);
      tournament.level =
          at == big_blinds_.end() ? 1 : static_cast<std::uint32_t>(at - big_blinds_.begin()) + 1;
    }
    std::optional<Currency> currency;
    if (auto code = child_text(session_, "tournamentcurrency")) {
      currency = read_ipoker_currency(*code);
    }
    if (auto total = child_text(session_, "totalbuyin")) {
      // Read as money although the tournament's chips are not, hence the fixed true in place of
      // money_mode_; the win below is read the same way.
      tournament.buy_in_cents = read_ipoker_amount(*total, true);
    }
    tournament.buy_in = ipoker_buy_in_text(child_text(session_, "buyin").value_or(""), currency);
    // The currency is kept only beside a buy-in amount that was read and is not zero.
    if (tournament.buy_in_cents.value_or(0) != 0) tournament.currency = currency;
    draft_.hand.tournament = std::move(tournament);
    if (auto place = child_text(session_, "place")) draft_.place = parse_u32(*place);
    if (auto win = child_text(session_, "win")) draft_.place_prize = read_ipoker_amount(*win, true);
    return true;
  }

  // Reads a required amount of a player; the target is written only on success.
  bool read_amount_attribute(XmlElement player, std::string_view name, Amount& amount) {
    auto value = attribute_value(player, name);
    if (!value) return refuse(player, "a player missing a field");
    auto read = read_ipoker_amount(*value, money_mode_);
    if (!read) return refuse(player, "an amount that does not read");
    amount = *read;
    return true;
  }

  bool read_player(XmlElement element) {
    IpokerPlayer player;
    auto name = attribute_value(element, "name");
    if (!name) return refuse(element, "a player missing a field");
    player.file_name = std::move(*name);
    auto seat_text = attribute_value(element, "seat");
    if (!seat_text) return refuse(element, "a player missing a field");
    auto seat = read_small_number(*seat_text);
    if (!seat) return refuse(element, "a seat that does not read");
    player.table_seat = *seat;
    if (!read_amount_attribute(element, "chips", player.chips)) return false;
    auto dealer = attribute_value(element, "dealer");
    if (!dealer) return refuse(element, "a player missing a field");
    // Any text other than "1" counts as not being the dealer, without a refusal.
    player.dealer = *dealer == "1";
    if (!read_amount_attribute(element, "bet", player.bet) ||
        !read_amount_attribute(element, "win", player.win)) {
      return false;
    }
    // The rake may be left out and then stays 0, but one that is given has to read.
    if (auto rake_text = attribute_value(element, "rakeamount")) {
      auto rake = read_ipoker_amount(*rake_text, money_mode_);
      if (!rake) return refuse(element, "an amount that does not read");
      player.rake = *rake;
    }
    draft_.players.push_back(std::move(player));
    return true;
  }

  bool read_players() {
    auto players = first_child(general_, "players");
    if (!players) return refuse(general_, "a game without its players");
    draft_.players_start = players->start();
    for (XmlElement child : players->children()) {
      if (child.name() == "player" && !read_player(child)) return false;
    }
    // Gives each player a pocket in state none, so that one index serves both vectors and a player
    // without a cards element keeps that state.
    draft_.pockets.resize(draft_.players.size());
    return true;
  }

  // How a table of `size` seats numbers the site seats: the seats of its list in order, or
  // the site seats as they are (all within the size); none when some seat fits neither.
  std::optional<std::span<const std::uint8_t>> seat_numbering(std::uint8_t size) const {
    // A list applies only when it holds the seat of every player; a single seat outside it rules
    // it out.
    auto all_among = [&](std::span<const std::uint8_t> seats) {
      return std::all_of(draft_.players.begin(), draft_.players.end(), [&](const auto& p) {
        return std::find(seats.begin(), seats.end(), p.table_seat) != seats.end();
      });
    };
    // The lists come before the plain range. At six seats, site seats 1, 3 and 5 would also fit as
    // they are, but the list wins and makes them 1, 2 and 3.
    if (size == 6 && all_among(SIX_SEAT_TABLE)) return SIX_SEAT_TABLE;
    if (size == 9 && all_among(NINE_SEAT_TABLE)) return NINE_SEAT_TABLE;
    if (std::all_of(draft_.players.begin(), draft_.players.end(),
                    [&](const auto& p) { return p.table_seat >= 1 && p.table_seat <= size; })) {
      // An empty span means the seats stay as they are, unlike none, which means they do not fit
      // this size.
      return std::span<const std::uint8_t>();
    }
    return std::nullopt;
  }

  // Site seats become table seats; `table_seat` holds the site seat until now.
  bool number_seats() {
    if (!size_given_) {
      // Takes the first size that fits, which is the smallest: seats 1 and 2 give a table of two,
      // while seats 3 and 8 fail at two and give a table of six.
      auto fits = std::find_if(TABLE_SIZES.begin(), TABLE_SIZES.end(),
                               [&](std::uint8_t size) { return seat_numbering(size); });
      if (fits == TABLE_SIZES.end()) return missing("tablesize");
      draft_.hand.max_seats = *fits;
    }
    auto numbering = seat_numbering(draft_.hand.max_seats);
    if (!numbering) return refuse(draft_.players_start, "seats numbered as no table seen yet");
    if (!numbering->empty()) {
      for (IpokerPlayer& p : draft_.players) {
        // The search cannot miss, because seat_numbering found every seat in this list; the added
        // 1 turns an index into a seat number.
        p.table_seat = static_cast<std::uint8_t>(
            std::find(numbering->begin(), numbering->end(), p.table_seat) - numbering->begin() + 1);
      }
    }
    // Has to follow the renumbering: at a table of six, an opponent on site seat 8 is called "Seat
    // 5".
    for (IpokerPlayer& p : draft_.players) {
      p.display_name =
          p.file_name == draft_.nickname ? p.file_name : "Seat " + std::to_string(p.table_seat);
    }
    return true;
  }

  // Two players of one name, in the file or in the hand, could not be told apart: two on
  // one seat would share a seat name, and an opponent whose seat name is the user's own
  // screen name would pass for the user.
  bool check_names() {
    // Compares each pair once. Once this passes, a file name or a display name stands for a single
    // player, which player_named and the settlement's searches by name depend on.
    const auto& players = draft_.players;
    for (std::size_t i = 0; i < players.size(); ++i) {
      if (players[i].display_name == draft_.nickname && players[i].file_name != draft_.nickname) {
        return refuse(draft_.players_start, "two players of the same name");
      }
      for (std::size_t j = i + 1; j < players.size(); ++j) {
        if (players[i].file_name == players[j].file_name ||
            players[i].display_name == players[j].display_name) {
          return refuse(draft_.players_start, "two players of the same name");
        }
      }
    }
    return true;
  }

  // Gives the index into the players, which is also the index into the pockets.
  std::optional<std::size_t> player_named(std::string_view name) const {
    for (std::size_t i = 0; i < draft_.players.size(); ++i) {
      if (draft_.players[i].file_name == name) return i;
    }
    return std::nullopt;
  }

  // Takes the action down as written. What its type means and whether its sum fits the stack is
  // decided when the settlement replays it.
  bool read_action(XmlElement element, Street street) {
    PendingAction action;
    action.street = street;
    // Kept so that a refusal during the replay can still point at this element.
    action.element_start = element.start();
    auto number = attribute_value(element, "no");
    auto parsed_number = number ? parse_u32(*number) : std::nullopt;
    if (!parsed_number) return refuse(element, "an action without its number");
    action.number = *parsed_number;
    auto player = attribute_value(element, "player");
    if (!player) return refuse(element, "an action of nobody");
    auto sum = attribute_value(element, "sum");
    if (!sum) return refuse(element, "an action without its sum");
    auto amount = read_ipoker_amount(*sum, money_mode_);
    if (!amount) return refuse(element, "an amount that does not read");
    action.sum = *amount;
    auto type = attribute_value(element, "type");
    if (!type) return refuse(element, "an action without its type");
    action.type = std::move(*type);
    auto index = player_named(*player);
    if (!index) return refuse(element, "a player not at the table");
    action.player = *index;
    draft_.actions.push_back(std::move(action));
    return true;
  }

  bool read_cards(XmlElement element) {
    // The text is read before the type is looked at, so cards that do not read refuse the game
    // whatever their kind.
    auto cards = read_ipoker_cards(element.text());
    if (!cards) return refuse(element, "cards that do not read");
    auto type = attribute_value(element, "type");
    // An absent type equals none of the texts compared here, as an empty optional differs from
    // every value, and so ends in the refusal at the bottom.
    if (type == "Pocket") {
      auto player = attribute_value(element, "player");
      if (!player) return refuse(element, "cards of nobody");
      auto index = player_named(*player);
      if (!index) return refuse(element, "a player not at the table");
      // A later pocket of the same player replaces an earlier one.
      draft_.pockets[*index] = std::move(*cards);
      return true;
    }
    if (type == "Flop" || type == "Turn" || type == "River") {
      if (cards->state == PocketState::hidden) return refuse(element, "a board card not shown");
      // Cards are added in document order, so the order of the board is that of the rounds in the
      // file.
      draft_.hand.board.insert(draft_.hand.board.end(), cards->cards.begin(), cards->cards.end());
      return true;
    }
    return refuse(element, "cards of a kind not read yet");
  }

  // Other children of the game are passed over, but inside a round a part that is neither an
  // action nor cards refuses the game, since skipping it could lose something that happened in the
  // hand.
  bool read_rounds() {
    for (XmlElement round : game_.children()) {
      if (round.name() != "round") continue;
      auto no = attribute_value(round, "no");
      auto street = no ? street_of_round(*no) : std::nullopt;
      if (!street) return refuse(round, "a round that does not read");
      for (XmlElement part : round.children()) {
        if (part.name() == "action") {
          if (!read_action(part, *street)) return false;
        } else if (part.name() == "cards") {
          if (!read_cards(part)) return false;
        } else {
          return refuse(part, "a part of a round not read yet");
        }
      }
    }
    return true;
  }

  TextLines& text_;
  XmlElement session_;
  XmlElement game_;
  XmlElement general_ = session_;
  // A view of the caller's blinds, which have to outlive the reader.
  std::span<const Amount> big_blinds_;
  bool tournament_ = false;
  bool money_mode_ = false;
  bool size_given_ = false;
  std::string_view stakes_;  // the game type's stakes text, empty when it has none
  IpokerGameDraft draft_;
  HandRefusal refusal_;
};

}  // namespace

std::expected<IpokerGame, HandRefusal> parse_ipoker_game(
    TextLines& session_text, XmlElement session_general, XmlElement game,
    std::span<const Amount> session_big_blinds) {
  TARVO_ASSIGN_OR_RETURN(
      auto draft, GameReader(session_text, session_general, game, session_big_blinds).read());
  return settle_ipoker_game(session_text, std::move(draft));
}

}  // namespace tarvo
