#include "hands/winamax/winamax_summary.h"

#include <algorithm>
#include <limits>

#include "core/unicode_text.h"
#include "core/utf8.h"
#include "hands/amount_sum.h"
#include "hands/hand_text.h"
#include "hands/summary_lines.h"
#include "hands/winamax/winamax_amounts.h"
#include "hands/winamax/winamax_time.h"

namespace tarvo {
namespace {

constexpr std::string_view HEADER_PREFIX = "Winamax Poker - Tournament summary : ";

std::optional<std::uint32_t> hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

// Four characters read as a hexadecimal number, one leading "+" allowed.
std::optional<std::uint32_t> four_hex(std::string_view four) {
  if (four.starts_with('+')) four.remove_prefix(1);
  if (four.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : four) {
    auto digit = hex_digit(c);
    if (!digit) return std::nullopt;
    value = value * 16 + *digit;
  }
  return value;
}

// "\uXXXX" escapes naming a Unicode scalar value become that character; any other "\u"
// stays as written (surrogate halves included).
std::string decode_name_escapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t at = text.find("\\u");
    if (at == std::string_view::npos) break;
    out.append(text.substr(0, at));
    text.remove_prefix(at);
    auto code = text.size() >= 6 ? four_hex(text.substr(2, 4)) : std::nullopt;
    if (code && (*code < 0xD800 || *code > 0xDFFF)) {
      append_utf8(out, static_cast<char32_t>(*code));
      text.remove_prefix(6);
    } else {
      out.append(text.substr(0, 2));
      text.remove_prefix(2);
    }
  }
  out.append(text);
  return out;
}

// The header's rest when `entry` is a summary header.
std::optional<std::string_view> header_rest(std::string_view entry) {
  if (entry.size() < HEADER_PREFIX.size() || !entry.starts_with(HEADER_PREFIX)) {
    return std::nullopt;
  }
  return entry.substr(HEADER_PREFIX.size());
}

