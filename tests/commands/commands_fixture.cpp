/*
 * Builds the application around a temporary data folder and a Wine prefix, and calls its commands
 * as a window would. The constructor opens the database and registers the services in the
 * harness's managed state; start_watcher uses the same objects, so commands and watcher work on
 * one store and one database. A call made through `answer` fails the test when the command fails.
 * The watcher runs in its own thread, so tests poll with `eventually` or hold it with a Latch, and
 * the destructor stops it.
 */
#include "commands/commands_fixture.h"

#include <thread>

#include "db/database_check.h"
#include "db/hand_store.h"
#include "db/open_database.h"
#include "db/rebuild/rebuild_derived.h"
#include "db/sqlite_connection.h"
#include "fakes/recording_refusal_reporter.h"
#include "hands/ipoker_fixture.h"
#include "lib/all_in_sites.h"
#include "lib/last_detection.h"
#include "platform/linux/inotify_watch.h"
#include "support/text_files.h"
#include "watcher/watcher_services.h"

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// Refused hands are logged by the store; these tests look at the log.
class NoRefusalReports final : public ParserRefusalReporter {
 public:
  void report_parser_refusal(SiteId, std::string_view, const HandRefusal&) override {}
};

// A database file of a schema version newer than this build reads.
void write_newer_database(const fs::path& path) {
  // SQLite does not create missing folders, so this comes before the open.
  fs::create_directories(path.parent_path());
  auto connection = sqlite::Connection::open(path, WRITE_CONNECTION_FLAGS);
  ASSERT_TRUE(connection);
  // One above the latest, so the file stays too new whenever LATEST_SCHEMA_VERSION rises.
  ASSERT_TRUE(connection->execute_batch("CREATE TABLE hands (id INTEGER); PRAGMA user_version = " +
                                        std::to_string(LATEST_SCHEMA_VERSION + 1)));
}

std::shared_ptr<Database> make_database(const fs::path& folder, DatabaseKind kind) {
  const fs::path path = folder / "tarvo-hud.sqlite";
  // Must come before open_database, which has to find the newer file already there.
  if (kind == DatabaseKind::newer) write_newer_database(path);
  fs::create_directories(folder);
  return std::make_shared<Database>(path, open_database(path), *UserZone::named("UTC"));
}

}  // namespace

// Both sides share one condition variable, and each waits for its own flag. The flags are never
// cleared, so either side may come first, and once the latch is open later arrivals pass straight
// through.
void Latch::arrive_and_wait() {
  std::unique_lock lock(mutex_);
  arrived_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return open_; });
}

bool Latch::wait_for_arrival(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return arrived_; });
}

