#pragma once
// Semantic versions (Semantic Versioning 2.0.0): three dot-separated numbers without leading
// zeros, an optional pre-release after "-" and optional build metadata after "+", each a
// dot-separated list of identifiers of ASCII letters, digits and "-". Ordered by the three
// numbers, then the pre-release (a version without one ranks above the same version with one;
// numeric identifiers compare as numbers and below alphanumeric ones, which compare by their
// bytes; a shorter list of equal identifiers ranks lower), then the build metadata, which only
// breaks otherwise equal versions.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;
  std::vector<std::string> build;

  friend std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b);
  friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
};

// The version the whole text spells, or none.
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace tarvo
