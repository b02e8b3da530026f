// The pieces of the report protocol that need no service: the DSN, the rate limits, the
// system's contexts and the de-duplication key.

#include <gtest/gtest.h>

#include "reporting/dsn.h"
#include "reporting/rate_limits.h"
#include "reporting/report_hooks.h"
#include "reporting/system_context.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;

// The last path segment must be a number and becomes the project; what stands before it stays in
// front of /api/, so /sub/path/7/ gives /sub/path/api/7/envelope/. A secret after the key is
// accepted but stays out of both the URL and public_key.
TEST(DsnTest, ReadsTheKeyHostAndProjectOrSaysWhyNot) {
  struct Case {
    std::string text;
    std::string url;  // "" : refused
  };
  const std::string key = "0123456789abcdef0123456789ABCDEF";
  const std::vector<Case> cases = {
      {"https://" + key + "@o1.ingest.example.invalid/4506",
       "https://o1.ingest.example.invalid/api/4506/envelope/"},
      {"https://" + key + "@example.invalid/sub/path/7/",
       "https://example.invalid/sub/path/api/7/envelope/"},
      {"http://" + key + "@127.0.0.1:8123/42", "http://127.0.0.1:8123/api/42/envelope/"},
      {"https://" + key + ":secret@example.invalid/9", "https://example.invalid/api/9/envelope/"},
      {"ftp://" + key + "@example.invalid/1", ""},
      {"https://example.invalid/1", ""},
      {"https://0123@example.invalid/1", ""},
      {"https://" + key + "@example.invalid/", ""},
      {"https://" + key + "@example.invalid/abc", ""},
      {"https://" + key + "@exa mple.invalid/1", ""},
      {"not a dsn", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto dsn = parse_dsn(c.text);
    if (c.url.empty()) {
      ASSERT_FALSE(dsn);
      // The message must not quote the key, even where the text holds a whole one and only the
      // scheme, host or project is wrong.
      EXPECT_EQ(dsn.error().message.find(key), std::string::npos);
    } else {
      ASSERT_TRUE(dsn) << dsn.error().message;
      EXPECT_EQ(dsn->envelope_url(), c.url);
      EXPECT_EQ(dsn->public_key, key);
    }
  }
  // The timestamp's value is not known here, so only the text before it and the key after it are
  // compared.
  const auto header = parse_dsn("https://" + key + "@h.invalid/1")->auth_header("c/1");
  EXPECT_TRUE(header.starts_with("Sentry sentry_version=7, sentry_client=c/1, sentry_timestamp="));
  EXPECT_TRUE(header.ends_with(", sentry_key=" + key));
}

// A limits header decides alone when present: in "error named" the error entry gives 10 s, while
// the 40 s for session and the Retry-After of 5 are ignored, and in "others only" even a 429 holds
// nothing. Without that header a 429 waits for Retry-After in seconds, or 60 s when it is missing
// or a date.
TEST(RateLimitsTest, HoldsEventsBackForTheNamedCategories) {
  struct Case {
    const char* what;
    long status;
    std::optional<std::string_view> limits;
    std::optional<std::string_view> retry_after;
    std::chrono::seconds held;  // 0: not held
  };
  const std::vector<Case> cases = {
      {"200 alone", 200, std::nullopt, std::nullopt, 0s},
      {"429 with Retry-After", 429, std::nullopt, "30", 30s},
      {"429 without it", 429, std::nullopt, std::nullopt, 60s},
      {"429 with a date", 429, std::nullopt, "Wed, 21 Oct 2015 07:28:00 GMT", 60s},
      {"all categories", 200, "20::organization", std::nullopt, 20s},
      {"error named", 429, "10:transaction;error:key, 40:session:org", "5", 10s},
      {"default named", 200, "15:default:project", std::nullopt, 15s},
      {"others only", 429, "90:transaction;session:org", "5", 0s},
      {"the longest wins", 200, "10:error:key, 25:error:org", std::nullopt, 25s},
  };
  // One instant serves the update and the queries, so the limits are checked to the second without
  // sleeping.
  const auto now = RateLimits::Clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RateLimits limits;
    limits.update(c.status, c.limits, c.retry_after, now);
    // The end of a hold is already free: with 20 s, events are held at 19 s and pass at 20 s.
    EXPECT_FALSE(limits.events_limited(now + c.held));
    if (c.held > 0s) {
      EXPECT_TRUE(limits.events_limited(now + c.held - 1s));
    }
  }
}

// NAME is taken even though PRETTY_NAME comes first, and the quotes around the values are removed.
TEST(SystemContextTest, TheOsContextFromOsReleaseAndUname) {
  const auto contexts =
      system_contexts("PRETTY_NAME=\"Debian 12\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n",
                      "6.1.0-18-amd64", "#1 SMP Debian", "x86_64");
  EXPECT_EQ(contexts["os"]["name"], "Debian GNU/Linux");
  EXPECT_EQ(contexts["os"]["version"], "12");
  EXPECT_EQ(contexts["os"]["build"], "6.1.0-18-amd64");
  EXPECT_EQ(contexts["os"]["kernel_version"], "#1 SMP Debian");
  EXPECT_EQ(contexts["device"]["arch"], "x86_64");
  // With empty os-release text the name falls back to Linux.
  EXPECT_EQ(system_contexts("", "", "", "aarch64")["os"]["name"], "Linux");
}

TEST(EventKeyTest, KeysOnTheFingerprintAloneElseOnWhatTheEventSays) {
  ReportEvent base;
  base.message = "m";
  base.logger = "l";
  // Each copy differs from base in one respect, so an equal key would mean that event_key ignores
  // that field and merges unlike events.
  ReportEvent other_level = base;
  other_level.level = ReportLevel::warning;
  ReportEvent other_message = base;
  other_message.message = "n";
  ReportEvent no_logger = base;
  no_logger.logger.reset();
  ReportEvent with_exception = base;
  with_exception.exceptions.push_back({"panic", "boom", {}});
  for (const ReportEvent* changed : {&other_level, &other_message, &no_logger, &with_exception})
    EXPECT_NE(event_key(*changed), event_key(base));
  // Defaults only: the ordinary key.
  ReportEvent defaults = base;
  defaults.fingerprint = {"{{ default }}"};
  EXPECT_EQ(event_key(defaults), event_key(base));
  // The messages of a and b differ but their fingerprints agree, so the keys do too; changing the
  // second part from 1-0 to 1-1 is enough to part them.
  ReportEvent a = base;
  a.fingerprint = {"bug_report", "1-0"};
  ReportEvent b = other_message;
  b.fingerprint = {"bug_report", "1-0"};
  EXPECT_EQ(event_key(a), event_key(b));
  b.fingerprint = {"bug_report", "1-1"};
  EXPECT_NE(event_key(a), event_key(b));
}

}  // namespace
}  // namespace tarvo
