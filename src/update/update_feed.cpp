/*
 * Fetches the release manifest and decides whether it offers this machine an update. The check
 * function makes the request and sorts out the HTTP status, then hands the body to the manifest
 * reader, which needs no network. The reader goes from the version to the platform's package and
 * stops at the first reason for no update, so a faulty package entry is reported only for a newer
 * release. An update carries the whole manifest along.
 */
#include "update/update_feed.h"

#include "core/semantic_version.h"
#include "http/http_get.h"
#include "platform/system_info.h"

namespace tarvo {
namespace {

// Drops each leading small v, so "vv1.2.0" becomes "1.2.0"; a capital V stays.
std::string_view without_leading_vs(std::string_view version) {
  while (!version.empty() && version.front() == 'v') version.remove_prefix(1);
  return version;
}

// A missing key and a value that is not a string look the same to the caller: notes given as a
// number are simply left out, while such a url fails the release.
std::optional<std::string> optional_text(const nlohmann::json& manifest, const char* key) {
  auto it = manifest.find(key);
  if (it == manifest.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string feed_website(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  // The path, query and fragment go first, so that an at sign or a colon inside them is not taken
  // for the end of the user's part or the start of a port.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos)
    rest.remove_prefix(at + 1);  // the user's part
  // An IPv6 host holds colons itself, so it is cut at its bracket, which stays in the result.
  // Without a closing bracket, npos + 1 wraps to 0 and the result is empty.
  if (rest.starts_with('[')) return std::string(rest.substr(0, rest.find(']') + 1));  // IPv6
  return std::string(rest.substr(0, rest.find(':')));
}

std::string update_platform_key() {
  return "linux-" + platform::machine_architecture();
}

Result<FeedAnswer> read_release_manifest(std::string_view text, std::string_view running_version,
                                         std::string_view platform_key) {
  // With exceptions turned off, a text that does not parse comes back as a discarded value.
  nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object())
    return fail("the release manifest is not a JSON object");
  auto version = manifest.find("version");
  if (version == manifest.end()) return FeedAnswer{FeedAnswer::Kind::nothing_published, {}};
  if (!version->is_string()) return fail("the release's version is not a text");
  const std::string written = version->get<std::string>();
  const auto release = parse_semantic_version(without_leading_vs(written));
  if (!release) return fail("the release's version " + written + " is not a version");
  const auto running = parse_semantic_version(without_leading_vs(running_version));
  if (!running)
    return fail("the running version " + std::string(running_version) + " is not a version");
  // Equal and older releases both end here: with 1.4.0 running, v1.4.0 and 1.3.9 are no update,
  // and 1.4.1 goes on.
  if (!(*release > *running)) return FeedAnswer{FeedAnswer::Kind::no_update, {}};

  const auto platforms = manifest.find("platforms");
  if (platforms == manifest.end() || !platforms->is_object())
    return FeedAnswer{FeedAnswer::Kind::no_update, {}};
  const auto package = platforms->find(std::string(platform_key));
  if (package == platforms->end() || !package->is_object())
    return FeedAnswer{FeedAnswer::Kind::no_update, {}};
  const auto url = optional_text(*package, "url");
  const auto signature = optional_text(*package, "signature");
  if (!url || !signature) return fail("the release's package has no url or no signature");

  // The braces evaluate their values from left to right, so the notes and the date are read before
  // the last one moves the manifest away. The iterators into it must not be used after this.
  Release found{written,
                optional_text(manifest, "notes"),
                optional_text(manifest, "pub_date"),
                *url,
                *signature,
                std::move(manifest)};
  return FeedAnswer{FeedAnswer::Kind::update, std::move(found)};
}

Result<FeedAnswer> check_update_feed(const UpdateFeed& feed, std::string_view running_version,
                                     std::string_view platform_key) {
  http::GetRequest request;
  request.url = feed.url;
  request.headers = {{"Accept", "application/json"}};
  request.max_body_bytes = MAX_MANIFEST_BYTES;
  request.stall_limit = feed.stall_limit;
  request.allow_loopback_http = feed.allow_loopback_http;
  request.stop = feed.stop;
  TARVO_ASSIGN_OR_RETURN(const http::TextResponse response, http::get_text(request));
  // Must come before the general check, which would turn a 404 into a failure.
  if (response.status == 404) return FeedAnswer{FeedAnswer::Kind::nothing_published, {}};
  if (response.status >= 400)
    return fail("the update feed answered " + std::to_string(response.status));
  return read_release_manifest(response.body, running_version, platform_key);
}

}  // namespace tarvo
