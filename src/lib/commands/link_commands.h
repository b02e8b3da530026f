#pragma once
// The three links that open outside the application, through the system's default handler
// (the managed `platform::Opener`): the product site's page about poker sites, a new e-mail
// to support with the subject "Tarvo HUD idea", and the outside page that tells whether
// LaLiga's IP blocks are on (offered when the ideas board cannot be reached).

#include <string_view>

#include "lib/command_call.h"
#include "lib/support_mail.h"

namespace tarvo::commands {

// Values of the build.
inline constexpr std::string_view POKER_SITES_PAGE = "https://tarvo-hud.invalid/poker-sites";
inline constexpr std::string_view IDEA_EMAIL =
    "mailto:support@tarvo-hud.invalid?subject=Tarvo%20HUD%20idea";
static_assert(IDEA_EMAIL.substr(7, SUPPORT_ADDRESS.size()) == SUPPORT_ADDRESS);
inline constexpr std::string_view LALIGA_BLOCKS_PAGE = "https://hayahora.futbol/";

// Each answers null once the system took the address, else "Could not open the website" or
// "Could not open an e-mail" + ": " + the system's reason (logged).
void open_poker_sites_page(CommandCall& call);
void email_an_idea(CommandCall& call);
void open_laliga_blocks(CommandCall& call);

}  // namespace tarvo::commands
