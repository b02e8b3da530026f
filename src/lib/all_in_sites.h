#pragma once
// Managed state of the all-in EV exchange: for each hand id answered to the page by
// `all_ins_pending`, the site of the row it was answered for, so that the page's value (a
// pair of id and EV, without a site) is kept in that row alone, even when another site holds
// a hand of the same number. An id is forgotten once its value was kept.

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "db/all_in_evs.h"
#include "db/all_in_worth.h"

namespace tarvo {

class AllInSites {
 public:
  void remember(std::span<const PendingAllIn> answered) {
    std::lock_guard lock(mutex_);
    for (const PendingAllIn& hand : answered) sites_.insert_or_assign(hand.id, hand.site);
  }

  // The values to keep: each pair with the site its id was answered for (none for an id not
  // answered in this run, or kept since). A pair whose id is above the signed range names no hand
  // and is left out.
  std::vector<AllInValue> values_of(std::span<const AllInWorth> worth) const {
    std::vector<AllInValue> values;
    values.reserve(worth.size());
    std::lock_guard lock(mutex_);
    for (const AllInWorth& pair : worth) {
      if (pair.hand > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        continue;
      const auto id = static_cast<std::int64_t>(pair.hand);
      std::optional<SiteId> site;
      if (auto it = sites_.find(id); it != sites_.end()) site = it->second;
      values.push_back(AllInValue{id, pair.worth, site});
    }
    return values;
  }

  // The values were kept: their ids are forgotten.
  void forget(std::span<const AllInValue> kept) {
    std::lock_guard lock(mutex_);
    for (const AllInValue& value : kept) sites_.erase(value.id);
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::int64_t, SiteId> sites_;
};

}  // namespace tarvo
