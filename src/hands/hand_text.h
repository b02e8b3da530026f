#pragma once
// Small readers of hand-history text shared by the site parsers: the first line, cards,
// money and chip amounts, currency markers, the iPoker time stamp, and (name, amount)
// ordering. Each gives its value or none; only the card-list reader has a reason.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/small_sort.h"
#include "core/types.h"
#include "hands/hand_records.h"

namespace tarvo {

// The symbols that may stand before an amount of a currency, in the order tried.
std::span<const std::string_view> currency_symbols(Currency currency);

// The first line that is not empty once trimmed (after leading byte-order marks).
std::optional<std::string_view> first_nonempty_line(std::string_view text);

std::optional<Card> parse_card(std::string_view text);

inline constexpr std::string_view UNREADABLE_CARDS = "unreadable cards";
// "[Ah Kd 2c]" → the cards in written order, or the reason "unreadable cards".
std::expected<std::vector<Card>, std::string_view> parse_bracketed_cards(std::string_view text);

// "1,234.56" → 123456: thousands groups allowed, at most two decimals.
std::optional<Amount> parse_money_cents(std::string_view text);
// "0.5" → 50: plain decimals without separators.
std::optional<Amount> parse_decimal_cents(std::string_view text);
// Money after the currency's symbol, or plain chips when there is no currency.
std::optional<Amount> parse_stake_amount(std::string_view text, std::optional<Currency> currency);
// Money after any of the known symbols; the symbol's currency is not kept.
std::optional<Amount> parse_money_any_symbol(std::string_view text);
// The currency whose upper-case code ends the text after one space.
std::optional<Currency> currency_suffix(std::string_view text);
// "2024-03-07 09:05:00" → local "2024-03-07T09:05:00", zone "CET"; the dates "07.03.2024"
// and "07-Mar-2024" read as "2024-03-07".
std::optional<SiteTime> parse_ipoker_time(std::string_view text);

// Orders (key, amount) pairs largest amount first; equal amounts keep their order.
// The lists are at most a table's players long, so a stable insertion sort serves and
// needs no buffer.
template <typename Key>
void sort_by_amount_desc(std::vector<std::pair<Key, Amount>>& pairs) {
  stable_sort_small(pairs.begin(), pairs.end(),
                    [](const auto& a, const auto& b) { return a.second > b.second; });
}

// A GGPoker seat line's (player name, "Seat N" label), or none for Hero and for a name
// that is already its own label.
std::optional<std::pair<std::string_view, std::string>> seat_label_of_line(std::string_view line);

}  // namespace tarvo
