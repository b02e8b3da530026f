// The loopback server as a program (for the pages' end-to-end checks): it prints its origin,
// answers by its routes file, read again for each request, records every request as a JSON
// line, and ends when its standard input closes.

#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "http/http_request.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

extern char** environ;

namespace tarvo {
namespace {

// A pid of -1 means that the program did not start. Nothing here cleans up by itself: the caller
// closes the input, waits for the process and closes the output.
struct Program {
  pid_t pid = -1;
  int input = -1;               // its standard input, ours to close
  std::FILE* output = nullptr;  // its standard output
};

// The first argument is the path of the program to run. One pipe feeds the child's standard input
// and the other collects its standard output.
Program start(const std::vector<std::string>& args) {
  int to_child[2];
  int from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
  posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
  // The child must not keep the writing end of its own input pipe. If it did, closing our end
  // would never bring it the end of input that tells it to stop.
  posix_spawn_file_actions_addclose(&actions, to_child[1]);
  posix_spawn_file_actions_addclose(&actions, from_child[0]);
  std::vector<char*> argv;
  // posix_spawn wants pointers to non-const characters. They point into args, which outlives the
  // call.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  Program program;
  if (posix_spawn(&program.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    program.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's ends. While it held the output's writing end, reading could never
  // reach the end of the output.
  close(to_child[0]);
  close(from_child[1]);
  program.input = to_child[1];
  program.output = fdopen(from_child[0], "r");
  return program;
}

TEST(LoopbackService, AnswersByItsRoutesFileAndRecordsTheRequests) {
  testing::TempFolder folder;
  const auto routes = folder.path() / "routes.json";
  const auto requests = folder.path() / "requests.jsonl";
  // The route for "/bytes" names no method and so answers a POST, while "/flags" is for GET only
  // and a POST to it finds no route. "/w==" is Base64 for the single byte 0xFF.
  testing::write_file(routes, R"([{"method": "GET", "path": "/flags", "body": "{\"flags\":{}}"},
      {"path": "/bytes", "status": 201, "headers": [["X-Kind", "raw"]], "bodyBase64": "/w=="}])");
  Program program = start({LOOPBACK_SERVICE, routes.string(), requests.string()});
  ASSERT_GT(program.pid, 0);
  char line[256] = {};
  // This waits until the program prints its origin, so no request is made before the port is
  // known.
  ASSERT_NE(std::fgets(line, sizeof line, program.output), nullptr);
  std::string origin(line);
  // fgets keeps the line's newline, which must not end up in the addresses built below.
  origin.pop_back();
  ASSERT_TRUE(origin.starts_with("http://127.0.0.1:")) << origin;

  struct Case {
    http::Method method;
    const char* target;
    long status;
    std::string body;
  };
  const Case cases[] = {
      {http::Method::get, "/flags?id=a%20b&os=linux", 200, R"({"flags":{}})"},
      {http::Method::post, "/bytes", 201, "\xFF"},
      {http::Method::post, "/flags", 404, "no route"},
  };
  for (const Case& c : cases) {
    http::Request request{
        .method = c.method, .url = origin + c.target, .allow_loopback_http = true};
    if (c.method == http::Method::post) request.body = "sent";
    const auto answer = http::send(request);
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->status, c.status) << c.target;
    EXPECT_EQ(answer->body, c.body) << c.target;
  }
  // A route changed while it runs.
  testing::write_file(routes, R"([{"path": "/flags", "status": 503}])");
  const auto changed = http::send({.url = origin + "/flags", .allow_loopback_http = true});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 503);

  // The closed input is the program's signal to end, so it has to come before waitpid, which would
  // otherwise wait forever.
  close(program.input);
  int status = 0;
  ASSERT_EQ(waitpid(program.pid, &status, 0), program.pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::fclose(program.output);

  std::ifstream recorded(requests);
  std::vector<nlohmann::json> lines;
  for (std::string text; std::getline(recorded, text);)
    lines.push_back(nlohmann::json::parse(text));
  // Three requests came from the cases and one after the routes were changed. The one that found
  // no route is recorded as well.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["method"], "GET");
  EXPECT_EQ(lines[0]["target"], "/flags?id=a%20b&os=linux");
  EXPECT_EQ(lines[1]["method"], "POST");
  EXPECT_EQ(lines[1]["body"], "sent");
  EXPECT_EQ(lines[1]["headers"][0][0], "Host");
}

}  // namespace
}  // namespace tarvo
