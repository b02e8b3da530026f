#pragma once
// The ideas board's client: where the maker's service is asked ("/ideas" on its API host)
// and the two limits of a whole request, 15 seconds, and 90 for the attachment upload. It is
// built once at set-up and never changes; it keeps nothing between requests. The managed
// state `board` holds a client, or none when this build names no service host: every
// operation then answers the not-open sentence and `ideas_available` false.

#include <chrono>
#include <optional>
#include <string>

#include "http/service_hosts.h"

namespace tarvo {

struct IdeasClient {
  std::string base;  // the service's origin and "/ideas"; each request's path follows it
  std::chrono::milliseconds ordinary_limit{15'000};
  std::chrono::milliseconds upload_limit{90'000};
  bool allow_loopback_http = false;  // the test build's loopback service
};

// Managed state `board`.
struct IdeasBoard {
  std::optional<IdeasClient> client;
};

// The client of the service at `origin`; none when the origin is empty.
std::optional<IdeasClient> new_ideas_client(const http::ServiceOrigin& origin);

// The board of this build: the maker's service host (http/service_hosts.h).
IdeasBoard new_ideas_board();

// Whether the board can be asked at all (`ideas_available`).
bool ideas_available(const IdeasBoard& board);

}  // namespace tarvo
