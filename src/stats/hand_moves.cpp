/*
 * Describes at compile time how the hero's moves map to JSON, and ties each table to its type
 * through the hook macros at the end. A move is written under its "kind" tag, and the variant list
 * decides which other members go with that tag. The spot and the later streets are plain records
 * around lists of such moves.
 */
#include "stats/hand_moves.h"

#include "json/tagged.h"

namespace tarvo {
namespace {

// The variants name no enumerator; they stand in the order of StreetMove::Kind.
constexpr auto STREET_MOVE = json::tagged<StreetMove>(
    "StreetMove", &StreetMove::kind,
    std::array{json::variant("fold", "Fold"), json::variant("check", "Check"),
               json::variant("call", "Call", {"allIn"}), json::variant("bet", "Bet", {"allIn"}),
               json::variant("raise", "Raise", {"allIn"})},
    json::field("allIn", &StreetMove::all_in));

// Only a raise lists "bet", so a call carries just "allIn".
constexpr auto PREFLOP_MOVE = json::tagged<PreflopMove>(
    "PreflopMove", &PreflopMove::kind,
    std::array{json::variant("fold", "Fold"), json::variant("check", "Check"),
               json::variant("call", "Call", {"allIn"}),
               json::variant("raise", "Raise", {"bet", "allIn"})},
    json::field("bet", &PreflopMove::bet), json::field("allIn", &PreflopMove::all_in));

constexpr auto PREFLOP_SPOT = json::record<PreflopSpot>(
    "PreflopSpot", json::field("raises", &PreflopSpot::raises),
    json::field("callers", &PreflopSpot::callers), json::field("moves", &PreflopSpot::moves));

constexpr auto POSTFLOP_MOVES = json::record<PostflopMoves>(
    "PostflopMoves", json::field("flop", &PostflopMoves::flop),
    json::field("turn", &PostflopMoves::turn), json::field("river", &PostflopMoves::river));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(StreetMove, STREET_MOVE)
TARVO_JSON_DEFINE_HOOKS(PreflopMove, PREFLOP_MOVE)
TARVO_JSON_DEFINE_HOOKS(PreflopSpot, PREFLOP_SPOT)
TARVO_JSON_DEFINE_HOOKS(PostflopMoves, POSTFLOP_MOVES)

}  // namespace tarvo
