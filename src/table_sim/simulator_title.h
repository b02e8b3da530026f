#pragma once
// What the simulator's window shows of its first hand: the title in the form of the site
// client's table windows, which the application's tracking reads like a client's, and the
// query of the simulator page.

#include <string>

#include "hands/hand_records.h"

namespace tarvo::table_sim {

// Winamax: "Winamax <name>(#<number>)" for a tournament table "<name>#<number>", else
// "<table> - €<sb>-<bb> - No Limit Holdem". PokerStars: "Tournament <id> Table <number> -
// [Zoom ]No Limit Hold'em - Blinds <sb>/<bb> - Logged In as <hero>" for a tournament table
// "<id> <number>", else "<table> - [Zoom ]No Limit Hold'em <sb>/<bb> Play Money - Logged In
// as <hero>".
std::string simulator_window_title(const ParsedHand& hand);

// "?seats=<seats>", then "&site=winamax" for a Winamax hand.
std::string simulator_page_query(const ParsedHand& hand);

}  // namespace tarvo::table_sim
