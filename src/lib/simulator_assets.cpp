/*
 * Answers a web view's request from the embedded files; a path they lack leaves the result at its
 * defaults, 404 with empty strings.
 */
#include "lib/simulator_assets.h"

namespace tarvo {

SimulatorAsset serve_simulator_asset(std::span<const EmbeddedFile> files, std::string_view path,
                                     std::string_view policy_text) {
  if (path.empty() || path == "/") path = SIMULATOR_PAGE;
  auto served = serve_embedded(files, path, policy_text);
  if (!served) return {};
  return {200, std::move(served->content_type), std::move(served->bytes)};
}

}  // namespace tarvo
