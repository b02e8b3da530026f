/*
 * Ties the practice records to their JSON form: each table pairs keys with members, and the hooks
 * at the end attach a table to its type. A hand holds a spot and a spot holds seats, so the tables
 * work nested.
 */
#include "db/practice_records.h"

#include "json/record.h"

namespace tarvo {
namespace {

// Seat and spot keys are part of the text stored in the `spot` column, so a renamed key no longer
// matches rows saved earlier.
constexpr auto PRACTICE_SEAT = json::record<PracticeSeat>(
    "PracticeSeat", json::field("seat", &PracticeSeat::seat),
    json::field("cards", &PracticeSeat::cards), json::field("win", &PracticeSeat::win),
    json::field("tie", &PracticeSeat::tie), json::field("made", &PracticeSeat::made));

constexpr auto PRACTICE_SPOT = json::record<PracticeSpot>(
    "PracticeSpot", json::field("seats", &PracticeSpot::seats),
    json::field("board", &PracticeSpot::board), json::field("exact", &PracticeSpot::exact),
    json::field("deals", &PracticeSpot::deals));

constexpr auto PRACTICE_HAND = json::record<PracticeHand>(
    "PracticeHand", json::field("id", &PracticeHand::id), json::field("name", &PracticeHand::name),
    json::field("savedAt", &PracticeHand::saved_at), json::field("spot", &PracticeHand::spot));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(PracticeSeat, PRACTICE_SEAT)
TARVO_JSON_DEFINE_HOOKS(PracticeSpot, PRACTICE_SPOT)
TARVO_JSON_DEFINE_HOOKS(PracticeHand, PRACTICE_HAND)

}  // namespace tarvo
