/*
 * Turns the text of one tournament summary into a `TournamentSummary`, or into a refusal that
 * carries the line it stopped at. The first line must be the header; the lines after it go one by
 * one through `read_line`, which tells the forms apart by their fixed words and writes into the
 * same summary. The helpers hand back a `Fault`: none means the line was read, a text becomes the
 * reason of the refusal. The first fault ends the reading, and what was filled in by then is
 * dropped. Missing lines are no fault, and a repeated line overwrites the earlier value.
 */
#include "hands/ggpoker/ggpoker_summary.h"

#include "core/unicode_text.h"
#include "hands/amount_sum.h"
#include "hands/ggpoker/ggpoker_amounts.h"
#include "hands/ggpoker/ggpoker_time.h"
#include "hands/summary_lines.h"

namespace tarvo {
namespace {

using Fault = std::optional<std::string_view>;

// "1st", "22nd", "3rd", "4th": the place, or none.
std::optional<std::uint32_t> parse_ordinal(std::string_view text) {
  // Counts the letters backwards from the end: "22nd" gives 2 and leaves "22" to be read as the
  // number.
  std::size_t letters = 0;
  while (letters < text.size() && is_ascii_letter(text[text.size() - 1 - letters])) ++letters;
  // Exactly two letters also means at least two bytes, which both `substr` calls below rely on.
  if (letters != 2) return std::nullopt;
  const std::string_view suffix = text.substr(text.size() - 2);
  if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return std::nullopt;
  return parse_u32(text.substr(0, text.size() - 2));
}

// The caller has checked that the line starts with "Tournament #"; cutting that prefix off a
// shorter line would throw. What follows is split twice, into number, name and game.
Fault read_header(std::string_view line, TournamentSummary& summary) {
  constexpr std::string_view NO_NUMBER = "no tournament number";
  auto number_and_rest = split_first(line.substr(std::string_view("Tournament #").size()), ", ");
  if (!number_and_rest) return NO_NUMBER;
  auto name_and_game = split_first(number_and_rest->second, ", ");
  if (!name_and_game) return "no game";
  // The number is read only after both splits, so a line without a game is refused for that even
  // when its number is bad too.
  auto id = parse_u64(number_and_rest->first);
  if (!id) return NO_NUMBER;
  summary.tournament_id = *id;
  summary.name = std::string(name_and_game->first);
  summary.game = std::string(name_and_game->second);
  return std::nullopt;
}

// "1st : Hero, $100": the user's place and prize.
Fault read_finish(std::string_view line, TournamentSummary& summary) {
  constexpr std::string_view UNREADABLE_PLACE = "an unreadable place";
  // `read_line` calls this only for lines that hold " : ", so the search succeeds and `colon + 3`
  // stays within the line.
  const std::size_t colon = line.find(" : ");
  auto player_and_prize = split_first(line.substr(colon + 3), ", ");
  if (!player_and_prize) return UNREADABLE_PLACE;
  if (player_and_prize->first != "Hero") return "somebody other than the player";
  summary.hero = "Hero";
  auto place = parse_ordinal(line.substr(0, colon));
  if (!place) return UNREADABLE_PLACE;
  summary.place = place;
  auto prize = parse_dollar_amount(player_and_prize->second);
  if (!prize) return "an unreadable prize";
  summary.prize_cents = static_cast<std::int64_t>(*prize);
  return std::nullopt;
}

// The forms are tried from top to bottom and the first that fits decides: if its value does not
// read, the line is refused and no later form is tried.
Fault read_line(std::string_view line, TournamentSummary& summary) {
  constexpr std::string_view BUY_IN = "Buy-in: ";
  constexpr std::string_view PLAYERS = " Players";
  constexpr std::string_view PRIZE_POOL = "Total Prize Pool: ";
  constexpr std::string_view STARTED = "Tournament started ";
  constexpr std::string_view MADE = "You made ";
  if (line.size() >= 8 && line.starts_with(BUY_IN)) {
    const std::string_view rest = line.substr(BUY_IN.size());
    // The buy-in is kept twice, as written and as a sum of its parts: "$9.20+$0.80" keeps that
    // text and gives 920 + 80 = 1000 cents.
    summary.buy_in = std::string(rest);
    auto parts = collect_summary_fields(rest, '+');
    if (!parts) return "an unreadable buy-in";
    AmountSum sum = 0;
    for (const Amount part : *parts) sum += part;
    // A sum the store cannot hold is no buy-in either.
    if (sum > MAX_STORABLE) return "an unreadable buy-in";
    // Narrowed only after the limit test above, on the full sum.
    summary.buy_in_cents = static_cast<std::int64_t>(sum);
    return std::nullopt;
  }
  if (line.size() >= 8 && line.ends_with(PLAYERS)) {
    auto players = parse_u32(line.substr(0, line.size() - PLAYERS.size()));
    if (!players) return "an unreadable field";
    summary.players = players;
    return std::nullopt;
  }
  if (line.size() >= 18 && line.starts_with(PRIZE_POOL)) {
    auto pool = parse_dollar_amount(line.substr(PRIZE_POOL.size()));
    if (!pool) return "an unreadable prize pool";
    summary.prize_pool_cents = static_cast<std::int64_t>(*pool);
    return std::nullopt;
  }
  if (line.size() >= 19 && line.starts_with(STARTED)) {
    auto started = parse_ggpoker_time(line.substr(STARTED.size()));
    if (!started) return "an unreadable time";
    summary.started = std::move(*started);
    return std::nullopt;
  }
  // A finish line has no fixed first word, so " : " marks it. This stands before the "You " tests,
  // so such a line holding " : " is read as a finish as well.
  if (line.find(" : ") != std::string_view::npos) return read_finish(line, summary);
  if (line.size() >= 9 && line.starts_with(MADE)) {
    // Only the number up to the first blank is read and the words after it are not looked at; a
    // line with no blank there is refused.
    const std::string_view rest = line.substr(MADE.size());
    const std::size_t blank = rest.find(' ');
    auto count = blank == std::string_view::npos ? std::nullopt : parse_u32(rest.substr(0, blank));
    if (!count) return "an unreadable re-entry";
    summary.re_entries = count;
    return std::nullopt;
  }
  // Other sentences to the user are accepted and not stored. This must stay below the "You made "
  // test, or the re-entries would be skipped here.
  if (line.size() >= 4 && line.starts_with("You ")) return std::nullopt;
  return "a summary line the parser does not know";
}

}  // namespace

// The last piece has no separator after it: `cut` is then npos and `substr` takes all that is
// left. An empty text still counts as one piece, so a returned list holds at least one amount.
std::optional<std::vector<Amount>> collect_summary_fields(std::string_view text, char separator) {
  std::vector<Amount> amounts;
  while (true) {
    const std::size_t cut = text.find(separator);
    auto amount = parse_dollar_amount(text.substr(0, cut));
    if (!amount) return std::nullopt;
    amounts.push_back(*amount);
    if (cut == std::string_view::npos) return amounts;
    text.remove_prefix(cut + 1);
  }
}

std::expected<TournamentSummary, HandRefusal> parse_ggpoker_summary(std::string_view text) {
  const std::vector<HandLine> lines = numbered_lines_trim_end(text);
  auto refuse = [](const HandLine& line, std::string_view reason) {
    return std::unexpected(HandRefusal{std::string(reason), line.first, std::string(line.second)});
  };
  if (lines.empty()) return std::unexpected(HandRefusal{"an empty summary", 1, {}});
  constexpr std::string_view START = "Tournament #";
  const HandLine& header = lines.front();
  if (header.second.size() < START.size() || !header.second.starts_with(START)) {
    return refuse(header, "not a tournament summary");
  }
  TournamentSummary summary;
  // Amounts are read by the dollar parser only, so the currency is fixed.
  summary.currency = Currency::usd;
  if (Fault fault = read_header(header.second, summary)) return refuse(header, *fault);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (Fault fault = read_line(lines[i].second, summary)) return refuse(lines[i], *fault);
  }
  return summary;
}

}  // namespace tarvo
