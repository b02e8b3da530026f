/*
 * Turns the statistics pages' calls into dated database reads. Each handler parses its arguments
 * first and rejects on the first bad one, so a malformed call does not reach the database. It then
 * gives answer_dated_read a failure sentence and a callback; the callback receives the connection
 * together with the settled clock and money view, and runs the query belonging to that page.
 */
#include "lib/commands/statistics_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/queries/habits.h"
#include "db/queries/hero_statistics.h"
#include "db/queries/results_chart.h"
#include "lib/commands/query_frame.h"

namespace tarvo::commands {
namespace {

// Each macro line leaves the function with the argument's error as soon as one cannot be read, so
// a returned query is complete.
Result<StatisticsQuery> statistics_query(CommandCall& call) {
  StatisticsQuery query;
  TARVO_ASSIGN_OR_RETURN(query.game, call.argument<GameFilter>("game"));
  TARVO_ASSIGN_OR_RETURN(query.seats, call.optional_argument<std::uint8_t>("seats"));
  TARVO_ASSIGN_OR_RETURN(query.most, call.argument<bool>("most"));
  TARVO_ASSIGN_OR_RETURN(auto period, call.optional_argument<Period>("period"));
  // An absent period becomes a default-constructed one; a period that is present but malformed has
  // already returned an error on the line before.
  query.period = period.value_or(Period{});
  TARVO_ASSIGN_OR_RETURN(query.preferred, call.optional_argument<Currency>("preferred"));
  TARVO_ASSIGN_OR_RETURN(query.money, call.optional_argument<std::string>("money"));
  TARVO_ASSIGN_OR_RETURN(auto site, call.optional_argument<SiteId>("site"));
  TARVO_ASSIGN_OR_RETURN(auto sites, call.optional_argument<std::vector<SiteId>>("sites"));
  // The single site and the list are merged here, so the query itself knows one list of sites.
  query.sites = chosen_sites(site, sites);
  return query;
}

}  // namespace

void hero_statistics(CommandCall& call) {
  auto query = statistics_query(call);
  if (!query) return call.reject(query.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  // The callback borrows the query from this frame by reference, so it has to run before the
  // handler returns. The same holds for the scope and stretches borrowed in the handlers below.
  answer_dated_read(call, *clock, "Could not count the hero statistics",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_hero_statistics(connection, *query, dated.clock, dated.money);
                    });
}

void results_chart(CommandCall& call) {
  auto scope = call.argument<ReportScope>("scope");
  if (!scope) return call.reject(scope.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  answer_dated_read(call, *clock, "Could not make the results chart",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_results_chart(connection, *scope, dated.clock, dated.money);
                    });
}

void habits(CommandCall& call) {
  auto scope = call.argument<HabitsScope>("scope");
  if (!scope) return call.reject(scope.error());
  // Absent stretches are not an error: the empty optional is passed on to read_habits as it is.
  auto stretches = call.optional_argument<HabitStretches>("stretches");
  if (!stretches) return call.reject(stretches.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  answer_dated_read(call, *clock, "Could not count your habits",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_habits(connection, *scope, *stretches, dated.clock, dated.money);
                    });
}

}  // namespace tarvo::commands
