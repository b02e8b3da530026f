/*
 * Covers how compressed pages built into the program are served, and the policies and window
 * settings they run under. A path is looked up in a table of files, the content is decompressed,
 * and an HTML page gets its Content-Security-Policy as a meta tag before it is returned with its
 * content type. The policy tests compare the finished text, part of which depends on an
 * environment variable, so they set or clear it first. The simulator's pages take a similar route
 * but answer with HTTP status codes instead of errors.
 */
#include "lib/embedded_pages.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/app_context.h"
#include "lib/simulator_assets.h"

namespace tarvo {
namespace {

// brotli of <!doctype html><html><HEAD lang="en"><title>x</title></HEAD><body></body></html>
constexpr std::array<std::uint8_t, 43> PAGE_BROTLI{
    27, 79,  0,   168, 164, 95, 120, 124, 240, 120, 140, 141, 253, 197, 99,
    60, 111, 136, 83,  14,  91, 96,  113, 28,  101, 205, 207, 127, 178, 192,
    0,  231, 190, 144, 252, 46, 212, 163, 204, 172, 237, 36,  1};
// Content that fails to decompress, for the error paths.
constexpr std::array<std::uint8_t, 4> DAMAGED{1, 2, 3, 4};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for every test.
const std::vector<EmbeddedFile>& table() {
  static const std::vector<EmbeddedFile> files = {
      {"/assets/broken.js", DAMAGED},
      {"/assets/page.css", PAGE_BROTLI},
      {"/index.html", PAGE_BROTLI},
  };
  return files;
}

TEST(EmbeddedPagesTest, ServesIndexForTheRootWithThePolicyFirstInItsHead) {
  for (const char* path : {"/", "", "/index.html"}) {
    auto served = serve_embedded(table(), path, "default-src 'self'");
    ASSERT_TRUE(served) << served.error().message;
    EXPECT_EQ(served->content_type, "text/html; charset=utf-8");
    // The tag goes directly after the opening head tag, ahead of the title. The head is recognised
    // in capitals and with an attribute, and the policy's single quotes are left alone.
    EXPECT_EQ(served->bytes,
              "<!doctype html><html><HEAD lang=\"en\"><meta http-equiv=\"Content-Security-Policy\" "
              "content=\"default-src 'self'\"><title>x</title></HEAD><body></body></html>");
  }
}

TEST(EmbeddedPagesTest, ServesOtherFilesAsTheyAreAndRefusesMissingOrDamagedOnes) {
  auto css = serve_embedded(table(), "/assets/page.css", "x");
  ASSERT_TRUE(css);
  EXPECT_EQ(css->content_type, "text/css; charset=utf-8");
  // The stylesheet has the same bytes as the page, so it is the file's type and not its content
  // that decides whether the policy is inserted.
  EXPECT_EQ(css->bytes.find("Content-Security-Policy"), std::string::npos);
  EXPECT_FALSE(serve_embedded(table(), "/nothing.html", "x"));
  // Paths are case-sensitive, unlike the extension in the content type test.
  EXPECT_FALSE(serve_embedded(table(), "/INDEX.HTML", "x"));
  auto broken = serve_embedded(table(), "/assets/broken.js", "x");
  ASSERT_FALSE(broken);
  // The file is in the table, so the message has to speak of reading it and not of a missing path.
  EXPECT_NE(broken.error().message.find("does not read"), std::string::npos);
}

TEST(EmbeddedPagesTest, PutsThePolicyAheadOfEverythingWhereThereIsNoHead) {
  // Quotes and angle brackets of the policy are escaped; a bare quote would end the content
  // attribute early.
  EXPECT_EQ(with_policy_meta("<p>hi</p>", "a \"b\" <c>"),
            "<meta http-equiv=\"Content-Security-Policy\" content=\"a &quot;b&quot; "
            "&lt;c&gt;\"><p>hi</p>");
  // "<header>" is no head.
  EXPECT_EQ(with_policy_meta("<header></header><head>", "p"),
            "<header></header><head><meta http-equiv=\"Content-Security-Policy\" content=\"p\">");
}

TEST(EmbeddedPagesTest, ContentTypesFollowTheExtension) {
  EXPECT_EQ(content_type_of("/assets/index-1.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(content_type_of("/favicon.svg"), "image/svg+xml");
  // The extension is matched without regard to case, and a path without one falls back to plain
  // bytes.
  EXPECT_EQ(content_type_of("/fonts/a.WOFF2"), "font/woff2");
  EXPECT_EQ(content_type_of("/noextension"), "application/octet-stream");
}

TEST(AppContextTest, ReleasePolicyLetsPagesConnectOnlyToTheCommandChannel) {
  ::unsetenv("TARVO_HUD_SERVICE_API_HOST");
  // The variable is cleared beforehand because the policy reads it and would add another picture
  // source. Directives come out in alphabetical order, joined by "; ".
  EXPECT_EQ(app::policy_text(app::release_policy()),
            "base-uri 'none'; connect-src ipc: http://ipc.localhost; default-src 'self'; font-src "
            "'self' data:; "
            "form-action 'none'; frame-src 'none'; img-src 'self' data: blob: https://" +
                std::string(app::SERVICE_API_HOST) +
                "; object-src 'none'; script-src 'self'; style-src 'self'");
}

// The test build's board may be a loopback service: its attachments' pictures must show.
TEST(AppContextTest, ReleasePolicyShowsPicturesOfTheBoardTheTestBuildNames) {
  // Must live as long as the cases, since one of them holds a pointer into this string.
  const std::string host(app::SERVICE_API_HOST);
  const std::string built_in = "https://" + host;
  struct Case {
    const char* variable;  // nullptr: unset
    std::string img;
  };
  // With the variable unset only the built-in host is allowed, a different address is added after
  // it, and naming the built-in host again adds nothing. The closing semicolon makes an unexpected
  // extra source fail the search.
  const Case cases[] = {
      {nullptr, "img-src 'self' data: blob: " + built_in + ";"},
      {"http://127.0.0.1:4567",
       "img-src 'self' data: blob: " + built_in + " http://127.0.0.1:4567;"},
      {host.c_str(), "img-src 'self' data: blob: " + built_in + ";"},
  };
  for (const Case& c : cases) {
    if (c.variable) {
      ::setenv("TARVO_HUD_SERVICE_API_HOST", c.variable, 1);
    } else {
      ::unsetenv("TARVO_HUD_SERVICE_API_HOST");
    }
    const std::string text = app::policy_text(app::release_policy());
    EXPECT_NE(text.find(c.img), std::string::npos) << text;
  }
  ::unsetenv("TARVO_HUD_SERVICE_API_HOST");
}

TEST(AppContextTest, DevelopmentPolicyAddsTheDevelopmentServerAndInlineCode) {
  // Only the parts that differ are searched for, so other directives may change without failing
  // this test.
  const std::string text = app::policy_text(app::development_policy());
  EXPECT_NE(
      text.find("connect-src ipc: http://ipc.localhost ws://localhost:5173 http://localhost:5173;"),
      std::string::npos);
  EXPECT_NE(text.find("script-src 'self' 'unsafe-inline';"), std::string::npos);
  EXPECT_NE(
      text.find("https://" + std::string(app::SERVICE_STAGING_HOST) + " http://localhost:8788"),
      std::string::npos);
}

TEST(AppContextTest, MainWindowOpensAt1280By800AndShrinksTo1180By600) {
  const app::WindowDescription& main = app::main_window();
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.page, "index.html");
  EXPECT_EQ(main.title, "Tarvo HUD");
  EXPECT_EQ(main.width, 1280);
  EXPECT_EQ(main.height, 800);
  EXPECT_EQ(main.min_width, 1180);
  EXPECT_EQ(main.min_height, 600);
  EXPECT_EQ(app::VERSION, "0.7.4");
}

TEST(SimulatorAssets, ThePageForTheRootEveryEmbeddedFileAndNothingElse) {
  const std::vector<EmbeddedFile> files = {
      {"/assets/broken.js", DAMAGED},
      {"/assets/sim.css", PAGE_BROTLI},
      {"/index.html", PAGE_BROTLI},
      {"/sim.html", PAGE_BROTLI},
  };
  const std::string page =
      "<!doctype html><html><HEAD lang=\"en\"><meta http-equiv=\"Content-Security-Policy\" "
      "content=\"p\"><title>x</title></HEAD><body></body></html>";
  // The stylesheet comes without the policy, whereas both HTML files and the root get it.
  const std::string plain =
      "<!doctype html><html><HEAD lang=\"en\"><title>x</title></HEAD><body></body></html>";
  const struct {
    std::string_view path;
    SimulatorAsset asset;
  } cases[] = {
      {"", {200, "text/html; charset=utf-8", page}},
      {"/", {200, "text/html; charset=utf-8", page}},
      {"/sim.html", {200, "text/html; charset=utf-8", page}},
      {"/index.html", {200, "text/html; charset=utf-8", page}},
      {"/assets/sim.css", {200, "text/css; charset=utf-8", plain}},
      // Not found, with an empty body: a missing or damaged file, a query, a listing.
      {"/missing.js", {404, "", ""}},
      {"/assets/broken.js", {404, "", ""}},
      {"/sim.html?seats=6", {404, "", ""}},
      {"/assets/", {404, "", ""}},
      {"/SIM.HTML", {404, "", ""}},
  };
  // Status, content type and body are compared together. A query is not cut off:
  // "/sim.html?seats=6" is looked up whole and not found.
  for (const auto& c : cases)
    EXPECT_EQ(serve_simulator_asset(files, c.path, "p"), c.asset) << c.path;
}

}  // namespace
}  // namespace tarvo
