#pragma once
// The parser-refusal reports: a refused hand becomes a warning event that carries the shape
// of the refused line and the masked reason instead of the line itself, so that no name,
// amount or card leaves the machine. The report client's de-duplication sends each kind of
// refusal (site, reason, shape) once per run.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "db/hand_store.h"
#include "reporting/report_event.h"
#include "reporting/report_gate.h"

namespace tarvo {

// Where refusal events go: the report client, when one runs.
class RefusalEventSink {
 public:
  virtual ~RefusalEventSink() = default;
  // False when no client runs; nothing is built then.
  virtual bool running() const = 0;
  // Hands the event to the client (its event hook may drop it). True when it was queued.
  virtual bool send(ReportEvent event) = 0;
};

// The refusal event of a PokerStars or partypoker refusal; none for Winamax and GGPoker.
// Reads only the refusal's line and reason.
std::optional<ReportEvent> parser_refusal_event(SiteId site, const HandRefusal& refusal,
                                                const std::optional<std::string>& locale);

class ReportedRefusals final : public ParserRefusalReporter {
 public:
  // `sink` may be null: no client, nothing is sent.
  ReportedRefusals(std::shared_ptr<ReportGate> gate, std::shared_ptr<RefusalEventSink> sink);

  // Returns at once while the report switch is off, when no client runs, and for Winamax and
  // GGPoker. The hand's text is not read.
  void report_parser_refusal(SiteId site, std::string_view hand_text,
                             const HandRefusal& refusal) override;

 private:
  std::shared_ptr<ReportGate> gate_;
  std::shared_ptr<RefusalEventSink> sink_;
};

}  // namespace tarvo
