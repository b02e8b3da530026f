/*
 * Gives DatabaseCheck its JSON form: one table ties each kind to its tag and to the fields written
 * with it, and the writer is built from that table.
 */
#include "db/database_check.h"

#include "json/tagged.h"

namespace tarvo {
namespace {

constexpr auto DATABASE_CHECK = json::tagged<DatabaseCheck>(
    "DatabaseCheck", &DatabaseCheck::kind,
    std::array{json::variant("newerVersion", "NewerVersion", {"found", "supported"}),
               json::variant("couldNotOpen", "CouldNotOpen")},
    json::field("found", &DatabaseCheck::found),
    json::field("supported", &DatabaseCheck::supported));

}  // namespace

TARVO_JSON_DEFINE_WRITER(DatabaseCheck, DATABASE_CHECK)

}  // namespace tarvo
