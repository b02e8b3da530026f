/*
 * Recognises a GGPoker install by the start of its folder's name and turns a mismatch into the
 * sentence for the user.
 */
#include "sites/ggpoker_client.h"

#include "core/path_text.h"
#include "core/utf8_text.h"
#include "sites/client_folder.h"

namespace tarvo {

bool is_ggpoker_install_folder(const std::filesystem::path& path) {
  const auto name = last_component_text(path);
  if (!name) return false;
  const std::string lower = to_lower_unicode(*name);
  // The shortest prefix, "ggpcom", has 6 bytes, so a shorter name cannot match.
  if (lower.size() < 6) return false;
  bool family = false;
  for (std::string_view start : {"ggpoker", "ggpcom", "natural8", "pokerok"}) {
    family = family || lower.starts_with(start);
  }
  return family && is_folder(path);
}

Status check_ggpoker_client_path(const std::filesystem::path& path) {
  return check_client_folder(path, is_ggpoker_install_folder, NOT_GGPOKER_FOLDER);
}

}  // namespace tarvo
