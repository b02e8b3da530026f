/*
 * Opens fixed addresses through the system's opener. Each command passes its own constant and
 * failure sentence to `open_address`, which also answers the call, so the page never supplies an
 * address.
 */
#include "lib/commands/link_commands.h"

#include "lib/error_sentence.h"
#include "platform/opener.h"

namespace tarvo::commands {
namespace {

void open_address(CommandCall& call, std::string_view address, std::string_view failure) {
  auto opener = call.managed<platform::Opener>("opener");
  // A missing opener is refused with its own error, without the `failure` sentence.
  if (!opener) return call.reject(opener.error());
  if (auto opened = (*opener)->open_address(address); !opened) {
    return call.reject(log_failure(failure, opened.error()));
  }
  call.resolve_null();
}

}  // namespace

void open_poker_sites_page(CommandCall& call) {
  open_address(call, POKER_SITES_PAGE, "Could not open the website");
}

void email_an_idea(CommandCall& call) {
  open_address(call, IDEA_EMAIL, "Could not open an e-mail");
}

void open_laliga_blocks(CommandCall& call) {
  open_address(call, LALIGA_BLOCKS_PAGE, "Could not open the website");
}

}  // namespace tarvo::commands
