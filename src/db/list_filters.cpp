/*
 * Ties the members of the list filters to their JSON names, such as min_hands to "minHands", and
 * defines the JSON hooks the header declares. Each record constant lists its fields in order, and
 * that order counts when a record comes as an array, so a new optional field belongs at the end.
 */
#include "db/list_filters.h"

#include "json/record.h"

namespace tarvo {
namespace {

// A short array leaves `buy_in`, `site` and `sites` none; the others must be
// there.
constexpr auto SESSION_FILTER = json::record<SessionFilter>(
    "SessionFilter", json::field("period", &SessionFilter::period),
    json::field("game", &SessionFilter::game), json::field("stakes", &SessionFilter::stakes),
    json::field("buyIn", &SessionFilter::buy_in).defaulted(),
    json::field("players", &SessionFilter::players), json::field("result", &SessionFilter::result),
    json::field("site", &SessionFilter::site).defaulted(),
    json::field("sites", &SessionFilter::sites).defaulted());

// Neither field is defaulted, so an order must give both its sort and its direction.
constexpr auto SESSION_ORDER =
    json::record<SessionOrder>("SessionOrder", json::field("sort", &SessionOrder::sort),
                               json::field("descending", &SessionOrder::descending));

// The last five fields may be left out; the first four are required.
constexpr auto PLAYER_QUERY = json::record<PlayerQuery>(
    "PlayerQuery", json::field("search", &PlayerQuery::search),
    json::field("minHands", &PlayerQuery::min_hands), json::field("sort", &PlayerQuery::sort),
    json::field("descending", &PlayerQuery::descending),
    json::field("label", &PlayerQuery::label).defaulted(),
    json::field("notes", &PlayerQuery::notes).defaulted(),
    json::field("notedSince", &PlayerQuery::noted_since).defaulted(),
    json::field("site", &PlayerQuery::site).defaulted(),
    json::field("sites", &PlayerQuery::sites).defaulted());

constexpr auto OWN_TOURNAMENT = json::record<OwnTournament>(
    "OwnTournament", json::field("site", &OwnTournament::site),
    json::field("id", &OwnTournament::id), json::field("player", &OwnTournament::player));

}  // namespace

// The hooks stand outside the unnamed namespace because the header declares them in tarvo.
TARVO_JSON_DEFINE_HOOKS(SessionFilter, SESSION_FILTER)
TARVO_JSON_DEFINE_HOOKS(SessionOrder, SESSION_ORDER)
TARVO_JSON_DEFINE_HOOKS(PlayerQuery, PLAYER_QUERY)
TARVO_JSON_DEFINE_HOOKS(OwnTournament, OWN_TOURNAMENT)

}  // namespace tarvo
