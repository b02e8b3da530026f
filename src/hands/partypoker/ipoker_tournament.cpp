/*
 * Builds a tournament summary from the direct children of a session's `general` element. Checks
 * run in two stages: a text that does not parse, or lacks a readable tournament code or place,
 * yields nothing; past that point an unreadable total buy-in or prize yields a refusal placed at
 * the start of `general`. Optional details such as the name and start time are filled last and
 * cannot stop the result.
 */
#include "hands/partypoker/ipoker_tournament.h"

#include <algorithm>

#include "core/unicode_text.h"
#include "hands/hand_text.h"
#include "hands/partypoker/ipoker_values.h"
#include "hands/partypoker/ipoker_xml.h"

namespace tarvo {

std::optional<std::expected<TournamentSummary, HandRefusal>> parse_ipoker_tournament(
    std::string_view text, std::span<const std::string> screen_names) {
  auto document = read_xml_document(text);
  if (!document) return std::nullopt;
  auto general = first_child(document->root(), "general");
  if (!general) return std::nullopt;
  // An absent child gives nothing and an empty one gives empty text; for the code and the place,
  // `value_or` makes both cases alike.
  auto child = [&](std::string_view name) { return child_text(*general, name); };

  TournamentSummary summary;
  auto id = parse_u64(child("tournamentcode").value_or(""));
  if (!id) return std::nullopt;
  summary.tournament_id = *id;
  summary.place = parse_u32(child("place").value_or(""));
  if (!summary.place) return std::nullopt;
  std::optional<Currency> currency;
  if (auto code = child("tournamentcurrency")) currency = read_ipoker_currency(*code);

  auto refuse = [&](std::string_view reason) {
    return std::unexpected(refusal_at(text, general->start(), reason));
  };
  auto total = child("totalbuyin");
  auto buy_in = total ? read_ipoker_amount(*total, true) : std::nullopt;
  if (!buy_in) return refuse("a buy-in that does not read");
  auto win = child("win");
  auto prize = win ? read_ipoker_amount(*win, true) : std::nullopt;
  if (!prize) return refuse("a prize that does not read");
  // Amounts read are storable, so they fit signed 64 bits.
  summary.buy_in_cents = static_cast<std::int64_t>(*buy_in);
  summary.prize_cents = static_cast<std::int64_t>(*prize);

  if (auto nickname = child("nickname")) {
    if (std::find(screen_names.begin(), screen_names.end(), *nickname) != screen_names.end()) {
      summary.hero = std::string(*nickname);
    }
  }
  if (auto name = child("tournamentname")) summary.name = std::string(*name);
  summary.game = "No Limit Hold'em";
  summary.buy_in = ipoker_buy_in_text(child("buyin").value_or(""), currency);
  if (auto start = child("startdate")) summary.started = parse_ipoker_time(*start);
  // With a zero total the currency stays as the summary was created, though the buy-in text above
  // was still given it.
  if (*buy_in != 0) summary.currency = currency;
  return summary;
}

}  // namespace tarvo
