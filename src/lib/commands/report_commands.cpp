/*
 * Turns two page calls into database reads along one path: the arguments are taken in order, the
 * first bad one rejects the call, and `answer_dated_read` then runs a callback with a connection,
 * a clock and the money to report in. The two commands differ only in their second argument and in
 * the reader they call.
 */
#include "lib/commands/report_commands.h"

#include <optional>

#include "db/queries/report.h"
#include "db/queries/report_builder.h"
#include "lib/commands/query_frame.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view REPORT_FAILED = "Could not make the report";

}  // namespace

void report(CommandCall& call) {
  auto scope = call.argument<ReportScope>("scope");
  if (!scope) return call.reject(scope.error());
  auto grouping = call.argument<ReportGrouping>("grouping");
  if (!grouping) return call.reject(grouping.error());
  // Two layers: an error here rejects the call, while a clock left out passes on as an empty
  // optional.
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  // The lambda refers to locals of this function, so it may run only before this function returns.
  answer_dated_read(call, *clock, REPORT_FAILED,
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_report(connection, *scope, *grouping, dated.clock, dated.money);
                    });
}

void report_builder(CommandCall& call) {
  auto scope = call.argument<ReportScope>("scope");
  if (!scope) return call.reject(scope.error());
  auto builder = call.argument<BuilderQuery>("builder");
  if (!builder) return call.reject(builder.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  answer_dated_read(call, *clock, REPORT_FAILED,
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_report_builder(connection, *scope, *builder, dated.clock,
                                                 dated.money);
                    });
}

}  // namespace tarvo::commands
