/*
 * Defines how cards, site times and tournaments go to and from JSON. The two records are described
 * by field tables that the hook macros turn into functions, while a card is handled by hand
 * because it is a bare string. Both card readers, one over text and one over a parsed JSON value,
 * go through card_from_json, so they accept the same cards and refuse with the same message.
 */
#include "hands/hand_records_json.h"

#include "hands/hand_text.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SITE_TIME = json::record<SiteTime>(
    "SiteTime", json::field("local", &SiteTime::local), json::field("zone", &SiteTime::zone));

// The defaulted fields are both optional members, so a tournament stored without them reads with
// none in each.
constexpr auto TOURNAMENT = json::record<Tournament>(
    "Tournament", json::field("id", &Tournament::id), json::field("buyIn", &Tournament::buy_in),
    json::field("level", &Tournament::level),
    json::field("buyInCents", &Tournament::buy_in_cents).defaulted(),
    json::field("currency", &Tournament::currency).defaulted());

}  // namespace

std::expected<Card, std::string> card_from_json(std::string_view text) {
  if (const std::optional<Card> card = parse_card(text)) return *card;
  return std::unexpected("not a card: " + std::string(text));
}

TARVO_JSON_DEFINE_HOOKS(SiteTime, SITE_TIME)
TARVO_JSON_DEFINE_HOOKS(Tournament, TOURNAMENT)

void json_write(json::Writer& writer, const Card& card) {
  // The narrowing loses nothing for a parsed card, whose rank and suit are both ASCII.
  const char text[2] = {static_cast<char>(card.rank), static_cast<char>(card.suit)};
  writer.string(std::string_view(text, 2));
}

bool json_read(json::TextReader& reader, Card& card) {
  // Looking at the next character first lets a number or an object be reported as a wrong type,
  // apart from a string that names no card.
  if (reader.peek() != '"') return reader.fail_invalid_type(json::message::EXPECTED_STRING);
  std::string_view text;
  if (!reader.read_string(text)) return false;
  auto parsed = card_from_json(text);
  if (!parsed) return reader.fail_here(std::move(parsed.error()));
  // Assigned only after a successful parse, so a failed read leaves the caller's card as it was.
  card = *parsed;
  return true;
}

bool json_read(json::ValueReader& reader, const nlohmann::json& source, Card& card) {
  if (!source.is_string()) return reader.fail_invalid_type(source, json::message::EXPECTED_STRING);
  auto parsed = card_from_json(source.get_ref<const std::string&>());
  if (!parsed) return reader.fail(std::move(parsed.error()));
  card = *parsed;
  return true;
}

}  // namespace tarvo
