// Reading the update feed's manifest: nothing published, no newer release, a release without
// this platform's package, versions with leading "v"s, and manifests that do not read.

#include <gtest/gtest.h>

#include "update/update_feed.h"

namespace tarvo {
namespace {

TEST(ReleaseManifest, WhatTheManifestSaysForTheRunningVersion) {
  using Kind = FeedAnswer::Kind;
  const std::string package =
      R"("platforms":{"linux-x86_64":{"url":"https://x.invalid/p","signature":"c2ln"}})";
  struct Case {
    std::string manifest;
    std::string running;
    std::optional<Kind> kind;  // none: a failure
  };
  const Case cases[] = {
      {R"({"notes":"no version"})", "1.0.0", Kind::nothing_published},
      {"{\"version\":\"1.0.0\"," + package + "}", "1.0.0", Kind::no_update},
      {"{\"version\":\"v1.0.1\"," + package + "}", "1.0.0", Kind::update},
      {"{\"version\":\"vv1.0.1\"," + package + "}", "v1.0.0", Kind::update},
      {"{\"version\":\"1.0.0\"," + package + "}", "1.0.0-beta.1", Kind::update},
      {"{\"version\":\"0.9.9\"," + package + "}", "1.0.0", Kind::no_update},
      {R"({"version":"2.0.0","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})", "1.0.0",
       Kind::no_update},
      {R"({"version":"2.0.0"})", "1.0.0", Kind::no_update},
      {R"({"version":"2.0.0","platforms":{"linux-x86_64":{"url":"u"}}})", "1.0.0", std::nullopt},
      {R"({"version":"two"})", "1.0.0", std::nullopt},
      {R"({"version":2})", "1.0.0", std::nullopt},
      {"[1]", "1.0.0", std::nullopt},
      {"not json", "1.0.0", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto answer = read_release_manifest(c.manifest, c.running, "linux-x86_64");
    if (!c.kind) {
      EXPECT_FALSE(answer) << c.manifest;
      continue;
    }
    ASSERT_TRUE(answer) << c.manifest << ": " << answer.error().message;
    EXPECT_EQ(answer->kind, *c.kind) << c.manifest;
    EXPECT_EQ(answer->release.has_value(), *c.kind == Kind::update) << c.manifest;
  }
  const auto update = read_release_manifest(
      "{\"version\":\"v1.2.0\",\"notes\":\"Faster\",\"pub_date\":\"2026-12-01T10:00:00Z\"," +
          package + "}",
      "1.1.0", "linux-x86_64");
  ASSERT_TRUE(update && update->release);
  EXPECT_EQ(update->release->version, "v1.2.0");
  EXPECT_EQ(update->release->notes, "Faster");
  EXPECT_EQ(update->release->pub_date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(update->release->package_url, "https://x.invalid/p");
  EXPECT_EQ(update->release->signature, "c2ln");
}

TEST(ReleaseManifest, TheFeedsWebSiteIsTheHostOfItsAddress) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"https://updates.example.com/updates/latest.json", "updates.example.com"},
      {"https://updates.example.com:8443/updates/latest.json", "updates.example.com"},
      {"http://127.0.0.1:41234/updates/latest.json", "127.0.0.1"},
      {"https://user:secret@example.com/latest.json", "example.com"},
      {"https://example.com?x=1", "example.com"},
      {"https://[::1]:8443/latest.json", "[::1]"},
      {"example.com/latest.json", ""},
      {"", ""},
  };
  for (const auto& [url, host] : cases) EXPECT_EQ(feed_website(url), host) << url;
}

}  // namespace
}  // namespace tarvo
