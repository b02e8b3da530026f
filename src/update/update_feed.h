#pragma once
// The update feed: one `latest.json` manifest that names the newest release, its notes and
// publication date, one signed package per platform, and the program's own
// `minimumVersion`. A 404, or a manifest without `version`, means nothing is published yet.
// A release is an update when its version (leading "v"s dropped) is above the running one in
// semantic-version order and it has a package for this platform ("linux-<arch>").

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"

namespace tarvo {

inline constexpr std::uint64_t MAX_MANIFEST_BYTES = 1 << 20;
inline constexpr std::uint64_t MAX_PACKAGE_BYTES = std::uint64_t{512} << 20;

// Where the feed is and the key its packages are signed with (the base64 text of the
// minisign public-key file).
struct UpdateFeed {
  std::string url;
  std::string key_base64;
  bool allow_loopback_http = false;  // the test build's feeds on 127.0.0.1
  std::chrono::seconds stall_limit{60};
  std::stop_token stop{};  // set: the feed's transfers end early (the application leaves)
};

struct Release {
  std::string version;  // as the manifest writes it
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;
  std::string package_url;
  std::string signature;    // the base64 text of the package's minisign signature file
  nlohmann::json manifest;  // the whole manifest, for the program's own fields
};

struct FeedAnswer {
  enum class Kind : std::uint8_t { nothing_published, no_update, update };
  Kind kind = Kind::no_update;
  std::optional<Release> release;  // for `update`
};

// The host of the feed's address ("updates.example.com" of
// "https://updates.example.com:8443/updates/latest.json"): the maker's web site, which the
// pages name where an update could not be fetched. Empty for an address without one.
std::string feed_website(std::string_view url);

// The platform key of this machine's packages: "linux-" and the architecture.
std::string update_platform_key();

// What the manifest says for the running version and the platform; a manifest that does
// not read, or a release version that is no semantic version, fails.
Result<FeedAnswer> read_release_manifest(std::string_view text, std::string_view running_version,
                                         std::string_view platform_key);

// Fetches the manifest (at most 1 MiB) and reads it. Network failures and statuses other
// than 404 fail.
Result<FeedAnswer> check_update_feed(const UpdateFeed& feed, std::string_view running_version,
                                     std::string_view platform_key);

}  // namespace tarvo
