#include "sites/ggpoker_client.h"

#include "core/utf8_text.h"
#include "sites/path_text.h"
#include "sites/pokerstars_client.h"

namespace tarvo {

bool is_ggpoker_install_folder(const std::filesystem::path& path) {
  const auto name = last_component_text(path);
  if (!name) return false;
  const std::string lower = to_lower_unicode(*name);
  if (lower.size() < 6) return false;
  bool family = false;
  for (std::string_view start : {"ggpoker", "ggpcom", "natural8", "pokerok"}) {
    family = family || lower.starts_with(start);
  }
  return family && is_folder(path);
}

Status check_ggpoker_client_path(const std::filesystem::path& path) {
  if (!is_folder(path)) return fail(std::string(NOT_THERE_ANY_MORE));
  if (!is_ggpoker_install_folder(path)) return fail(std::string(NOT_GGPOKER_FOLDER));
  return {};
}

}  // namespace tarvo
