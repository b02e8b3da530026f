/*
 * Keeps a table of daily exchange rates current. A background thread runs one pass at start and
 * another after each wake or elapsed period; a pass works out the first missing day, fetches from
 * there on, merges the answer into a copy of the table, writes the file and then publishes the
 * copy. `attempt_lock_` is held from the retry check to the publishing, so passes cannot overlap.
 * The loaded file gives the starting table, which decides how much the first pass asks for.
 */
#include "rates/exchange_rates.h"

#include <cstdio>
#include <ctime>
#include <system_error>

#include "core/utf8.h"
#include "http/http_request.h"
#include "logging/log.h"
#include "platform/file_operations.h"
#include "rates/exchange_rate_lines.h"
#include "rates/rate_answer.h"

namespace tarvo {
namespace {

constexpr std::string_view TARGET_RATES = "tarvo_hud_lib::rates";
constexpr std::string_view RATE_PATH = "/service/data/EXR/D.USD+GBP+CAD.EUR.SP00.A";
constexpr std::int64_t SIX_DAYS = 6;

// Days since 1970-01-01 of a "%Y-%m-%d" text, none for any other text.
std::optional<std::int64_t> day_number(std::string_view day) {
  // The fixed length and dash positions make the fixed digit offsets below valid.
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t sizes[3] = {4, 2, 2};
  for (int i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < sizes[i]; ++k) {
      const char c = day[starts[i] + k];
      if (c < '0' || c > '9') return std::nullopt;
      parts[i] = parts[i] * 10 + (c - '0');
    }
  }
  const std::chrono::year_month_day date{std::chrono::year(parts[0]),
                                         std::chrono::month(static_cast<unsigned>(parts[1])),
                                         std::chrono::day(static_cast<unsigned>(parts[2]))};
  // Digits alone are not enough: 2023-02-30 gets this far and is refused here.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count();
}

std::string utc_day(platform::WallTime now) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// The first day to ask for, none when the table is up to date.
std::optional<std::string> first_day_to_ask(const ExchangeRateTable& table,
                                            const std::string& start, const std::string& today) {
  // With nothing held, the whole span from the start day is needed.
  if (table.empty()) return start;
  const std::string& first = table.begin()->first;
  const std::string& last = table.rbegin()->first;
  const auto start_number = day_number(start);
  const auto first_number = day_number(first);
  // The table begins too late, so everything is asked for again from the start. With start
  // 2024-01-01, a first day of 2024-01-08 is 7 days off and triggers this; 2024-01-04 is 3 off and
  // is accepted. If either day does not parse, the check is skipped.
  if (start_number && first_number && *first_number - *start_number >= SIX_DAYS) return start;
  // Text comparison gives date order here because year, month and day come in that order with
  // fixed widths.
  if (last >= today) return std::nullopt;
  // The last held day is asked for again rather than the one after it, so a changed rate for that
  // day replaces the held one.
  return last;
}

// The answer's text, or why there is none: no answer, an error status, or a body that could
// not be read whole or is not UTF-8.
Result<std::string> get_rates_body(const RatesService& service, const std::string& from,
                                   std::stop_token stop) {
  http::Request request;
  request.url = service.base_url + std::string(RATE_PATH) + "?startPeriod=" + from +
                "&format=csvdata&detail=dataonly";
  request.limit = service.request_limit;
  request.allow_loopback_http = service.allow_loopback_http;
  request.stop = std::move(stop);
  TARVO_ASSIGN_OR_RETURN(std::string body, http::send_for_body(request));
  if (!is_valid_utf8(body)) return fail("the answer is not UTF-8 text");
  return body;
}

void keep_rates_file(const std::filesystem::path& file, const ExchangeRateTable& table) {
  std::filesystem::path partial = file;
  partial += ".partial";
  // A failed write is only logged; the caller still publishes the merged table in memory.
  if (auto ec = platform::replace_file_durably(file, partial, exchange_rate_lines(table))) {
    logging::event(logging::Level::warn, TARGET_RATES,
                   "Could not keep the exchange rates: " + ec.message());
  }
}

}  // namespace

ExchangeRates::~ExchangeRates() {
  // The thread's body uses this object through `this`, so it has to be stopped before the members
  // are destroyed.
  stop_refresh();
}

