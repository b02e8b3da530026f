/*
 * Compares the whole compact JSON text of a SiteStatus with an expected string, so key order, key
 * names and the spelling of the enum values are all pinned. A changed key or a dropped null shows
 * up as a text mismatch, labelled with the row's name.
 */
#include <gtest/gtest.h>

#include "json/json.h"
#include "sites/site_records.h"

namespace tarvo {
namespace {

struct Case {
  const char* name;
  SiteStatus status;
  const char* json;
};

// The rows cover an absent path, a path whose double quotes come out as \" in the JSON, and a path
// holding the lone byte 0xFF, which is written as EF BF BD, the UTF-8 form of U+FFFD.
TEST(SiteStatusJson, WritesAllSevenKeysInOrder) {
  const Case cases[] = {
      {"nothing found: the folder is null, never left out",
       SiteStatus{SiteId::winamax, ReviewState::action_needed, ReviewState::action_needed,
                  std::nullopt, ReviewState::action_needed, false, false},
       R"({"site":"winamax","status":"actionNeeded","handHistory":"actionNeeded",)"
       R"("handHistoryPath":null,"tournamentSummaries":"actionNeeded",)"
       R"("otherLanguage":false,"summariesOtherLanguage":false})"},
      {"a found folder in another language",
       SiteStatus{SiteId::pokerstars, ReviewState::ok, ReviewState::ok,
                  std::filesystem::path("/home/ann/.wine/drive_c/Hands \"A\""),
                  ReviewState::action_needed, true, false},
       R"({"site":"pokerstars","status":"ok","handHistory":"ok",)"
       R"("handHistoryPath":"/home/ann/.wine/drive_c/Hands \"A\"",)"
       R"("tournamentSummaries":"actionNeeded","otherLanguage":true,)"
       R"("summariesOtherLanguage":false})"},
      {"a folder name that is not UTF-8 is given as lossy text",
       SiteStatus{SiteId::partypoker, ReviewState::ok, ReviewState::ok,
                  std::filesystem::path("/h/\xff"), ReviewState::ok, false, true},
       R"({"site":"partypoker","status":"ok","handHistory":"ok",)"
       "\"handHistoryPath\":\"/h/\xEF\xBF\xBD\","
       R"("tournamentSummaries":"ok","otherLanguage":false,"summariesOtherLanguage":true})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::to_compact(c.status), c.json) << c.name;
  }
}

}  // namespace
}  // namespace tarvo
