#pragma once
// The support address of the build, the one the pages show and write to, and which mail links
// a page may hand to the system: only those to that address whose query holds nothing but a
// subject and a body, so that no page can write to anyone else (no "cc", "bcc" or "to").

#include <string_view>

namespace tarvo {

// A value of the build; the pages hold the same address (a test compares them).
inline constexpr std::string_view SUPPORT_ADDRESS = "support@tarvo-hud.invalid";

// True for "mailto:" + the support address, alone or with "?" and "subject=" and "body="
// parameters only (each at most once).
bool is_support_mail_link(std::string_view address);

}  // namespace tarvo
