/*
 * Ties the fields of the report scopes, the builder's query and the page's clock to their JSON
 * names. Each constexpr record lists the fields of one type, and the macros at the end turn the
 * records into the hooks that the header declares.
 */
#include "db/report_scopes.h"

#include "json/record.h"

namespace tarvo {
namespace {

// A short array may leave out `site` and `sites` only.
constexpr auto REPORT_SCOPE = json::record<ReportScope>(
    "ReportScope", json::field("game", &ReportScope::game),
    json::field("period", &ReportScope::period), json::field("seats", &ReportScope::seats),
    json::field("money", &ReportScope::money), json::field("site", &ReportScope::site).defaulted(),
    json::field("sites", &ReportScope::sites).defaulted());

// No field is marked defaulted, so a short array is refused here, even though `then` and
// `showdown` may hold nothing.
constexpr auto BUILDER_QUERY = json::record<BuilderQuery>(
    "BuilderQuery", json::field("grouping", &BuilderQuery::grouping),
    json::field("then", &BuilderQuery::then), json::field("positions", &BuilderQuery::positions),
    json::field("showdown", &BuilderQuery::showdown));

// A short array may leave out `seats` and `site` only.
constexpr auto HABITS_SCOPE = json::record<HabitsScope>(
    "HabitsScope", json::field("game", &HabitsScope::game),
    json::field("period", &HabitsScope::period), json::field("money", &HabitsScope::money),
    json::field("position", &HabitsScope::position),
    json::field("seats", &HabitsScope::seats).defaulted(),
    json::field("site", &HabitsScope::site).defaulted());

constexpr auto DAY_RANGE = json::record<DayRange>("DayRange", json::field("from", &DayRange::from),
                                                  json::field("to", &DayRange::to));

// Both fields are read through the hooks of DayRange itself.
constexpr auto HABIT_STRETCHES =
    json::record<HabitStretches>("HabitStretches", json::field("recent", &HabitStretches::recent),
                                 json::field("earlier", &HabitStretches::earlier));

// The page's name nowMs is given apart from the member's, so renaming the member leaves the JSON
// as it is.
constexpr auto CLOCK = json::record<Clock>("Clock", json::field("nowMs", &Clock::now_ms),
                                           json::field("today", &Clock::today));

}  // namespace

// These stand outside the unnamed namespace so that they define the very functions declared in the
// header.
TARVO_JSON_DEFINE_HOOKS(ReportScope, REPORT_SCOPE)
TARVO_JSON_DEFINE_HOOKS(BuilderQuery, BUILDER_QUERY)
TARVO_JSON_DEFINE_HOOKS(HabitsScope, HABITS_SCOPE)
TARVO_JSON_DEFINE_HOOKS(DayRange, DAY_RANGE)
TARVO_JSON_DEFINE_HOOKS(HabitStretches, HABIT_STRETCHES)
TARVO_JSON_DEFINE_HOOKS(Clock, CLOCK)

}  // namespace tarvo
