/*
 * Recognizes PokerStars tournament summaries and turns an English one into a TournamentSummary.
 * The parser reads the header, then passes over the remaining lines once, sorting each by its
 * opening words and collecting finish lines on the side. Only after that pass does it look for the
 * user among the finishers, because the user's place, the target buy-in and the currency may stand
 * anywhere in the text. Money, buy-ins and names go through small helpers that answer with
 * nothing, or with the name unchanged, when a text does not fit.
 */
#include "hands/pokerstars/pokerstars_summary.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/unicode_text.h"
#include "hands/amount_sum.h"
#include "hands/hand_text.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/summary_lines.h"

namespace tarvo {
namespace {

constexpr std::string_view HEADER = "PokerStars Tournament #";

bool has_white_space(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (white_space_prefix_length(text.substr(i)) > 0) return true;
  }
  return false;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Calls `each` with every piece of the text between "/" and "+" separators.
template <typename Each>
void for_each_part(std::string_view text, Each&& each) {
  // Empty pieces are passed on too: "10/" gives "10" and then "", so the callers can reject a
  // dangling separator.
  while (true) {
    const std::size_t at = text.find_first_of("/+");
    each(text.substr(0, at));
    if (at == std::string_view::npos) return;
    text.remove_prefix(at + 1);
  }
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

// Reads a buy-in of two or three plain numbers without a currency, dropping thousands commas:
// "1,000/100" becomes "1000+100". A single number is refused. Only the text is filled in, so the
// result carries no money value.
std::optional<PokerStarsBuyIn> chip_buy_in(std::string_view text) {
  std::vector<std::string> parts;
  bool readable = true;
  for_each_part(text, [&](std::string_view part) {
    std::string digits;
    for (char c : trim(part)) {
      if (c != ',') digits.push_back(c);
    }
    if (digits.empty() || !all_ascii_digits(digits)) readable = false;
    parts.push_back(std::move(digits));
  });
  if (!readable || parts.size() < 2 || parts.size() > 3) return std::nullopt;
  PokerStarsBuyIn buy_in;
  for (const std::string& part : parts) {
    if (!buy_in.text.empty()) buy_in.text.push_back('+');
    buy_in.text.append(part);
  }
  return buy_in;
}

// The views point into the line that was read, so a Finisher must not outlive the summary text and
// its list of lines.
struct Finisher {
  std::string_view player;
  std::uint32_t place = 0;
  std::string_view prize_text;
};

// "PLACE: PLAYER (COUNTRY), PRIZE" or "PLACE: PLAYER (COUNTRY)".
std::optional<Finisher> read_finish_line(std::string_view line) {
  auto place_and_rest = split_first(line, ": ");
  if (!place_and_rest) return std::nullopt;
  auto place = parse_u32(trim(place_and_rest->first));
  if (!place) return std::nullopt;
  std::string_view rest = place_and_rest->second;
  std::string_view player_part;
  std::string_view prize_text;
  // The bracket and comma together mark the end of the country, so "1: Bob (Malta), $50.00 (50%)"
  // leaves "Bob (Malta" and "$50.00 (50%)". Without a prize the line has to end in the closing
  // bracket, which is cut off to give the same shape.
  if (auto player_and_prize = split_first(rest, "),")) {
    player_part = player_and_prize->first;
    prize_text = trim(player_and_prize->second);
  } else {
    if (rest.empty() || !rest.ends_with(')')) return std::nullopt;
    player_part = rest.substr(0, rest.size() - 1);
  }
  auto player = split_first(player_part, " (");
  if (!player) return std::nullopt;
  return Finisher{player->first, *place, prize_text};
}

}  // namespace

// Only the first non-empty line decides. Another language is assumed when a single word other than
// "Hand" stands before " #" and digits up to a comma follow, as in "PokerStars Turnier #123, ...".
// Hand histories begin much the same way, hence the exclusion of "Hand" and of words with a space
// between them, such as "Zoom Hand".
PokerStarsSummaryKind is_pokerstars_summary(std::string_view text) {
  auto line = first_nonempty_line(text);
  if (!line) return PokerStarsSummaryKind::none;
  if (line->size() >= HEADER.size() && line->starts_with(HEADER))
    return PokerStarsSummaryKind::english;
  if (line->size() < 11 || !line->starts_with("PokerStars ")) return PokerStarsSummaryKind::none;
  std::string_view rest = line->substr(11);
  const std::size_t hash = rest.find(" #");
  if (hash == std::string_view::npos) return PokerStarsSummaryKind::none;
  std::string_view word = rest.substr(0, hash);
  if (word.empty() || has_white_space(word) || word == "Hand") return PokerStarsSummaryKind::none;
  std::string_view after = rest.substr(hash + 2);
  const std::size_t comma = after.find(',');
  if (comma == std::string_view::npos || comma == 0 || !all_ascii_digits(after.substr(0, comma))) {
    return PokerStarsSummaryKind::none;
  }
  return PokerStarsSummaryKind::other_language;
}

std::optional<PokerStarsBuyIn> read_pokerstars_buy_in(std::string_view text) {
  if (equals_ignoring_ascii_case(text, "freeroll"))
    return PokerStarsBuyIn{"Freeroll", 0, std::nullopt};
  if (auto chips = chip_buy_in(text)) return chips;
  auto currency = currency_suffix(text);
  if (!currency) return std::nullopt;
  const std::string_view code = text.substr(text.size() - 3);
  PokerStarsBuyIn buy_in;
  AmountSum sum = 0;
  std::size_t count = 0;
  bool readable = true;
  for_each_part(trim_end(text.substr(0, text.size() - 3)), [&](std::string_view part) {
    part = trim(part);
    ++count;
    std::optional<Amount> cents;
    for (std::string_view symbol : currency_symbols(*currency)) {
      if (part.starts_with(symbol)) {
        cents = parse_money_cents(part.substr(symbol.size()));
        // The first symbol that fits decides; an amount that fails after it is not tried again
        // with another symbol.
        break;
      }
    }
    if (!cents) {
      readable = false;
      return;
    }
    sum += *cents;
    if (!buy_in.text.empty()) buy_in.text.push_back('+');
    buy_in.text.append(part);
  });
  // A sum above the storable range reads as none, like any single amount would.
  if (!readable || count < 1 || count > 3 || sum > MAX_STORABLE) return std::nullopt;
  buy_in.text.append(" ").append(code);
  buy_in.cents = static_cast<std::int64_t>(sum);
  buy_in.currency = currency;
  return buy_in;
}

std::optional<std::int64_t> first_money_amount(std::string_view text) {
  std::size_t at = std::string_view::npos;
  std::size_t symbol_size = 0;
  for (std::string_view symbol :
       {std::string_view("$"), std::string_view("\xC2\xA3"), std::string_view("\xE2\x82\xAC")}) {
    // A symbol that is not found gives npos, the largest value, so it can never pass the
    // comparison below; the earliest symbol in the text wins whatever the order of this list.
    const std::size_t found = text.find(symbol);
    if (found < at) {
      at = found;
      symbol_size = symbol.size();
    }
  }
  if (at == std::string_view::npos) return std::nullopt;
  // The pound and euro signs take two and three bytes in UTF-8, so the skip depends on which
  // symbol was found. From "$1,234.50." the run is first "1,234.50." and then loses the full stop
  // that ends the sentence.
  std::string_view run = text.substr(at + symbol_size);
  std::size_t length = 0;
  while (length < run.size() &&
         (is_ascii_digit(run[length]) || run[length] == ',' || run[length] == '.')) {
    ++length;
  }
  run = run.substr(0, length);
  while (!run.empty() && (run.back() == '.' || run.back() == ',')) run.remove_suffix(1);
  if (run.empty()) return std::nullopt;
  auto cents = parse_money_cents(run);
  if (!cents) return std::nullopt;
  return static_cast<std::int64_t>(*cents);
}

// Removes an entry number and then surrounding quotes, so "Bob" in quotes followed by " [2]"
// becomes plain Bob. The number has to go first, since the closing quote is the last character
// only afterwards. A bracket without digits stays part of the name.
std::string_view clean_finish_name(std::string_view name) {
  if (auto before_and_number = split_first(name, " [")) {
    std::string_view number = before_and_number->second;
    if (number.size() >= 2 && number.ends_with(']') &&
        all_ascii_digits(number.substr(0, number.size() - 1))) {
      name = before_and_number->first;
    }
  }
  if (name.size() >= 3 && name.front() == '"' && name.back() == '"') {
    name = name.substr(1, name.size() - 2);
  }
  return name;
}

bool has_bounty_wording(std::string_view text) {
  auto holds = [&](std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
      if (equals_ignoring_ascii_case(text.substr(i, word.size()), word)) return true;
    }
    return false;
  };
  // Word stems, so that "bounty" and "bounties", "eliminated" and "elimination", or "knockout" all
  // match.
  return holds("bount") || holds("eliminat") || holds("knock");
}

// Refuses an empty text, a wrong header, a missing tournament number and a buy-in that is missing
// or unreadable. Other details that are absent do not stop the parse. The screen names are the
// user's own and serve to find the user among the finishers.
std::expected<TournamentSummary, HandRefusal> parse_pokerstars_summary(
    std::string_view text, std::span<const std::string> screen_names) {
  const std::vector<HandLine> lines = numbered_lines(text);
  auto refuse = [](const HandLine& line, std::string_view why) {
    return std::unexpected(HandRefusal{std::string(why), line.first, std::string(line.second)});
  };
  if (lines.empty()) return std::unexpected(HandRefusal{"an empty tournament summary", 1, ""});
  const HandLine& header = lines.front();
  if (header.second.size() < HEADER.size() || !header.second.starts_with(HEADER)) {
    return refuse(header, "not a tournament summary");
  }

  TournamentSummary summary;
  std::string_view after_hash = header.second.substr(HEADER.size());
  const std::size_t comma = after_hash.find(',');
  auto id = parse_u64(trim(after_hash.substr(0, comma)));
  if (!id) return refuse(header, "no tournament number");
  summary.tournament_id = *id;
  std::optional<std::string_view> name;
  if (comma != std::string_view::npos) {
    std::string_view rest = trim(after_hash.substr(comma + 1));
    // With two commas the middle part is the name: "#77, Sunday, No Limit Hold'em" gives the name
    // "Sunday" and the game "No Limit Hold'em". With one comma the whole rest is the game, and a
    // name may still come from a later line.
    if (auto name_and_game = split_first(rest, ", ")) {
      if (std::string_view n = trim(name_and_game->first); !n.empty()) name = n;
      summary.game = std::string(trim(name_and_game->second));
    } else {
      summary.game = std::string(rest);
    }
  }

  // Kept apart from the cents, because a chip buy-in counts as seen although it has no money
  // value.
  bool buy_in_seen = false;
  std::optional<Currency> prize_pool_currency;
  // The target tournament's buy-in, when it reads as money.
  bool target_known = false;
  std::int64_t target_cents = 0;
  Currency target_currency = Currency::eur;
  bool user_finish_seen = false;
  std::optional<std::uint32_t> user_place;
  std::vector<Finisher> finishers;

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i].second;
    if (line.starts_with("Buy-In:")) {
      auto buy_in = read_pokerstars_buy_in(trim(line.substr(7)));
      if (!buy_in) return refuse(lines[i], "a buy-in it cannot read");
      summary.buy_in = std::move(buy_in->text);
      summary.buy_in_cents = buy_in->cents;
      summary.currency = buy_in->currency;
      buy_in_seen = true;
      continue;
    }
    if (line.size() == 8 && !buy_in_seen && equals_ignoring_ascii_case(line, "freeroll")) {
      summary.buy_in = "Freeroll";
      summary.buy_in_cents = 0;
      buy_in_seen = true;
      continue;
    }
    if (line.starts_with("Total Prize Pool:")) {
      std::string_view rest = line.substr(17);
      summary.prize_pool_cents = first_money_amount(rest);
      // Held back until the end, where it serves only a free tournament that names no currency
      // itself.
      prize_pool_currency = currency_suffix(trim(rest));
      continue;
    }
    if (line.starts_with("Target Tournament #")) {
      // Cleared first, so that the last target line counts even when its buy-in is not money.
      target_known = false;
      if (auto at = line.find("Buy-In:"); at != std::string_view::npos) {
        auto buy_in = read_pokerstars_buy_in(trim(line.substr(at + 7)));
        if (buy_in && buy_in->cents && buy_in->currency) {
          target_known = true;
          target_cents = *buy_in->cents;
          target_currency = *buy_in->currency;
        }
      }
      continue;
    }
    if (line.starts_with("Tournament started ")) {
      summary.started = parse_pokerstars_time(trim(line.substr(19)));
      continue;
    }
    if (const std::size_t blank = line.find(' ');
        blank != std::string_view::npos && line.substr(blank + 1).starts_with("players")) {
      std::string digits;
      for (char c : line.substr(0, blank)) {
        if (c != ',') digits.push_back(c);
      }
      // "1,234 players" gives 1234. When the first word is no number the line goes on to the tests
      // below, so a tournament name such as "Six players night" is not lost here.
      if (auto players = parse_u32(digits)) {
        summary.players = players;
        continue;
      }
    }
    if (line.starts_with("You ")) {
      std::string_view rest = line.substr(4);
      // The finish line is tested before the bounty wording, so that "eliminated" in it is not
      // taken for a bounty amount.
      if (rest.starts_with("finished")) {
        user_finish_seen = true;
        if (auto at = rest.find(" in "); at != std::string_view::npos) {
          std::string_view after = rest.substr(at + 4);
          // Takes the leading digits only, so "finished in 3rd place" gives 3 whatever the ordinal
          // ending.
          std::size_t digits = 0;
          while (digits < after.size() && is_ascii_digit(after[digits])) ++digits;
          if (auto place = parse_u32(after.substr(0, digits)); place && digits > 0)
            user_place = place;
        }
        if (auto at = rest.find(" received "); at != std::string_view::npos) {
          summary.prize_cents = first_money_amount(rest.substr(at + 10));
        }
      } else if (has_bounty_wording(rest)) {
        summary.bounties_cents = first_money_amount(rest);
      }
      // The count is the last word before the marker: "made 2 re-entries" gives 2. This is tested
      // on finish lines as well.
      if (auto at = rest.find(" re-entr"); at != std::string_view::npos) {
        std::string_view before = rest.substr(0, at);
        const std::size_t space = before.rfind(' ');
        summary.re_entries =
            parse_u32(space == std::string_view::npos ? before : before.substr(space + 1));
      }
      continue;
    }
    if (contains(line, ": ")) {
      if (auto finisher = read_finish_line(line)) {
        finishers.push_back(*finisher);
        continue;
      }
    }
    // A line that fits nothing else can name the tournament, but only before the buy-in and only
    // if the header gave no name. Lines with a colon are left out as unknown details.
    if (buy_in_seen || name || line.starts_with("Tournament ")) continue;
    if (!contains(line, ":")) name = line;
  }

  if (!buy_in_seen) return refuse(header, "no buy-in");
  if (name && !name->empty()) summary.name = std::string(*name);
  // Zero cents is a free tournament; a chip buy-in has no cents at all and therefore does not take
  // the prize pool's currency.
  if (summary.buy_in_cents == 0 && !summary.currency) summary.currency = prize_pool_currency;

  if (user_finish_seen || user_place) {
    const Finisher* chosen = nullptr;
    // A player who entered more than once can have several finish lines. The first one under a
    // screen name is kept as a fallback, and one at the user's own place replaces it and ends the
    // search.
    for (const Finisher& f : finishers) {
      const std::string_view cleaned = clean_finish_name(f.player);
      if (std::find(screen_names.begin(), screen_names.end(), cleaned) == screen_names.end())
        continue;
      if (!chosen) chosen = &f;
      if (user_place && f.place == *user_place) {
        chosen = &f;
        break;
      }
    }
    if (chosen) {
      summary.hero = std::string(clean_finish_name(chosen->player));
      std::optional<std::int64_t> entry_prize;
      std::optional<std::int64_t> entry_bounty;
      std::string_view prize_text = chosen->prize_text;
      while (true) {
        // Splitting needs the space after the comma, so "$1,000.00" stays whole. Of the pieces
        // without bounty wording the first amount is the prize; pieces with such wording give the
        // bounty.
        const std::size_t at = prize_text.find(", ");
        std::string_view piece = trim(prize_text.substr(0, at));
        if (auto amount = first_money_amount(piece)) {
          if (has_bounty_wording(piece))
            entry_bounty = amount;
          else if (!entry_prize)
            entry_prize = amount;
        }
        if (at == std::string_view::npos) break;
        prize_text.remove_prefix(at + 2);
      }
      // A won seat is worth the target tournament's buy-in, but only when both currencies agree,
      // since the summary holds a single currency for its amounts.
      if (!entry_prize && contains(chosen->prize_text, "qualified for the target tournament") &&
          target_known && summary.currency == target_currency) {
        entry_prize = target_cents;
      }
      // Amounts from the user's own lines take precedence; the finish list only fills what they
      // left open.
      if (!summary.prize_cents) summary.prize_cents = entry_prize;
      if (!summary.bounties_cents) summary.bounties_cents = entry_bounty;
    }
    // Without a buy-in in money, as with chips, the results are not kept as money either. With
    // one, a known place and no prize found count as a prize of zero rather than an unknown one.
    if (!summary.buy_in_cents) {
      summary.prize_cents.reset();
      summary.bounties_cents.reset();
    } else if (user_place && !summary.prize_cents) {
      summary.prize_cents = 0;
    }
  }
  // Comes from the user's own finish line alone, not from the finisher chosen above.
  summary.place = user_place;
  return summary;
}

}  // namespace tarvo
