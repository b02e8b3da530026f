/*
 * A small HTTP server for tests: one thread accepts connections and starts another thread for
 * each, which reads a single request, records it and plays out a reply. The reply comes from a
 * handler or, without one, from a table of routes, and may be delayed, cut into pieces, left
 * hanging or reset. The threads share one state object, where a mutex guards the requests, routes
 * and connection threads, and a flag tells waiting threads to stop. The destructor sets that flag,
 * wakes the accept and joins them all.
 */
#include "support/loopback_server.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include <asio.hpp>

namespace tarvo::testing {

struct LoopbackServer::State {
  asio::io_context io;
  // Must stay below the io_context it is built from, since members are initialised in order. Port
  // 0 lets the system choose a free port, and the socket listens from here on, so the port is
  // known before the accept thread starts.
  asio::ip::tcp::acceptor acceptor{io,
                                   asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  Handler handler;
  std::atomic<bool> stopping{false};
  mutable std::mutex mutex;
  std::vector<LoopbackRequest> requests;
  std::vector<LoopbackRoute> routes;
  std::vector<std::thread> connections;
};

namespace {

bool same_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // HTTP header names ignore case. The casts are needed because tolower is undefined for
    // negative char values.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

void parse_head(std::string_view head, LoopbackRequest& request) {
  const std::size_t line_end = head.find("\r\n");
  const std::string_view line = head.substr(0, line_end);
  const std::size_t first_space = line.find(' ');
  const std::size_t second_space = line.find(' ', first_space + 1);
  request.method = std::string(line.substr(0, first_space));
  request.target = std::string(line.substr(first_space + 1, second_space - first_space - 1));
  // For "GET /a?x=1 HTTP/1.1" the target is "/a?x=1" and the path "/a". Without a question mark,
  // find gives npos and the whole target is the path.
  request.path = request.target.substr(0, request.target.find('?'));
  std::size_t at = line_end + 2;
  while (at < head.size()) {
    const std::size_t end = head.find("\r\n", at);
    // The blank line that closes the head shows up as a line end right at the current position.
    if (end == std::string_view::npos || end == at) break;
    const std::string_view header = head.substr(at, end - at);
    const std::size_t colon = header.find(':');
    std::string_view value = colon == std::string_view::npos ? "" : header.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    request.headers.emplace_back(std::string(header.substr(0, colon)), std::string(value));
    at = end + 2;
  }
}

// Reads the request line, the headers and a body of the announced length; none when the
// client went away first.
std::optional<LoopbackRequest> read_request(asio::ip::tcp::socket& socket) {
  asio::streambuf buffer;
  asio::error_code error;
  // read_until may take in more than the head. The returned size reaches just past the blank line,
  // and what follows it in the buffer is already the start of the body.
  const std::size_t head_size = asio::read_until(socket, buffer, "\r\n\r\n", error);
  if (error) return std::nullopt;
  const std::string head(asio::buffers_begin(buffer.data()),
                         asio::buffers_begin(buffer.data()) + static_cast<long>(head_size));
  buffer.consume(head_size);
  LoopbackRequest request;
  request.raw = head;
  parse_head(head, request);
  std::size_t length = 0;
  if (auto announced = request.header("Content-Length")) length = std::stoul(*announced);
  // Only the missing part is read: with 10 bytes announced and 4 in the buffer, 6 more. Without a
  // Content-Length the body is empty and nothing is awaited.
  if (buffer.size() < length)
    asio::read(socket, buffer, asio::transfer_exactly(length - buffer.size()), error);
  if (error) return std::nullopt;
  request.body.assign(asio::buffers_begin(buffer.data()),
                      asio::buffers_begin(buffer.data()) + static_cast<long>(length));
  return request;
}

void send(asio::ip::tcp::socket& socket, std::string_view bytes) {
  // The client may leave in the middle of a reply, which some tests bring about, so a failed write
  // is no error here.
  asio::error_code ignored;
  asio::write(socket, asio::buffer(bytes.data(), bytes.size()), ignored);
}

// Waits until the client goes, the server stops or the time is up (when there is one);
// answers whether the client is still there.
bool wait_on_client(asio::ip::tcp::socket& socket, const std::atomic<bool>& stopping,
                    std::optional<std::chrono::milliseconds> time) {
  const auto end = std::chrono::steady_clock::now() + time.value_or(std::chrono::milliseconds(0));
  asio::error_code error;
  // A blocking read could not notice the stop flag or the end of the time, so the socket is polled
  // every 10 milliseconds instead.
  socket.non_blocking(true, error);
  bool there = true;
  char byte = 0;
  while (!stopping && (!time || std::chrono::steady_clock::now() < end)) {
    socket.read_some(asio::buffer(&byte, 1), error);
    // would_block means that the client is connected and silent, the one case in which the wait
    // goes on.
    if (error != asio::error::would_block) {
      there = false;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Back to blocking, because the writes that follow a delay would otherwise fail with would_block
  // as soon as the send buffer is full.
  socket.non_blocking(false, error);
  return there && !stopping;
}

void answer(asio::ip::tcp::socket& socket, const LoopbackReply& reply,
            const std::atomic<bool>& stopping) {
  asio::error_code ignored;
  if (reply.delay.count() > 0 && !wait_on_client(socket, stopping, reply.delay)) {
    socket.close(ignored);
    return;
  }
  // Without a status line the headers are left out as well, and the client receives nothing but
  // the body bytes.
  if (!reply.no_status_line) {
    std::string head =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    // A hanging reply announces no size, so that the client waits for the body's end.
    if (reply.content_length && !reply.hang)
      head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    send(socket, head);
  }
  if (reply.hang) {
    // Nothing more until the client gives up (or the server stops).
    wait_on_client(socket, stopping, std::nullopt);
    socket.close(ignored);
    return;
  }
  // A reset point beyond the body is cut to its size. The Content-Length above still names the
  // full body, so a client sees fewer bytes than announced before the reset.
  const std::size_t end =
      reply.reset_after ? std::min(*reply.reset_after, reply.body.size()) : reply.body.size();
  // A piece size of 0 sends everything at once, and the lower bound of 1 keeps the step above zero
  // for an empty body. With 10 bytes and pieces of 4, the sends are 4, 4 and 2.
  const std::size_t piece = reply.piece_size ? reply.piece_size : std::max<std::size_t>(end, 1);
  for (std::size_t at = 0; at < end && !stopping; at += piece) {
    send(socket, std::string_view(reply.body).substr(at, std::min(piece, end - at)));
    if (reply.piece_delay.count() > 0) std::this_thread::sleep_for(reply.piece_delay);
  }
  if (reply.reset_after) {
    socket.set_option(asio::socket_base::linger(true, 0), ignored);  // close with a reset
  } else {
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }
  socket.close(ignored);
}

LoopbackReply routed(const std::vector<LoopbackRoute>& routes, const LoopbackRequest& request) {
  for (const LoopbackRoute& route : routes) {
    // An empty method matches every request method, and the first matching route wins.
    if ((route.method.empty() || route.method == request.method) && route.path == request.path)
      return route.reply;
  }
  return LoopbackReply{.status = 404, .body = "no route"};
}

void serve(const std::shared_ptr<LoopbackServer::State>& state, asio::ip::tcp::socket socket) {
  auto request = read_request(socket);
  // A client that left before its request was complete is neither recorded nor answered.
  if (!request) return;
  LoopbackServer::Handler handler;
  std::vector<LoopbackRoute> routes;
  {
    // Handler and routes are copied under the lock and used after it is released, so a hanging
    // reply blocks neither other connections nor a test reading the requests. Handlers can
    // therefore run on several threads at once and must guard their own data.
    std::lock_guard lock(state->mutex);
    state->requests.push_back(*request);
    handler = state->handler;
    if (!handler) routes = state->routes;
  }
  answer(socket, handler ? handler(*request) : routed(routes, *request), state->stopping);
}

}  // namespace

std::optional<std::string> LoopbackRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (same_name(key, name)) return value;
  }
  return std::nullopt;
}

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_shared<State>()) {
  state_->handler = std::move(handler);
  thread_ = std::thread([state = state_] {
    while (!state->stopping) {
      asio::ip::tcp::socket socket(state->io);
      asio::error_code error;
      state->acceptor.accept(socket, error);
      if (error || state->stopping) return;
      // The destructor later takes this list under the same mutex. The new thread may start before
      // it is stored, but it waits for the lock before touching shared data.
      std::lock_guard lock(state->mutex);
      state->connections.emplace_back([state, connection = std::move(socket)]() mutable {
        serve(state, std::move(connection));
      });
    }
  });
}

// The empty handler is what makes requests go to the routes. The accept thread is already running
// when they are filled in, hence the lock, though no caller can ask for the port until the
// constructor is done.
LoopbackServer::LoopbackServer(std::vector<LoopbackRoute> routes) : LoopbackServer(Handler{}) {
  std::lock_guard lock(state_->mutex);
  state_->routes = std::move(routes);
}

LoopbackServer::~LoopbackServer() {
  // Set before the waking connection is made, so that the accept loop sees it on return and ends
  // instead of serving that connection.
  state_->stopping = true;
  // Wakes the accept with a connection of our own.
  {
    asio::io_context io;
    asio::ip::tcp::socket wake(io);
    asio::error_code ignored;
    wake.connect(state_->acceptor.local_endpoint(), ignored);
    // Joined before the connection threads are collected; after this nothing can add another.
    thread_.join();
  }
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(state_->mutex);
    // The threads are moved out and joined without the lock, because a connection that is still
    // recording its request needs the mutex, and joining while holding it would never end.
    connections = std::move(state_->connections);
  }
  for (std::thread& connection : connections) connection.join();
}

void LoopbackServer::set_route(LoopbackRoute route) {
  std::lock_guard lock(state_->mutex);
  for (LoopbackRoute& known : state_->routes) {
    // Method and path must both be equal to replace a reply. A route with an empty method and one
    // for GET on the same path stay side by side, and the earlier one answers.
    if (known.method == route.method && known.path == route.path) {
      known.reply = std::move(route.reply);
      return;
    }
  }
  state_->routes.push_back(std::move(route));
}

std::uint16_t LoopbackServer::port() const {
  return state_->acceptor.local_endpoint().port();
}

std::string LoopbackServer::url(std::string_view path) const {
  // The path is appended as it is, so it should begin with a slash.
  return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace tarvo::testing
