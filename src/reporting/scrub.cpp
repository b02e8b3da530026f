#include "reporting/scrub.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/unicode_properties.h"
#include "core/utf8.h"
#include "core/utf8_text.h"

namespace tarvo {
namespace {

constexpr std::string_view PROFILE_PLACEHOLDER = "~";
constexpr std::string_view PLAYER_PLACEHOLDER = "<player>";

bool is_path_separator(char c) {
  return c == '/' || c == '\\';
}
bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}
bool is_scrub_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char32_t lower_case(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
  return lower_code_point(c);
}

// Bytes at which a match may start: the walks copy every other ASCII byte in bulk. Bytes from
// 0x80 on always are, as a character beyond ASCII may lower to an ASCII one.
using StartBytes = std::array<bool, 256>;

std::size_t next_start(std::string_view text, std::size_t at, const StartBytes& starts) {
  while (at < text.size() && !starts[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

bool is_scrub_letter_or_digit(char32_t c) {
  if (c < 0x80) return is_scrub_ascii_letter(static_cast<char>(c)) || (c >= '0' && c <= '9');
  return is_letter_or_number(c);
}

// The character of valid UTF-8 `text` that ends at byte `end` (end > 0).
char32_t character_before(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return decode_utf8(text, start).code_point;
}

bool letter_or_digit_before(std::string_view text, std::size_t end) {
  return end > 0 && is_scrub_letter_or_digit(character_before(text, end));
}

bool letter_or_digit_at(std::string_view text, std::size_t at) {
  return at < text.size() && is_scrub_letter_or_digit(decode_utf8(text, at).code_point);
}

std::size_t skip_separators(std::string_view text, std::size_t at) {
  while (at < text.size() && is_path_separator(text[at])) ++at;
  return at;
}

// Every occurrence of `folder` that no letter or digit follows becomes "~".
std::string replace_folder(std::string_view text, std::string_view folder) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (std::size_t found = text.find(folder); found != std::string_view::npos;
       found = text.find(folder, at)) {
    out.append(text.substr(at, found - at));
    const std::size_t after = found + folder.size();
    if (letter_or_digit_at(text, after)) {
      // A longer folder name: keep its first byte and look again from the next one.
      out += text[found];
      at = found + 1;
    } else {
      out += PROFILE_PLACEHOLDER;
      at = after;
    }
  }
  out.append(text.substr(at));
  return out;
}

std::string doubled_backslashes(std::string_view path) {
  std::string out;
  for (char c : path) {
    out += c;
    if (c == '\\') out += '\\';
  }
  return out;
}

// The home folder and its other spellings: with its backslashes doubled, and, for a Linux
// home, as Wine shows it ("Z:\home\user", and doubled).
std::vector<std::string> home_forms(std::string_view home) {
  std::vector<std::string> forms;
  if (home.size() < 2 || !is_valid_utf8(home)) return forms;
  forms.emplace_back(home);
  if (home.find('\\') != std::string_view::npos) forms.push_back(doubled_backslashes(home));
  if (home.front() == '/') {
    std::string wine = "Z:";
    for (char c : home) wine += c == '/' ? '\\' : c;
    forms.push_back(doubled_backslashes(wine));
    forms.push_back(std::move(wine));
  }
  // The longer forms first, so a shorter one never cuts into them.
  std::ranges::sort(forms, [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  return forms;
}

// The length of the match of `marker` (ASCII lower case) at `at`, 0 for none: characters
// compare by their lower case, and each separator of the marker takes a run of either kind.
std::size_t marker_match_length(std::string_view text, std::size_t at, std::string_view marker) {
  std::size_t i = at;
  for (char m : marker) {
    if (i >= text.size()) return 0;
    if (is_path_separator(m)) {
      if (!is_path_separator(text[i])) return 0;
      i = skip_separators(text, i);
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (lower_case(byte) != static_cast<char32_t>(m)) return 0;
      ++i;
      continue;
    }
    const Utf8Char c = decode_utf8(text, i);
    if (lower_case(c.code_point) != static_cast<char32_t>(m)) return 0;
    i += c.length;
  }
  return i - at;
}

// Removes a drive ("C:") that ends the output, when its letter starts a word.
void drop_drive(std::string& out) {
  const std::size_t n = out.size();
  if (n < 2 || out[n - 1] != ':' || !is_scrub_ascii_letter(out[n - 2])) return;
  if (!letter_or_digit_before(out, n - 2)) out.resize(n - 2);
}

struct MarkerPass {
  std::span<const std::string_view> markers;
  std::string_view replacement;
  bool word_start;
};

// The length of the marker used at `at`, or 0.
std::size_t used_marker(std::string_view text, std::size_t at, const std::string& out,
                        const MarkerPass& pass) {
  for (std::string_view marker : pass.markers) {
    // Inside a run of separators a marker that starts with one ends where it would have from
    // the run's first separator, which was tried already: a long run costs no more than one.
    if (is_path_separator(marker.front()) && at > 0 && is_path_separator(text[at - 1])) continue;
    const std::size_t length = marker_match_length(text, at, marker);
    if (length == 0) continue;
    const std::size_t after = at + length;
    if (!is_path_separator(marker.back()) &&
        (after >= text.size() || !is_path_separator(text[after]))) {
      continue;
    }
    if (skip_separators(text, after) == text.size()) continue;
    if (pass.word_start && letter_or_digit_before(out, out.size())) continue;
    return length;
  }
  return 0;
}

StartBytes marker_start_bytes(const MarkerPass& pass) {
  StartBytes starts{};
  for (std::size_t b = 0x80; b < starts.size(); ++b) starts.at(b) = true;
  for (std::string_view marker : pass.markers) {
    for (std::size_t b = 0; b < 0x80; ++b) {
      const auto c = static_cast<char>(b);
      const char first = marker.front();
      if (is_path_separator(first) ? is_path_separator(c)
                                   : lower_case(c) == static_cast<char32_t>(first))
        starts.at(b) = true;
    }
  }
  return starts;
}

// Each used marker becomes the replacement, and the folder after it is dropped.
std::string run_marker_pass(std::string_view text, const MarkerPass& pass) {
  const StartBytes starts = marker_start_bytes(pass);
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = next_start(text, at, starts);
    out.append(text.substr(at, start - at));
    at = start;
    if (at == text.size()) break;
    const std::size_t length = used_marker(text, at, out, pass);
    if (length == 0) {
      const auto byte = static_cast<unsigned char>(text[at]);
      const std::size_t step = byte < 0x80 ? 1 : decode_utf8(text, at).length;
      out.append(text.substr(at, step));
      at += step;
      continue;
    }
    drop_drive(out);
    out += pass.replacement;
    std::size_t i = skip_separators(text, at + length);
    while (i < text.size() && !is_path_separator(text[i]) && !is_line_end(text[i])) ++i;
    if (i < text.size() && is_path_separator(text[i])) {
      out += '/';
      i = skip_separators(text, i);
    }
    at = i;
  }
  return out;
}

// The folder right before each `marker` (lower case, "/" for either separator) becomes
// "<player>". The folder starts after the last separator, line end or earlier match.
std::string run_segment_before_pass(std::string_view text, std::string_view marker) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\\') c = '/';
  }
  std::string out;
  std::size_t written = 0;
  std::size_t bound = 0;
  for (std::size_t found = folded.find(marker); found != std::string::npos;
       found = folded.find(marker, found + marker.size())) {
    std::size_t start = found;
    while (start > bound && folded[start - 1] != '/' && !is_line_end(folded[start - 1])) --start;
    bound = found + marker.size();
    const std::string_view segment = text.substr(start, found - start);
    if (segment.empty() || segment == PLAYER_PLACEHOLDER) continue;
    out.append(text.substr(written, start - written));
    out += PLAYER_PLACEHOLDER;
    written = found;
  }
  out.append(text.substr(written));
  return out;
}

constexpr std::array<std::string_view, 2> USER_FOLDER_MARKERS = {"/users/", "/home/"};
constexpr std::array<std::string_view, 1> WINAMAX_DOCUMENTS_MARKER = {
    "winamax/documents/accounts/"};
constexpr std::array<std::string_view, 1> WINAMAX_POKER_MARKER = {"winamax poker/accounts/"};
constexpr std::array<std::string_view, 1> ONLINE_POKER_MARKER = {"online poker/"};
constexpr std::array<std::string_view, 1> HAND_HISTORY_MARKER = {"handhistory"};
constexpr std::array<std::string_view, 1> TOURNAMENT_SUMMARY_MARKER = {"tournsummary"};

constexpr std::array<MarkerPass, 6> MARKER_PASSES = {{
    {USER_FOLDER_MARKERS, "~", false},
    {WINAMAX_DOCUMENTS_MARKER, "winamax/documents/accounts/<player>", true},
    {WINAMAX_POKER_MARKER, "Winamax Poker/accounts/<player>", true},
    {ONLINE_POKER_MARKER, "Online Poker/<player>", false},
    {HAND_HISTORY_MARKER, "HandHistory/<player>", true},
    {TOURNAMENT_SUMMARY_MARKER, "TournSummary/<player>", true},
}};

// A screen name in lower case, as code points.
std::vector<std::u32string> folded_names(std::span<const std::string> names) {
  std::vector<std::u32string> folded;
  for (const std::string& name : names) {
    if (name.empty() || !is_valid_utf8(name)) continue;
    std::u32string points;
    for (std::size_t at = 0; at < name.size();) {
      const Utf8Char c = decode_utf8(name, at);
      points += lower_case(c.code_point);
      at += c.length;
    }
    folded.push_back(std::move(points));
  }
  // Longer names first, so that "Ann Lee" wins over "Ann"; each name once.
  std::ranges::sort(folded, [](const std::u32string& a, const std::u32string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  folded.erase(std::ranges::unique(folded).begin(), folded.end());
  return folded;
}

// The byte length of `name` matched at `at`, case ignored, or 0.
std::size_t name_match_length(std::string_view text, std::size_t at, const std::u32string& name) {
  std::size_t i = at;
  for (char32_t want : name) {
    if (i >= text.size()) return 0;
    const Utf8Char c = decode_utf8(text, i);
    if (lower_case(c.code_point) != want) return 0;
    i += c.length;
  }
  return i - at;
}

StartBytes name_start_bytes(std::span<const std::u32string> names) {
  StartBytes starts{};
  for (std::size_t b = 0x80; b < starts.size(); ++b) starts.at(b) = true;
  starts.at(static_cast<unsigned char>(PLAYER_PLACEHOLDER.front())) = true;
  for (const std::u32string& name : names) {
    for (std::size_t b = 0; b < 0x80; ++b) {
      if (lower_case(static_cast<char32_t>(b)) == name.front()) starts.at(b) = true;
    }
  }
  return starts;
}

// Every screen name with no letter or digit beside it becomes "<player>".
std::string replace_screen_names(std::string_view text, std::span<const std::string> names) {
  const std::vector<std::u32string> folded = folded_names(names);
  if (folded.empty()) return std::string(text);
  const StartBytes starts = name_start_bytes(folded);
  std::string out;
  out.reserve(text.size());
  bool after_letter = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = next_start(text, at, starts);
    if (start != at) {
      // Only ASCII bytes were passed over.
      out.append(text.substr(at, start - at));
      after_letter = is_scrub_letter_or_digit(static_cast<unsigned char>(text[start - 1]));
      at = start;
      if (at == text.size()) break;
    }
    if (text.substr(at, PLAYER_PLACEHOLDER.size()) == PLAYER_PLACEHOLDER) {
      out += PLAYER_PLACEHOLDER;
      at += PLAYER_PLACEHOLDER.size();
      after_letter = false;
      continue;
    }
    std::size_t length = 0;
    if (!after_letter) {
      for (const std::u32string& name : folded) {
        length = name_match_length(text, at, name);
        if (length != 0 && !letter_or_digit_at(text, at + length)) break;
        length = 0;
      }
    }
    if (length != 0) {
      out += PLAYER_PLACEHOLDER;
      at += length;
      after_letter = false;
      continue;
    }
    const Utf8Char c = decode_utf8(text, at);
    out.append(text.substr(at, c.length));
    after_letter = is_scrub_letter_or_digit(c.code_point);
    at += c.length;
  }
  return out;
}

}  // namespace

std::string scrub_paths(std::string_view text, const ScrubContext& context) {
  std::string out = is_valid_utf8(text) ? std::string(text) : lossy_utf8(text);
  for (const std::string& form : home_forms(context.home)) out = replace_folder(out, form);
  for (std::size_t i = 0; i < 4; ++i) out = run_marker_pass(out, MARKER_PASSES.at(i));
  out = run_segment_before_pass(out, "/history/data");
  out = run_segment_before_pass(out, "//history//data");
  for (std::size_t i = 4; i < MARKER_PASSES.size(); ++i) {
    out = run_marker_pass(out, MARKER_PASSES.at(i));
  }
  return out;
}

std::string scrub_text(std::string_view text, const ScrubContext& context) {
  return replace_screen_names(scrub_paths(text, context), context.screen_names);
}

bool is_protocol_field(std::string_view key) {
  static constexpr std::array<std::string_view, 9> FIELDS = {
      "level",   "platform", "event_id", "timestamp",     "start_timestamp",
      "release", "trace_id", "span_id",  "parent_span_id"};
  return std::ranges::find(FIELDS, key) != FIELDS.end();
}

}  // namespace tarvo
