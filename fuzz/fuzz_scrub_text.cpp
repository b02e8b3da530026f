// Feeds any bytes to the report scrubber: the first bytes name the home folder and a screen
// name, the rest is the text. It must never crash and must always give valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/utf8.h"
#include "reporting/scrub.h"

using namespace tarvo;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The piece of `bytes` up to the next NUL (moving past it), or the rest.
std::string_view take_field(std::string_view& bytes) {
  const std::size_t end = bytes.find('\0');
  const std::string_view field = bytes.substr(0, end);
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  return field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ScrubContext context;
  context.home = std::string(take_field(bytes));
  context.screen_names.emplace_back(take_field(bytes));
  context.screen_names.emplace_back("Ann Lee");
  const std::string scrubbed = scrub_text(bytes, context);
  check(is_valid_utf8(scrubbed));
  const std::string paths = scrub_paths(bytes, context);
  check(is_valid_utf8(paths));
  // Without screen names both give the same text.
  const ScrubContext home_only{.home = context.home, .screen_names = {}};
  check(scrub_text(bytes, home_only) == scrub_paths(bytes, home_only));
  return 0;
}
