#pragma once
// The reports page's queries: the report by one grouping and the report builder, with
// amounts in the display currency. Each reads on a read connection of its own and answers
// the query's record, or "Could not make the report" with ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// `scope`, `grouping`, `clock` (optional): the `ReportPage`.
void report(CommandCall& call);
// `scope`, `builder`, `clock` (optional): the `BuilderReport`.
void report_builder(CommandCall& call);

}  // namespace tarvo::commands
