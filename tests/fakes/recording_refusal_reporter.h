#pragma once
// A parser-refusal reporter that records every call.

#include <functional>
#include <string>
#include <vector>

#include "db/hand_store.h"

namespace tarvo::testing {

class RecordingRefusalReporter : public ParserRefusalReporter {
 public:
  struct Call {
    SiteId site;
    std::string hand_text;
    HandRefusal refusal;
  };

  void report_parser_refusal(SiteId site, std::string_view hand_text,
                             const HandRefusal& refusal) override {
    calls.push_back({site, std::string(hand_text), refusal});
    if (on_report) on_report();
  }

  std::vector<Call> calls;
  std::function<void()> on_report;  // run after each recorded call
};

}  // namespace tarvo::testing
