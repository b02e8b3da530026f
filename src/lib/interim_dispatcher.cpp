/*
 * Answers a few commands, chosen by name and calling window, and rejects the others. The
 * dispatcher picks a handler, and the handler ends the call on the Responder: JSON text when it
 * succeeds, a plain sentence when it does not. Handlers that need the database or the settings
 * look them up in the ManagedState on each call, so one that is not registered gives a rejection
 * saying so.
 */
#include "lib/interim_dispatcher.h"

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "db/database.h"
#include "json/json.h"
#include "settings/settings_store.h"
#include "core/unicode_text.h"
#include "logging/log.h"

namespace tarvo {
namespace {

// Upper limits for one log entry of a page. Longer texts are cut and not refused, so the call
// still succeeds.
constexpr std::size_t MAX_WHAT_BYTES = 256;
constexpr std::size_t MAX_DETAIL_BYTES = 8192;

// Key "level", command "log_from_frontend" and cause "x" give: invalid args `level` for command
// `log_from_frontend`: x.
std::string invalid_args(std::string_view key, std::string_view command, std::string_view cause) {
  std::string sentence = "invalid args `";
  sentence.append(key).append("` for command `").append(command).append("`: ").append(cause);
  return sentence;
}

// Only a boolean carries its value in the text; the number 5 gives just "number". What passes none
// of the tests, an object among them, ends as "map".
std::string json_type_name(const nlohmann::json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
  if (value.is_number()) return "number";
  if (value.is_string()) return "string";
  if (value.is_array()) return "sequence";
  return "map";
}

// A text argument of `log_from_frontend`, read as the argument readers read it.
Result<std::string> read_text(const CommandPayload& payload, const nlohmann::json& args,
                              std::string_view key, std::string_view command) {
  // The payload kind is tested before args, because a bytes payload leaves args null and would
  // otherwise be reported as a missing key.
  if (std::holds_alternative<RawBody>(payload)) {
    return fail(invalid_args(key, command,
                             std::string("command ") + std::string(command) + " expected a value for key " +
                                 std::string(key) + " but the IPC call used a bytes payload"));
  }
  if (!args.is_object() || !args.contains(key)) {
    return fail(invalid_args(key, command,
                             std::string("command ") + std::string(command) + " missing required key " +
                                 std::string(key)));
  }
  const nlohmann::json& value = args.at(key);
  if (!value.is_string()) {
    return fail(invalid_args(key, command, "invalid type: " + json_type_name(value) + ", expected a string"));
  }
  return value.get<std::string>();
}

void log_from_frontend(const CommandPayload& payload, Responder& responder) {
  constexpr std::string_view command = "log_from_frontend";
  nlohmann::json args;
  if (const auto* text = std::get_if<std::string>(&payload)) {
    // With exceptions turned off, malformed text becomes a discarded value. That is no object, so
    // read_text then reports "level" as a missing key.
    args = nlohmann::json::parse(*text, nullptr, false);
  }
  // The arguments are read in the order level, what, detail, and the first bad one ends the call,
  // so an entry is logged only when all three are good.
  auto level_text = read_text(payload, args, "level", command);
  if (!level_text) return responder.reject(level_text.error().message);
  logging::Level level;
  if (*level_text == "error") {
    level = logging::Level::error;
  } else if (*level_text == "warning") {
    level = logging::Level::warn;
  } else {
    return responder.reject(invalid_args(
        "level", command, "unknown variant `" + *level_text + "`, expected `error` or `warning`"));
  }
  auto what = read_text(payload, args, "what", command);
  if (!what) return responder.reject(what.error().message);
  auto detail = read_text(payload, args, "detail", command);
  if (!detail) return responder.reject(detail.error().message);
  logging::event(level, "frontend", cut_at_char_boundary(*what, MAX_WHAT_BYTES),
                 {{"detail", std::string(cut_at_char_boundary(*detail, MAX_DETAIL_BYTES))}});
  // The command has no result of its own; "null" is the JSON text for that.
  responder.resolve("null");
}

// Null while the database is open, else the problem met when it was opened at start.
void database_problem(const ManagedState& state, Responder& responder) {
  auto database = state.find<Database>();
  if (!database) return responder.reject("Could not ask about the database: the database is not open");
  if (database->is_open()) return responder.resolve("null");
  // A database that is closed without a recorded problem also answers null, so null alone does not
  // prove that it is open.
  const std::optional<DatabaseCheck> problem = database->problem();
  responder.resolve(problem ? json::to_compact(*problem) : "null");
}

// The whole settings in their page form.
void get_settings(const ManagedState& state, Responder& responder) {
  auto store = state.find<SettingsStore>();
  if (!store) return responder.reject("Could not read the settings: the settings are not loaded");
  auto json = settings_page_json(store->snapshot());
  // A failed conversion is logged as well as rejected, while settings that are not registered are
  // only rejected.
  if (!json) {
    const std::string sentence = "Could not read the settings: " + json.error().message;
    logging::event(logging::Level::error, "tarvo_hud_lib", sentence);
    return responder.reject(sentence);
  }
  responder.resolve(std::move(*json));
}

}  // namespace

void InterimDispatcher::dispatch(std::string window_label, std::string command, CommandPayload payload,
                                 Responder responder) {
  // This command is matched without looking at the window label; the ones below test it too.
  if (command == "log_from_frontend") return log_from_frontend(payload, responder);
  // No system permission is missing on Linux: X11 needs none for what the HUD does.
  if (command == "check_permissions" && window_label == "main") return responder.resolve("[]");
  if (command == "database_problem" && window_label == "main") return database_problem(state_, responder);
  if (command == "get_settings" && (window_label == "main" || window_label == "hud" || window_label == "replay")) {
    return get_settings(state_, responder);
  }
  // Reached by unknown names and also by known commands from a window not accepted above, so both
  // get the same form of refusal.
  responder.reject(not_allowed_sentence(command));
}

}  // namespace tarvo
