#pragma once
// Types shared by every module: sites, currencies, amounts and instants.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarvo {

// The poker site, numbered in this order everywhere (database, JSON, dispatch).
enum class SiteId : std::uint8_t { pokerstars = 0, winamax = 1, partypoker = 2, ggpoker = 3 };

inline constexpr SiteId ALL_SITES[] = {SiteId::pokerstars, SiteId::winamax, SiteId::partypoker,
                                       SiteId::ggpoker};

// The lower-case text form: "pokerstars", "winamax", "partypoker", "ggpoker".
inline constexpr std::string_view SITE_NAMES[] = {"pokerstars", "winamax", "partypoker", "ggpoker"};
std::string_view site_name(SiteId site);
std::optional<SiteId> site_from_name(std::string_view name);

// Money currency; absent (std::nullopt) means play money or tournament chips.
enum class Currency : std::uint8_t { eur = 0, usd = 1, gbp = 2, cad = 3 };

// The lower-case text form: "eur", "usd", "gbp", "cad".
inline constexpr std::string_view CURRENCY_NAMES[] = {"eur", "usd", "gbp", "cad"};
std::string_view currency_name(Currency currency);
std::optional<Currency> currency_from_name(std::string_view name);

// The written names of the enumerations, in the order of their values (JSON, database).
constexpr std::span<const std::string_view> json_enum_names(SiteId) {
  return SITE_NAMES;
}
constexpr std::span<const std::string_view> json_enum_names(Currency) {
  return CURRENCY_NAMES;
}

// Whole cents for money, whole chips for play money and tournaments. Never negative.
using Amount = std::uint64_t;

// Milliseconds since the Unix epoch, UTC.
using InstantMs = std::int64_t;

}  // namespace tarvo
