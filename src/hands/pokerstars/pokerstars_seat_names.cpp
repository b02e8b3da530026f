/*
 * Looks up seats by number, by exact name and by the names that begin a line. Up to 32 seats are
 * scanned directly; the 33rd builds a trie from all seats so far, which then serves the name
 * searches. The owner of the seat list must call add after each append, because the indices kept
 * here refer to that list.
 */
#include "hands/pokerstars/pokerstars_seat_names.h"

#include "core/small_sort.h"

namespace tarvo::pokerstars {

void SeatNames::add(const std::vector<HandSeat>& seats) {
  const std::size_t index = seats.size() - 1;
  const HandSeat& seat = seats[index];
  // -1 marks a free number; a repeated seat number keeps its first seat.
  if (by_number_[seat.number] < 0) by_number_[seat.number] = static_cast<std::int32_t>(index);
  ++count_;
  if (!trie_ && count_ > LINEAR_SEATS) {
    trie_ = true;
    by_length_ = {};
    // The root must exist before the first name is added.
    node_seat_.assign(1, -1);
    for (std::size_t i = 0; i < seats.size(); ++i) add_to_trie(seats[i].player, i);
  } else if (trie_) {
    add_to_trie(seat.player, index);
  }
}

std::optional<std::size_t> SeatNames::find(const std::vector<HandSeat>& seats,
                                           std::string_view name) const {
  if (!trie_) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
      if (seats[i].player == name) return i;
    }
    return std::nullopt;
  }
  std::uint64_t node = 0;
  for (char c : name) {
    // The cast keeps bytes above 127 from spreading sign bits into the node part; node 3 with 'A'
    // (65) gives key 833.
    auto edge = edges_.find(node << 8 | static_cast<unsigned char>(c));
    if (edge == edges_.end()) return std::nullopt;
    node = edge->second;
  }
  if (node_seat_[node] < 0) return std::nullopt;
  return static_cast<std::size_t>(node_seat_[node]);
}

std::optional<std::size_t> SeatNames::numbered(std::uint8_t number) const {
  if (by_number_[number] < 0) return std::nullopt;
  return static_cast<std::size_t>(by_number_[number]);
}

void SeatNames::sort_by_length(const std::vector<HandSeat>& seats) {
  by_length_.resize(seats.size());
  for (std::size_t i = 0; i < by_length_.size(); ++i) by_length_[i] = i;
  // Stability keeps seat order among names of equal length.
  stable_sort_small(by_length_.begin(), by_length_.end(), [&](std::size_t a, std::size_t b) {
    return seats[a].player.size() > seats[b].player.size();
  });
  sorted_for_ = seats.size();
}

void SeatNames::add_to_trie(std::string_view name, std::size_t index) {
  std::uint64_t node = 0;
  for (char c : name) {
    // The new node's number is the current size, so the push must follow at once.
    auto [edge, added] = edges_.try_emplace(node << 8 | static_cast<unsigned char>(c),
                                            static_cast<std::uint32_t>(node_seat_.size()));
    if (added) node_seat_.push_back(-1);
    node = edge->second;
  }
  if (node_seat_[node] < 0) node_seat_[node] = static_cast<std::int64_t>(index);
}

void SeatNames::prefix_seats(std::string_view line) {
  found_.clear();
  std::uint64_t node = 0;
  if (node_seat_[0] >= 0) found_.push_back(static_cast<std::size_t>(node_seat_[0]));
  for (char c : line) {
    auto edge = edges_.find(node << 8 | static_cast<unsigned char>(c));
    if (edge == edges_.end()) break;
    node = edge->second;
    // Found shortest first, which is why first_prefix walks the result backwards.
    if (node_seat_[node] >= 0) found_.push_back(static_cast<std::size_t>(node_seat_[node]));
  }
}

}  // namespace tarvo::pokerstars
