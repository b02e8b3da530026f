/*
 * Maps a backup check's result to tagged JSON and defines its writer: `kind` selects the variant,
 * and only "newer" lists fields, `found` and `supported`.
 */
#include "data/data_folder.h"
#include "json/tagged.h"

namespace tarvo {
namespace {

constexpr auto BACKUP_CHECK = json::tagged<BackupCheck>(
    "BackupCheck", &BackupCheck::kind,
    std::array{json::variant("notABackup", "NotABackup"),
               json::variant("newer", "Newer", {"found", "supported"}),
               json::variant("damaged", "Damaged")},
    json::field("found", &BackupCheck::found), json::field("supported", &BackupCheck::supported));

}  // namespace

TARVO_JSON_DEFINE_WRITER(BackupCheck, BACKUP_CHECK)

}  // namespace tarvo
