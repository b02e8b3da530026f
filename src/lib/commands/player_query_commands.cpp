/*
 * Reads each command's arguments one by one, rejecting at the first that fails, then runs one read
 * and answers its record. The list, the single player and the shared play go through
 * `answer_database_read`, which finds the database and hands their lambda a connection. The
 * counters and the hand histories call database functions that take the whole `Database`, so they
 * look it up themselves and pass the result to `answer_read`.
 */
#include "lib/commands/player_query_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/player_counters.h"
#include "db/queries/one_player.h"
#include "db/queries/players_page.h"
#include "db/stored_hand_texts.h"
#include "lib/commands/query_frame.h"

namespace tarvo::commands {
namespace {}  // namespace

void players_page(CommandCall& call) {
  auto query = call.argument<PlayerQuery>("query");
  if (!query) return call.reject(query.error());
  // An argument left out gives a good result with an empty optional, so `!format` is true only
  // when the value could not be read; `*format` then carries the empty optional on to the query.
  auto format = call.optional_argument<GameFormat>("format");
  if (!format) return call.reject(format.error());
  auto seats = call.optional_argument<std::uint8_t>("seats");
  if (!seats) return call.reject(seats.error());
  auto page = call.argument<std::uint32_t>("page");
  if (!page) return call.reject(page.error());
  auto size = call.argument<std::uint32_t>("size");
  if (!size) return call.reject(size.error());
  // The lambda borrows the arguments by reference; that holds because the read has returned its
  // result before this function ends.
  answer_database_read(
      call, "Could not list the players", [&](const sqlite::Connection& connection) {
        return read_players_page(connection, *query, *format, *seats, *page, *size);
      });
}

void get_player(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  auto format = call.optional_argument<GameFormat>("format");
  if (!format) return call.reject(format.error());
  auto seats = call.optional_argument<std::uint8_t>("seats");
  if (!seats) return call.reject(seats.error());
  answer_database_read(call, "Could not read the player",
                       [&](const sqlite::Connection& connection) {
                         return read_player(connection, *site, *name, *format, *seats);
                       });
}

void played_together(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto player = call.argument<std::string>("player");
  if (!player) return call.reject(player.error());
  answer_database_read(call, "Could not read where you played together",
                       [&](const sqlite::Connection& connection) {
                         return read_played_together(connection, *site, *player);
                       });
}

void players_counters(CommandCall& call) {
  auto players = call.argument<std::vector<std::string>>("players");
  if (!players) return call.reject(players.error());
  auto format = call.optional_argument<GameFormat>("format");
  if (!format) return call.reject(format.error());
  auto seats = call.optional_argument<std::uint8_t>("seats");
  if (!seats) return call.reject(seats.error());
  auto tournament = call.optional_argument<OwnTournament>("tournament");
  if (!tournament) return call.reject(tournament.error());
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  // The filter is filled by position as format, seats, site, which is not the order the arguments
  // were read in; the tournament goes beside it, not in it.
  answer_read(call,
              db_read_players_counters(**database, *players, CounterFilter{*format, *seats, *site},
                                       *tournament),
              "Could not read the players' stats");
}

void session_hand_histories(CommandCall& call) {
  auto sessions = call.argument<std::vector<std::int64_t>>("sessions");
  if (!sessions) return call.reject(sessions.error());
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  // An empty list of ids is not refused here and goes to the database function like any other.
  answer_read(call, db_read_session_hand_histories(**database, *sessions),
              "Could not read the sessions' hands");
}

}  // namespace tarvo::commands
