// Which log events become error reports and breadcrumbs, and the grouping of the pages' errors.

#include "logging/report_mapping.h"

#include <gtest/gtest.h>

namespace tarvo::logging {
namespace {

Record make(Level level, std::string target, std::string message = "m") {
  Record record;
  record.level = level;
  record.target = std::move(target);
  record.message = std::move(message);
  return record;
}

TEST(ReportMapping, FirstRuleThatMatches) {
  struct Case {
    Level level;
    const char* target;
    ReportUse use;
  };
  // Order matters: local_only and panic give nothing even at error, and debug and trace give
  // nothing here either. Info and warn leave a breadcrumb. An updater error stays a breadcrumb,
  // also for children such as updater::download, whereas local_only is matched exactly, so
  // local_only::x becomes an error event.
  const Case cases[] = {
      {Level::error, "local_only", ReportUse::nothing},
      {Level::warn, "local_only", ReportUse::nothing},
      {Level::error, "panic", ReportUse::nothing},
      {Level::debug, "tarvo_hud_lib", ReportUse::nothing},
      {Level::trace, "frontend", ReportUse::nothing},
      {Level::info, "tarvo_hud_lib", ReportUse::breadcrumb},
      {Level::warn, "frontend", ReportUse::breadcrumb},
      {Level::error, "updater", ReportUse::breadcrumb},
      {Level::error, "updater::download", ReportUse::breadcrumb},
      {Level::error, "frontend", ReportUse::frontend_error_event},
      {Level::error, "tarvo_hud_lib::db", ReportUse::error_event},
      {Level::error, "local_only::x", ReportUse::error_event},
  };
  for (const Case& c : cases) EXPECT_EQ(report_use(make(c.level, c.target)), c.use) << c.target;
}

TEST(ReportMapping, PagesErrorsGroupByWhatAndTheDetailsFirstLine) {
  Record record = make(Level::error, "frontend", "Could not load the hands");
  // Only the text before the first line break takes part, without its "\r". The stack below it can
  // differ between occurrences of the same error, which would split the group.
  record.fields = {
      {"detail", "TypeError: x is undefined\r\n    at load (hands.ts:12)\n    at run"}};
  EXPECT_EQ(frontend_fingerprint(record),
            (std::array<std::string, 3>{"frontend", "Could not load the hands",
                                        "TypeError: x is undefined"}));
  // Without a detail field the third part is empty, and the fingerprint still has its three parts.
  EXPECT_EQ(frontend_fingerprint(make(Level::error, "frontend", "")),
            (std::array<std::string, 3>{"frontend", "", ""}));
}

// Writes each call down as text, so that one comparison checks which calls came, their order and
// their grouping.
class Recording final : public ReportLayer {
 public:
  void breadcrumb(const Record& record) override { seen.push_back("breadcrumb " + record.message); }
  // The fingerprint is null for errors that do not come from the pages, so it is tested before it
  // is read.
  void error_event(const Record& record, const std::array<std::string, 3>* fingerprint) override {
    seen.push_back("error " + record.message +
                   (fingerprint ? " grouped by " + (*fingerprint)[2] : ""));
  }
  std::vector<std::string> seen;
};

TEST(ReportMapping, TheLayerIsToldAsTheRulesSay) {
  Recording layer;
  Record page = make(Level::error, "frontend", "page");
  page.fields = {{"detail", "first\nsecond"}};
  // Four records give three calls: the local_only error reaches the layer in no form, and only the
  // page's error comes with a fingerprint.
  for (const Record& record :
       {make(Level::info, "tarvo_hud_lib", "started"), make(Level::error, "local_only", "hand"),
        page, make(Level::error, "tarvo_hud_lib", "failed")}) {
    report_event(layer, record);
  }
  EXPECT_EQ(layer.seen, (std::vector<std::string>{"breadcrumb started",
                                                  "error page grouped by first", "error failed"}));
}

}  // namespace
}  // namespace tarvo::logging
