/*
 * Describes how RestoreOutcome is written as JSON: its kind selects the tag, and only the refused
 * variant names the problem field that carries the backup check.
 */
#include "data/restore_outcome.h"

#include "json/tagged.h"

namespace tarvo {
namespace {

constexpr auto RESTORE_OUTCOME = json::tagged<RestoreOutcome>(
    "RestoreOutcome", &RestoreOutcome::kind,
    std::array{json::variant("restored", "RestoreOutcome::Restored"),
               json::variant("cancelled", "RestoreOutcome::Cancelled"),
               json::variant("refused", "RestoreOutcome::Refused", {"problem"})},
    json::field("problem", &RestoreOutcome::problem));

}  // namespace

TARVO_JSON_DEFINE_WRITER(RestoreOutcome, RESTORE_OUTCOME)

}  // namespace tarvo
