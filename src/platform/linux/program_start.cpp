/*
 * Reads this process's own path and arguments from /proc and starts a program from such a pair, so
 * the answer of own_command_line can be handed to start_program unchanged.
 */
#include "platform/program_start.h"

#include <spawn.h>

#include <cstring>
#include <system_error>

#include <sys/wait.h>

#include "platform/file_operations.h"

extern char** environ;

namespace tarvo::platform {

Result<std::filesystem::path> own_executable_path() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return fail(error.message());
  return executable;
}

Result<CommandLine> own_command_line() {
  auto executable = own_executable_path();
  if (!executable)
    return fail("the program's own path did not read: " + executable.error().message);
  auto cmdline = read_whole_file("/proc/self/cmdline");
  if (!cmdline) return fail("the program's arguments did not read: " + cmdline.error().message());
  CommandLine line{*executable, {}};
  // Each argument ends in a NUL: for "a\0b\0\0" the first cut is at 1, then "b" ends at 3 and an
  // empty argument at 4, where the loop stops. Empty arguments are thus kept.
  std::size_t at = cmdline->find('\0');  // after the program's own name
  while (at != std::string::npos && at + 1 < cmdline->size()) {
    const std::size_t end = cmdline->find('\0', at + 1);
    line.arguments.push_back(cmdline->substr(at + 1, end - at - 1));
    at = end;
  }
  return line;
}

Status start_program(const CommandLine& command) {
  const std::string program = command.executable.string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : command.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn returns the error number itself, so errno is not consulted. It takes the path as
  // given, without a PATH search.
  const int started = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (started != 0)
    return fail("the program did not start: " + std::string(std::strerror(started)));
  return {};
}

}  // namespace tarvo::platform
