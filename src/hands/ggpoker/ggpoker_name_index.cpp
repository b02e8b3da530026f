/*
 * Keeps names in a multimap keyed by a hash of text and length, and compares the full name on each
 * lookup, so different names that share a key stay apart.
 */
#include "hands/ggpoker/ggpoker_name_index.h"

#include <algorithm>

namespace tarvo {

void PlayerNameIndex::add(std::string_view name, std::uint32_t rank) {
  // Repeated names count too, so size() may be larger than the number of stored entries.
  ++count_;
  std::uint64_t hash = HASH_START;
  for (const char c : name) hash = step(hash, c);
  if (find_hashed(hash, name)) return;
  entries_.emplace(key(hash, name.size()), Entry{std::string(name), rank});
  longest_ = std::max(longest_, name.size());
}

std::optional<std::uint32_t> PlayerNameIndex::find(std::string_view name) const {
  std::uint64_t hash = HASH_START;
  for (const char c : name) hash = step(hash, c);
  return find_hashed(hash, name);
}

std::optional<std::uint32_t> PlayerNameIndex::find_hashed(std::uint64_t hash,
                                                          std::string_view name) const {
  const auto [first, last] = entries_.equal_range(key(hash, name.size()));
  for (auto it = first; it != last; ++it) {
    if (it->second.name == name) return it->second.rank;
  }
  return std::nullopt;
}

}  // namespace tarvo
