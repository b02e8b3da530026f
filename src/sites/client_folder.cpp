/*
 * Tests folder names, checks a folder the user chose, and lists installs, with the site-specific
 * parts passed in as function pointers.
 */
#include "sites/client_folder.h"

#include <string>

#include "core/path_text.h"
#include "core/utf8_text.h"

namespace tarvo {

namespace fs = std::filesystem;

bool is_client_folder_named(const fs::path& path, std::string_view start, std::size_t min_length,
                            NameCase name_case) {
  auto name = last_component_text(path);
  if (!name) return false;
  // Only the name is lower-cased, so with NameCase::any `start` must be given in lower case; the
  // length is that of the lowered name.
  if (name_case == NameCase::any) name = to_lower_unicode(*name);
  return name->size() >= min_length && name->starts_with(start) && is_folder(path);
}

Status check_client_folder(const fs::path& path, bool (*is_client)(const fs::path&),
                           std::string_view refusal) {
  // Comes first so that a vanished folder gets its own message instead of the site's refusal.
  if (!is_folder(path)) return fail(std::string(NOT_THERE_ANY_MORE));
  if (!is_client(path)) return fail(std::string(refusal));
  return {};
}

std::vector<fs::path> install_candidates(std::span<const fs::path> folders, EntryFilter filter,
                                         const std::optional<fs::path>& client,
                                         Status (*check)(const fs::path&)) {
  std::vector<fs::path> installs = scan_folders(folders, filter);
  sort_paths(installs);
  // Appended after the sort, so the user's folder stays last wherever its path would sort.
  if (client && check(*client)) append_unless_listed(installs, *client);
  return installs;
}

}  // namespace tarvo
