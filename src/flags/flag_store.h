#pragma once
// The feature flags (managed state `FlagStore`): the install id and the flags kept in
// `flags.json` in the configuration folder, asked for again from the maker's service
// (GET /flags) by the refresh thread "flags" (flags/flags_refresh.h), and handed to the pages
// by `get_flags`.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "core/event_emitter.h"
#include "flags/flag_records.h"
#include "platform/clock.h"
#include "platform/wake_channel.h"

namespace tarvo {

inline constexpr std::string_view FLAGS_FILE = "flags.json";
// The largest `flags.json` read at start; a larger one is read as no file.
inline constexpr std::uint64_t MAX_FLAGS_FILE_BYTES = 16 * 1024 * 1024;
inline constexpr std::string_view FLAGS_CHANGED_EVENT = "flags-changed";

// Where and how the flags are asked for.
struct FlagsService {
  std::string base_url;  // "https://" and the service's host; empty: the flags are never asked
  bool allow_loopback_http = false;  // the test build's servers on 127.0.0.1
  std::chrono::milliseconds request_limit{15'000};
  std::string app_version;
};

// When the refresh thread asks: every `period` from the start of the last refresh, and at a
// wake once `least_gap` has passed since then.
struct FlagsSchedule {
  std::chrono::nanoseconds period = std::chrono::seconds(300);
  std::chrono::nanoseconds least_gap = std::chrono::seconds(60);
};

class FlagStore {
 public:
  FlagStore(std::filesystem::path file, SavedFlags saved, FlagsService service);
  FlagStore(const FlagStore&) = delete;
  FlagStore& operator=(const FlagStore&) = delete;
  // Stops the refresh thread first.
  ~FlagStore();

  // The kept flags (a copy).
  FlagMap flags() const;
  std::string install_id() const;
  bool asks_service() const { return !service_.base_url.empty(); }

  // One request to the service: the new flags when they differ from the kept ones (which are
  // then replaced and written), none otherwise. Failures are logged.
  std::optional<FlagMap> fetch_feature_flags(std::stop_token stop = {});

  // One wake message to the refresh thread, when it runs.
  void wake_flags_refresh() const;

  // Starts the thread "flags": a refresh at once, then by `schedule` on `clock`; changed flags
  // go to every window as "flags-changed" (`events` may be null). A second start, or a start
  // without the service's host, does nothing.
  void start_refresh(std::shared_ptr<EventEmitter> events, std::shared_ptr<platform::Clock> clock,
                     FlagsSchedule schedule = {});
  // Ends the refresh thread (a request in flight is cancelled) and waits for it. Nothing
  // happens a second time.
  void stop_refresh();

 private:
  void refresh_loop(EventEmitter* events, platform::Clock& clock, platform::WakeChannel& wake,
                    const FlagsSchedule& schedule);

  const std::filesystem::path file_;
  const FlagsService service_;
  mutable std::mutex state_lock_;
  SavedFlags state_;
  // Last, so that the thread ends before the rest goes.
  platform::WakeThread refresh_;
};

// Writes `flags.json` whole through a temporary file, so that a crash leaves the old file or
// the new; a failure is logged as a warning and the flags stay in memory.
void keep_flags_file(const std::filesystem::path& file, const SavedFlags& saved);

// Reads `flags.json` in `folder` (missing, unreadable or refused: no id, no flags, nothing
// logged); an empty install id is replaced by a new one, written at once.
std::shared_ptr<FlagStore> load_feature_flags(const std::filesystem::path& folder,
                                              FlagsService service);

// 32 lower-case hexadecimal digits: two random 64-bit numbers.
std::string new_install_id();

// Waits on `wake` for the next refresh after one that started at `last_start`: at
// `last_start` + period, or at a wake that comes `least_gap` or more after `last_start`
// (earlier wakes are dropped). False when the channel is stopped.
bool wait_for_flags_refresh(platform::Clock& clock, platform::WakeChannel& wake,
                            platform::SteadyTime last_start, const FlagsSchedule& schedule);

}  // namespace tarvo
