#pragma once
// The exchange rates every money-showing command converts with (managed state `rates`): the
// current table of daily euro reference rates, shared by pointer and replaced whole, so that
// a call keeps the table it took for as long as it runs. The thread "rates" brings the table
// up to date from the rate service (rates/rates_refresh.h) and keeps it in
// `exchange-rates.csv`.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stop_token>
#include <string>
#include <utility>

#include "db/exchange_rate_table.h"
#include "platform/clock.h"
#include "platform/wake_channel.h"

namespace tarvo {

inline constexpr std::string_view EXCHANGE_RATES_FILE = "exchange-rates.csv";
// The largest rate table read at start; a larger one is read as no file.
inline constexpr std::uint64_t MAX_EXCHANGE_RATES_BYTES = 16 * 1024 * 1024;

// Where and how the rates are asked for.
struct RatesService {
  std::string base_url;              // "https://" and the rate service's host
  bool allow_loopback_http = false;  // the test build's servers on 127.0.0.1
  std::chrono::milliseconds request_limit{30'000};
};

// How often: a pass every `period` or at a wake; a request at most once every `retry_gap`.
struct RatesSchedule {
  std::chrono::nanoseconds period = std::chrono::seconds(3'600);
  std::chrono::nanoseconds retry_gap = std::chrono::seconds(10'800);
};

// What a pass reads of the rest of the program, and how it tells the pages.
struct RatesSources {
  std::function<bool()> display_currency_chosen;
  // The earliest day of the stored hands; none without hands or when it cannot be read.
  std::function<std::optional<std::string>()> first_played_day;
  std::function<void()> announce_hands_changed;
};

// How a pass ended.
enum class RatesPass : std::uint8_t {
  no_display_currency,  // nothing asked
  too_soon,             // a request began less than the retry gap ago
  up_to_date,           // the table reaches today
  failed,               // the request failed (logged)
  unchanged,            // the answer changed nothing
  updated,              // a new table, kept and announced
};

class ExchangeRates {
 public:
  // An empty table: no amount is converted until rates come in.
  ExchangeRates() : table_(std::make_shared<const ExchangeRateTable>()) {}
  explicit ExchangeRates(ExchangeRateTable table, std::filesystem::path file = {})
      : file_(std::move(file)),
        table_(std::make_shared<const ExchangeRateTable>(std::move(table))) {}
  ExchangeRates(const ExchangeRates&) = delete;
  ExchangeRates& operator=(const ExchangeRates&) = delete;
  // Stops the refresh thread first.
  ~ExchangeRates();

  // The table as it stands now; a later replacement leaves the snapshot unchanged.
  std::shared_ptr<const ExchangeRateTable> snapshot() const {
    std::shared_lock lock(lock_);
    return table_;
  }

  // One pass: asks the service for the days the table lacks, at most once per retry gap,
  // merges them in, and when that changes the table writes the file, swaps the table and
  // announces it (after the attempt lock is released).
  RatesPass refresh_pass(const RatesSources& sources, const RatesService& service,
                         platform::Clock& clock, const RatesSchedule& schedule,
                         std::stop_token stop = {});

  // One wake message to the refresh thread; nothing when it does not run.
  void wake_rates_refresh() const;

  // Starts the thread "rates": a pass at once, then one every period or at a wake. A second
  // start does nothing; a thread that cannot start is logged.
  void start_refresh(RatesSources sources, RatesService service,
                     std::shared_ptr<platform::Clock> clock, RatesSchedule schedule = {});
  // Ends the refresh thread (a request in flight is cancelled) and waits for it.
  void stop_refresh();

 private:
  void replace(std::shared_ptr<const ExchangeRateTable> table) {
    std::unique_lock lock(lock_);
    table_ = std::move(table);
  }

  const std::filesystem::path file_;
  mutable std::shared_mutex lock_;
  std::shared_ptr<const ExchangeRateTable> table_;
  std::mutex attempt_lock_;  // held for a whole pass
  std::optional<platform::SteadyTime> last_attempt_;
  // Last, so that the thread ends before the rest goes.
  platform::WakeThread refresh_;
};

// The table kept in `exchange-rates.csv` in `folder`; empty when the file is missing, cannot
// be read or is not UTF-8 (nothing logged).
std::shared_ptr<ExchangeRates> load_exchange_rates(const std::filesystem::path& folder);

}  // namespace tarvo