RatesPass ExchangeRates::refresh_pass(const RatesSources& sources, const RatesService& service,
                                      platform::Clock& clock, const RatesSchedule& schedule,
                                      std::stop_token stop) {
  // A callback that is not set counts as no currency chosen, and the pass ends before any request.
  if (!sources.display_currency_chosen || !sources.display_currency_chosen())
    return RatesPass::no_display_currency;
  std::optional<std::string> first_played =
      sources.first_played_day ? sources.first_played_day() : std::nullopt;
  const std::string today = utc_day(clock.wall_now());
  // Without a first played day the span starts today, so an empty table asks for today only.
  const std::string start = first_played.value_or(today);
  {
    // Held across the request as well: a second caller waits here, then meets the attempt time the
    // first one set.
    std::lock_guard hold(attempt_lock_);
    const platform::SteadyTime now = clock.steady_now();
    if (last_attempt_ && now - *last_attempt_ < schedule.retry_gap) return RatesPass::too_soon;
    const std::shared_ptr<const ExchangeRateTable> held = snapshot();
    const std::optional<std::string> from = first_day_to_ask(*held, start, today);
    if (!from) return RatesPass::up_to_date;
    // Set before the request, so a failed fetch also has to wait out `retry_gap`. Passes that end
    // as up to date do not touch it.
    last_attempt_ = now;
    auto body = get_rates_body(service, *from, std::move(stop));
    if (!body) {
      logging::event(logging::Level::warn, TARGET_RATES,
                     "Could not fetch the exchange rates: " + body.error().message);
      return RatesPass::failed;
    }
    // The merge goes into a copy, which leaves the held table intact for the comparison below and
    // for readers that still have its snapshot.
    auto merged = std::make_shared<ExchangeRateTable>(*held);
    // Days in the answer overwrite held ones; days it lacks stay as they were.
    for (auto& [day, rates] : read_rate_answer(*body)) merged->insert_or_assign(day, rates);
    // An answer that adds nothing new ends here, without a file write or an announcement.
    if (*merged == *held) return RatesPass::unchanged;
    if (!file_.empty()) keep_rates_file(file_, *merged);
    logging::event(logging::Level::info, TARGET_RATES, "Exchange rates brought up to date",
                   {logging::number("days", merged->size())});
    replace(std::move(merged));
  }
  // Called after the lock's scope has ended and the new table is in place, so the listener does
  // not run under `attempt_lock_` and can see the new rates.
  if (sources.announce_hands_changed) sources.announce_hands_changed();
  return RatesPass::updated;
}

void ExchangeRates::wake_rates_refresh() const {
  refresh_.wake();
}

void ExchangeRates::start_refresh(RatesSources sources, RatesService service,
                                  std::shared_ptr<platform::Clock> clock, RatesSchedule schedule) {
  auto started =
      refresh_.start("rates", [this, sources = std::move(sources), service = std::move(service),
                               clock = std::move(clock), schedule](platform::WakeChannel& wake) {
        // The body comes first, so a pass runs at once on start. A wake and a passed deadline both
        // lead to another pass; only a stop ends the loop. The channel's stop token goes into the
        // request, so a stop need not wait for the next wait.
        do {
          refresh_pass(sources, service, *clock, schedule, wake.stop_token());
        } while (wake.wait_until(*clock, clock->steady_now() + schedule.period) !=
                 platform::WakeChannel::Waited::stopped);
      });
  // Without the thread the object stays usable with the rates it already holds, so this is logged
  // and not returned.
  if (!started) {
    logging::event(
        logging::Level::error, TARGET_RATES,
        "Could not start bringing the exchange rates up to date: " + started.error().message);
  }
}

void ExchangeRates::stop_refresh() {
  refresh_.stop();
}

std::shared_ptr<ExchangeRates> load_exchange_rates(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / EXCHANGE_RATES_FILE;
  ExchangeRateTable table;
  // A file that cannot be read or is not UTF-8 leaves the table empty, and the next pass that
  // fetches then asks from the start day.
  if (auto text = platform::read_whole_file(file, MAX_EXCHANGE_RATES_BYTES);
      text && is_valid_utf8(*text)) {
    table = read_exchange_rate_lines(*text);
  }
  return std::make_shared<ExchangeRates>(std::move(table), file);
}

}  // namespace tarvo
