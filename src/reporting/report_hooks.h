#pragma once
// The two hooks that every outgoing event and breadcrumb passes.
//
// The event hook: nothing while the switch is off; at most 50 accepted events per run; one
// event per key (SipHash-1-3, both keys zero, over the custom fingerprint, else over level,
// logger, message and each exception's type and value); the gate's tags written in; no
// `user`, `request` or `server_name`; the contexts cut down (`device` to `arch`, `os` to
// name, version and build; `app`, `browser`, `gpu`, `otel` and `response` removed); every
// text scrubbed.
//
// The breadcrumb hook: every text scrubbed, and the reason of a parser refusal's warning
// masked (its digits may be amounts); it does not look at the switch.

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "reporting/report_event.h"

namespace tarvo {

struct ReportGate;

// The event's de-duplication key.
std::uint64_t event_key(const ReportEvent& event);

// The event's body as it may leave, or none when it is dropped.
std::optional<nlohmann::json> run_event_hook(ReportGate& gate, ReportEvent event);

// The breadcrumb's body as it is kept.
std::optional<nlohmann::json> run_breadcrumb_hook(const ReportGate& gate, Breadcrumb crumb);

}  // namespace tarvo
