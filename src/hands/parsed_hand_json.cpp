/*
 * Defines how a whole parsed hand is written as JSON. Each record has a table pairing JSON keys
 * with members, and the macros at the end turn the tables into writers. The hand's table is the
 * outermost: its seats, actions, cards and amounts are members whose types have their own tables
 * or hooks. Only writers are defined here.
 */
#include "hands/parsed_hand_json.h"

#include "json/tagged.h"

namespace tarvo {
namespace {

// The type picks the variant, and the variant lists the fields that belong to it. A call carries
// its amount, a raise carries `by` and `to`, and fold and check carry nothing, so the zeros held
// in the unused members have no place in the output. The variants follow the order of ActionType;
// a new action type needs an entry here as well as in ACTION_TYPE_NAMES.
constexpr auto ACTION_KIND = json::tagged<ActionKind>(
    "ActionKind", &ActionKind::type,
    std::array{json::variant("postAnte", "PostAnte", {"amount"}),
               json::variant("postSmallBlind", "PostSmallBlind", {"amount"}),
               json::variant("postBigBlind", "PostBigBlind", {"amount"}),
               json::variant("fold", "Fold"), json::variant("check", "Check"),
               json::variant("call", "Call", {"amount"}), json::variant("bet", "Bet", {"amount"}),
               json::variant("raise", "Raise", {"by", "to"})},
    json::field("amount", &ActionKind::amount), json::field("by", &ActionKind::by),
    json::field("to", &ActionKind::to));

constexpr auto HAND_SEAT = json::record<HandSeat>(
    "HandSeat", json::field("number", &HandSeat::number), json::field("player", &HandSeat::player),
    json::field("stack", &HandSeat::stack), json::field("sittingOut", &HandSeat::sitting_out));

constexpr auto HAND_ACTION = json::record<HandAction>(
    "HandAction", json::field("street", &HandAction::street),
    json::field("player", &HandAction::player), json::field("kind", &HandAction::kind),
    json::field("allIn", &HandAction::all_in));

// The record's name differs from the C++ type's. The same form serves the hero's cards and the
// cards shown by others.
constexpr auto PLAYER_CARDS =
    json::record<PlayerCards>("ShownCards", json::field("player", &PlayerCards::player),
                              json::field("cards", &PlayerCards::cards));

// Shared by the hand's uncalled bets, collected amounts and bounties.
constexpr auto PLAYER_AMOUNT =
    json::record<PlayerAmount>("PlayerAmount", json::field("player", &PlayerAmount::player),
                               json::field("amount", &PlayerAmount::amount));

// Place and prize are optional but, unlike siteNumber and cashDrop in the hand, aren't marked to
// be left out when none.
constexpr auto FINISH = json::record<Finish>("Finish", json::field("player", &Finish::player),
                                             json::field("place", &Finish::place),
                                             json::field("prize", &Finish::prize));

// The order of the fields here sets the order of the keys, so it should keep following the
// struct's members. Only siteNumber and cashDrop are marked to disappear when they hold no value;
// currency, hero and tournament are optional too but lack that mark. A member added to ParsedHand
// is not written until it gets a field here.
constexpr auto PARSED_HAND = json::record<ParsedHand>(
    "ParsedHand", json::field("site", &ParsedHand::site), json::field("id", &ParsedHand::id),
    json::field("siteNumber", &ParsedHand::site_number).left_out_when_none(),
    json::field("format", &ParsedHand::format), json::field("smallBlind", &ParsedHand::small_blind),
    json::field("bigBlind", &ParsedHand::big_blind), json::field("currency", &ParsedHand::currency),
    json::field("playedAt", &ParsedHand::played_at), json::field("table", &ParsedHand::table),
    json::field("maxSeats", &ParsedHand::max_seats),
    json::field("buttonSeat", &ParsedHand::button_seat), json::field("seats", &ParsedHand::seats),
    json::field("hero", &ParsedHand::hero), json::field("actions", &ParsedHand::actions),
    json::field("board", &ParsedHand::board), json::field("shown", &ParsedHand::shown),
    json::field("uncalled", &ParsedHand::uncalled),
    json::field("collected", &ParsedHand::collected),
    json::field("totalPot", &ParsedHand::total_pot), json::field("rake", &ParsedHand::rake),
    json::field("tournament", &ParsedHand::tournament),
    json::field("finishes", &ParsedHand::finishes), json::field("bounties", &ParsedHand::bounties),
    json::field("cashDrop", &ParsedHand::cash_drop).left_out_when_none());

}  // namespace

TARVO_JSON_DEFINE_WRITER(ActionKind, ACTION_KIND)
TARVO_JSON_DEFINE_WRITER(HandSeat, HAND_SEAT)
TARVO_JSON_DEFINE_WRITER(HandAction, HAND_ACTION)
TARVO_JSON_DEFINE_WRITER(PlayerCards, PLAYER_CARDS)
TARVO_JSON_DEFINE_WRITER(PlayerAmount, PLAYER_AMOUNT)
TARVO_JSON_DEFINE_WRITER(Finish, FINISH)
TARVO_JSON_DEFINE_WRITER(ParsedHand, PARSED_HAND)

}  // namespace tarvo
