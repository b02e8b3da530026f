#pragma once
// Single hands for the replayer and the players pages: one hand in its replay form, its text
// as its site wrote it, who mucked in it, and the hands in which a player showed cards. Each
// answers from the database while it is open, on its write connection under its lock; while
// it is not, from the hand library read straight from the clients' folders (which keeps no
// texts, so the text is null and nobody mucked there). A hand is named by its number and,
// optionally, its site; without a site a number that two sites hold names no hand.
//
// Failures: "Could not read the hands" (the database) or "Could not read the hand history
// folder" (the library), ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// `id`, `site` (optional): the `ParsedHand` or null. From the library only a hand whose hero
// is one of the user's names on its site.
void get_hand(CommandCall& call);
// `id`, `site` (optional): the stored text, or null (also for Winamax and GGPoker hands).
void get_hand_history(CommandCall& call);
// `id`, `site` (optional): the names of the shown players whose lines show them mucking.
void get_mucked(CommandCall& call);
// `site`, `player`: at most 5 hands of the site in which the player showed cards, newest
// first (from the library: the user's hands, in the library's order).
void get_shown_hands(CommandCall& call);

}  // namespace tarvo::commands
