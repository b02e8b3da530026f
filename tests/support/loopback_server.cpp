#include "support/loopback_server.h"

#include <asio.hpp>

namespace tarvo::testing {

struct LoopbackServer::State {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io,
                                   asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  Handler handler;
  std::atomic<bool> stopping{false};
  mutable std::mutex mutex;
  std::vector<LoopbackRequest> requests;
};

namespace {

std::string reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// Reads the request line and headers; none when the client went away.
std::optional<LoopbackRequest> read_request(asio::ip::tcp::socket& socket) {
  asio::streambuf buffer;
  asio::error_code error;
  asio::read_until(socket, buffer, "\r\n\r\n", error);
  if (error) return std::nullopt;
  std::string raw(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
  raw = raw.substr(0, raw.find("\r\n\r\n") + 4);
  LoopbackRequest request;
  request.raw = raw;
  const std::size_t first_space = raw.find(' ');
  const std::size_t second_space = raw.find(' ', first_space + 1);
  request.method = raw.substr(0, first_space);
  request.path = raw.substr(first_space + 1, second_space - first_space - 1);
  return request;
}

void send(asio::ip::tcp::socket& socket, std::string_view bytes) {
  asio::error_code ignored;
  asio::write(socket, asio::buffer(bytes.data(), bytes.size()), ignored);
}

void answer(asio::ip::tcp::socket& socket, const LoopbackReply& reply,
            const std::atomic<bool>& stopping) {
  std::string head =
      "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
  for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
  // A hanging reply announces no size, so that the client waits for the body's end.
  if (reply.content_length && !reply.hang)
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  send(socket, head);
  if (reply.hang) {
    // Nothing more until the client gives up (or the server stops).
    asio::error_code error;
    socket.non_blocking(true, error);
    char byte = 0;
    while (!stopping) {
      socket.read_some(asio::buffer(&byte, 1), error);
      if (error != asio::error::would_block) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return;
  }
  const std::size_t end =
      reply.reset_after ? std::min(*reply.reset_after, reply.body.size()) : reply.body.size();
  const std::size_t piece = reply.piece_size ? reply.piece_size : std::max<std::size_t>(end, 1);
  for (std::size_t at = 0; at < end && !stopping; at += piece) {
    send(socket, std::string_view(reply.body).substr(at, std::min(piece, end - at)));
    if (reply.piece_delay.count() > 0) std::this_thread::sleep_for(reply.piece_delay);
  }
  asio::error_code ignored;
  if (reply.reset_after) {
    socket.set_option(asio::socket_base::linger(true, 0), ignored);  // close with a reset
  } else {
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }
  socket.close(ignored);
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_shared<State>()) {
  state_->handler = std::move(handler);
  thread_ = std::thread([state = state_] {
    while (!state->stopping) {
      asio::ip::tcp::socket socket(state->io);
      asio::error_code error;
      state->acceptor.accept(socket, error);
      if (error || state->stopping) return;
      auto request = read_request(socket);
      if (!request) continue;
      {
        std::lock_guard lock(state->mutex);
        state->requests.push_back(*request);
      }
      answer(socket, state->handler(*request), state->stopping);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  state_->stopping = true;
  // Wakes the accept with a connection of our own.
  asio::io_context io;
  asio::ip::tcp::socket wake(io);
  asio::error_code ignored;
  wake.connect(state_->acceptor.local_endpoint(), ignored);
  thread_.join();
}

std::string LoopbackServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(state_->acceptor.local_endpoint().port()) +
         std::string(path);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace tarvo::testing
