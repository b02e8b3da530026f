#pragma once
// The updater's answers to the updates page: the newer release that
// `check_for_update` found (null when there is none), with the web site the feed is on, and
// the progress of its download ("update-progress").

#include <cstdint>
#include <optional>
#include <string>

#include "json/fwd.h"

namespace tarvo {

struct UpdateInfo {
  std::string version;          // the newer release's
  std::string current_version;  // the running program's
  std::optional<std::string> notes;
  bool required = false;  // the running version is below the release's minimum
  std::string website;    // the host of the feed's address, the maker's web site

  friend bool operator==(const UpdateInfo&, const UpdateInfo&) = default;
};

struct UpdateProgress {
  std::uint64_t downloaded = 0;
  std::optional<std::uint64_t> total;  // the package's size; none when the server gives none

  friend bool operator==(const UpdateProgress&, const UpdateProgress&) = default;
};

TARVO_JSON_HOOKS(UpdateInfo);
TARVO_JSON_HOOKS(UpdateProgress);

}  // namespace tarvo
