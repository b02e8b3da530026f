/*
 * Serves the practice hands by looking up the database, reading the arguments and making one
 * database call per command. Save and restore add a check of the spot before that call, so a
 * refused spot never reaches the database. Save and rename answer the record the database gives
 * back, while delete, restore and clear share a helper that answers null.
 */
#include "lib/commands/practice_commands.h"

#include <cstdint>
#include <string>

#include "db/database.h"
#include "db/database_operations.h"
#include "db/practice_hands.h"
#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"

namespace tarvo::commands {
namespace {

// Null on success, else `what` + ": " + the cause (logged).
template <class T>
void answer_null(CommandCall& call, const DbResult<T>& done, std::string_view what) {
  // The value in `done` is never looked at, so the helper fits any result type; only a failure
  // makes a difference.
  if (!done) return call.reject(log_failure(what, done.error()));
  call.resolve_null();
}

}  // namespace

void practice_hands(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  // Listing goes through its own helper, as a closed database is answered with an empty list here
  // and not with the sentence.
  resolve_database_list(call, db_list_practice_hands(**database),
                        "Could not read the practice hands");
}

void save_practice_hand(CommandCall& call) {
  constexpr std::string_view SAVE = "Could not save the practice hand";
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  auto spot = call.argument<PracticeSpot>("spot");
  if (!spot) return call.reject(spot.error());

  if (auto refused = check_practice_spot(*spot)) return call.reject(log_failure(SAVE, *refused));
  const DbResult<PracticeHand> saved = db_save_practice_hand(**database, *name, *spot);
  if (!saved) return call.reject(log_failure(SAVE, saved.error()));
  call.resolve(json::to_compact(*saved));
}

void rename_practice_hand(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto id = call.argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());

  const auto renamed = db_rename_practice_hand(**database, *id, *name);
  // Only a failed database call lands here; an unknown id is a good result and is answered below
  // as null.
  if (!renamed)
    return call.reject(log_failure("Could not rename the practice hand", renamed.error()));
  call.resolve(json::to_compact(*renamed));
}

void delete_practice_hand(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto id = call.argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  answer_null(call, db_delete_practice_hand(**database, *id), "Could not delete the practice hand");
}

void restore_practice_hand(CommandCall& call) {
  constexpr std::string_view PUT_BACK = "Could not put the practice hand back";
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto hand = call.argument<PracticeHand>("hand");
  if (!hand) return call.reject(hand.error());

  // The page sends the whole hand, so its spot may differ from what was once stored and is checked
  // like a new one, before the write.
  if (auto refused = check_practice_spot(hand->spot))
    return call.reject(log_failure(PUT_BACK, *refused));
  answer_null(call, db_restore_practice_hand(**database, *hand), PUT_BACK);
}

void clear_practice_hands(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  answer_null(call, db_clear_practice_hands(**database), "Could not clear the practice hands");
}

}  // namespace tarvo::commands
