#include "overlay/tournament_info.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto TOURNAMENT_INFO = json::record<TournamentInfo>(
    "TournamentInfo", json::field("site", &TournamentInfo::site),
    json::field("name", &TournamentInfo::name),
    json::field("tournamentId", &TournamentInfo::tournamentId),
    json::field("table", &TournamentInfo::table), json::field("buyIn", &TournamentInfo::buyIn),
    json::field("level", &TournamentInfo::level),
    json::field("smallBlind", &TournamentInfo::smallBlind),
    json::field("bigBlind", &TournamentInfo::bigBlind),
    json::field("currency", &TournamentInfo::currency),
    json::field("players", &TournamentInfo::players),
    json::field("maxSeats", &TournamentInfo::maxSeats),
    json::field("heroStack", &TournamentInfo::heroStack));

}  // namespace

TARVO_JSON_DEFINE_WRITER(TournamentInfo, TOURNAMENT_INFO)

}  // namespace tarvo
