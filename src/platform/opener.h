#pragma once
// Hands web addresses, e-mail links, folders and files to the system's default handler.
// Callable from any thread.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace tarvo::platform {

class Opener {
 public:
  virtual ~Opener() = default;
  // "https:" and "mailto:" addresses only; anything else is refused.
  virtual Status open_address(std::string_view address) = 0;
  // A folder in the file manager, or a file with its default program.
  virtual Status open_path(const std::filesystem::path& path) = 0;
};

}  // namespace tarvo::platform
