/*
 * Guards equity work with a look at the running clients, then passes it to the calculator or the
 * database. The all-in exchange shares `AllInSites`: hands are remembered there when they are
 * given out, looked up when their worth comes back, and forgotten once stored. A page therefore
 * asks for pending hands before it sends values.
 */
#include "lib/commands/equity_commands.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "db/all_in_evs.h"
#include "db/all_in_worth.h"
#include "db/database.h"
#include "equity/equity_of_pots.h"
#include "hands/parsed_hand_json.h"
#include "lib/all_in_sites.h"
#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "logging/log.h"
#include "settings/settings_store.h"

namespace tarvo::commands {
namespace {

// Whether a client that bans equity runs, from a snapshot of the settings taken now.
Result<bool> equity_banned(const CommandCall& call) {
  // A state that cannot be had is an error and not a "no": the commands reject then, and do not go
  // on as if no such client ran.
  TARVO_ASSIGN_OR_RETURN(auto store, call.managed<SettingsStore>("store"));
  TARVO_ASSIGN_OR_RETURN(const SiteMachine machine, site_machine(call));
  return machine.equity_banned(settings_snapshot(*store).sites);
}

}  // namespace

void count_pots(CommandCall& call) {
  auto banned = equity_banned(call);
  if (!banned) return call.reject(banned.error());
  // The ban is answered before the arguments are read, so it wins over a malformed argument.
  if (*banned) return call.reject(std::string(NO_EQUITY_WHILE_OPEN));
  auto holdings = call.argument<std::vector<std::vector<std::string>>>("holdings");
  if (!holdings) return call.reject(holdings.error());
  auto board = call.argument<std::vector<std::string>>("board");
  if (!board) return call.reject(board.error());
  auto pots = call.argument<std::vector<std::vector<std::size_t>>>("pots");
  if (!pots) return call.reject(pots.error());
  call.answer(equity_of_pots(*holdings, *board, *pots));
}

void all_ins_pending(CommandCall& call) {
  auto limit = call.argument<std::uint32_t>("limit");
  if (!limit) return call.reject(limit.error());
  auto states = call.managed_all<Database, AllInSites>({"database", "sites"});
  if (!states) return call.reject(states.error());
  auto& [database, sites] = *states;
  // The clients are looked at before the write starts, so the database's connection is not kept
  // busy by that look.
  auto banned = equity_banned(call);
  if (!banned) return call.reject(banned.error());

  const auto pending = database->write([&](const sqlite::Connection& c) {
    // A default-made result holds an empty list, which is a success, so the page gets [] and has
    // nothing to value.
    if (*banned) return Result<std::vector<PendingAllIn>>{};
    return read_pending_all_ins(c, *limit);
  });
  if (!pending) return call.reject(log_failure("Could not read the all-in hands", pending.error()));
  sites->remember(*pending);
  std::vector<ParsedHand> hands;
  hands.reserve(pending->size());
  for (const PendingAllIn& one : *pending) hands.push_back(one.hand);
  call.resolve(json::to_compact(hands));
}

void keep_all_in_ev(CommandCall& call) {
  auto worth = call.argument<std::vector<AllInWorth>>("worth");
  if (!worth) return call.reject(worth.error());
  auto states = call.managed_all<Database, AllInSites>({"database", "sites"});
  if (!states) return call.reject(states.error());
  auto& [database, sites] = *states;
  auto banned = equity_banned(call);
  if (!banned) return call.reject(banned.error());

  const std::vector<AllInValue> values = sites->values_of(*worth);
  // Three outcomes: an error when storing failed, false when the ban stopped it before anything
  // was written, and true when the values are stored.
  const DbResult<bool> kept = database->write([&](const sqlite::Connection& c) -> Result<bool> {
    if (*banned) return false;
    TARVO_TRY(store_all_in_evs(c, values));
    return true;
  });
  if (!kept) return call.reject(log_failure("Could not keep the all-in EV", kept.error()));
  if (!*kept) {
    logging::event(logging::Level::info, logging::TARGET_APP,
                   "All-in EV not kept: a client that bans equity is open",
                   {logging::number("hands", worth->size())});
    return call.reject(std::string(NO_EQUITY_WHILE_OPEN));
  }
  // Reached only after a successful store. After a failure or a ban the hands stay remembered, so
  // the page can send the same values again.
  sites->forget(values);
  call.resolve_null();
}

}  // namespace tarvo::commands