void Latch::open() {
  std::lock_guard lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

// Members are initialised in declaration order, so data_folder is ready when store and database
// are made from it. Where `manage` names a type, the object is registered under that interface,
// the type start_watcher looks it up by.
CommandsTest::CommandsTest(DatabaseKind kind)
    : store(std::make_shared<SettingsStore>(data_folder, std::make_shared<std::atomic<bool>>())),
      database(make_database(data_folder, kind)) {
  ManagedState& state = harness.state();
  state.manage(store);
  state.manage(database);
  state.manage(library);
  state.manage(importing);
  state.manage(rates);
  state.manage(gate);
  state.manage(std::make_shared<LastDetection>());
  state.manage(std::make_shared<SiteSearchMemory>());
  state.manage(std::make_shared<AllInSites>());
  state.manage(std::make_shared<AppFolders>(app_folders(data_folder, data_folder, app / "logs")));
  state.manage<ParserRefusalReporter>(std::make_shared<NoRefusalReports>());
  state.manage<platform::Folders>(std::make_shared<platform::WineFolders>(wine.folders()));
  state.manage<platform::Registry>(std::make_shared<platform::WineRegistry>(wine.registry()));
  state.manage<platform::Processes>(processes);
  state.manage<platform::FileDialogs>(dialogs);
  state.manage<platform::Opener>(opener);
  state.manage<platform::Clipboard>(clipboard);
  state.manage<PagePictures>(pictures);
}

// The watcher's thread calls back into this fixture, and after_snapshot, remakes and harness are
// declared after `watcher`, so they would be destroyed before it. Stopping here lets a pass in
// progress finish while all members still exist.
CommandsTest::~CommandsTest() {
  if (watcher) watcher->stop();
}

void CommandsTest::start_watcher() {
  ManagedState& state = harness.state();
  WatcherDependencies deps;
  deps.database = database;
  deps.fs_watch = std::make_shared<platform::InotifyFsWatch>();
  deps.processes = processes;
  deps.folders = state.find<platform::Folders>();
  deps.registry = state.find<platform::Registry>();
  deps.site_memory = state.find<SiteSearchMemory>();
  deps.refusals = state.find<ParserRefusalReporter>();
  // The hook runs once the snapshot is taken, so what a test changes meanwhile is not in the
  // settings this call returns.
  deps.read_settings = [this, read = settings_reader(store)] {
    WatcherSettings settings = read();
    if (after_snapshot) after_snapshot();
    return settings;
  };
  deps.rebuild_derived = [this](const UserZone& zone) {
    // Counted before the rebuild runs: a higher number shows that a remake started, not that it
    // ended.
    ++remakes;
    return db_rebuild_derived(*database, zone, harness.events());
  };
  deps.emit = [this](std::string_view event, std::string payload) {
    harness.events().emit_all(event, std::move(payload));
  };
  watcher = start_hand_watcher(hand_watcher_services(deps));
  state.manage(watcher);
}

CommandAnswer CommandsTest::call(std::string command, std::string payload, std::string window) {
  return harness.call(std::move(window), std::move(command), std::move(payload));
}

// A failed answer's text is a plain message, not JSON, so null is returned instead of parsing it;
// the test is marked failed but goes on.
nlohmann::json CommandsTest::value_of(const CommandAnswer& answer) {
  EXPECT_TRUE(answer.ok) << answer.text;
  if (!answer.ok) return nullptr;
  return nlohmann::json::parse(answer.text);
}

nlohmann::json CommandsTest::answer(std::string command, std::string payload, std::string window) {
  return value_of(call(std::move(command), std::move(payload), std::move(window)));
}

// Tries at once, then again after pauses of 10 ms. The deadline is checked only after a failed
// try, so a slow `test` can run past the 20 s and its late success still counts.
bool CommandsTest::eventually(const std::function<bool()>& test) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!test()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A failed read gives -1, which no count(*) can, so it cannot pass for an empty table.
std::int64_t CommandsTest::count(std::string_view sql) const {
  auto n = database->read(
      [&](const sqlite::Connection& c) { return sqlite::query_value<std::int64_t>(c, sql); });
  return n.value_or(-1);
}

// Goes straight to the hand store, with no file on disk and no import command.
void CommandsTest::store_pokerstars_hands(const std::vector<std::string>& hands) {
  std::string file;
  for (const std::string& hand : hands) file += hand + "\n\n";
  RecordingRefusalReporter reporter;
  const std::vector<std::string> names = {"Lark"};
  auto stored = database->write([&](const sqlite::Connection& connection) {
    return store_file_hands(connection, file, SiteId::pokerstars, names, *UserZone::named("UTC"),
                            FileSource::folder(), reporter);
  });
  ASSERT_TRUE(stored);
  // A hand that was not stored leaves the count short and shows up here, not later in the test.
  ASSERT_EQ(stored->stored, hands.size());
}

void CommandsTest::set_screen_names(std::vector<std::string> names) {
  ASSERT_TRUE(store->update([&](Settings& s) { s.screen_names = std::move(names); }));
}

// With the default player this makes HandHistory/Amsel but returns HandHistory, so callers append
// the player's name themselves.
fs::path CommandsTest::install_pokerstars(std::string_view player) {
  write_file(wine.program_files_x86() / "PokerStars" / "PokerStars.exe");
  const fs::path folder = wine.local() / "PokerStars" / "HandHistory";
  make_folder(folder / std::string(player));
  return folder;
}

// Makes the folder alone, without a client program as install_pokerstars does.
fs::path CommandsTest::winamax_history(std::string_view account) {
  return make_folder(wine.roaming() / "winamax" / "documents" / "accounts" / std::string(account) /
                     "history");
}

fs::path CommandsTest::write_hands(const fs::path& file, const std::vector<std::string>& hands) {
  std::string text;
  for (const std::string& hand : hands) text += hand + "\n\n\n";
  return write_file(file, text);
}

// The whole message must be equal, so one that ends in an error's text is found only by its full
// wording.
std::vector<logging::Record> records_of(const LogCapture& log, std::string_view message) {
  std::vector<logging::Record> found;
  for (logging::Record& record : log.records()) {
    if (record.message == message) found.push_back(std::move(record));
  }
  return found;
}

std::string ipoker_session_text(const std::string& code) {
  return ipoker_session(ipoker_cash_general(), {ipoker_basic_cash_game(code)});
}

}  // namespace tarvo::testing
