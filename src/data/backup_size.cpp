/*
 * Ties the members of BackupSize to their JSON names and defines the hooks declared in its header
 * from that record.
 */
#include "data/backup_size.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto BACKUP_SIZE =
    json::record<BackupSize>("BackupSize", json::field("hands", &BackupSize::hands),
                             json::field("bytes", &BackupSize::bytes));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(BackupSize, BACKUP_SIZE)

}  // namespace tarvo
