/*
 * Answers questions about window titles by plain text search, with no state kept between calls.
 * Names, tournament numbers and amounts are looked for with any_whole_word, which finds a
 * candidate and lets a callback judge what follows it. For blinds, the written forms are built
 * from the number and searched for, so the title is not parsed into a value. Positions are byte
 * offsets into UTF-8 text.
 */
#include "overlay/table_titles.h"

#include <string>
#include <vector>

#include "core/unicode_properties.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "core/utf8_text.h"

namespace tarvo {
namespace {

// Bytes that do not decode count as a word boundary, not as part of a word.
bool is_word_char(std::string_view text, std::size_t at) {
  const Utf8Char c = decode_utf8(text, at);
  return c.valid && is_letter_or_number(c.code_point);
}

// Whether the character that ends just before `end` is a letter or number.
bool word_char_before(std::string_view text, std::size_t end) {
  if (end == 0) return false;
  std::size_t start = end - 1;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte; a character has at most
  // four bytes, so the walk is bounded even in a malformed run.
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
    --start;
  const Utf8Char c = decode_utf8(text, start);
  // The decoded length must reach exactly to `end`; otherwise the bytes before it are not one
  // whole character and count as a boundary.
  return c.valid && start + c.length == end && is_letter_or_number(c.code_point);
}

// The end positions of the whole-word occurrences of `needle`, left to right, no overlap.
template <typename OnEnd>
bool any_whole_word(std::string_view text, std::string_view needle, OnEnd&& on_end) {
  if (needle.empty()) return false;
  // A boundary is asked for only where the needle itself begins or ends with a letter or number,
  // so a needle ending in "#" may be followed directly by a digit.
  const bool check_start = is_word_char(needle, 0);
  const bool check_end = word_char_before(needle, needle.size());
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t at = text.find(needle, from);
    if (at == std::string_view::npos) return false;
    const std::size_t end = at + needle.size();
    const bool starts = !check_start || !word_char_before(text, at);
    const bool ends = !check_end || end == text.size() || !is_word_char(text, end);
    // A false from on_end rejects this occurrence only; the search goes on behind it.
    if (starts && ends && on_end(end)) return true;
    from = end;
  }
  return false;
}

bool is_money_sign_at(std::string_view text, std::size_t at, std::size_t& length) {
  for (std::string_view sign :
       {std::string_view("$"), std::string_view("£"), std::string_view("€")}) {
    if (text.substr(at).starts_with(sign)) {
      length = sign.size();
      return true;
    }
  }
  return false;
}

// The words of a text split at runs of white space.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  std::size_t start = std::string_view::npos;
  while (at < text.size()) {
    const std::size_t space = white_space_prefix_length(text.substr(at));
    if (space > 0) {
      // Only an open word is closed, so leading and repeated white space gives no empty words.
      if (start != std::string_view::npos) words.push_back(text.substr(start, at - start));
      start = std::string_view::npos;
      at += space;
    } else {
      if (start == std::string_view::npos) start = at;
      at += decode_utf8(text, at).length;
    }
  }
  if (start != std::string_view::npos) words.push_back(text.substr(start));
  return words;
}

// The two digit forms of a whole number: plain and grouped by thousands with ",".
std::vector<std::string> digit_forms(std::uint64_t n) {
  const std::string plain = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one at i = 1 and i
    // = 4, giving "1,234,567".
    if (i > 0 && (plain.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(plain[i]);
  }
  return {plain, grouped};
}

// Drops duplicates but keeps the order; below 1000 the plain and the grouped form are the same
// text.
void add_form(std::vector<std::string>& forms, std::string form) {
  for (const std::string& f : forms) {
    if (f == form) return;
  }
  forms.push_back(std::move(form));
}

// With `money` the amount is in cents: 123450 gives "1234.50", "1234.5", "1,234.50" and "1,234.5",
// and 200 gives "2.00" and "2". Without it 1500 gives "1500" and "1,500".
std::vector<std::string> amount_forms(Amount amount, bool money) {
  std::vector<std::string> forms;
  if (!money) {
    for (std::string& f : digit_forms(amount)) add_form(forms, std::move(f));
    return forms;
  }
  const Amount cents = amount % 100;
  for (const std::string& f : digit_forms(amount / 100)) {
    if (cents == 0) {
      add_form(forms, f + ".00");
      add_form(forms, f);
    } else {
      // Both digits are written, so 5 cents become "05"; the closing zero byte lets the array be
      // appended as a C string.
      const char two[] = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10),
                          '\0'};
      add_form(forms, f + "." + two);
      if (cents % 10 == 0) add_form(forms, f + "." + two[0]);
    }
  }
  return forms;
}

}  // namespace

std::optional<std::string_view> find_digit_run(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !is_ascii_digit(text[start])) ++start;
  if (start == text.size()) return std::nullopt;
  std::size_t end = start;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  const std::string_view run = text.substr(start, end - start);
  if (end == text.size()) return run;
  if (is_word_char(text, end)) return std::nullopt;
  // A separator with a digit behind it means a longer number: "1,000" gives nothing, while "12."
  // gives "12".
  if ((text[end] == '.' || text[end] == ',') && end + 1 < text.size() &&
      is_ascii_digit(text[end + 1]))
    return std::nullopt;
  return run;
}

