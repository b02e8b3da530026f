/*
 * Each command here takes its arguments, rejects on the first bad one and leaves the connection,
 * the failure sentence and the reply to a shared helper, so only the reader call differs. Reads
 * that show amounts go through `answer_dated_read`, which supplies the display money and a clock;
 * the two lists of what was played need neither and use `answer_database_read`. The callbacks with
 * arguments capture them by reference and must run before the command returns.
 */
#include "lib/commands/session_query_commands.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "db/queries/dashboard.h"
#include "db/queries/played_lists.h"
#include "db/queries/sessions_page.h"
#include "db/queries/tournaments.h"
#include "lib/commands/query_frame.h"

namespace tarvo::commands {

void sessions_page(CommandCall& call) {
  auto filter = call.argument<SessionFilter>("filter");
  if (!filter) return call.reject(filter.error());
  auto order = call.argument<SessionOrder>("order");
  if (!order) return call.reject(order.error());
  auto page = call.argument<std::uint32_t>("page");
  if (!page) return call.reject(page.error());
  // `page` and `size` are checked here only for being unsigned 32-bit numbers; they reach the
  // reader as sent, zero included.
  auto size = call.argument<std::uint32_t>("size");
  if (!size) return call.reject(size.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  answer_dated_read(call, *clock, "Could not list the sessions",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_sessions_page(connection, *filter, *order, *page, *size,
                                                dated.clock, dated.money);
                    });
}

void get_session(CommandCall& call) {
  auto id = call.argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  // One session is found by its id and not by a period, so no clock is taken or passed on; the
  // dated helper is used for its `money`.
  answer_dated_read(call, std::nullopt, "Could not read the session",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_session(connection, *id, dated.money);
                    });
}

void tournaments(CommandCall& call) {
  auto period = call.argument<Period>("period");
  if (!period) return call.reject(period.error());
  auto seats = call.optional_argument<std::uint8_t>("seats");
  if (!seats) return call.reject(seats.error());
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  // The reader takes a list of sites while the page sends at most one: a given site becomes a list
  // of one, and a missing site an empty list. `seats` goes on as an optional instead.
  std::vector<SiteId> sites;
  if (*site) sites.push_back(**site);
  answer_dated_read(call, *clock, "Could not list the tournaments",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_tournaments(connection, *period, *seats, sites, dated.clock,
                                              dated.money);
                    });
}

void dashboard(CommandCall& call) {
  auto period = call.argument<Period>("period");
  if (!period) return call.reject(period.error());
  auto clock = call.optional_argument<Clock>("clock");
  if (!clock) return call.reject(clock.error());
  answer_dated_read(call, *clock, "Could not read the dashboard",
                    [&](const sqlite::Connection& connection, const DatedQuery& dated) {
                      return read_dashboard(connection, *period, dated.clock, dated.money);
                    });
}

void sites_played(CommandCall& call) {
  // The callback captures nothing, since there are no arguments to carry into the read.
  answer_database_read(
      call, "Could not read the sites played",
      [](const sqlite::Connection& connection) { return read_sites_played(connection); });
}

void currencies_played(CommandCall& call) {
  answer_database_read(
      call, "Could not read the currencies played",
      [](const sqlite::Connection& connection) { return read_currencies_played(connection); });
}

}  // namespace tarvo::commands
