#pragma once
// What the newest hand of a table's hand-history file says about the table: its key and
// name, stakes or tournament, size, the hero's seat and the players still in. The tracker
// pairs these records with table windows and every overlay keeps a copy of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"

namespace tarvo {

struct TablePlayer {
  std::string player;
  std::uint8_t seat = 0;

  friend bool operator==(const TablePlayer&, const TablePlayer&) = default;
};

struct HistoryTable {
  std::optional<std::uint64_t> tournament_id;
  std::optional<std::uint64_t> hero_stack;
  // The site's display name, "/", the table name; for cash tables "/", small-big blind.
  std::string key;
  std::string name;
  std::vector<TablePlayer> players;  // the hero and every seated player still in
  std::optional<std::string> buy_in;
  std::optional<std::uint32_t> level;
  Amount small_blind = 0;
  Amount big_blind = 0;
  std::uint64_t hand_id = 0;
  bool in_tournament = false;
  bool waiting = false;  // made by the tracker for a window whose hands are not read yet
  bool hero_out = false;
  bool simulated = false;
  SiteId site = SiteId::pokerstars;
  std::optional<Currency> currency;
  std::uint8_t table_size = 0;
  std::uint8_t hero_seat = 0;

  friend bool operator==(const HistoryTable&, const HistoryTable&) = default;
};

}  // namespace tarvo
