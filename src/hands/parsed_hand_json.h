#pragma once
// The JSON form of a parsed hand as the pages receive it (the replayer's input; the results
// of get_hand, all_ins_pending and get_shown_hands). It is only written, never read back:
// members in the order of ParsedHand, every optional value null except "siteNumber" and
// "cashDrop", which are left out when absent; an action's "kind" is an object tagged by
// "kind" ({"kind":"raise","by":200,"to":300}).

#include "hands/hand_records.h"
#include "hands/hand_records_json.h"
#include "json/fwd.h"

namespace tarvo {

TARVO_JSON_WRITER(ActionKind);
TARVO_JSON_WRITER(HandSeat);
TARVO_JSON_WRITER(HandAction);
TARVO_JSON_WRITER(PlayerCards);
TARVO_JSON_WRITER(PlayerAmount);
TARVO_JSON_WRITER(Finish);
TARVO_JSON_WRITER(ParsedHand);

}  // namespace tarvo
