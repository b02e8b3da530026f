/*
 * Parses version texts and ranks the results. Parsing cuts the text from the right, first the
 * build metadata, then the pre-release, then the three numbers, and gives none at the first part
 * that breaks a rule. Ordering goes field by field and compares identifiers as the strings they
 * were cut into, so a numeric identifier of any length cannot overflow. Equality rests on the same
 * ordering, so versions that differ only in build metadata are unequal.
 */
#include "core/semantic_version.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

bool is_number(std::string_view text) {
  return !text.empty() && all_ascii_digits(text);
}

// A number of the version core: digits, no leading zero unless it is "0".
std::optional<std::uint64_t> core_number(std::string_view text) {
  if (!is_number(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  return parse_u64(text);
}

bool identifier_char(char c) {
  return is_ascii_digit(c) || is_ascii_letter(c) || c == '-';
}

// Only pre-release numbers refuse leading zeros: "01" passes as build metadata but not as a
// pre-release, while "0" and "0a" pass as both.
std::optional<std::vector<std::string>> identifiers(std::string_view text, bool pre_release) {
  std::vector<std::string> list;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Also catches a trailing dot: "a." leaves `start` at the end of the text, where substr gives
    // an empty part.
    if (part.empty()) return std::nullopt;
    for (const char c : part) {
      if (!identifier_char(c)) return std::nullopt;
    }
    if (pre_release && is_number(part) && part.size() > 1 && part[0] == '0') return std::nullopt;
    list.emplace_back(part);
    if (dot == std::string_view::npos) return list;
    start = dot + 1;
  }
}

std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  const bool a_number = is_number(a);
  const bool b_number = is_number(b);
  if (a_number && b_number) {
    // Without leading zeros, a longer number is a larger one.
    if (a.size() != b.size()) return a.size() <=> b.size();
    // At equal length the order of the texts is the order of the numbers: "19" is below "21".
    return a <=> b;
  }
  if (a_number != b_number)
    return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return a <=> b;
}

std::strong_ordering compare_lists(const std::vector<std::string>& a,
                                   const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (const auto order = compare_identifier(a[i], b[i]); order != 0) return order;
  }
  return a.size() <=> b.size();
}

}  // namespace

std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
  if (const auto order = a.major <=> b.major; order != 0) return order;
  if (const auto order = a.minor <=> b.minor; order != 0) return order;
  if (const auto order = a.patch <=> b.patch; order != 0) return order;
  // Must come before compare_lists, which would rank an empty list lowest: 1.0.0-rc is below
  // 1.0.0.
  if (a.pre_release.empty() != b.pre_release.empty()) {
    return a.pre_release.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  if (const auto order = compare_lists(a.pre_release, b.pre_release); order != 0) return order;
  return compare_lists(a.build, b.build);
}

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  // The "+" is cut first because build metadata may itself hold "-": "1.0.0+a-b" has no
  // pre-release.
  const std::size_t plus = text.find('+');
  if (plus != std::string_view::npos) {
    auto build = identifiers(text.substr(plus + 1), false);
    if (!build) return std::nullopt;
    version.build = std::move(*build);
    text = text.substr(0, plus);
  }
  const std::size_t dash = text.find('-');
  if (dash != std::string_view::npos) {
    auto pre = identifiers(text.substr(dash + 1), true);
    if (!pre) return std::nullopt;
    version.pre_release = std::move(*pre);
    text = text.substr(0, dash);
  }
  std::uint64_t* const parts[] = {&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t dot = text.find('.');
    if ((i < 2) == (dot == std::string_view::npos)) return std::nullopt;
    const auto number = core_number(text.substr(0, dot));
    if (!number) return std::nullopt;
    *parts[i] = *number;
    text = i < 2 ? text.substr(dot + 1) : std::string_view();
  }
  return version;
}

}  // namespace tarvo
