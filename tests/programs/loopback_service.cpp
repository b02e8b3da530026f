// The loopback server as a program, for the pages' end-to-end checks: it stands in for the
// online services on 127.0.0.1 while the real application runs.
//
//   loopback_service ROUTES_FILE [REQUESTS_FILE]
//
// ROUTES_FILE holds a JSON array of routes, read again for every request so that a check can
// change the answers as it goes:
//   {"method": "GET", "path": "/ideas/ideas", "status": 200, "headers": [["X-A", "1"]],
//    "body": "...", "bodyBase64": "...", "delayMs": 0, "hang": false, "resetAfter": null,
//    "noStatusLine": false, "contentLength": true}
// (every key but "path" optional; "bodyBase64" gives bytes that are not UTF-8). A request no
// route matches gets 404 "no route". Each request is appended to REQUESTS_FILE as one JSON
// line {"method", "target", "headers": [[name, value]...], "body"}. The program prints its
// origin ("http://127.0.0.1:<port>") on the first line of its output and runs until its
// standard input closes or it is ended by a signal.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "support/loopback_server.h"

namespace {

using tarvo::testing::LoopbackReply;
using tarvo::testing::LoopbackRequest;

std::string decode_base64(std::string_view text) {
  static constexpr std::string_view ALPHABET =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = ALPHABET.find(c);
    if (value == std::string_view::npos) continue;  // "=" and line breaks
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return out;
}

LoopbackReply reply_of(const nlohmann::json& route) {
  LoopbackReply reply;
  reply.status = route.value("status", 200);
  if (route.contains("headers")) {
    for (const auto& header : route["headers"])
      reply.headers.emplace_back(header.at(0).get<std::string>(), header.at(1).get<std::string>());
  }
  reply.body = route.contains("bodyBase64") ? decode_base64(route["bodyBase64"].get<std::string>())
                                            : route.value("body", std::string());
  reply.content_length = route.value("contentLength", true);
  reply.delay = std::chrono::milliseconds(route.value("delayMs", 0));
  reply.hang = route.value("hang", false);
  reply.no_status_line = route.value("noStatusLine", false);
  if (route.contains("resetAfter") && route["resetAfter"].is_number_unsigned())
    reply.reset_after = route["resetAfter"].get<std::size_t>();
  return reply;
}

LoopbackReply answer(const std::string& routes_file, const LoopbackRequest& request) {
  std::ifstream in(routes_file);
  const nlohmann::json routes = nlohmann::json::parse(in, nullptr, false);
  if (routes.is_array()) {
    for (const auto& route : routes) {
      if (!route.is_object()) continue;
      const std::string method = route.value("method", std::string());
      if ((method.empty() || method == request.method) &&
          route.value("path", std::string()) == request.path)
        return reply_of(route);
    }
  }
  return LoopbackReply{.status = 404, .body = "no route"};
}

void record(const std::string& requests_file, const LoopbackRequest& request) {
  nlohmann::json headers = nlohmann::json::array();
  for (const auto& [name, value] : request.headers) headers.push_back({name, value});
  const nlohmann::json line = {{"method", request.method},
                               {"target", request.target},
                               {"headers", headers},
                               {"body", request.body}};
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::ofstream out(requests_file, std::ios::app);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: loopback_service ROUTES_FILE [REQUESTS_FILE]\n", stderr);
    return 2;
  }
  const std::string routes_file = argv[1];
  const std::string requests_file = argc > 2 ? argv[2] : "";
  tarvo::testing::LoopbackServer server([&](const LoopbackRequest& request) {
    if (!requests_file.empty()) record(requests_file, request);
    return answer(routes_file, request);
  });
  std::cout << server.url() << std::endl;
  // Standard input closing ends the program (SIGTERM ends it as well).
  char byte = 0;
  while (std::fread(&byte, 1, 1, stdin) == 1) {
  }
  return 0;
}
