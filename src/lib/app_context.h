#pragma once
// The application's built-in configuration: its identity, the description of the main
// window, the two content-security policies and the addresses the pages are served from.
// Constant data, built with the executable; the desktop shell reads it at start-up.

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::app {

inline constexpr std::string_view PRODUCT_NAME = "Tarvo HUD";
inline constexpr std::string_view VERSION = TARVO_VERSION;
inline constexpr std::string_view IDENTIFIER = TARVO_IDENTIFIER;
inline constexpr std::string_view SERVICE_API_HOST = TARVO_SERVICE_API_HOST;
inline constexpr std::string_view SERVICE_STAGING_HOST = TARVO_SERVICE_STAGING_HOST;
// The update feed's address ("https://.../updates/latest.json") and the minisign key of its
// packages (the base64 text of the public-key file); both empty in a build without a feed.
inline constexpr std::string_view UPDATE_FEED_URL = TARVO_UPDATE_FEED_URL;
inline constexpr std::string_view UPDATE_KEY = TARVO_UPDATE_KEY;

// The embedded pages are served at PAGE_SCHEME "://" PAGE_HOST "/" path.
inline constexpr std::string_view PAGE_SCHEME = "tarvo";
inline constexpr std::string_view PAGE_HOST = "localhost";
// A development build loads its pages from the development server instead.
inline constexpr std::string_view DEV_SERVER_ORIGIN = "http://localhost:5173";

// The one window the configuration describes; every other window is opened while the
// application runs.
struct WindowDescription {
  std::string_view label;
  std::string_view page;
  std::string_view title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool visible = true;
  bool focused = true;
  bool fullscreen = false;
  bool maximized = false;
  bool always_on_top = false;
  // The page draws its own title bar in place of the system's.
  bool custom_title_bar = true;
};

const WindowDescription& main_window();

// One directive of a content-security policy and its source text.
struct PolicyDirective {
  std::string_view directive;
  std::string sources;
};

// The policy sent with every embedded page, and the one of a development build.
std::vector<PolicyDirective> release_policy();
std::vector<PolicyDirective> development_policy();

// The policy as the text of a Content-Security-Policy: "directive sources; ...".
std::string policy_text(const std::vector<PolicyDirective>& policy);

}  // namespace tarvo::app
