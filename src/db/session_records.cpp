/*
 * Gives SessionFinish and Stakes the JSON field names used in the list columns of a session row.
 */
#include "db/session_records.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SESSION_FINISH = json::record<SessionFinish>(
    "Finish", json::field("ms", &SessionFinish::ms), json::field("place", &SessionFinish::place),
    json::field("prize", &SessionFinish::prize));

// Stored rows carry these names, so a renamed field could keep older lists from reading.
constexpr auto STAKES =
    json::record<Stakes>("Stakes", json::field("smallBlind", &Stakes::small_blind),
                         json::field("bigBlind", &Stakes::big_blind));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SessionFinish, SESSION_FINISH)
TARVO_JSON_DEFINE_HOOKS(Stakes, STAKES)

}  // namespace tarvo
