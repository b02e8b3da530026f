/*
 * Takes an update from the feed to a running new executable in three calls that share
 * PendingUpdate. The check stores the release it found, the download adds that release's package,
 * and the install uses the package or fetches it if there is none. The mutex of PendingUpdate
 * guards the release, the package and the package's version; it is held for short copies and not
 * during network transfers. Because another check can run meanwhile, versions are compared before
 * a package is stored or used.
 */
#include "lib/commands/update_commands.h"

#include <memory>
#include <string>

#include "lib/error_sentence.h"
#include "lib/minimum_version.h"
#include "lib/update_records.h"
#include "lib/update_state.h"
#include "logging/log.h"
#include "update/package_install.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view LOOK = "Could not look for an update";
constexpr std::string_view DOWNLOAD = "Could not download the update";
constexpr std::string_view INSTALL = "Could not install the update";

void log_info(std::string_view message, std::initializer_list<logging::Field> fields = {}) {
  logging::event(logging::Level::info, logging::TARGET_APP, message, fields);
}

// `what` + ": " + the cause, logged as a warning: expected without a network.
std::string warn_failure(std::string_view what, const Error& cause) {
  std::string sentence = std::string(what) + ": " + cause.message;
  logging::event(logging::Level::warn, logging::TARGET_APP, sentence);
  return sentence;
}

// The feed as this call fetches from it: its transfers end when the application leaves.
UpdateFeed feed_of_call(const CommandCall& call, const UpdateFeed& feed) {
  // The feed is copied because the stop token belongs to this call; setting it on the shared feed
  // would tie other calls to it.
  UpdateFeed watched = feed;
  watched.stop = call.stop_token();
  return watched;
}

// Downloads the release's package, telling every window of the progress.
Result<Package> download_with_progress(const CommandCall& call, const Updater& updater,
                                       const Release& release) {
  // The updater may hold no feed, so this test must come before the dereference below. Both the
  // download and the install rely on it.
  if (!updater.feed) return fail("this build has no update feed");
  return download_package(feed_of_call(call, *updater.feed), release,
                          [&call](std::uint64_t downloaded, std::optional<std::uint64_t> total) {
                            call.events().emit_all(
                                "update-progress",
                                json::to_compact(UpdateProgress{downloaded, total}));
                          });
}

}  // namespace

void check_for_update(CommandCall& call) {
  auto states =
      call.managed_all<Updater, PendingUpdate, UpdateRequired>({"updater", "pending", "required"});
  if (!states) return call.reject(states.error());
  auto& [updater, pending, required] = *states;
  // A build without a feed is a normal case, answered with null instead of an error.
  if (!updater->feed) {
    log_info("This build has no update feed");
    return call.resolve_null();
  }
  const auto answer = check_update_feed(feed_of_call(call, *updater->feed),
                                        updater->running_version, updater->platform_key);
  if (!answer) return call.reject(warn_failure(LOOK, answer.error()));
  if (answer->kind == FeedAnswer::Kind::nothing_published)
    log_info("No version is published for updates yet");

  const std::optional<Release>& update = answer->release;
  bool is_required = false;
  if (update) {
    is_required = minimum_release_version(update->manifest, updater->running_version);
    // exchange returns the previous value, so the line is logged the first time the flag is raised
    // and not on later checks. Nothing in this function lowers the flag again.
    if (is_required && !required->required.exchange(true)) {
      log_info("This version is below the newest release's minimum: the HUD waits for the update");
    }
  }
  {
    std::lock_guard lock(pending->mutex);
    // A package is kept only while it matches the release found. With a package of 1.4 held, a
    // check that finds 1.4 again keeps it and saves a second download, while one that finds 1.5,
    // or no update, drops it.
    if (pending->package && (!update || update->version != pending->package_version)) {
      pending->package.reset();
      pending->package_version.clear();
    }
    pending->update = update;
  }
  if (!update) return call.resolve_null();
  call.resolve(json::to_compact(UpdateInfo{update->version, updater->running_version, update->notes,
                                           is_required, feed_website(updater->feed->url)}));
}

void download_update(CommandCall& call) {
  auto states = call.managed_all<Updater, PendingUpdate>({"updater", "pending"});
  if (!states) return call.reject(states.error());
  auto& [updater, pending] = *states;
  // The release is copied out under the lock so that the long download can run without holding the
  // mutex, which would block checks and installs.
  std::optional<Release> release;
  {
    std::lock_guard lock(pending->mutex);
    if (!pending->update)
      return call.reject(
          log_failure(DOWNLOAD, "there is no update to download; look for one first"));
    // The package of this very release is already held, so asking twice does not download twice.
    if (pending->package && pending->package_version == pending->update->version)
      return call.resolve_null();
    release = pending->update;
  }
  log_info("Downloading an update", {{"version", release->version}});
  auto package = download_with_progress(call, *updater, *release);
  if (!package) return call.reject(warn_failure(DOWNLOAD, package.error()));
  log_info("The update is downloaded and ready to install", {{"version", release->version}});
  {
    std::lock_guard lock(pending->mutex);
    // A check may have replaced or cleared the pending release during the download. The package is
    // stored only if it still belongs to the pending version, so package and release stay a pair.
    if (pending->update && pending->update->version == release->version) {
      pending->package = std::move(*package);
      pending->package_version = release->version;
    }
  }
  call.resolve_null();
}

void install_update(CommandCall& call) {
  auto states = call.managed_all<Updater, PendingUpdate, AppExit>({"updater", "pending", "exit"});
  if (!states) return call.reject(states.error());
  auto& [updater, pending, exit] = *states;
  std::optional<Release> release;
  Package package;
  {
    std::lock_guard lock(pending->mutex);
    if (!pending->update)
      return call.reject(log_failure(INSTALL, "there is no update to install; look for one first"));
    release = pending->update;
    // Comparing versions keeps a package of another release from being installed. If they differ,
    // the local package stays empty and the download below fills it.
    if (pending->package_version == release->version) package = pending->package;
  }
  if (!package) {
    auto downloaded = download_with_progress(call, *updater, *release);
    if (!downloaded) return call.reject(log_failure(INSTALL, downloaded.error()));
    package = std::move(*downloaded);
  }
  log_info("Installing an update", {{"version", release->version}});
  // The path to replace and the program to start come from this one value. It is fetched before
  // the executable is touched, so a failure here leaves the installation as it was.
  auto program = updater->program();
  if (!program) return call.reject(log_failure(INSTALL, program.error()));
  if (auto replaced = replace_executable(program->executable, *package); !replaced)
    return call.reject(log_failure(INSTALL, replaced.error()));
  // Started after the replacement, so that the new executable is the one that runs, and before the
  // exit, so that a failed start leaves this application open to report it.
  if (auto started = platform::start_program(*program); !started)
    return call.reject(log_failure(INSTALL, started.error()));
  // The new program runs; this one leaves through its exit handler and never answers.
  exit->exit_app();
}

}  // namespace tarvo::commands
