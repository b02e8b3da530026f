/*
 * Reads small pieces of hand-history text into values: cards, money, dates and seat labels. The
 * money readers split whole from fraction, check both as digits, and meet in cents_of, which holds
 * the range check. The stake and any-symbol readers strip a currency symbol first and hand the
 * remainder to parse_money_cents. Text that doesn't fit gives no value instead of a partial one.
 */
#include "hands/hand_text.h"

#include <array>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

constexpr std::array<std::string_view, 1> EUR_SYMBOLS = {"\xE2\x82\xAC"};
constexpr std::array<std::string_view, 1> USD_SYMBOLS = {"$"};
constexpr std::array<std::string_view, 1> GBP_SYMBOLS = {"\xC2\xA3"};
// Canadian amounts are accepted with either symbol; "C$5" and "$5" both give 500 cents.
constexpr std::array<std::string_view, 2> CAD_SYMBOLS = {"C$", "$"};

// whole × 100 + cents, or none when it would not fit the storable range.
std::optional<Amount> cents_of(std::string_view whole_digits, Amount fraction) {
  // The limit on the whole part is worked out before multiplying, so whole × 100 + fraction can
  // neither overflow nor pass MAX_STORABLE. If the maximum were 1050 and the fraction 60, the
  // limit would be 9, giving at most 960.
  auto whole = parse_digits(whole_digits, (MAX_STORABLE - fraction) / 100);
  if (!whole) return std::nullopt;
  return *whole * 100 + fraction;
}

// A one- or two-digit fraction as cents ("5" is 50).
std::optional<Amount> fraction_cents(std::string_view fraction) {
  // An empty fraction is refused, so "12." is no amount. "05" gives 5 cents, while "5" gives 50
  // because the first digit counts tens.
  if (fraction.empty() || fraction.size() > 2 || !all_ascii_digits(fraction)) return std::nullopt;
  Amount cents = static_cast<Amount>(fraction[0] - '0') * 10;
  if (fraction.size() == 2) cents += static_cast<Amount>(fraction[1] - '0');
  return cents;
}

}  // namespace

std::span<const std::string_view> currency_symbols(Currency currency) {
  switch (currency) {
    case Currency::usd: return USD_SYMBOLS;
    case Currency::gbp: return GBP_SYMBOLS;
    case Currency::cad: return CAD_SYMBOLS;
    case Currency::eur: break;
  }
  return EUR_SYMBOLS;
}

std::optional<std::string_view> first_nonempty_line(std::string_view text) {
  LineSplitter lines(skip_byte_order_marks(text));
  while (auto line = lines.next()) {
    std::string_view trimmed = trim(*line);
    if (!trimmed.empty()) return trimmed;
  }
  return std::nullopt;
}

std::optional<Card> parse_card(std::string_view text) {
  // Counts bytes, so both lookups below are in range and a multi-byte character can't pass as one
  // card character.
  if (text.size() != 2) return std::nullopt;
  // Membership by table: cards are read for every stored summary, so no search per card.
  static constexpr auto CARD_CHARACTERS = [] {
    std::array<std::uint8_t, 256> kinds{};  // 1 a rank, 2 a suit
    for (const char c : std::string_view("23456789TJQKA")) kinds[static_cast<unsigned char>(c)] = 1;
    for (const char c : std::string_view("cdhs")) kinds[static_cast<unsigned char>(c)] = 2;
    return kinds;
  }();
  // The cast keeps a byte above 127 from becoming a negative index. Rank and suit have different
  // marks, so "hA" is refused for its order.
  if (CARD_CHARACTERS[static_cast<unsigned char>(text[0])] != 1) return std::nullopt;
  if (CARD_CHARACTERS[static_cast<unsigned char>(text[1])] != 2) return std::nullopt;
  return Card{static_cast<char32_t>(text[0]), static_cast<char32_t>(text[1])};
}

