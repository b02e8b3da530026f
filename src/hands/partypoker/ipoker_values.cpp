/*
 * Converts the short texts of a session into amounts, currencies and small numbers. An amount is
 * first stripped of signs and spaces, then its comma grouping is checked, then the commas are
 * dropped and the digits are read as chips or as cents. The buy-in text reuses that money reader
 * just to find out whether a part is zero.
 */
#include "hands/partypoker/ipoker_values.h"

#include <array>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

constexpr std::string_view IPOKER_EURO_SIGN = "\xE2\x82\xAC";
constexpr std::string_view POUND_SIGN = "\xC2\xA3";

// The amount text without currency signs and spaces; short texts stay on the stack.
class CleanedAmount {
 public:
  explicit CleanedAmount(std::string_view text) {
    // The multi-byte signs are tested before single bytes, since otherwise their bytes would be
    // pushed one by one into the amount.
    while (!text.empty()) {
      if (text.starts_with(IPOKER_EURO_SIGN)) {
        text.remove_prefix(IPOKER_EURO_SIGN.size());
      } else if (text.starts_with(POUND_SIGN)) {
        text.remove_prefix(POUND_SIGN.size());
      } else {
        if (text[0] != '$' && text[0] != ' ') push(text[0]);
        text.remove_prefix(1);
      }
    }
  }
  std::string_view view() const {
    // The view points into this object, so it must not outlive it.
    return overflow_.empty() ? std::string_view(buffer_.data(), size_) : overflow_;
  }

 private:
  void push(char c) {
    if (overflow_.empty() && size_ < buffer_.size()) {
      buffer_[size_++] = c;
      return;
    }
    // The 49th character moves the 48 buffered ones over; from then on the string holds the whole
    // text and the buffer is ignored.
    if (overflow_.empty()) overflow_.assign(buffer_.data(), size_);
    overflow_.push_back(c);
  }
  std::array<char, 48> buffer_{};
  std::size_t size_ = 0;
  std::string overflow_;
};

// Every "," group after the first in the whole part is exactly three characters.
bool thousands_groups_read(std::string_view text) {
  const std::string_view whole = text.substr(0, text.find('.'));
  std::size_t comma = whole.find(',');
  while (comma != std::string_view::npos) {
    const std::size_t next = whole.find(',', comma + 1);
    // In "1,000" the comma is at 1 and the size is 5, so the group is 5 - 1 - 1 = 3.
    const std::size_t group = (next == std::string_view::npos ? whole.size() : next) - comma - 1;
    if (group != 3) return false;
    comma = next;
  }
  return true;
}

}  // namespace

std::optional<Amount> read_ipoker_amount(std::string_view text, bool money_mode) {
  const CleanedAmount cleaned(text);
  std::string_view amount = cleaned.view();
  if (!thousands_groups_read(amount)) return std::nullopt;
  // Both buffers are declared out here because `digits` may point into either until the end of the
  // function.
  std::array<char, 48> buffer{};
  std::string long_digits;
  std::string_view digits;
  if (amount.find(',') == std::string_view::npos) {
    digits = amount;
  } else if (amount.size() <= buffer.size()) {
    std::size_t n = 0;
    for (char c : amount) {
      if (c != ',') buffer[n++] = c;
    }
    digits = std::string_view(buffer.data(), n);
  } else {
    for (char c : amount) {
      if (c != ',') long_digits.push_back(c);
    }
    digits = long_digits;
  }
  if (!money_mode) return parse_u64(digits);
  std::string_view whole = digits;
  std::string_view fraction;
  if (const std::size_t dot = digits.find('.'); dot != std::string_view::npos) {
    whole = digits.substr(0, dot);
    fraction = digits.substr(dot + 1);
  }
  if (fraction.size() > 2 || !all_ascii_digits(fraction)) return std::nullopt;
  Amount cents = 0;
  // A lone decimal digit counts tens of cents: "0.5" gives 50, "0.05" gives 5.
  if (!fraction.empty()) cents = static_cast<Amount>(fraction[0] - '0') * 10;
  if (fraction.size() == 2) cents += static_cast<Amount>(fraction[1] - '0');
  // The cents are taken off the limit first, so units * 100 + cents cannot pass MAX_STORABLE.
  auto units = parse_digits(whole, (MAX_STORABLE - cents) / 100);
  if (!units) return std::nullopt;
  return *units * 100 + cents;
}

std::string ipoker_buy_in_text(std::string_view text, std::optional<Currency> currency) {
  std::string joined;
  bool all_zero = true;
  std::size_t parts = 0;
  std::size_t from = 0;
  // The "<=" lets `from` reach the end after a trailing "+"; that last part is empty and is
  // skipped.
  while (from <= text.size()) {
    const std::size_t plus = text.find('+', from);
    const std::size_t stop = plus == std::string_view::npos ? text.size() : plus;
    const std::string_view part = trim(text.substr(from, stop - from));
    from = stop + 1;
    if (part.empty()) continue;
    if (parts++ > 0) joined.push_back('+');
    joined.append(part);
    // A part that does not read compares unequal to zero, so it too keeps the text from becoming
    // "Freeroll".
    if (all_zero && read_ipoker_amount(part, true) != Amount{0}) all_zero = false;
  }
  if (all_zero || !currency) return "Freeroll";
  std::string code(currency_name(*currency));
  // The shift is right for lower-case ASCII letters alone, which the currency name must consist
  // of.
  for (char& c : code) c = static_cast<char>(c - 'a' + 'A');
  joined.push_back(' ');
  joined.append(code);
  return joined;
}

std::optional<Currency> read_ipoker_currency(std::string_view text) {
  text = trim(text);
  if (text == "EUR") return Currency::eur;
  if (text == "USD") return Currency::usd;
  if (text == "GBP") return Currency::gbp;
  if (text == "CAD") return Currency::cad;
  return std::nullopt;
}

std::optional<Currency> ipoker_stakes_currency(std::string_view stakes) {
  if (stakes.starts_with(IPOKER_EURO_SIGN)) return Currency::eur;
  if (stakes.starts_with(POUND_SIGN)) return Currency::gbp;
  if (stakes.starts_with('$')) return Currency::usd;
  return std::nullopt;
}

std::optional<std::uint8_t> read_small_number(std::string_view text) {
  return parse_u8(text);
}

}  // namespace tarvo
