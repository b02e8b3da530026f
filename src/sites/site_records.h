#pragma once
// The plain records of poker-site detection: the user's own folders for a site (the
// settings' `sites` entry) and what is known of one site on this machine.

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

// The user's own choices for one site; a site without an entry has both absent.
struct SiteLocations {
  std::optional<std::filesystem::path> client;        // the client's install folder
  std::optional<std::filesystem::path> hand_history;  // the hand-history folder

  friend bool operator==(const SiteLocations&, const SiteLocations&) = default;
};

// The settings key `sites`.
using SitesMap = std::map<SiteId, SiteLocations>;

// The entry of `site`, or an empty one.
SiteLocations site_entry(const SitesMap& sites, SiteId site);

// The state of a set-up check: written "ok" and "actionNeeded".
enum class ReviewState : unsigned char { ok = 0, action_needed = 1 };
inline constexpr std::string_view REVIEW_STATE_NAMES[] = {"ok", "actionNeeded"};
constexpr std::span<const std::string_view> json_enum_names(ReviewState) {
  return REVIEW_STATE_NAMES;
}

inline ReviewState review_state(bool ok) {
  return ok ? ReviewState::ok : ReviewState::action_needed;
}

// One site's line of the detection answer. The folder is kept as a path (the watcher reads
// it); pages are given it as lossy text. Written with all seven keys, a folder that was not
// found as null; never read back.
struct SiteStatus {
  SiteId site = SiteId::pokerstars;
  ReviewState status = ReviewState::action_needed;
  ReviewState hand_history = ReviewState::action_needed;
  std::optional<std::filesystem::path> hand_history_path;
  ReviewState tournament_summaries = ReviewState::action_needed;
  bool other_language = false;
  bool summaries_other_language = false;

  friend bool operator==(const SiteStatus&, const SiteStatus&) = default;
};
TARVO_JSON_WRITER(SiteStatus);

}  // namespace tarvo
