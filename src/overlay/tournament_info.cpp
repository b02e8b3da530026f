/*
 * Defines how a TournamentInfo is written as JSON, from one table of keys and members.
 */
#include "overlay/tournament_info.h"

#include "json/record.h"

namespace tarvo {
namespace {

// The keys are the camelCase names the reader of the status sees, tied to members by pointer; a
// renamed member leaves its key unchanged.
constexpr auto TOURNAMENT_INFO = json::record<TournamentInfo>(
    "TournamentInfo", json::field("site", &TournamentInfo::site),
    json::field("name", &TournamentInfo::name),
    json::field("tournamentId", &TournamentInfo::tournament_id),
    json::field("table", &TournamentInfo::table), json::field("buyIn", &TournamentInfo::buy_in),
    json::field("level", &TournamentInfo::level),
    json::field("smallBlind", &TournamentInfo::small_blind),
    json::field("bigBlind", &TournamentInfo::big_blind),
    json::field("currency", &TournamentInfo::currency),
    json::field("players", &TournamentInfo::players),
    json::field("maxSeats", &TournamentInfo::max_seats),
    json::field("heroStack", &TournamentInfo::hero_stack));

}  // namespace

// Defines the writer that the header declares.
TARVO_JSON_DEFINE_WRITER(TournamentInfo, TOURNAMENT_INFO)

}  // namespace tarvo
