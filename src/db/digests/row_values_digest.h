#pragma once
// The digest of a hand from the values the hand store binds into its new row, so that a
// store packs its hands without reading them back: the texts view `values`.

#include <cstdint>
#include <string_view>

#include "core/result.h"
#include "db/digests/hand_digest.h"
#include "db/hand_row_values.h"

namespace tarvo {

// A new row's digest; its all-in EV is none, as the row's. Fails when a value is not of its
// column's type.
Result<DigestHand> digest_of_row_values(std::string_view site, std::int64_t id,
                                        std::int64_t small_blind, std::int64_t big_blind,
                                        const HandRowValues& values);

}  // namespace tarvo
