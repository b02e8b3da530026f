/*
 * Binds ImportPhase to its JSON form: the kind picks the variant, and only the refused one lists
 * the problem field.
 */
#include "sites/import_phase.h"

#include "json/tagged.h"

namespace tarvo {
namespace {

constexpr auto IMPORT_PHASE = json::tagged<ImportPhase>(
    "ImportPhase", &ImportPhase::kind,
    std::array{json::variant("located", "ImportPhase::Located"),
               json::variant("cancelled", "ImportPhase::Cancelled"),
               json::variant("refused", "ImportPhase::Refused", {"problem"})},
    json::field("problem", &ImportPhase::problem));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(ImportPhase, IMPORT_PHASE)

}  // namespace tarvo
