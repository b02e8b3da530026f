#pragma once
// GGPoker hands are stored with every opponent renamed to the label of their seat
// ("Seat 3"); the user keeps the name "Hero". Relabelling a relabelled hand changes nothing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// (player name as written, label "Seat " + seat number as written).
struct SeatLabel {
  std::string_view name;
  std::string label;
};

// One label for each seat line of the block that names an opponent, in line order.
std::vector<SeatLabel> collect_seat_labels(const HandBlock& block);

// Longest name first; names of equal length keep their order.
void sort_labels_longest_first(std::vector<SeatLabel>& labels);

// Appends each line, rewritten by the first label that matches it, to `text`, joined by
// "\n" with none at the end; gives the block of the relabelled lines, pointing into `text`.
// `text` must not change while the block is in use.
HandBlock relabel_lines(const HandBlock& block, const std::vector<SeatLabel>& labels,
                        std::string& text);

// The three steps above: fills `text` with the hand text and gives its block.
HandBlock relabel_ggpoker_players(const HandBlock& block, std::string& text);

}  // namespace tarvo
