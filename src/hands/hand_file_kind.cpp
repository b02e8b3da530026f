#include "hands/hand_file_kind.h"

#include "hands/ggpoker/ggpoker_files.h"
#include "hands/partypoker/ipoker_session.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars/pokerstars_summary.h"
#include "hands/winamax/winamax_split.h"
#include "hands/winamax/winamax_summary.h"

namespace tarvo {

RecognisedFile recognise_hand_file(std::string_view text) {
  // ---- The site tests, in the import's order. Sites still to come add theirs here: ----
  if (is_pokerstars_other_language(text)) return {HandFileKind::other_language, SiteId::pokerstars};
  if (is_winamax_hand_start(text)) return {HandFileKind::hands, SiteId::winamax};
  if (is_ipoker_session(text)) return {HandFileKind::hands, SiteId::partypoker};
  // A text that passes the GGPoker hand test is never given to the PokerStars hand test.
  const bool ggpoker_hand = is_ggpoker_hand(text);
  if (!ggpoker_hand && is_pokerstars_hand(text)) return {HandFileKind::hands, SiteId::pokerstars};
  if (is_winamax_summary(text)) return {HandFileKind::summary, SiteId::winamax};
  if (is_pokerstars_summary(text) != PokerStarsSummaryKind::none) {
    return {HandFileKind::summary, SiteId::pokerstars};
  }
  if (ggpoker_hand) return {HandFileKind::hands, SiteId::ggpoker};
  if (is_ggpoker_summary(text)) return {HandFileKind::summary, SiteId::ggpoker};
  // ---- End of the site tests. ----
  return {};
}

}  // namespace tarvo
