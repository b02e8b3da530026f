// What the reports' privacy work costs.
//   scrub_text_log_tail: `scrub_text` over a 24 KiB log tail of Linux, Wine and Windows paths
//     (the home folder, user folders, hand-history and summary folders, account folders) and
//     three screen names (goal: under 1 ms);
//   refusal_reports_off: `report_parser_refusal` while the report switch is off (goal: under
//     100 ns);
//   refusal_already_sent: `report_parser_refusal` with reports on, for a refusal whose kind was
//     sent already, into a sink that drops a fingerprint it has seen as the client's event hook
//     does (goal: under 10 microseconds).
// Usage: report_scrub [Google Benchmark options]

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "reporting/refusal_reports.h"
#include "reporting/scrub.h"

namespace {

using namespace tarvo;

constexpr std::size_t TAIL_BYTES = 24 * 1024;

std::string log_tail() {
  const std::vector<std::string> lines = {
      "2026-12-16T18:00:01.125Z INFO tarvo_hud_import: imported "
      "/home/player/.wine/drive_c/users/player/AppData/Local/PokerStars/HandHistory/Ann Lee/"
      "HH20261216 Table 1.txt (14 hands)",
      "2026-12-16T18:00:02.250Z WARN tarvo_hud_import: The parser refused a hand "
      "file=Z:\\home\\player\\Documents\\hands\\HH20261216.txt reason=\"a bet it cannot read\"",
      "2026-12-16T18:00:03.500Z INFO tarvo_hud_watcher: watching "
      "C:\\\\users\\\\player\\\\AppData\\\\Local\\\\PokerStars\\\\TournSummary\\\\Bob\\\\",
      "2026-12-16T18:00:04.750Z INFO tarvo_hud_watcher: watching "
      "/home/player/.wine/drive_c/users/player/Documents/Winamax Poker/accounts/Cy Dee/history",
      "2026-12-16T18:00:05.000Z INFO tarvo_hud_sites: partypoker folder "
      "E:\\Games\\partypoker\\Ann Lee\\History\\Data\\Tables",
      "2026-12-16T18:00:06.125Z INFO tarvo_hud_overlay: table 'Ann Lee' followed at 120,80 "
      "(640x480); hero Bob, seat 3",
      "2026-12-16T18:00:07.250Z INFO tarvo_hud_lib: settings saved to "
      "/home/player/.local/share/tarvo-hud/settings.json",
  };
  std::string tail;
  for (std::size_t i = 0; tail.size() < TAIL_BYTES; ++i) {
    tail += lines[i % lines.size()];
    tail += '\n';
  }
  tail.resize(TAIL_BYTES);
  return tail;
}

void scrub_text_log_tail(benchmark::State& state) {
  const std::string tail = log_tail();
  const ScrubContext context{.home = "/home/player", .screen_names = {"Ann Lee", "Bob", "Cy Dee"}};
  for (auto _ : state) benchmark::DoNotOptimize(scrub_text(tail, context));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tail.size()));
}
BENCHMARK(scrub_text_log_tail)->Unit(benchmark::kMicrosecond);

// Drops every event whose fingerprint it has seen, as the client's event hook does.
class SeenFingerprints final : public RefusalEventSink {
 public:
  bool running() const override { return true; }
  bool send(ReportEvent event) override {
    std::lock_guard lock(mutex_);
    return seen_.insert(std::move(event.fingerprint)).second;
  }

 private:
  std::mutex mutex_;
  std::set<std::vector<std::string>> seen_;
};

const HandRefusal REFUSAL{.reason = "a seat line it cannot read",
                          .line_number = 4,
                          .line = "Seat 3: Ann Lee (1500 in chips) is sitting out [Ah Kd]"};

void refusal_reports_off(benchmark::State& state) {
  auto gate = std::make_shared<ReportGate>();
  gate->report_switch = std::make_shared<std::atomic<bool>>(false);
  ReportedRefusals reporter(gate, std::make_shared<SeenFingerprints>());
  for (auto _ : state) reporter.report_parser_refusal(SiteId::pokerstars, "", REFUSAL);
}
BENCHMARK(refusal_reports_off);

void refusal_already_sent(benchmark::State& state) {
  auto gate = std::make_shared<ReportGate>();
  gate->report_switch = std::make_shared<std::atomic<bool>>(true);
  gate->pokerstars_locale.with([](std::optional<std::string>& locale) { locale = "en_US"; });
  ReportedRefusals reporter(gate, std::make_shared<SeenFingerprints>());
  reporter.report_parser_refusal(SiteId::pokerstars, "", REFUSAL);
  for (auto _ : state) reporter.report_parser_refusal(SiteId::pokerstars, "", REFUSAL);
}
BENCHMARK(refusal_already_sent);

}  // namespace

BENCHMARK_MAIN();
