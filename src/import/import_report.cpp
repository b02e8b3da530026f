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
    json::record<ImportReport>("ImportReport", json::field("filesRead", &ImportReport::filesRead),
                               json::field("imported", &ImportReport::imported),
                               json::field("duplicates", &ImportReport::duplicates),
                               json::field("notYours", &ImportReport::notYours),
                               json::field("notYoursPlayedBy", &ImportReport::notYoursPlayedBy),
                               json::field("notYoursSites", &ImportReport::notYoursSites),
                               json::field("refused", &ImportReport::refused),
                               json::field("summaries", &ImportReport::summaries),
                               json::field("summariesSkipped", &ImportReport::summariesSkipped),
                               json::field("skipped", &ImportReport::skipped),
                               json::field("importId", &ImportReport::importId),
                               json::field("cancelled", &ImportReport::cancelled),
                               json::field("tooManyFiles", &ImportReport::tooManyFiles));

constexpr auto IMPORT_PROGRESS = json::record<ImportProgress>(
    "ImportProgress", json::field("filesDone", &ImportProgress::filesDone),
    json::field("filesTotal", &ImportProgress::filesTotal),
    json::field("imported", &ImportProgress::imported));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SkippedFile, SKIPPED_FILE)
TARVO_JSON_DEFINE_HOOKS(ParseRefusal, PARSE_REFUSAL)
TARVO_JSON_DEFINE_HOOKS(ImportReport, IMPORT_REPORT)
TARVO_JSON_DEFINE_HOOKS(ImportProgress, IMPORT_PROGRESS)

}  // namespace tarvo
