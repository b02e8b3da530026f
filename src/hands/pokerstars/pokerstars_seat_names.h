#pragma once
// The seated players of one PokerStars hand, for the searches of the line readers: the seat
// of an exact name, the seat of a seat number, and the names that begin a line, longest
// first. A real hand has a few seats and a linear scan serves; a block with very many seat
// lines (a damaged or hostile file) switches to a trie of the names, so that its parse
// stays linear in its size.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo::pokerstars {

class SeatNames {
 public:
  // Records the seat just appended to `seats`.
  void add(const std::vector<HandSeat>& seats);

  // The first seat whose player is exactly `name`.
  std::optional<std::size_t> find(const std::vector<HandSeat>& seats, std::string_view name) const;

  // The first seat with this number.
  std::optional<std::size_t> numbered(std::uint8_t number) const;

  // Seats whose player name begins `line`, longest name first (seat order among names of
  // one length; a name seated twice is offered once). Stops at the first for which
  // `try_seat` answers true, and answers whether one did.
  template <typename Try>
  bool first_prefix(const std::vector<HandSeat>& seats, std::string_view line, Try&& try_seat) {
    if (!trie_) {
      if (sorted_for_ != seats.size()) sort_by_length(seats);
      for (std::size_t index : by_length_) {
        const std::string& name = seats[index].player;
        if (line.size() >= name.size() && (name.empty() || line[0] == name[0]) &&
            line.compare(0, name.size(), name) == 0 && try_seat(index)) {
          return true;
        }
      }
      return false;
    }
    prefix_seats(line);
    for (auto it = found_.rbegin(); it != found_.rend(); ++it) {
      if (try_seat(*it)) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t LINEAR_SEATS = 32;

  void sort_by_length(const std::vector<HandSeat>& seats);
  void add_to_trie(std::string_view name, std::size_t index);
  void prefix_seats(std::string_view line);

  std::array<std::int32_t, 256> by_number_ = [] {
    std::array<std::int32_t, 256> a{};
    a.fill(-1);
    return a;
  }();
  std::size_t count_ = 0;
  // Linear form: seat indices by name length, longest first.
  std::vector<std::size_t> by_length_;
  std::size_t sorted_for_ = 0;
  // Trie form: node 0 is the root; an edge is keyed by (node << 8 | byte).
  bool trie_ = false;
  std::vector<std::int64_t> node_seat_;
  std::unordered_map<std::uint64_t, std::uint32_t> edges_;
  std::vector<std::size_t> found_;
};

}  // namespace tarvo::pokerstars
