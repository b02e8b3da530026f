#include "reporting/refusal_reports.h"

#include <utility>

#include "core/digit_mask.h"
#include "core/types.h"
#include "hands/hand_history_keywords.h"
#include "reporting/refusal_shape.h"

namespace tarvo {
namespace {

// The words a site's refused lines keep; none for the sites whose refusals are not reported.
const KeywordVocabulary* reported_vocabulary(SiteId site) {
  switch (site) {
    case SiteId::pokerstars: return &pokerstars_keyword_vocabulary();
    case SiteId::partypoker: return &partypoker_keyword_vocabulary();
    case SiteId::winamax:
    case SiteId::ggpoker: return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<ReportEvent> parser_refusal_event(SiteId site, const HandRefusal& refusal,
                                                const std::optional<std::string>& locale) {
  const KeywordVocabulary* vocabulary = reported_vocabulary(site);
  if (vocabulary == nullptr) return std::nullopt;
  std::string shape = refusal_shape(refusal.line, *vocabulary);
  std::string reason = mask_digits(refusal.reason);
  const std::string name(site_name(site));
  ReportEvent event;
  event.level = ReportLevel::warning;
  event.message = "parser refused a hand: " + reason;
  event.logger = "refusals";
  event.fingerprint = {name, reason, shape};
  event.tags = {{"site", name}};
  event.extra = nlohmann::json::object();
  event.extra["shape"] = std::move(shape);
  if (locale) event.extra["locale"] = *locale;
  return event;
}

ReportedRefusals::ReportedRefusals(std::shared_ptr<ReportGate> gate,
                                   std::shared_ptr<RefusalEventSink> sink)
    : gate_(std::move(gate)), sink_(std::move(sink)) {}

void ReportedRefusals::report_parser_refusal(SiteId site, std::string_view /*hand_text*/,
                                             const HandRefusal& refusal) {
  if (!gate_ || !gate_->report_switch || !gate_->report_switch->load(std::memory_order_relaxed))
    return;
  if (!sink_ || !sink_->running()) return;
  const std::optional<std::string> locale =
      gate_->pokerstars_locale.with([](const std::optional<std::string>& value) { return value; });
  std::optional<ReportEvent> event = parser_refusal_event(site, refusal, locale);
  if (event) sink_->send(std::move(*event));
}

}  // namespace tarvo
