/*
 * Rejects folders too broad to be a hand-history folder, comparing paths both as written and with
 * links resolved.
 */
#include "sites/hand_history_folder_check.h"

#include <system_error>

#include "core/path_text.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

// An empty path has no relative part either, so it counts as a root.
bool is_root(const fs::path& path) {
  return !path.has_relative_path();
}

fs::path resolved(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(path, ec);
  // When the path cannot be resolved, its normalised text still takes part in the comparison.
  return ec ? path.lexically_normal() : out;
}

}  // namespace

bool holds_far_more_than_hands(const fs::path& folder, std::span<const fs::path> profiles) {
  const fs::path real = resolved(folder);
  if (is_root(folder) || is_root(real)) return true;
  for (const fs::path& profile : profiles) {
    if (path_begins_with(profile, folder) || path_begins_with(resolved(profile), real)) {
      return true;
    }
  }
  return false;
}

Status check_hand_history_folder(const fs::path& folder, std::span<const fs::path> profiles) {
  // A path that is no folder gets its own sentence before the broader test.
  if (!is_folder(folder)) return fail(std::string(NOT_A_FOLDER));
  if (holds_far_more_than_hands(folder, profiles)) return fail(std::string(HOLDS_FAR_MORE));
  return {};
}

}  // namespace tarvo
