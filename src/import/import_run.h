#pragma once
// The run behind the command `import_hands`: records the import, collects and reads the
// chosen files and archives, recognises what each text is and whether it may be stored now,
// stores it one file per transaction, sends "import-progress" after every collected file,
// stops between files when asked, and answers the report of everything it did and passed
// over. Only database failures end it early; the hands stored until then stay stored under
// the import's id.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/window_events.h"
#include "db/database.h"
#include "db/hand_store.h"
#include "db/user_accounts.h"
#include "import/import_reading.h"
#include "import/import_report.h"
#include "platform/processes.h"

namespace tarvo {

inline constexpr std::string_view IMPORT_PROGRESS_EVENT = "import-progress";

// What the run uses of the application.
struct ImportServices {
  const platform::Processes& processes;  // which poker clients run
  ParserRefusalReporter& refusals;
  EmitToAllWindows emit;
  ImportLimits limits{};
};

// What every file of one run is stored with.
struct ImportContext {
  const UserAccounts& accounts;
  const UserZone& zone;
  std::span<const SiteId> running_sites;  // sites whose client runs: their files wait
  std::int64_t import_id = 0;
};

// `time_zone` is the setting (none when none is chosen); `stop` is read before every file.
DbResult<ImportReport> run_import(Database& db, std::span<const std::filesystem::path> paths,
                                  const UserAccounts& accounts,
                                  const std::optional<std::string>& time_zone,
                                  const std::atomic<bool>& stop, const ImportServices& services);

// One text of a file or archive entry: skipped with its reason, or stored and counted.
DbResult<void> recognise_import_file(Database& db, std::string_view name,
                                     const ImportFileContent& content, const ImportContext& context,
                                     ParserRefusalReporter& refusals, ImportReport& report);

}  // namespace tarvo
