#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the HTTP clients: each request is
// answered by the test's handler, one connection at a time, and kept as it arrived (the
// raw request). A reply can leave out its Content-Length (the body then ends with the
// connection), come slowly in pieces, be cut off by a reset after some bytes, or hang.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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
};

struct LoopbackRequest {
  std::string method;
  std::string path;
  std::string raw;  // request line and headers as received
};

class LoopbackServer {
 public:
  using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;
  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>" + path.
  std::string url(std::string_view path) const;
  std::vector<LoopbackRequest> requests() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace tarvo::testing
