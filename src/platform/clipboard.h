#pragma once
// The system clipboard. Callable from any thread.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/result.h"

namespace tarvo::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual Status set_text(std::string_view text) = 0;
  // A PNG picture, put on the clipboard as a picture.
  virtual Status set_png(std::span<const std::uint8_t> png) = 0;
};

}  // namespace tarvo::platform
