/*
 * Declares a plain aggregate of text views together with two ways to reach the constant data
 * behind it. The order of the fields is part of the contract, because the table is filled by
 * position and the number beside each field is its entry number. A new, moved or removed field
 * therefore needs the same change in the initializer, the text array and the number mapping.
 */
#pragma once
// The English vocabulary of PokerStars hand histories: every text the hand parser looks
// for, in one fixed, ordered table of 81 entries (two of them lists). It is a constant
// shared by every thread.

#include <span>
#include <string_view>

namespace tarvo {

// The texts carry their own spaces, colons and brackets, and these are part of what is matched;
// trimming one would change where the name or amount beside it begins or ends.
struct PokerStarsMarkers {
  // Hand header, table line and seats.
  std::string_view pokerstars;       // 0
  std::string_view zoom;             // 1
  std::string_view hand_number;      // 2
  std::string_view holdem_no_limit;  // 3
  std::string_view table;            // 4
  std::string_view max;              // 5
  std::string_view play_money;       // 6
  // Together with the next entry it encloses the button's seat number, as in " Seat #3 is the
  // button".
  std::string_view button_seat;      // 7
  std::string_view is_the_button;    // 8
  std::string_view seat;             // 9
  std::string_view in_chips;         // 10
  std::string_view is_sitting_out;   // 11
  std::string_view out_of_hand;      // 12
  // Used in place of the closing " in chips)" when a bounty follows inside the same brackets, as
  // in "(1500 in chips, $5 bounty)".
  std::string_view in_chips_comma;   // 13
  std::string_view bounty;           // 14
  std::string_view tournament;       // 15
  std::string_view level;            // 16
  std::string_view freeroll;         // 17
  // Actions.
  std::string_view posts_ante;                        // 18
  std::string_view posts_small_blind;                 // 19
  std::string_view posts_big_blind;                   // 20
  std::string_view posts_both_blinds;                 // 21
  std::string_view folds;                             // 22
  std::string_view checks;                            // 23
  std::string_view calls;                             // 24
  std::string_view bets;                              // 25
  std::string_view raises;                            // 26
  // Too short to identify a line by itself: it also occurs inside the returned_to and dealt_to
  // texts.
  std::string_view raise_to;                          // 27
  std::string_view all_in;                            // 28
  std::string_view shows;                             // 29
  std::string_view mucks_hand;                        // 30
  std::string_view doesnt_show;                       // 31
  std::string_view collected;                         // 32
  // Alternatives, not a sequence: a line carries one of them.
  std::span<const std::string_view> collect_endings;  // 33
  std::string_view uncalled_bet;                      // 34
  std::string_view returned_to;                       // 35
  std::string_view dealt_to;                          // 36
  // Sections.
  std::string_view hole_cards;        // 37
  std::string_view flop;              // 38
  std::string_view turn;              // 39
  std::string_view river;             // 40
  std::string_view show_down;         // 41
  // The headers of a hand run twice need their own entries, since "*** FIRST FLOP *** " does not
  // contain "*** FLOP *** ".
  std::string_view first_flop;        // 42
  std::string_view first_turn;        // 43
  std::string_view first_river;       // 44
  std::string_view second_flop;       // 45
  std::string_view second_turn;       // 46
  std::string_view second_river;      // 47
  std::string_view first_show_down;   // 48
  std::string_view second_show_down;  // 49
  std::string_view run_twice;         // 50
  // Ends with the plain board text, so a search for that text anywhere in a line would find this
  // one too; only a test at the line start tells them apart.
  std::string_view first_board;       // 51
  std::string_view second_board;      // 52
  std::string_view cashed_out;        // 53
  std::string_view cash_out_fee;      // 54
  // Summary.
  std::string_view summary;    // 55
  std::string_view total_pot;  // 56
  std::string_view main_pot;   // 57
  // Has no space at the end, so it also fits a numbered pot such as ". Side pot-1".
  std::string_view side_pot;   // 58
  std::string_view rake;       // 59
  std::string_view board;      // 60
  std::string_view showed;     // 61
  std::string_view mucked;     // 62
  // Lines that record nothing.
  std::string_view joins_table;                       // 63
  std::string_view said;                              // 64
  std::span<const std::string_view> ignored_endings;  // 65
  // Tournament results.
  std::string_view finished;                // 66
  std::string_view in;                      // 67
  std::string_view place;                   // 68
  std::string_view and_received;            // 69
  std::string_view wins_tournament;         // 70
  std::string_view wins_and_receives;       // 71
  std::string_view congratulations;         // 72
  std::string_view wins_ticket;             // 73
  std::string_view ticket;                  // 74
  std::string_view wins_entry;              // 75
  std::string_view wins_the;                // 76
  std::string_view bounty_for_eliminating;  // 77
  // The beginning of several longer texts above, among them " wins the " and " wins a '", so those
  // have to be tried before it.
  std::string_view wins;                    // 78
  std::string_view for_eliminating;         // 79
  std::string_view own_bounty_increases;    // 80
};

// The one table (English).
const PokerStarsMarkers& pokerstars_markers();

// The entries that are single texts, in table order (the two lists left out).
std::span<const std::string_view> pokerstars_marker_texts();

}  // namespace tarvo