// Expects exactly one space between cards. "[]" and a doubled space each leave an empty piece,
// which parse_card refuses, so a list that reads holds at least one card.
std::expected<std::vector<Card>, std::string_view> parse_bracketed_cards(std::string_view text) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
    return std::unexpected(UNREADABLE_CARDS);
  }
  std::string_view inside = text.substr(1, text.size() - 2);
  std::vector<Card> cards;
  while (true) {
    const std::size_t space = inside.find(' ');
    // With no space left, `space` is npos and substr takes the remainder as the last card.
    auto card = parse_card(inside.substr(0, space));
    if (!card) return std::unexpected(UNREADABLE_CARDS);
    cards.push_back(*card);
    if (space == std::string_view::npos) break;
    inside.remove_prefix(space + 1);
  }
  return cards;
}

// For "1,234.56" the split gives "1,234" and "56"; the groups join to "1234", and 1234 × 100 + 56
// is 123456.
std::optional<Amount> parse_money_cents(std::string_view text) {
  std::string_view whole = text;
  // Stands in when there is no point, so "12" reads as 1200 cents.
  std::string_view fraction = "0";
  if (auto parts = split_first(text, ".")) {
    whole = parts->first;
    fraction = parts->second;
  }
  std::string digits;
  if (whole.find(',') != std::string_view::npos) {
    std::size_t start = 0;
    bool first = true;
    while (true) {
      const std::size_t comma = whole.find(',', start);
      std::string_view group = whole.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      // The first group may be shorter than three digits but later ones may not: "12,345" passes,
      // "1,23" and "1234,567" don't.
      if (first ? group.size() > 3 : group.size() != 3) return std::nullopt;
      digits.append(group);
      first = false;
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    // `whole` now views `digits`, which is declared outside this block so that it lives until the
    // return.
    whole = digits;
  }
  if (whole.empty() || !all_ascii_digits(whole)) return std::nullopt;
  auto cents = fraction_cents(fraction);
  if (!cents) return std::nullopt;
  return cents_of(whole, *cents);
}

// A comma fails the digit check here, unlike in parse_money_cents: "1,234" gives none.
std::optional<Amount> parse_decimal_cents(std::string_view text) {
  std::string_view whole = text;
  Amount cents = 0;
  if (auto parts = split_first(text, ".")) {
    whole = parts->first;
    auto fraction = fraction_cents(parts->second);
    if (!fraction) return std::nullopt;
    cents = *fraction;
  }
  if (whole.empty() || !all_ascii_digits(whole)) return std::nullopt;
  return cents_of(whole, cents);
}

// Chips are returned as written ("1500" is 1500), while money comes back in cents ("$15" is 1500).
// The first symbol that matches decides, even when the amount after it doesn't read.
std::optional<Amount> parse_stake_amount(std::string_view text, std::optional<Currency> currency) {
  text = trim_end(text);
  if (!currency) return parse_digits(text);
  for (std::string_view symbol : currency_symbols(*currency)) {
    if (text.starts_with(symbol)) return parse_money_cents(text.substr(symbol.size()));
  }
  return std::nullopt;
}

std::optional<Amount> parse_money_any_symbol(std::string_view text) {
  constexpr std::array<std::string_view, 5> SYMBOLS = {"\xE2\x82\xAC", "$", "\xC2\xA3", "C$", "$"};
  for (std::string_view symbol : SYMBOLS) {
    // An amount that fails to read after a matching symbol doesn't end the search, unlike in
    // parse_stake_amount.
    if (!text.starts_with(symbol)) continue;
    if (auto cents = parse_money_cents(text.substr(symbol.size()))) return cents;
  }
  return std::nullopt;
}

std::optional<Currency> currency_suffix(std::string_view text) {
  if (text.ends_with(" EUR")) return Currency::eur;
  if (text.ends_with(" USD")) return Currency::usd;
  if (text.ends_with(" GBP")) return Currency::gbp;
  if (text.ends_with(" CAD")) return Currency::cad;
  return std::nullopt;
}

namespace {

// "YYYY-MM-DD" from the other dates iPoker clients write: "18.05.2021" and "20-Apr-2012".
std::optional<std::string> ipoker_date(std::string_view date) {
  std::string month;
  std::string_view year;
  // The length is tested before the separators, which keeps the indexing in range. "18.05.2021"
  // gives month "05" and year "2021".
  if (date.size() == 10 && date[2] == '.' && date[5] == '.') {
    month = date.substr(3, 2);
    year = date.substr(6);
  } else if (date.size() == 11 && date[2] == '-' && date[6] == '-') {
    constexpr std::string_view MONTHS = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::size_t at = MONTHS.find(date.substr(3, 3));
    // A month name starts at a multiple of three; "anF" is found at 1, across two names, and is
    // refused. "Apr" is found at 9, so 9 / 3 + 1 makes month 4, written "04".
    if (at == std::string_view::npos || at % 3 != 0) return std::nullopt;
    const std::size_t number = at / 3 + 1;
    month = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    year = date.substr(7);
  } else {
    return std::nullopt;
  }
  // Both layouts put a two-digit day first.
  const std::string_view day = date.substr(0, 2);
  if (!all_ascii_digits(day) || !all_ascii_digits(month) || !all_ascii_digits(year))
    return std::nullopt;
  std::string out;
  out.reserve(10);
  out.append(year).append("-").append(month).append("-").append(day);
  return out;
}

}  // namespace

std::optional<SiteTime> parse_ipoker_time(std::string_view text) {
  auto parts = split_first(text, " ");
  if (!parts || parts->second.size() != 8) return std::nullopt;
  auto allowed = [](std::string_view s) {
    for (char c : s) {
      if (!is_ascii_digit(c) && c != '-' && c != ':') return false;
    }
    return true;
  };
  if (!allowed(parts->second)) return std::nullopt;
  std::string local;
  local.reserve(19);
  // A date already in year-month-day form is copied. "18.05.2021" also has ten characters, but its
  // dots fail `allowed`, so it goes on to ipoker_date.
  if (parts->first.size() == 10 && allowed(parts->first)) {
    local.append(parts->first);
  } else if (auto date = ipoker_date(parts->first)) {
    local.append(*date);
  } else {
    return std::nullopt;
  }
  local.append("T").append(parts->second);
  return SiteTime{std::move(local), "CET"};
}

// For "Seat 3: abc ($5 in chips)" the rest after the seat number loses its ending and becomes "abc
// ($5", which gives the name "abc" and the label "Seat 3". The name is a view into `line`; the
// label is an owned string.
std::optional<std::pair<std::string_view, std::string>> seat_label_of_line(std::string_view line) {
  // Removed first, because the chips ending is looked for at the very end of the line.
  if (line.ends_with(" is sitting out"))
    line.remove_suffix(std::string_view(" is sitting out").size());
  constexpr std::string_view IN_CHIPS = " in chips)";
  // The prefix and ending take 5 + 10 characters; the length test refuses "Seat in chips)", where
  // both would share one space.
  if (!line.ends_with(IN_CHIPS) || !line.starts_with("Seat ") || line.size() < 15) {
    return std::nullopt;
  }
  auto number_and_rest = split_first(line.substr(5), ": ");
  if (!number_and_rest) return std::nullopt;
  std::string_view number = number_and_rest->first;
  std::string_view rest = number_and_rest->second;
  // The separator can use up the ending's leading space: "Seat 3: in chips)" leaves only "in
  // chips)", one character short.
  if (rest.size() < IN_CHIPS.size()) return std::nullopt;
  rest.remove_suffix(IN_CHIPS.size());
  // Splitting at the last " (" keeps a name such as "a (b)" whole.
  auto name_and_stack = split_last(rest, " (");
  if (!name_and_stack) return std::nullopt;
  if (!parse_u8(number)) return std::nullopt;
  std::string_view name = name_and_stack->first;
  if (name == "Hero") return std::nullopt;
  std::string label = "Seat ";
  label.append(number);
  if (name == label) return std::nullopt;
  return std::pair{name, std::move(label)};
}

}  // namespace tarvo
