#pragma once
// What a Winamax hand's reader keeps while it walks the hand's lines: the current section,
// what each player put in on this street and in the whole hand, what the summary says, and
// the bets returned uncalled. Names are views into the hand's text.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "hands/amount_sum.h"
#include "hands/hand_records.h"
#include "hands/winamax/winamax_amounts.h"

namespace tarvo {

enum class WinamaxSection : std::uint8_t {
  seats,
  anteBlinds,
  preflop,
  flop,
  turn,
  river,
  showDown,
  summary,
};

struct PlayerSum {
  std::string_view player;
  AmountSum amount = 0;

  friend bool operator==(const PlayerSum&, const PlayerSum&) = default;
};

// Exact sums by player, kept in byte order of the names.
class PlayerSums {
 public:
  void add(std::string_view player, AmountSum amount);
  AmountSum of(std::string_view player) const;
  AmountSum total() const;
  const std::vector<PlayerSum>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

  friend bool operator==(const PlayerSums&, const PlayerSums&) = default;

 private:
  std::vector<PlayerSum> entries_;
};

struct WinamaxHandState {
  AmountKind kind = AmountKind::chips;
  WinamaxSection section = WinamaxSection::seats;
  PlayerSums street_put_in;
  PlayerSums hand_put_in;
  PlayerSums summary_won;
  std::optional<Amount> summary_pot;
  Amount summary_rake = 0;
  std::optional<std::vector<Card>> summary_board;
  // Bets returned uncalled, in the order settled.
  std::vector<PlayerSum> uncalled;
};

}  // namespace tarvo
