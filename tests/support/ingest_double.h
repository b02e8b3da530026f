#pragma once
// A stand-in for the report service on the loopback server: it takes envelopes at
// /api/<project>/envelope/, checks the X-Sentry-Auth key, keeps every raw body and parses
// the events out of them. It answers 200 unless the test sets another reply (429 with
// Retry-After, 500, a hang, a reset: any LoopbackReply). A request with a wrong key or path
// is answered 401 and not kept as an event.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/loopback_server.h"

namespace tarvo::testing {

struct IngestedEvent {
  nlohmann::json envelope_header;
  nlohmann::json item_header;
  nlohmann::json event;
};

class IngestDouble {
 public:
  static constexpr std::string_view KEY = "0123456789abcdef0123456789abcdef";
  static constexpr std::string_view PROJECT = "42";

  IngestDouble();

  // "http://<key>@127.0.0.1:<port>/42"
  std::string dsn() const;
  // The reply to every later request.
  void answer_with(LoopbackReply reply);

  std::vector<IngestedEvent> events() const;
  // Every request body as it arrived, events or not.
  std::vector<std::string> raw_bodies() const;
  std::size_t refused_requests() const;
  // Waits until `count` events arrived, at most `limit`; true when they did.
  bool wait_for_events(std::size_t count, std::chrono::milliseconds limit) const;

  struct State;

 private:
  std::shared_ptr<State> state_;
  std::unique_ptr<LoopbackServer> server_;
};

// The events of an envelope's items of type "event"; none when the envelope is malformed.
std::vector<IngestedEvent> parse_envelope(std::string_view body);

}  // namespace tarvo::testing
