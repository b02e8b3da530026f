#pragma once
// Finds which of many player names stands at a place in a line in time that grows with the
// line, not with the number of names. The hand readers try names one by one while a table
// has few seats, and use this index for a text that lists many.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarvo {

class PlayerNameIndex {
 public:
  // Tables with more seat lines than this use the index.
  static constexpr std::size_t FEW_NAMES = 16;

  // Adds a name with its rank; of equal names the first added is kept.
  void add(std::string_view name, std::uint32_t rank);
  std::size_t size() const { return count_; }

  // The rank of exactly `name`, or none.
  std::optional<std::uint32_t> find(std::string_view name) const;

  // Calls `visit(rank, length)` for every name that stands at `from` in `line` and ends the
  // line or is followed by a character of `ends`, shortest first.
  template <typename Visit>
  void for_each_at(std::string_view line, std::size_t from, std::string_view ends,
                   Visit visit) const {
    if (from > line.size()) return;
    std::uint64_t hash = HASH_START;
    for (std::size_t at = from;; ++at) {
      if (at == line.size() || ends.find(line[at]) != std::string_view::npos) {
        if (auto rank = find_hashed(hash, line.substr(from, at - from))) visit(*rank, at - from);
      }
      if (at == line.size() || at - from == longest_) return;
      hash = step(hash, line[at]);
    }
  }

 private:
  static constexpr std::uint64_t HASH_START = 14695981039346656037ull;
  static std::uint64_t step(std::uint64_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  static std::uint64_t key(std::uint64_t hash, std::size_t length) {
    return hash ^ (static_cast<std::uint64_t>(length) * 0x9E3779B97F4A7C15ull);
  }
  std::optional<std::uint32_t> find_hashed(std::uint64_t hash, std::string_view name) const;

  // The index keeps its own copy of each name, so that it never points into a list that
  // may move.
  struct Entry {
    std::string name;
    std::uint32_t rank;
  };
  std::unordered_multimap<std::uint64_t, Entry> entries_;
  std::size_t longest_ = 0;
  std::size_t count_ = 0;
};

}  // namespace tarvo