bool is_amount_text(std::string_view word) {
  std::size_t length = 0;
  while (!word.empty() && is_money_sign_at(word, 0, length)) word.remove_prefix(length);
  // Starts over after each removed sign, so mixed and repeated signs go too; a round that removes
  // none ends the loop.
  for (bool cut = true; cut && !word.empty();) {
    cut = false;
    for (std::string_view sign :
         {std::string_view("$"), std::string_view("£"), std::string_view("€")}) {
      if (word.ends_with(sign)) {
        word.remove_suffix(sign.size());
        cut = true;
        break;
      }
    }
  }
  if (word.empty() || !is_ascii_digit(word.front())) return false;
  for (char c : word) {
    if (!is_ascii_digit(c) && c != '.' && c != ',') return false;
  }
  return true;
}

bool has_amount_pair_word(std::string_view title, std::string_view separator) {
  for (std::string_view word : words_of(title)) {
    // Only the first separator splits the word, so "1/2/3" fails: its second half "2/3" still
    // holds a "/".
    const std::size_t at = word.find(separator);
    if (at == std::string_view::npos) continue;
    if (is_amount_text(word.substr(0, at)) && is_amount_text(word.substr(at + separator.size())))
      return true;
  }
  return false;
}

bool is_winamax_table_title(std::string_view title) {
  constexpr std::string_view HEAD = "Winamax ";
  if (!title.starts_with(HEAD)) return false;
  const std::string_view rest = trim(title.substr(HEAD.size()));
  // "Winamax Name 12" splits into "Name" and "12"; "Winamax 12" has no space left here and is
  // refused.
  const std::size_t space = rest.rfind(' ');
  if (space == std::string_view::npos) return false;
  const std::string_view number = rest.substr(space + 1);
  return !trim(rest.substr(0, space)).empty() && !number.empty() && all_ascii_digits(number);
}

bool is_table_title(SiteId site, std::string_view title) {
  // These words are found in any letter case, even inside longer words, and before the site rules,
  // so one of them outweighs everything else in the title.
  const std::string lower = to_lower_unicode(title);
  for (std::string_view word : {"zoom", "lobby", "cashier"}) {
    if (lower.find(word) != std::string::npos) return false;
  }
  switch (site) {
    case SiteId::partypoker:
    case SiteId::ggpoker: return false;
    case SiteId::winamax:
      if (title.find("(#") != std::string_view::npos) return true;
      if (title.find(" - ") != std::string_view::npos && has_amount_pair_word(title, "-"))
        return true;
      return is_winamax_table_title(title);
    case SiteId::pokerstars: break;
  }
  // "Tournament 123 Table 4" passes: "123" is a digit run that stands alone, and " Table " comes
  // after the word.
  const bool tournament = any_whole_word(title, "Tournament", [&](std::size_t end) {
    const std::string_view rest = title.substr(end);
    return find_digit_run(rest) && rest.find(" Table ") != std::string_view::npos;
  });
  if (tournament) return true;
  return title.find(" - Logged In as ") != std::string_view::npos &&
         has_amount_pair_word(title, "/");
}

bool title_names_table(std::string_view title, const HistoryTable& table) {
  const std::string_view name = table.name;
  if (!table.in_tournament) {
    return !name.empty() && any_whole_word(title, name, [](std::size_t) { return true; });
  }
  if (table.site == SiteId::winamax) {
    const std::size_t hash = name.rfind('#');
    if (hash == std::string_view::npos) return false;
    // The needle ends in "#", which is no letter or number, so any_whole_word lets the digits
    // follow it directly.
    const std::string needle = std::string(name.substr(0, hash)) + "(#";
    return any_whole_word(title, needle, [&](std::size_t end) {
      std::size_t digits = end;
      while (digits < title.size() && is_ascii_digit(title[digits])) ++digits;
      return digits > end && digits < title.size() && title[digits] == ')';
    });
  }
  const std::size_t space = name.find(' ');
  if (space == std::string_view::npos || space == 0) return false;
  // The name "555 7" fits a title with "555" as a whole word and "7" as the next digit run; the
  // numbers are compared as text, so "07" is not "7".
  const std::string_view tournament = name.substr(0, space);
  const std::string_view table_number = trim(name.substr(space + 1));
  return any_whole_word(title, tournament, [&](std::size_t end) {
    const auto run = find_digit_run(title.substr(end));
    return run && *run == table_number;
  });
}

bool title_shows_amount(std::string_view title, Amount amount, bool money) {
  for (const std::string& form : amount_forms(amount, money)) {
    // A whole word may still be the front of a decimal: "1" would be found in "1.50". The callback
    // refuses that, but accepts a "." or "," with no digit behind it as punctuation.
    const bool shown = any_whole_word(title, form, [&](std::size_t end) {
      if (end == title.size()) return true;
      const char next = title[end];
      if (next != '.' && next != ',') return true;
      return end + 1 == title.size() || !is_ascii_digit(title[end + 1]);
    });
    if (shown) return true;
  }
  return false;
}

bool title_shows_stakes(std::string_view title, const HistoryTable& table) {
  // Without a currency the blinds are taken as chips, so no decimal forms are tried.
  const bool money = table.currency.has_value();
  return title_shows_amount(title, table.small_blind, money) &&
         title_shows_amount(title, table.big_blind, money);
}

}  // namespace tarvo
