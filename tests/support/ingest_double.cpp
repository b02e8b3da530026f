/*
 * Runs a loopback server whose handler keeps each body, checks method, path and key, and returns
 * the reply the test has set. Events are parsed out of a body only when that reply accepts it. The
 * handler runs on the server's threads while the test reads from its own, so the shared data sits
 * in one state object under one mutex. The handler holds its own shared pointer to that state, and
 * a condition variable wakes a waiting test.
 */
#include "support/ingest_double.h"

#include <condition_variable>
#include <thread>

namespace tarvo::testing {

struct IngestDouble::State {
  mutable std::mutex mutex;
  mutable std::condition_variable arrived;
  LoopbackReply reply{};
  std::vector<IngestedEvent> events;
  std::vector<std::string> bodies;
  std::size_t refused = 0;
};

namespace {

bool right_key(const LoopbackRequest& request) {
  const auto auth = request.header("X-Sentry-Auth");
  if (!auth || !auth->starts_with("Sentry ")) return false;
  const std::string wanted = "sentry_key=" + std::string(IngestDouble::KEY);
  const std::size_t at = auth->find(wanted);
  if (at == std::string::npos) return false;
  const std::size_t end = at + wanted.size();
  // The key must be followed by a comma or the end of the header; otherwise a longer key that
  // merely begins with the right one would match.
  return end == auth->size() || (*auth)[end] == ',';
}

}  // namespace

std::vector<IngestedEvent> parse_envelope(std::string_view body) {
  std::vector<IngestedEvent> events;
  const std::size_t header_end = body.find('\n');
  if (header_end == std::string_view::npos) return {};
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested on the
  // next line.
  const auto header = nlohmann::json::parse(body.substr(0, header_end), nullptr, false);
  if (header.is_discarded()) return {};
  std::size_t at = header_end + 1;
  while (at < body.size()) {
    const std::size_t item_end = body.find('\n', at);
    if (item_end == std::string_view::npos) return {};
    const auto item = nlohmann::json::parse(body.substr(at, item_end - at), nullptr, false);
    if (item.is_discarded() || !item.contains("length")) return {};
    const std::size_t length = item["length"].get<std::size_t>();
    // The payload is cut by its announced length and not at a newline, so it may hold newlines
    // itself. A length past the end drops the whole envelope, including events already found.
    if (item_end + 1 + length > body.size()) return {};
    const auto payload = nlohmann::json::parse(body.substr(item_end + 1, length), nullptr, false);
    if (payload.is_discarded()) return {};
    if (item.value("type", "") == "event") events.push_back({header, item, payload});
    at = item_end + 1 + length;
    // The newline after a payload is optional, so the last item may end right at the end of the
    // body.
    if (at < body.size() && body[at] == '\n') ++at;
  }
  return events;
}

IngestDouble::IngestDouble() : state_(std::make_shared<State>()) {
  server_ = std::make_unique<LoopbackServer>([state = state_](const LoopbackRequest& request) {
    std::unique_lock lock(state->mutex);
    // Stored before the checks, so refused requests show up among the raw bodies as well.
    state->bodies.push_back(request.body);
    const std::string path = "/api/" + std::string(PROJECT) + "/envelope/";
    if (request.method != "POST" || request.path != path || !right_key(request)) {
      ++state->refused;
      state->arrived.notify_all();
      return LoopbackReply{401, {}, "{\"detail\":\"bad key\"}"};
    }
    LoopbackReply reply = state->reply;
    // Events count only when the client is told of success and gets the full reply. A body refused
    // with 429 and then sent again with success is therefore counted once.
    if (reply.status >= 200 && reply.status < 300 && !reply.hang && !reply.reset_after) {
      for (auto& event : parse_envelope(request.body)) state->events.push_back(std::move(event));
    }
    state->arrived.notify_all();
    return reply;
  });
}

std::string IngestDouble::dsn() const {
  return "http://" + std::string(KEY) + "@127.0.0.1:" + std::to_string(server_->port()) + "/" +
         std::string(PROJECT);
}

void IngestDouble::answer_with(LoopbackReply reply) {
  std::lock_guard lock(state_->mutex);
  state_->reply = std::move(reply);
}

std::vector<IngestedEvent> IngestDouble::events() const {
  std::lock_guard lock(state_->mutex);
  return state_->events;
}

std::vector<std::string> IngestDouble::raw_bodies() const {
  std::lock_guard lock(state_->mutex);
  return state_->bodies;
}

std::size_t IngestDouble::refused_requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->refused;
}

bool IngestDouble::wait_for_events(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  // The count is the total since the start, not what is new since the call, so events that came
  // earlier satisfy it at once.
  return state_->arrived.wait_for(lock, limit, [&] { return state_->events.size() >= count; });
}

}  // namespace tarvo::testing
