#pragma once
// What a hand-history file's text is, by the site tests in the import's order. Every site's
// parser module adds its tests to recognise_hand_file (hand_file_kind.cpp) in that order.

#include <cstdint>
#include <string_view>

#include "core/types.h"

namespace tarvo {

enum class HandFileKind : std::uint8_t {
  unrecognised,    // no site's test holds
  other_language,  // a PokerStars hand history in another language: not read
  hands,           // hand histories of `site`
  summary,         // a tournament summary of `site`
};

struct RecognisedFile {
  HandFileKind kind = HandFileKind::unrecognised;
  SiteId site = SiteId::pokerstars;

  friend bool operator==(const RecognisedFile&, const RecognisedFile&) = default;
};

// A file's text (already known to be UTF-8 and within the size limit).
RecognisedFile recognise_hand_file(std::string_view text);

// Files larger than this are not read.
inline constexpr std::uint64_t MAX_HAND_FILE_BYTES = 52'428'800;

}  // namespace tarvo
