#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the HTTP clients, on asio so that it can
// misbehave byte by byte. Each connection carries one request, served on a thread of its own,
// answered by the test's handler or by its routes (a reply per method and path), and kept as
// it arrived: method, raw target, headers in order, body. A reply can leave out its
// Content-Length (the body then ends with the connection), come late (a delay before the
// status line, past the client's limit), come slowly in pieces, be cut off by a reset after
// the headers or after some body bytes, hang after its headers, or be bytes with no status
// line at all. Bodies are bytes: past 10 MiB or not UTF-8 as the test wants.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tarvo::testing {

struct LoopbackReply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  bool content_length = true;  // false: no Content-Length, the connection closes after the body
  std::size_t piece_size = 0;  // 0: the body at once
  std::chrono::milliseconds piece_delay{0};
  std::optional<std::size_t> reset_after{};  // body bytes sent before the connection is reset
  bool hang = false;  // the headers, then nothing until the client goes or the server stops
  // Waited before anything is sent (cut short when the client goes or the server stops).
  std::chrono::milliseconds delay{0};
  bool no_status_line = false;  // the body alone, then the connection closes
};

struct LoopbackRequest {
  std::string method;
  std::string path;    // the target without its query
  std::string target;  // the target as it arrived, query included
  std::vector<std::pair<std::string, std::string>> headers;  // in the order they came
  std::string body;
  std::string raw;  // request line and headers as received

  // The value of the first header of that name (any case), none when there is none.
  std::optional<std::string> header(std::string_view name) const;
};

// A reply for the requests of one method (empty: any) and path (the target without its
// query).
struct LoopbackRoute {
  std::string method;
  std::string path;
  LoopbackReply reply;
};

class LoopbackServer {
 public:
  using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;
  explicit LoopbackServer(Handler handler);
  // Answers by the routes; a request that none matches gets 404 "no route".
  explicit LoopbackServer(std::vector<LoopbackRoute> routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Adds a route, or replaces the reply of the route with that method and path.
  void set_route(LoopbackRoute route);

  std::uint16_t port() const;
  // "http://127.0.0.1:<port>", then the path.
  std::string url(std::string_view path = {}) const;
  std::vector<LoopbackRequest> requests() const;

  struct State;  // what the server's threads share

 private:
  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace tarvo::testing
