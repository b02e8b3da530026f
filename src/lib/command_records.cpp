/*
 * Ties two answer structs to their JSON form: each constant maps JSON names to members, and the
 * macros at the end define the writers that the header declares.
 */
#include "lib/command_records.h"

#include "json/record.h"
#include "json/tagged.h"

namespace tarvo {
namespace {

// "problem" is listed for the refused variant alone, so the other two kinds carry no such field.
constexpr auto LOCATE_OUTCOME = json::tagged<LocateOutcome>(
    "LocateOutcome", &LocateOutcome::kind,
    std::array{json::variant("located", "LocateOutcome::Located"),
               json::variant("cancelled", "LocateOutcome::Cancelled"),
               json::variant("refused", "LocateOutcome::Refused", {"problem"})},
    json::field("problem", &LocateOutcome::problem));

constexpr auto DATA_SUMMARY =
    json::record<DataSummary>("DataSummary", json::field("hands", &DataSummary::hands),
                              json::field("bytes", &DataSummary::bytes));

}  // namespace

TARVO_JSON_DEFINE_WRITER(LocateOutcome, LOCATE_OUTCOME)
TARVO_JSON_DEFINE_WRITER(DataSummary, DATA_SUMMARY)

}  // namespace tarvo
