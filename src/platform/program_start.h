#pragma once
// Starting a program of our own: the running executable's path and arguments, and a new
// process of a program with its arguments that lives on after this one ends.

#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"

namespace tarvo::platform {

struct CommandLine {
  std::filesystem::path executable;
  std::vector<std::string> arguments;  // without the program's own name
};

// The path of this process's executable; the system's error text when it does not tell.
Result<std::filesystem::path> own_executable_path();

// This process's executable and the arguments it was started with.
Result<CommandLine> own_command_line();

// Starts the program with the arguments (its standard streams those of this process); does
// not wait for it.
Status start_program(const CommandLine& command);

}  // namespace tarvo::platform
