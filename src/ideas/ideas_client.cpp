/*
 * Derives the board's client from a service origin; with an empty origin the board holds no
 * client, and that absence is what ideas_available reports.
 */
#include "ideas/ideas_client.h"

namespace tarvo {

std::optional<IdeasClient> new_ideas_client(const http::ServiceOrigin& origin) {
  if (origin.empty()) return std::nullopt;
  IdeasClient client;
  client.base = origin.origin + "/ideas";
  client.allow_loopback_http = origin.allow_loopback_http;
  return client;
}

IdeasBoard new_ideas_board() {
  return IdeasBoard{new_ideas_client(http::maker_service())};
}

bool ideas_available(const IdeasBoard& board) {
  return board.client.has_value();
}

}  // namespace tarvo
