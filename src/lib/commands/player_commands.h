#pragma once
// The user's notes and coloured labels on players of a site. Notes and labels are kept for
// PokerStars and Winamax players only; on partypoker and GGPoker they can only be cleared.
// A kept or cleared note sends "player-notes:changed" to every window; a label change sends
// "player-labels:changed" to "main" and "replay" and answers the labels as they now are
// (`LabelList`).
//
// Failures: "Could not keep the note", "Could not read the notes", "Could not read the
// labels", "Could not keep the label", "Could not delete the label", ": " and the cause,
// logged.

#include <optional>
#include <string>
#include <string_view>

#include "lib/command_call.h"

namespace tarvo::commands {

// None when the name may name a player, else why not: empty once trimmed or longer than
// 64 characters ("that is not a player's name"), or holding a control character ("a
// player's name holds no line breaks or tabs"). The name is kept untrimmed.
std::optional<std::string> check_player_name(std::string_view name);

// `site`, `player`, `note`: the note as stored, or null when it was cleared.
void set_player_note(CommandCall& call);
// Every note keyed "<site>/<player>"; {} while the database is not open.
void get_player_notes(CommandCall& call);
// The `LabelList`; an empty one while the database is not open.
void player_labels(CommandCall& call);
// `site`, `player`, `label` (optional: none clears the player's label).
void set_player_label(CommandCall& call);
// `id` (optional: none adds a label), `name`, `color`.
void save_label_color(CommandCall& call);
// `id`: the label goes, off every player it was on.
void delete_label_color(CommandCall& call);

}  // namespace tarvo::commands