// The text after `prefix`, when `text` begins with it.
std::optional<std::string_view> text_after(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

// What the user won: euro parts joined by " + ", bounty parts apart from the prize.
struct Winnings {
  std::optional<AmountSum> prize;
  std::optional<AmountSum> bounties;

  void add_line(std::string_view rest) {
    constexpr std::string_view SEPARATOR = " + ";
    while (true) {
      const std::size_t at = rest.find(SEPARATOR);
      add_part(rest.substr(0, at));
      if (at == std::string_view::npos) break;
      rest.remove_prefix(at + SEPARATOR.size());
    }
  }

  void add_part(std::string_view part) {
    constexpr std::string_view BOUNTY = "Bounty ";
    constexpr std::string_view TICKET = "Ticket ";
    if (part.starts_with(BOUNTY)) {
      const auto cents =
          part.size() > 9 ? parse_euro_cents(part.substr(BOUNTY.size())) : std::nullopt;
      bounties = bounties.value_or(0) + cents.value_or(0);
      return;
    }
    if (part.starts_with(TICKET)) part.remove_prefix(TICKET.size());
    prize = prize.value_or(0) + parse_euro_cents(part).value_or(0);
  }
};

// A sum as a summary amount; a sum beyond the signed 64-bit range is not kept.
std::optional<std::int64_t> summary_amount(std::optional<AmountSum> sum) {
  if (!sum || *sum > static_cast<AmountSum>(std::numeric_limits<std::int64_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(*sum);
}

HandRefusal refusal(std::string_view reason, const HandLine& entry) {
  return HandRefusal{std::string(reason), entry.first, std::string(entry.second)};
}

}  // namespace

bool is_winamax_summary(std::string_view text) {
  auto line = first_nonempty_line(text);
  return line && header_rest(*line).has_value();
}

std::optional<std::pair<std::string_view, std::uint64_t>> split_tournament_header(
    std::string_view rest) {
  constexpr std::string_view LATE = " - Late Registration";
  if (rest.size() > 19 && rest.ends_with(LATE)) rest.remove_suffix(LATE.size());
  const std::size_t open = rest.rfind('(');
  if (open == std::string_view::npos || !rest.ends_with(')')) return std::nullopt;
  const std::size_t close = rest.size() - 1;
  if (close <= open) return std::nullopt;
  auto number = parse_u64(rest.substr(open + 1, close - open - 1));
  if (!number) return std::nullopt;
  return std::pair{rest.substr(0, open), *number};
}

std::expected<TournamentSummary, HandRefusal> parse_winamax_summary(
    std::string_view text, std::span<const std::string> screen_names) {
  const std::vector<HandLine> entries = numbered_lines(text);
  if (entries.empty()) return std::unexpected(HandRefusal{"an empty tournament summary", 1, ""});
  const HandLine& first = entries.front();
  auto rest = header_rest(first.second);
  if (!rest) return std::unexpected(refusal("not a tournament summary", first));
  auto header = split_tournament_header(*rest);
  if (!header) return std::unexpected(refusal("no tournament number", first));

  TournamentSummary summary;
  summary.tournament_id = header->second;
  summary.name = decode_name_escapes(trim(header->first));
  summary.game = "Holdem no limit";
  std::uint64_t headers = 1;
  std::optional<std::string_view> player;
  std::optional<std::uint32_t> place;
  Winnings winnings;

  for (std::size_t i = 1; i < entries.size(); ++i) {
    const std::string_view line = entries[i].second;
    if (line.size() < 8) continue;
    if (auto next = header_rest(line)) {
      auto next_header = split_tournament_header(*next);
      if (!next_header || next_header->second != summary.tournament_id) break;
      ++headers;
      place.reset();
    } else if (auto name = text_after(line, "Player : ")) {
      player = *name;
    } else if (auto buy_in = text_after(line, "Buy-In : ")) {
      summary.buy_in = std::string(*buy_in);
      auto cents = parse_split_decimals(*buy_in, " + ");
      summary.buy_in_cents =
          cents ? std::optional<std::int64_t>(static_cast<std::int64_t>(*cents)) : std::nullopt;
      summary.currency = cents ? std::optional(Currency::eur) : std::nullopt;
    } else if (auto players = text_after(line, "Registered players : ")) {
      summary.players = parse_u32(*players);
    } else if (auto pool = text_after(line, "Prizepool : ")) {
      auto cents = parse_euro_cents(*pool);
      summary.prize_pool_cents =
          cents ? std::optional<std::int64_t>(static_cast<std::int64_t>(*cents)) : std::nullopt;
    } else if (auto started = text_after(line, "Tournament started ")) {
      summary.started = parse_winamax_time(*started);
    } else if (auto finished = text_after(line, "You finished in ")) {
      constexpr std::string_view PLACE = " place";
      if (!finished->ends_with(PLACE)) continue;
      std::string_view number = finished->substr(0, finished->size() - PLACE.size());
      while (!number.empty() && is_ascii_letter(number.back())) number.remove_suffix(1);
      place = parse_u32(number);
    } else if (auto won = text_after(line, "You won ")) {
      winnings.add_line(*won);
    }
  }

  if (summary.buy_in.empty()) return std::unexpected(refusal("no buy-in", first));
  if (headers >= 2) {
    summary.re_entries = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(headers - 1, std::numeric_limits<std::uint32_t>::max()));
  }
  const bool is_user =
      player && std::find(screen_names.begin(), screen_names.end(), *player) != screen_names.end();
  if (!is_user) return summary;
  summary.hero = std::string(*player);
  summary.place = place;
  summary.prize_cents = summary_amount(winnings.prize);
  if (place && !winnings.prize) summary.prize_cents = 0;
  summary.bounties_cents = summary_amount(winnings.bounties);
  return summary;
}

}  // namespace tarvo
