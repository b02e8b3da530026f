/*
 * Wraps parse_stored_hand so that a refusal is reported with its text before the unchanged result
 * goes back.
 */
#include "db/stored_hand_parse.h"

#include "db/hand_store.h"
#include "hands/hand_dispatch.h"

namespace tarvo {

HandResult parse_hand_by_site(std::string_view text) {
  HandResult result = parse_stored_hand(text);
  if (!result.has_value()) report_stored_hand_refused(text, result.error());
  return result;
}

}  // namespace tarvo
