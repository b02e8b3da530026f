/*
 * Describes to the JSON layer how the hand filter and its slices are laid out, one record per
 * struct, pairing each key with its member. The smaller records serve as parts of the larger: cuts
 * within a report slice, and both slices within the filter. The hooks at the end tie each record
 * to its type.
 */
#include "db/hand_filter.h"

#include "json/record.h"

namespace tarvo {
namespace {

// The order of the fields is also the order of the array form, here grouping and then key, so
// swapping them changes what an array means. Neither is defaulted, so both must be given.
constexpr auto REPORT_CUT =
    json::record<ReportCut>("ReportCut", json::field("grouping", &ReportCut::grouping),
                            json::field("key", &ReportCut::key));

constexpr auto REPORT_SLICE =
    json::record<ReportSlice>("ReportSlice", json::field("cuts", &ReportSlice::cuts),
                              json::field("positions", &ReportSlice::positions));

// Only `worst` may be left out, which gives none and so no limit on the hands.
constexpr auto HABIT_SLICE =
    json::record<HabitSlice>("HabitSlice", json::field("spot", &HabitSlice::spot),
                             json::field("worst", &HabitSlice::worst).defaulted());

// In the array form the first eleven values must be there; from `tournament_id`
// on, a short array leaves the rest none.
constexpr auto HAND_FILTER = json::record<HandFilter>(
    "HandFilter", json::field("period", &HandFilter::period),
    json::field("game", &HandFilter::game), json::field("stakes", &HandFilter::stakes),
    json::field("position", &HandFilter::position), json::field("players", &HandFilter::players),
    json::field("seats", &HandFilter::seats), json::field("result", &HandFilter::result),
    json::field("showdown", &HandFilter::showdown),
    json::field("heroCards", &HandFilter::hero_cards), json::field("source", &HandFilter::source),
    json::field("importId", &HandFilter::import_id),
    json::field("tournamentId", &HandFilter::tournament_id).defaulted(),
    json::field("player", &HandFilter::player).defaulted(),
    json::field("report", &HandFilter::report).defaulted(),
    json::field("money", &HandFilter::money).defaulted(),
    json::field("habit", &HandFilter::habit).defaulted(),
    json::field("site", &HandFilter::site).defaulted(),
    json::field("sites", &HandFilter::sites).defaulted());

}  // namespace

TARVO_JSON_DEFINE_HOOKS(ReportCut, REPORT_CUT)
TARVO_JSON_DEFINE_HOOKS(ReportSlice, REPORT_SLICE)
TARVO_JSON_DEFINE_HOOKS(HabitSlice, HABIT_SLICE)
TARVO_JSON_DEFINE_HOOKS(HandFilter, HAND_FILTER)

}  // namespace tarvo
