/*
 * Creates the hand file and then appends one hand per round until the channel is stopped during a
 * pause. A failed creation ends the run, while a failed append is only reported and the next round
 * goes on.
 */
#include "table_sim/hand_writer.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "platform/file_operations.h"

namespace tarvo::table_sim {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// A hand's last line ends, then three blank lines.
constexpr std::string_view AFTER_HAND = "\n\n\n\n";

}  // namespace

void write_hand_file(const std::filesystem::path& file, const std::vector<HandTextPair>& hands,
                     std::chrono::nanoseconds pause, Console& console, platform::Clock& clock,
                     platform::WakeChannel& channel) {
  if (const std::error_code error = platform::write_whole_file(file, BYTE_ORDER_MARK)) {
    console.err(fmt::format("cannot write {}: {}", file.string(), error.message()));
    return;
  }
  // With no hands the file keeps just its mark; the remainder below would otherwise divide by
  // zero.
  if (hands.empty()) return;
  std::uint64_t attempt = 0;
  // `next` wraps while `attempt` keeps counting: with two hands, attempt 3 writes the first one
  // again.
  for (std::size_t next = 0;; next = (next + 1) % hands.size()) {
    ++attempt;
    const std::string text = hands[next].text + std::string(AFTER_HAND);
    if (const std::error_code error = platform::append_to_file(file, text)) {
      console.err(fmt::format("cannot write {}: {}", file.string(), error.message()));
    } else {
      console.out(fmt::format("hand {} written", attempt));
    }
    if (channel.wait_until(clock, clock.steady_now() + pause) ==
        platform::WakeChannel::Waited::stopped)
      return;
  }
}

}  // namespace tarvo::table_sim
