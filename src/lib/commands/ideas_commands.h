#pragma once
// The ideas board's commands. Two need no request: whether this build has a board and the
// system's text for it. The other ten each read their page arguments in order (the first
// missing or mistyped one refuses the call and nothing is sent), hand them with the managed
// `board` to one board operation (ideas/ideas_operations.h) and answer its record, or the
// board's sentence. They wait on the service (15 s, uploads 90 s), so they run as waiting
// calls, off the command pool.

#include "lib/command_call.h"

namespace tarvo::commands {

// Whether this build has an ideas board to ask (the managed `board` holds a client).
void ideas_available(CommandCall& call);

// The text that names this computer's system for the board (ideas/ideas_os.h).
void ideas_os(CommandCall& call);

// The user's board account; `ideas_set_name` with `name` sets its name.
void ideas_me(CommandCall& call);
void ideas_set_name(CommandCall& call);

// A page of one list (`query`); the posts like a draft (`kind`, `title`, `description`).
void ideas_list(CommandCall& call);
void ideas_similar(CommandCall& call);

// One post (`id`); a new post (`idea`); a file for a post (the raw body and its headers).
void idea_get(CommandCall& call);
void idea_post(CommandCall& call);
void idea_attach(CommandCall& call);

// A vote (`id`, `voted`), a follow (`id`, `following`: answers a bare boolean) and a team
// reply (`id`, `text`, `status`, `fixedIn`).
void idea_vote(CommandCall& call);
void idea_follow(CommandCall& call);
void idea_reply(CommandCall& call);

}  // namespace tarvo::commands
