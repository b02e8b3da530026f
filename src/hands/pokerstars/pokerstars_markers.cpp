/*
 * Builds at compile time the fixed table of texts that mark the parts of a hand history line, and
 * gives read-only access to it. The single texts sit in one array and the two groups of
 * alternative endings in arrays of their own. A small helper turns an entry number into an array
 * position, and the table is filled through it in field order. One accessor returns the table by
 * field, the other the bare array. Both lead to the same constant data, so nothing is allocated or
 * locked, and neither call has to come before the other.
 */
#include "hands/pokerstars/pokerstars_markers.h"

#include <array>

namespace tarvo {
namespace {

// Entry 33 of the table. The third text is the beginning of the fourth, so a plain search for "
// from side pot" also hits a line with " from side pot-1". The hyphen form stops before the
// number, which means the fourth text does not reach the end of such a line.
constexpr std::array<std::string_view, 4> COLLECT_ENDINGS = {" from pot", " from main pot",
                                                             " from side pot", " from side pot-"};

// Entry 65 of the table. The spaces and colons belong to the texts: ": is sitting out" itself ends
// with " is sitting out", so a line with the colon fits both, and only the longer one leaves the
// bare player name in front. The text " is sitting out" is also entry 11, so a change of wording
// has to be made in both places.
constexpr std::array<std::string_view, 11> IGNORED_ENDINGS = {
    " leaves the table",
    " has timed out",
    " has timed out while disconnected",
    " is disconnected",
    " is connected",
    ": is sitting out",
    ": sits out",
    " is sitting out",
    " has returned",
    " has timed out while being disconnected",
    " will be allowed to play after the button",
};

// The single-text entries in table order; the table below takes its texts from here so
// that both stay one list.
constexpr std::array<std::string_view, 79> TEXTS = {
    "PokerStars ",                                               // 0
    "Zoom ",                                                     // 1
    "Hand #",                                                    // 2
    "Hold'em No Limit",                                          // 3
    "Table '",                                                   // 4
    "-max",                                                      // 5
    " (Play Money)",                                             // 6
    " Seat #",                                                   // 7
    " is the button",                                            // 8
    "Seat ",                                                     // 9
    " in chips)",                                                // 10
    " is sitting out",                                           // 11
    " out of hand (moved from another table into small blind)",  // 12
    " in chips, ",                                               // 13
    " bounty)",                                                  // 14
    "Tournament #",                                              // 15
    " - Level ",                                                 // 16
    "Freeroll",                                                  // 17
    ": posts the ante ",                                         // 18
    ": posts small blind ",                                      // 19
    ": posts big blind ",                                        // 20
    ": posts small & big blinds ",                               // 21
    ": folds",                                                   // 22
    ": checks",                                                  // 23
    ": calls ",                                                  // 24
    ": bets ",                                                   // 25
    ": raises ",                                                 // 26
    " to ",                                                      // 27
    " and is all-in",                                            // 28
    ": shows [",                                                 // 29
    ": mucks hand",                                              // 30
    ": doesn't show hand",                                       // 31
    " collected ",                                               // 32
    "Uncalled bet (",                                            // 34
    ") returned to ",                                            // 35
    "Dealt to ",                                                 // 36
    "*** HOLE CARDS ***",                                        // 37
    "*** FLOP *** ",                                             // 38
    "*** TURN *** ",                                             // 39
    "*** RIVER *** ",                                            // 40
    "*** SHOW DOWN ***",                                         // 41
    "*** FIRST FLOP *** ",                                       // 42
    "*** FIRST TURN *** ",                                       // 43
    "*** FIRST RIVER *** ",                                      // 44
    "*** SECOND FLOP *** ",                                      // 45
    "*** SECOND TURN *** ",                                      // 46
    "*** SECOND RIVER *** ",                                     // 47
    "*** FIRST SHOW DOWN ***",                                   // 48
    "*** SECOND SHOW DOWN ***",                                  // 49
    "Hand was run twice",                                        // 50
    "FIRST Board ",                                              // 51
    "SECOND Board ",                                             // 52
    " cashed out the hand for ",                                 // 53
    " | Cash Out Fee ",                                          // 54
    "*** SUMMARY ***",                                           // 55
    "Total pot ",                                                // 56
    " Main pot ",                                                // 57
    ". Side pot",                                                // 58
    " | Rake ",                                                  // 59
    "Board ",                                                    // 60
    " showed [",                                                 // 61
    " mucked [",                                                 // 62
    " joins the table at seat #",                                // 63
    " said, \"",                                                 // 64
    " finished the tournament",                                  // 66
    " in ",                                                      // 67
    " place",                                                    // 68
    " and received ",                                            // 69
    " wins the tournament - congratulations!",                   // 70
    " wins the tournament and receives ",                        // 71
    " - congratulations!",                                       // 72
    " wins a '",                                                 // 73
    "' ticket",                                                  // 74
    " wins an entry to tournament #",                            // 75
    " wins the ",                                                // 76
    " bounty for eliminating ",                                  // 77
    " wins ",                                                    // 78
    " for eliminating ",                                         // 79
    " and their own bounty increases by ",                       // 80
};

// Table entry number → index in TEXTS (entries 33 and 65 are the lists).
constexpr std::string_view text(int entry) {
  // Each list that lies before the entry takes one position away, because the lists have no place
  // in TEXTS. Entry 32 stays at 32, entry 34 moves to 33, entry 66 to 64 and entry 80 to 78.
  // Entries 33 and 65 must not be asked for here: the result would be the text of the entry after
  // them, with no error. An entry above 80 runs past the array, which the compiler rejects in a
  // constant expression.
  return TEXTS[static_cast<std::size_t>(entry - (entry > 33 ? 1 : 0) - (entry > 65 ? 1 : 0))];
}

// The values are matched to the fields by position alone, so this order must be the declaration
// order of PokerStarsMarkers. Two swapped texts would still compile, since nearly all fields have
// the same type, and a value missing at the end would leave its field empty. The two lists are
// stored as spans over the arrays above; those arrays have static lifetime, so the spans stay
// valid for the whole run.
constexpr PokerStarsMarkers MARKERS = {
    text(0),  text(1),         text(2),  text(3),  text(4),  text(5),  text(6),  text(7),
    text(8),  text(9),         text(10), text(11), text(12), text(13), text(14), text(15),
    text(16), text(17),        text(18), text(19), text(20), text(21), text(22), text(23),
    text(24), text(25),        text(26), text(27), text(28), text(29), text(30), text(31),
    text(32), COLLECT_ENDINGS, text(34), text(35), text(36), text(37), text(38), text(39),
    text(40), text(41),        text(42), text(43), text(44), text(45), text(46), text(47),
    text(48), text(49),        text(50), text(51), text(52), text(53), text(54), text(55),
    text(56), text(57),        text(58), text(59), text(60), text(61), text(62), text(63),
    text(64), IGNORED_ENDINGS, text(66), text(67), text(68), text(69), text(70), text(71),
    text(72), text(73),        text(74), text(75), text(76), text(77), text(78), text(79),
    text(80),
};

// Checks the places where the numbering can slip: the first entry after each list and the very
// last one. A text dropped from or added to the middle of TEXTS without its neighbours being
// renumbered shifts the last entry and stops the build. Two texts that merely change places
// elsewhere are not noticed.
static_assert(text(34) == "Uncalled bet (" && text(64) == " said, \"" &&
              text(66) == " finished the tournament" &&
              text(80) == " and their own bounty increases by ");

}  // namespace

// The reference stays valid for the whole run. The table is a compile-time constant, so it can be
// read even while other static objects are still being initialized.
const PokerStarsMarkers& pokerstars_markers() {
  return MARKERS;
}

// Positions in this span are not entry numbers once the first list is passed: element 33 is entry
// 34, and element 78, the last, is entry 80.
std::span<const std::string_view> pokerstars_marker_texts() {
  return TEXTS;
}

}  // namespace tarvo
