/*
 * Checks and stores the notes and labels the user puts on players, and reads them back. Both
 * player writes take the same path: shared inputs, the command's own argument, the refusal check,
 * the database, then an event to the windows and the answer. Each label change ends in one helper
 * that announces it and rereads the full list, so the page gets the state after its write. The two
 * reads treat a closed database as nothing kept, while the writes reject on any database error.
 */
#include "lib/commands/player_commands.h"

#include <cstdint>
#include <memory>

#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "db/database.h"
#include "db/labels.h"
#include "db/player_notes.h"
#include "lib/error_sentence.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view KEEP_NOTE = "Could not keep the note";
constexpr std::string_view READ_NOTES = "Could not read the notes";
constexpr std::string_view READ_LABELS = "Could not read the labels";
constexpr std::string_view KEEP_LABEL = "Could not keep the label";
constexpr std::string_view DELETE_LABEL = "Could not delete the label";
constexpr std::string_view OTHER_SITE = "nothing of another player is kept on this site";
constexpr std::string_view NO_SUCH_LABEL = "there is no such label";
constexpr std::string_view NOTE_TOO_LONG = "the note is longer than 64 KiB";
constexpr std::size_t MAX_PLAYER_NAME_CHARS = 64;

// Sites whose hand histories name the opponents; elsewhere nothing is kept on a player.
bool keeps_players(SiteId site) {
  return site == SiteId::pokerstars || site == SiteId::winamax;
}

bool is_control(char32_t c) {
  // C0 controls, then DEL with the C1 range: tab (0x09) and next line (0x85) match, while space
  // (0x20) and no-break space (0xA0) pass.
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The inputs both player writes begin with.
struct PlayerCall {
  // Shared ownership keeps the database alive until the command is done with it.
  std::shared_ptr<Database> database;
  SiteId site = SiteId::pokerstars;
  std::string player;
};

Result<PlayerCall> read_player_call(CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(auto database, call.managed<Database>("database"));
  TARVO_ASSIGN_OR_RETURN(const SiteId site, call.argument<SiteId>("site"));
  TARVO_ASSIGN_OR_RETURN(std::string player, call.argument<std::string>("player"));
  return PlayerCall{std::move(database), site, std::move(player)};
}

// The sentence (logged) that refuses a write: a name that names no player, or something
// kept (`keeps` true: a note or a label, not a clearing) on a site that keeps nothing.
std::optional<std::string> refuse_player_write(std::string_view what, const PlayerCall& args,
                                               bool keeps) {
  // The name is checked for clearings too, but the site only when something would be kept, so what
  // an unsupported site still holds can be removed.
  if (auto refused = check_player_name(args.player)) return log_failure(what, *refused);
  if (keeps && !keeps_players(args.site)) return log_failure(what, OTHER_SITE);
  return std::nullopt;
}

// Tells the label windows, then answers the labels as they now are.
void answer_labels_changed(CommandCall& call, Database& db) {
  // The change is already stored here, so the windows are told before the reread; if that fails,
  // they have still been told, although this call rejects.
  call.events().emit_to("main", "player-labels:changed", "null");
  call.events().emit_to("replay", "player-labels:changed", "null");
  const DbResult<LabelList> labels = db_player_labels(db);
  if (!labels) return call.reject(log_failure(READ_LABELS, labels.error()));
  call.resolve(json::to_compact(*labels));
}

}  // namespace

std::optional<std::string> check_player_name(std::string_view name) {
  // Trimming serves the emptiness test alone; the length counts the outer spaces, so 62 letters
  // between two pairs of spaces make 66 and are refused.
  if (trim(name).empty() || char_count(name) > MAX_PLAYER_NAME_CHARS)
    return "that is not a player's name";
  for (std::size_t at = 0; at < name.size();) {
    const Utf8Char c = decode_utf8(name, at);
    // Bytes that do not decode are stepped over, not refused; the step must be at least 1 for them
    // too, or the loop would never end.
    if (c.valid && is_control(c.code_point)) return "a player's name holds no line breaks or tabs";
    at += c.length;
  }
  return std::nullopt;
}

void set_player_note(CommandCall& call) {
  auto args = read_player_call(call);
  if (!args) return call.reject(args.error());
  auto note = call.argument<std::string>("note");
  if (!note) return call.reject(note.error());
  // The limit is in bytes, not characters, and a note of exactly `MAX_NOTE_BYTES` passes.
  if (note->size() > MAX_NOTE_BYTES) return call.reject(log_failure(KEEP_NOTE, NOTE_TOO_LONG));
  // A note of nothing but white space counts as a clearing, so the site is not checked for it.
  if (auto refused = refuse_player_write(KEEP_NOTE, *args, !trim(*note).empty()))
    return call.reject(*refused);
  const auto stored = db_write_player_note(*args->database, args->site, args->player, *note);
  if (!stored) return call.reject(log_failure(KEEP_NOTE, stored.error()));
  call.events().emit_all("player-notes:changed", "null");
  call.resolve(json::to_compact(*stored));
}

void get_player_notes(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  const DbResult<PlayerNotes> notes = db_player_notes(**database);
  if (notes) return call.resolve(json::to_compact(*notes));
  if (notes.error().is_not_open()) return call.resolve("{}");
  call.reject(log_failure(READ_NOTES, notes.error()));
}

void player_labels(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  const DbResult<LabelList> labels = db_player_labels(**database);
  if (labels) return call.resolve(json::to_compact(*labels));
  if (labels.error().is_not_open()) return call.resolve(json::to_compact(LabelList{}));
  call.reject(log_failure(READ_LABELS, labels.error()));
}

void set_player_label(CommandCall& call) {
  auto args = read_player_call(call);
  if (!args) return call.reject(args.error());
  auto label = call.optional_argument<std::int64_t>("label");
  if (!label) return call.reject(label.error());
  // `label` is a result holding an optional: the check above catches a failed read, and an empty
  // optional here means a clearing.
  if (auto refused = refuse_player_write(KEEP_LABEL, *args, label->has_value()))
    return call.reject(*refused);
  const DbResult<bool> set = db_set_player_label(*args->database, args->site, args->player, *label);
  if (!set) return call.reject(log_failure(KEEP_LABEL, set.error()));
  // False is no database error: the call went through, but the label asked for does not exist.
  if (!*set) return call.reject(log_failure(KEEP_LABEL, NO_SUCH_LABEL));
  answer_labels_changed(call, *args->database);
}

void save_label_color(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto id = call.optional_argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  auto color = call.argument<std::string>("color");
  if (!color) return call.reject(color.error());

  const auto saved = db_save_label_color(**database, *id, *name, *color);
  if (!saved) return call.reject(log_failure(KEEP_LABEL, saved.error()));
  // Two layers: the outer result fails when the database does, while the inner one carries a
  // refusal with its own text.
  if (!*saved) return call.reject(log_failure(KEEP_LABEL, saved->error().text()));
  answer_labels_changed(call, **database);
}

void delete_label_color(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto id = call.argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  const DbResult<void> deleted = db_delete_label_color(**database, *id);
  if (!deleted) return call.reject(log_failure(DELETE_LABEL, deleted.error()));
  answer_labels_changed(call, **database);
}

}  // namespace tarvo::commands
