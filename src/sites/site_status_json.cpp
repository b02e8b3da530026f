// The JSON form of a site's line in the detection answer.
#include "json/record.h"
#include "sites/site_records.h"

namespace tarvo {
namespace {

constexpr auto SITE_STATUS = json::record<SiteStatus>(
    "SiteStatus", json::field("site", &SiteStatus::site),
    json::field("status", &SiteStatus::status),
    json::field("handHistory", &SiteStatus::hand_history),
    json::field("handHistoryPath", &SiteStatus::hand_history_path),
    json::field("tournamentSummaries", &SiteStatus::tournament_summaries),
    json::field("otherLanguage", &SiteStatus::other_language),
    json::field("summariesOtherLanguage", &SiteStatus::summaries_other_language));

}  // namespace

TARVO_JSON_DEFINE_WRITER(SiteStatus, SITE_STATUS)

}  // namespace tarvo
