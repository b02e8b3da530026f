#include "import/import_report.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SKIPPED_FILE = json::record<SkippedFile>(
    "SkippedFile", json::field("file", &SkippedFile::file), json::field("why", &SkippedFile::why));

constexpr auto PARSE_REFUSAL = json::record<ParseRefusal>(
    "ParseRefusal", json::field("file", &ParseRefusal::file),
    json::field("line", &ParseRefusal::line), json::field("reason", &ParseRefusal::reason));

constexpr auto IMPORT_REPORT =
    json::record<ImportReport>("ImportReport", json::field("filesRead", &ImportReport::files_read),
                               json::field("imported", &ImportReport::imported),
                               json::field("duplicates", &ImportReport::duplicates),
                               json::field("notYours", &ImportReport::not_yours),
                               json::field("notYoursPlayedBy", &ImportReport::not_yours_played_by),
                               json::field("notYoursSites", &ImportReport::not_yours_sites),
                               json::field("refused", &ImportReport::refused),
                               json::field("summaries", &ImportReport::summaries),
                               json::field("summariesSkipped", &ImportReport::summaries_skipped),
                               json::field("skipped", &ImportReport::skipped),
                               json::field("importId", &ImportReport::import_id),
                               json::field("cancelled", &ImportReport::cancelled),
                               json::field("tooManyFiles", &ImportReport::too_many_files));

constexpr auto IMPORT_PROGRESS = json::record<ImportProgress>(
    "ImportProgress", json::field("filesDone", &ImportProgress::files_done),
    json::field("filesTotal", &ImportProgress::files_total),
    json::field("imported", &ImportProgress::imported));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SkippedFile, SKIPPED_FILE)
TARVO_JSON_DEFINE_HOOKS(ParseRefusal, PARSE_REFUSAL)
TARVO_JSON_DEFINE_HOOKS(ImportReport, IMPORT_REPORT)
TARVO_JSON_DEFINE_HOOKS(ImportProgress, IMPORT_PROGRESS)

}  // namespace tarvo
