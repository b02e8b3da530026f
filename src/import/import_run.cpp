#include "import/import_run.h"

#include <algorithm>
#include <limits>

#include "db/database_operations.h"
#include "db/imported_file.h"
#include "hands/hand_file_kind.h"
#include "import/import_files.h"
#include "json/json.h"
#include "logging/log.h"
#include "sites/client_processes.h"

namespace tarvo {
namespace {

constexpr std::string_view IMPORT_LOG_TARGET = "tarvo_hud_lib::hands::import";

void add_count(std::uint32_t& total, std::uint64_t more) {
  const std::uint64_t sum = static_cast<std::uint64_t>(total) + more;
  total = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

template <typename T>
void append_once(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

void add_file_result(ImportReport& report, std::string_view name, SiteId site,
                     const FileStoreResult& result) {
  add_count(report.files_read, 1);
  add_count(report.imported, result.stored);
  add_count(report.duplicates, result.duplicates);
  add_count(report.not_yours, result.not_yours);
  add_count(report.summaries, result.summaries_stored);
  add_count(report.summaries_skipped, result.summaries_skipped);
  for (const std::string& hero : result.not_yours_heroes) {
    append_once(report.not_yours_sites[hero], site);
    append_once(report.not_yours_played_by, hero);
  }
  for (const HandRefusal& refusal : result.refused) {
    report.refused.push_back({std::string(name), refusal.line_number, refusal.reason});
  }
}

}  // namespace

DbResult<void> recognise_import_file(Database& db, std::string_view name,
                                     const ImportFileContent& content, const ImportContext& context,
                                     ParserRefusalReporter& refusals, ImportReport& report) {
  auto skip = [&](SkipReason why) -> DbResult<void> {
    report.skipped.push_back({std::string(name), why});
    return {};
  };
  if (std::holds_alternative<TooBigContent>(content)) return skip(SkipReason::tooBig);
  // Bytes that are no text (UTF-16, a damaged archive entry) are unreadable, like a file
  // that would not open: the file may well be a hand history.
  if (std::holds_alternative<ReadFailure>(content)) return skip(SkipReason::unreadable);
  const std::string& text = std::get<std::string>(content);
  const RecognisedFile file = recognise_hand_file(text);
  if (file.kind == HandFileKind::other_language) return skip(SkipReason::otherLanguage);
  // GGPoker files are neither imported nor watched.
  if (file.kind == HandFileKind::unrecognised || file.site == SiteId::ggpoker) {
    return skip(SkipReason::notHandHistory);
  }
  const auto& running = context.running_sites;
  if (std::find(running.begin(), running.end(), file.site) != running.end())
    return skip(SkipReason::clientOpen);

  TARVO_ASSIGN_OR_RETURN(auto stored,
                         db_import_file(db, context.generation, text, file.site, context.accounts,
                                        context.zone, context.import_id, refusals));
  add_file_result(report, name, file.site, stored);
  return {};
}

DbResult<ImportReport> run_import(Database& db, std::span<const std::filesystem::path> paths,
                                  const UserAccounts& accounts,
                                  const std::optional<std::string>& time_zone,
                                  const DataGeneration& generation, const std::atomic<bool>& stop,
                                  const ImportServices& services) {
  ImportReport report;
  const std::vector<std::filesystem::path> files = collect_import_files(paths, report);
  TARVO_ASSIGN_OR_RETURN(
      auto import_id, db_start_import(db, generation, json::to_compact(import_file_names(files))));

  const std::vector<SiteId> running = running_client_processes(services.processes);
  const UserZone zone = UserZone::from_setting(time_zone);
  const ImportContext context{accounts, zone, running, import_id, generation};
  const ImportRecogniser recognise = [&](std::string_view name, const ImportFileContent& content) {
    return recognise_import_file(db, name, content, context, services.refusals, report);
  };

  // The import's files commit one by one without waiting for the disk; the run
  // ends, and all of them are on the disk, before the import is recorded as
  // finished.
  BulkRun bulk(db);

  std::uint32_t done = 0;
  for (const std::filesystem::path& file : files) {
    if (stop.load()) {
      report.cancelled = true;
      break;
    }
    TARVO_TRY(read_import_file(file, recognise, report, services.limits));
    ++done;
    services.emit(IMPORT_PROGRESS_EVENT,
                  json::to_compact(ImportProgress{done, static_cast<std::uint32_t>(files.size()),
                                                  report.imported}));
  }

  bulk.end();
  TARVO_TRY(db_finish_import(db, generation, report.imported != 0, report.imported, import_id));
  if (report.imported != 0) report.import_id = import_id;

  logging::event(logging::Level::info, IMPORT_LOG_TARGET, "Import finished",
                 {{"files", std::to_string(report.files_read)},
                  {"imported", std::to_string(report.imported)},
                  {"duplicates", std::to_string(report.duplicates)},
                  {"not_yours", std::to_string(report.not_yours)},
                  {"refused", std::to_string(report.refused.size())},
                  {"summaries", std::to_string(report.summaries)},
                  {"summaries_skipped", std::to_string(report.summaries_skipped)},
                  {"skipped", std::to_string(report.skipped.size())},
                  {"cancelled", report.cancelled ? "true" : "false"}});
  return report;
}

}  // namespace tarvo
