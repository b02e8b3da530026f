/*
 * Maps the stored hand summary, the hero's part in it and the hero's finish to JSON records that
 * nest in one another. The moves inside the hero's part bring their own hooks from the moves
 * header. The keys are the stored format, so renaming one cuts off the rows already written.
 */
#include "stats/hand_summary.h"

#include "hands/hand_records_json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto HERO_FINISH =
    json::record<HeroFinish>("HeroFinish", json::field("place", &HeroFinish::place),
                             json::field("prize", &HeroFinish::prize));

// Everything after "showdown" may be missing: summaries stored before those
// fields were kept still read.
constexpr auto HERO_SUMMARY = json::record<HeroSummary>(
    "HeroSummary", json::field("player", &HeroSummary::player),
    json::field("cards", &HeroSummary::cards), json::field("position", &HeroSummary::position),
    json::field("net", &HeroSummary::net), json::field("sawFlop", &HeroSummary::saw_flop),
    json::field("showdown", &HeroSummary::showdown),
    json::field("finish", &HeroSummary::finish).defaulted(),
    json::field("bounties", &HeroSummary::bounties).defaulted(),
    json::field("allInShown", &HeroSummary::all_in_shown).defaulted(),
    json::field("preflop", &HeroSummary::preflop).defaulted(),
    json::field("postflop", &HeroSummary::postflop).defaulted(),
    json::field("threeBet", &HeroSummary::three_bet).defaulted().left_out_when_none(),
    json::field("foldToThreeBet", &HeroSummary::fold_to_three_bet).defaulted().left_out_when_none(),
    json::field("pfr", &HeroSummary::pfr).defaulted().left_out_when_none(),
    json::field("collected", &HeroSummary::collected).defaulted().left_out_when_none(),
    json::field("netAsPlayed", &HeroSummary::net_as_played).defaulted().left_out_when_none());

// SQL reads "id", "playedAt" and "board" out of the stored text, so these three keys are tied to
// queries as well as to this table. The last four fields are defaulted, so a text that lacks them
// still reads and they keep their default values.
constexpr auto HAND_SUMMARY = json::record<HandSummary>(
    "HandSummary", json::field("id", &HandSummary::id), json::field("site", &HandSummary::site),
    json::field("playedAt", &HandSummary::played_at), json::field("table", &HandSummary::table),
    json::field("format", &HandSummary::format), json::field("maxSeats", &HandSummary::max_seats),
    json::field("smallBlind", &HandSummary::small_blind),
    json::field("bigBlind", &HandSummary::big_blind),
    json::field("currency", &HandSummary::currency), json::field("players", &HandSummary::players),
    json::field("hero", &HandSummary::hero),
    json::field("source", &HandSummary::source).defaulted(),
    json::field("importId", &HandSummary::import_id).defaulted(),
    json::field("tournament", &HandSummary::tournament).defaulted(),
    json::field("board", &HandSummary::board).defaulted());

}  // namespace

// These stand outside the unnamed namespace because they define what the header declares in tarvo.
TARVO_JSON_DEFINE_HOOKS(HeroFinish, HERO_FINISH)
TARVO_JSON_DEFINE_HOOKS(HeroSummary, HERO_SUMMARY)
TARVO_JSON_DEFINE_HOOKS(HandSummary, HAND_SUMMARY)

}  // namespace tarvo
