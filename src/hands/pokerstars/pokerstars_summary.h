#pragma once
// PokerStars tournament summaries: recognising them (English or another language) and
// reading an English one into a TournamentSummary, tying the finish to the user through
// the user's screen names.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/types.h"
#include "hands/hand_records.h"
#include "hands/tournament_summary.h"

namespace tarvo {

enum class PokerStarsSummaryKind : std::uint8_t { none, english, other_language };

PokerStarsSummaryKind is_pokerstars_summary(std::string_view text);

std::expected<TournamentSummary, HandRefusal> parse_pokerstars_summary(
    std::string_view text, std::span<const std::string> screen_names);

// A summary's buy-in: its display text, and its cents and currency when it is money.
struct PokerStarsBuyIn {
  std::string text;
  std::optional<std::int64_t> cents;
  std::optional<Currency> currency;

  friend bool operator==(const PokerStarsBuyIn&, const PokerStarsBuyIn&) = default;
};

// None when the buy-in cannot be read.
std::optional<PokerStarsBuyIn> read_pokerstars_buy_in(std::string_view text);

// The amount after the first "$", "£" or "€" of the text, in cents.
std::optional<std::int64_t> first_money_amount(std::string_view text);

// A finishing player's name without a trailing " [digits]" and without enclosing quotes.
std::string_view clean_finish_name(std::string_view name);

// Mentions bounties, eliminations or knock-outs (any ASCII letter case).
bool has_bounty_wording(std::string_view text);

}  // namespace tarvo
