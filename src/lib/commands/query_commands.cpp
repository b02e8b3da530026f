/*
 * Turns the pages' requests about hands into database reads. The two hand lists share one path:
 * their arguments are gathered, joined with the clock and money view from the settings and rates
 * into a `HandSelection`, and passed to a reader that differs only in what it returns. The matrix
 * needs neither settings nor rates, and the exchange rate needs a money view or it answers null
 * without a query.
 */
#include "lib/commands/query_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/queries/hand_matrix.h"
#include "db/queries/hands_page.h"
#include "db/queries/shown_rate.h"
#include "lib/commands/query_frame.h"
#include "settings/settings_store.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view LIST_HANDS = "Could not list the hands";

// The arguments of the two hand lists but their paging.
struct HandListArgs {
  HandFilter filter;
  HandOrder order = HandOrder::newest;
  std::uint32_t count = 0;  // `size` of a page, `limit` of the ids
  std::uint32_t page = 0;
  std::optional<std::int64_t> within;
  std::optional<Clock> clock;
};

Result<HandListArgs> hand_list_args(CommandCall& call, bool paged) {
  HandListArgs args;
  TARVO_ASSIGN_OR_RETURN(args.filter, call.argument<HandFilter>("filter"));
  TARVO_ASSIGN_OR_RETURN(args.order, call.argument<HandOrder>("order"));
  // Both forms fill `count`: a paged call with size 50 and page 2 gives count 50 and page 2, an
  // unpaged one with limit 500 gives count 500 and leaves page at 0.
  if (paged) {
    TARVO_ASSIGN_OR_RETURN(args.page, call.argument<std::uint32_t>("page"));
    TARVO_ASSIGN_OR_RETURN(args.count, call.argument<std::uint32_t>("size"));
  } else {
    TARVO_ASSIGN_OR_RETURN(args.count, call.argument<std::uint32_t>("limit"));
  }
  TARVO_ASSIGN_OR_RETURN(args.within, call.optional_argument<std::int64_t>("within"));
  TARVO_ASSIGN_OR_RETURN(args.clock, call.optional_argument<Clock>("clock"));
  return args;
}

// Reads the list through `read` with the database, the settings and the rates.
template <class Read>
void read_hand_list(CommandCall& call, bool paged, Read read) {
  // Arguments come before the states, so a malformed call is rejected without touching the
  // settings or the database.
  auto args = hand_list_args(call, paged);
  if (!args) return call.reject(args.error());
  auto states =
      call.managed_all<Database, SettingsStore, ExchangeRates>({"database", "store", "rates"});
  if (!states) return call.reject(states.error());
  auto& [database, store, rates] = *states;
  // One settings snapshot serves both the clock's zone and the currency, so a change made
  // meanwhile cannot split them within a list.
  const DatedQuery dated = dated_query(settings_snapshot(*store), *rates, args->clock);
  const HandSelection selection{args->filter, args->order, args->within, dated.clock, dated.money};
  // `selection` and `args` are borrowed by the lambda and outlive it, as the read is finished when
  // `answer_read` gets its result.
  answer_read(call, database->read([&](const sqlite::Connection& connection) {
    return read(connection, selection, *args);
  }),
              LIST_HANDS);
}

}  // namespace

void hands_page(CommandCall& call) {
  read_hand_list(call, true,
                 [](const sqlite::Connection& connection, const HandSelection& selection,
                    const HandListArgs& args) {
                   return read_hands_page(connection, selection, args.page, args.count);
                 });
}

void hand_ids(CommandCall& call) {
  read_hand_list(
      call, false,
      [](const sqlite::Connection& connection, const HandSelection& selection,
         const HandListArgs& args) { return read_hand_ids(connection, selection, args.count); });
}

void hand_matrix(CommandCall& call) {
  auto game = call.argument<GameFilter>("game");
  if (!game) return call.reject(game.error());
  auto position = call.argument<std::string>("position");
  if (!position) return call.reject(position.error());
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto sites = call.optional_argument<std::vector<SiteId>>("sites");
  if (!sites) return call.reject(sites.error());
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  // The single site and the list become one list before the read, so the query has one form of
  // site choice to deal with.
  const std::vector<SiteId> chosen = chosen_sites(*site, *sites);
  answer_read(call, (*database)->read([&](const sqlite::Connection& connection) {
    return read_hand_matrix(connection, *game, *position, chosen);
  }),
              "Could not read the hand matrix");
}

void shown_rate(CommandCall& call) {
  auto id = call.argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states =
      call.managed_all<Database, SettingsStore, ExchangeRates>({"database", "store", "rates"});
  if (!states) return call.reject(states.error());
  auto& [database, store, rates] = *states;
  const auto money = currency_arg(settings_snapshot(*store), *rates);
  // No currency or no rates is a normal answer, not a failure; it comes after the lookup of the
  // states, so a missing state still rejects.
  if (!money) return call.resolve_null();
  answer_read(call, database->read([&](const sqlite::Connection& connection) {
    return read_shown_rate(connection, *id, *site, *money);
  }),
              "Could not read the hand's exchange rate");
}

}  // namespace tarvo::commands
