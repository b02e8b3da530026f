/*
 * Answers questions about single hands from two sources. Each command runs its database read first
 * and gives the result to `database_then_library`, together with a function that can answer from
 * the hand library. That function runs only when the database is not open; a stored result, even
 * an empty one, is final. `read_hand_call` and `hand_states` collect the arguments and the states
 * beforehand, so a bad call touches neither source.
 */
#include "lib/commands/hand_commands.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/stored_hand_texts.h"
#include "hands/parsed_hand_json.h"
#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "lib/hand_library_state.h"
#include "settings/screen_names.h"
#include "settings/settings_store.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view READ_HANDS = "Could not read the hands";

// The first library hand of that number (and site); none when a number two sites hold is
// asked for without its site.
const ParsedHand* library_hand(const HandLibrary& library, std::int64_t id,
                               std::optional<SiteId> site) {
  // The whole list is walked even after a match, because a later hand may make the number
  // ambiguous. If number 7 is held twice by one site, the first is returned; if two sites hold it,
  // null is, unless `site` picks one of them.
  const ParsedHand* found = nullptr;
  for (const ParsedHand& hand : library.hands) {
    // Numbers are compared as unsigned: an `id` of -1 becomes 18446744073709551615 and so matches
    // no ordinary hand number.
    if (hand.id != static_cast<std::uint64_t>(id) || (site && hand.site != *site)) continue;
    if (!found) {
      found = &hand;
    } else if (found->site != hand.site) {
      return nullptr;
    }
  }
  return found;
}

// A hand without a hero is nobody's, and the test for it must come first because `hero` is read
// right after. The name is checked together with the site, as the user may go by different names
// on different sites.
bool is_users_hand(const Settings& settings, const ParsedHand& hand) {
  return hand.hero && is_users_name(settings, hand.hero->player, hand.site);
}

bool showed_cards(const ParsedHand& hand, std::string_view player) {
  return std::any_of(hand.shown.begin(), hand.shown.end(),
                     [&](const PlayerCards& shown) { return shown.player == player; });
}

// The states of every hand command.
struct HandStates {
  std::shared_ptr<SettingsStore> store;
  std::shared_ptr<HandLibraryState> library;
  std::shared_ptr<Database> database;
};

Result<HandStates> hand_states(const CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(auto states, call.managed_all<Database, HandLibraryState, SettingsStore>(
                                          {"database", "library", "store"}));
  auto& [database, library, store] = states;
  return HandStates{store, library, database};
}

// The database's answer; while it is not open, the library's (brought up to date first).
template <typename T, typename FromLibrary>
Result<T> database_then_library(const CommandCall& call, const HandStates& states,
                                const DbResult<T>& stored, FromLibrary&& from_library) {
  if (stored) return *stored;
  // Only a database that is not open leads on to the library. Another read error is reported, so a
  // broken read is not hidden behind an answer from elsewhere.
  if (!stored.error().is_not_open()) return command_failure(READ_HANDS, stored.error());
  TARVO_ASSIGN_OR_RETURN(const SiteMachine machine, site_machine(call));
  // One snapshot serves both the library's update and the filter below, so a change of settings in
  // between cannot make the two disagree.
  const Settings settings = settings_snapshot(*states.store);
  // The function returns `T` by value, so the answer is a copy and holds no pointer into the
  // library after the callback ends.
  return current_library(*states.library, settings, machine, [&](const HandLibrary& library) -> T {
    return from_library(library, settings);
  });
}

// `id` and the optional `site`, then the states.
struct HandCall {
  std::int64_t id = 0;
  std::optional<SiteId> site;
  HandStates states;
};

Result<HandCall> read_hand_call(CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(const std::int64_t id, call.argument<std::int64_t>("id"));
  TARVO_ASSIGN_OR_RETURN(const std::optional<SiteId> site, call.optional_argument<SiteId>("site"));
  TARVO_ASSIGN_OR_RETURN(HandStates states, hand_states(call));
  return HandCall{id, site, std::move(states)};
}

}  // namespace

void get_hand(CommandCall& call) {
  auto args = read_hand_call(call);
  if (!args) return call.reject(args.error());
  // The database read is an argument of this call, so it has already run by the time the choice
  // between the sources is made.
  call.answer(database_then_library(
      call, args->states, db_get_hand(*args->states.database, args->id, args->site),
      [&](const HandLibrary& library, const Settings& settings) -> std::optional<ParsedHand> {
        const ParsedHand* hand = library_hand(library, args->id, args->site);
        // An unknown or ambiguous number and a hand of another player's get the same empty answer.
        if (!hand || !is_users_hand(settings, *hand)) return std::nullopt;
        return *hand;
      }));
}

void get_hand_history(CommandCall& call) {
  auto args = read_hand_call(call);
  if (!args) return call.reject(args.error());
  // The fallback answer is fixed, but the library is still brought up to date first, so trouble
  // with it is reported here and not answered as null.
  call.answer(database_then_library(
      call, args->states, db_get_hand_history(*args->states.database, args->id, args->site),
      [](const HandLibrary&, const Settings&) { return std::optional<std::string>(); }));
}

void get_mucked(CommandCall& call) {
  auto args = read_hand_call(call);
  if (!args) return call.reject(args.error());
  call.answer(database_then_library(
      call, args->states, db_get_mucked(*args->states.database, args->id, args->site),
      [](const HandLibrary&, const Settings&) { return std::vector<std::string>(); }));
}

void get_shown_hands(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto player = call.argument<std::string>("player");
  if (!player) return call.reject(player.error());
  auto states = hand_states(call);
  if (!states) return call.reject(states.error());
  call.answer(database_then_library(
      call, *states, db_get_shown_hands(*states->database, *site, *player),
      [&](const HandLibrary& library, const Settings& settings) {
        std::vector<ParsedHand> hands;
        for (const ParsedHand& hand : library.hands) {
          // Checked before a hand is added, so the list never exceeds the limit: with a limit of
          // 5, the walk ends at the hand after the fifth match.
          if (hands.size() == SHOWN_HANDS_LIMIT) break;
          // The cheap comparison of sites comes first, and the search through the shown cards runs
          // only for the user's own hands.
          if (hand.site == *site && is_users_hand(settings, hand) && showed_cards(hand, *player))
            hands.push_back(hand);
        }
        return hands;
      }));
}

}  // namespace tarvo::commands
