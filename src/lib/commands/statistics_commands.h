#pragma once
// The statistics pages' queries: the statistics page, the results chart and the habits. Each
// reads on a read connection of its own with the call's clock and money view and answers the
// query's record, or its sentence ("Could not count the hero statistics", "Could not make the
// results chart", "Could not count your habits") with ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// `game`, `seats` (optional), `most`, `period` (absent: "all"), `preferred`, `money`, `site`,
// `sites` (optional; wins when not empty), `clock` (optional): the `StatisticsPage`.
void hero_statistics(CommandCall& call);
// `scope` (`ReportScope`), `clock` (optional): the chart's points.
void results_chart(CommandCall& call);
// `scope` (`HabitsScope`), `stretches` (optional), `clock` (optional): the `HabitsPage`.
void habits(CommandCall& call);

}  // namespace tarvo::commands
