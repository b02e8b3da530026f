/*
 * Compares the running version with the lowest one that a release object names; true comes only
 * from a strict less-than between two versions that both parse.
 */
#include "lib/minimum_version.h"

#include <nlohmann/json.hpp>

#include "core/semantic_version.h"
#include "logging/log.h"

namespace tarvo {
namespace {

// Drops each leading "v", so "vv1.2.0" is parsed as "1.2.0"; a capital "V" is left for the parser
// to judge.
std::optional<SemanticVersion> parse_without_v(std::string_view text) {
  while (text.starts_with('v')) text.remove_prefix(1);
  return parse_semantic_version(text);
}

}  // namespace

bool minimum_release_version(const nlohmann::json& release, std::string_view running) {
  if (!release.is_object()) return false;
  const auto minimum = release.find("minimumVersion");
  if (minimum == release.end()) return false;
  // A minimum that is not a string counts as unreadable, so the number 2 ends in the log branch,
  // where dump() writes it out.
  const auto lowest =
      minimum->is_string() ? parse_without_v(minimum->get_ref<const std::string&>()) : std::nullopt;
  const auto current = parse_without_v(running);
  if (!lowest || !current) {
    logging::event(
        logging::Level::error, logging::TARGET_APP,
        "latest.json's minimumVersion did not read as a version",
        {{"minimum", minimum->is_string() ? minimum->get<std::string>() : minimum->dump()},
         {"current", std::string(running)}});
    return false;
  }
  // Equal versions answer false: with a minimum of "v1.4.0", a running 1.4.0 gives false and 1.3.9
  // gives true.
  return *current < *lowest;
}

}  // namespace tarvo
