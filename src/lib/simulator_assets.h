#pragma once
// What the simulator's web view gets on its "tarvosim" scheme: the embedded pages, by path
// alone (the query takes no part), the simulator page for the empty path and "/". There is
// no other route and no listing: any other path is not found, with an empty body.

#include <span>
#include <string>
#include <string_view>

#include "lib/embedded_pages.h"

namespace tarvo {

inline constexpr std::string_view SIMULATOR_SCHEME = "tarvosim";
inline constexpr std::string_view SIMULATOR_PAGE = "/sim.html";

struct SimulatorAsset {
  int status = 404;
  std::string content_type;  // empty with 404
  std::string bytes;

  friend bool operator==(const SimulatorAsset&, const SimulatorAsset&) = default;
};

// An HTML page carries the release policy (`policy_text`) as the application's pages do.
SimulatorAsset serve_simulator_asset(std::span<const EmbeddedFile> files, std::string_view path,
                                     std::string_view policy_text);

}  // namespace tarvo
