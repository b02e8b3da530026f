/*
 * Keeps the feature flags in memory and in a file, and replaces both when the service answers with
 * different ones. Loading reads the file and makes an install id if it has none; from then on the
 * refresh loop or a direct call asks the service. One lock guards the state that callers and the
 * loop share, and it is not held during a request. Failures are logged or leave the flags as they
 * are, and the loop goes on to its next turn.
 */
#include "flags/flag_store.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include "http/http_request.h"
#include "json/json.h"
#include "logging/log.h"
#include "platform/file_operations.h"

namespace tarvo {
namespace {

constexpr std::string_view TARGET_FLAGS = "tarvo_hud_lib::flags";

void warn(std::string_view message) {
  logging::event(logging::Level::warn, TARGET_FLAGS, message);
}

// The answer's body, or why there is none: no answer, an error status or a body that could
// not be read whole.
Result<std::string> get_flags_body(const FlagsService& service, const std::string& install_id,
                                   std::stop_token stop) {
  http::Request request;
  request.url = service.base_url + "/flags?id=" + install_id + "&version=" + service.app_version +
                "&os=linux";
  request.limit = service.request_limit;
  request.allow_loopback_http = service.allow_loopback_http;
  request.stop = std::move(stop);
  return http::send_for_body(request);
}

}  // namespace

FlagStore::FlagStore(std::filesystem::path file, SavedFlags saved, FlagsService service)
    : file_(std::move(file)), service_(std::move(service)), state_(std::move(saved)) {}

FlagStore::~FlagStore() {
  // The loop's function holds a plain `this`, so it has to end before the members it uses are
  // destroyed.
  stop_refresh();
}

FlagMap FlagStore::flags() const {
  std::lock_guard hold(state_lock_);
  return state_.flags;
}

std::string FlagStore::install_id() const {
  std::lock_guard hold(state_lock_);
  return state_.install_id;
}

// None means nothing new: the request failed, the answer did not read or the flags are the same,
// and the flags held stay as they were. A change is returned to the caller without an event, which
// only the loop emits.
std::optional<FlagMap> FlagStore::fetch_feature_flags(std::stop_token stop) {
  if (!asks_service()) return std::nullopt;
  // Copied under the lock, which is free again before the request, so a slow service does not hold
  // up those who read the flags.
  const std::string id = install_id();
  auto body = get_flags_body(service_, id, std::move(stop));
  if (!body) {
    warn("Could not ask the server for the feature flags: " + body.error().message);
    return std::nullopt;
  }
  auto answer = read_flags_answer(*body);
  if (!answer) {
    logging::event(logging::Level::error, TARGET_FLAGS,
                   "GET /flags answered something that does not read: " + answer.error().message);
    return std::nullopt;
  }
  // Held from the comparison to the end of the file write, so that two fetches at once cannot
  // leave the file with older flags than the memory.
  std::lock_guard hold(state_lock_);
  if (answer->flags == state_.flags) return std::nullopt;
  state_.flags = std::move(answer->flags);
  keep_flags_file(file_, state_);
  return state_.flags;
}

void FlagStore::wake_flags_refresh() const {
  refresh_.wake();
}

void FlagStore::start_refresh(std::shared_ptr<EventEmitter> events,
                              std::shared_ptr<platform::Clock> clock, FlagsSchedule schedule) {
  if (!asks_service()) return;
  // The function shares ownership of the emitter and the clock, which keeps both alive while the
  // loop runs. The emitter may be null, and then no event goes out; the clock may not.
  auto started =
      refresh_.start("flags", [this, events = std::move(events), clock = std::move(clock),
                               schedule](platform::WakeChannel& wake) {
        refresh_loop(events.get(), *clock, wake, schedule);
      });
  if (!started) {
    logging::event(logging::Level::error, TARGET_FLAGS,
                   "Could not start keeping the feature flags fresh: " + started.error().message);
  }
}

void FlagStore::stop_refresh() {
  refresh_.stop();
}

void FlagStore::refresh_loop(EventEmitter* events, platform::Clock& clock,
                             platform::WakeChannel& wake, const FlagsSchedule& schedule) {
  for (;;) {
    // Taken before the request, so the period runs from start to start and a slow request shortens
    // the wait after it.
    const platform::SteadyTime started = clock.steady_now();
    if (auto changed = fetch_feature_flags(wake.stop_token())) {
      logging::event(logging::Level::info, TARGET_FLAGS, "The feature flags changed",
                     {logging::number("count", changed->size())});
      if (events) events->emit_all(FLAGS_CHANGED_EVENT, json::to_compact(*changed));
    }
    if (!wait_for_flags_refresh(clock, wake, started, schedule)) return;
  }
}

void keep_flags_file(const std::filesystem::path& file, const SavedFlags& saved) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!ec) {
    std::filesystem::path partial = file;
    partial += ".partial";
    ec = platform::replace_file_durably(file, partial, saved_flags_text(saved));
  }
  if (ec) warn("Could not keep the feature flags: " + ec.message());
}

std::shared_ptr<FlagStore> load_feature_flags(const std::filesystem::path& folder,
                                              FlagsService service) {
  const std::filesystem::path file = folder / FLAGS_FILE;
  SavedFlags saved;
  // When the file cannot be read or parsed, `saved` keeps its defaults: no flags, and an empty id
  // that is replaced below.
  if (auto text = platform::read_whole_file(file, MAX_FLAGS_FILE_BYTES)) {
    if (auto read = read_saved_flags(*text)) saved = std::move(*read);
  }
  // Written at once so that the next start finds the same id; if the write fails, the id lasts for
  // this run only.
  if (saved.install_id.empty()) {
    saved.install_id = new_install_id();
    keep_flags_file(file, saved);
  }
  return std::make_shared<FlagStore>(file, std::move(saved), std::move(service));
}

std::string new_install_id() {
  std::random_device random;
  std::string id;
  // Each half gives 16 hex digits, 32 in all. The padding keeps leading zeros, so a value of 0x2a
  // still fills its 16 places, and the 17th character is the terminator, which is not copied.
  for (int half = 0; half < 2; ++half) {
    const std::uint64_t value =
        (static_cast<std::uint64_t>(random()) << 32) | static_cast<std::uint32_t>(random());
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
    id.append(text.data(), 16);
  }
  return id;
}

bool wait_for_flags_refresh(platform::Clock& clock, platform::WakeChannel& wake,
                            platform::SteadyTime last_start, const FlagsSchedule& schedule) {
  // Fixed once, so wakes do not move it. A wake that comes too early is dropped, not saved for
  // later: with a period of 60 minutes and a gap of 5, a wake 2 minutes after the last start
  // changes nothing, while one after 6 minutes returns at once.
  const platform::SteadyTime due = last_start + schedule.period;
  for (;;) {
    switch (wake.wait_until(clock, due)) {
      case platform::WakeChannel::Waited::stopped: return false;
      case platform::WakeChannel::Waited::deadline: return true;
      case platform::WakeChannel::Waited::woken:
        if (clock.steady_now() - last_start >= schedule.least_gap) return true;
        break;
    }
  }
}

}  // namespace tarvo
