/*
 * Collects the last lines of the newest log file, dropping or altering those that may hold text of
 * a hand. read_log_tail finds the file by name, tests each line with keep_log_line and passes the
 * kept ones through tail_line. A folder or file that can't be read gives an empty string, the same
 * as a log without lines to keep.
 */
#include "logging/log_tail.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/digit_mask.h"
#include "core/utf8.h"
#include "logging/log_files.h"

namespace tarvo::logging {
namespace {

// Matched against finished lines, so each text must follow the event's wording and the layout of
// format_log_line exactly; the first is the target with the space before it and the ": " after it.
constexpr std::string_view LEFT_OUT[] = {
    " local_only: ",
    "The parser refused a hand site=GgPoker ",
    "The parser refused a hand site=Winamax ",
    "A stored hand no longer parses reason=",
    "An all-in's stored hand no longer parses, kept at its net reason=",
    "Could not read a tournament summary reason=",
};

std::optional<std::filesystem::path> newest_log_file(const std::filesystem::path& folder) {
  std::error_code ec;
  std::optional<std::string> newest;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!is_log_file_name(name) || !is_valid_utf8(name)) continue;
    // Dates in the names are zero-padded, so the greater name is the later day: 2024-10-01 sorts
    // after 2024-09-30.
    if (!newest || name > *newest) newest = std::move(name);
  }
  if (ec || !newest) return std::nullopt;
  return folder / *newest;
}

// A PokerStars or partypoker refusal's warning: its reason may hold amounts of the hand.
constexpr std::string_view REFUSAL_LINE = "The parser refused a hand ";
constexpr std::string_view REASON_FIELD = " reason=";

}  // namespace

std::string tail_line(std::string_view line) {
  if (line.find(REFUSAL_LINE) == std::string_view::npos) return std::string(line);
  const std::size_t reason = line.find(REASON_FIELD);
  if (reason == std::string_view::npos) return std::string(line);
  // Masking starts at the first " reason=", which leaves the time at the start of the line
  // readable.
  return std::string(line.substr(0, reason)) + mask_digits(line.substr(reason));
}

bool keep_log_line(std::string_view line) {
  for (const std::string_view text : LEFT_OUT) {
    if (line.find(text) != std::string_view::npos) return false;
  }
  return true;
}

std::string read_log_tail(const std::filesystem::path& folder, std::size_t count) {
  const auto path = newest_log_file(folder);
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  if (!in) return {};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad() || !is_valid_utf8(text)) return {};

  std::deque<std::string> kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r' && end < text.size()) line.remove_suffix(1);
    start = next;
    // Tested before counting, so dropped lines take no place: with count 2 and lines a, b, c where
    // b is dropped, the tail is a and c.
    if (!keep_log_line(line)) continue;
    kept.push_back(tail_line(line));
    if (kept.size() > count) kept.pop_front();
  }
  std::string tail;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) tail.push_back('\n');
    tail.append(kept[i]);
  }
  return tail;
}

}  // namespace tarvo::logging
