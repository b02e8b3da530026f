/*
 * Reads raw hand texts from the hands table and answers them as parsed hands, as text to share or
 * as lines drawn from a hand. The functions that take a connection do the work; the db_ functions
 * at the end run them through Database::write or Database::read. A text that no longer parses
 * counts as a missing hand or is skipped, so an error in a result comes from the database.
 */
#include "db/stored_hand_texts.h"

#include <algorithm>

#include "core/unicode_text.h"
#include "db/row_reads.h"
#include "db/stored_hand_parse.h"
#include "hands/hand_dispatch.h"
#include "stats/stored_hand_lines.h"

namespace tarvo {
namespace {

constexpr std::string_view SELECT_TEXT = "SELECT raw_text FROM hands WHERE id = ?1";

// Two empty lines between the hands of a shared hand history.
constexpr std::string_view HAND_SEPARATOR = "\n\n\n";

// Builds a JSON array such as [3,7], so that one bound parameter can carry any number of ids into
// json_each. No ids give [], which matches no session.
std::string ids_json(std::span<const std::int64_t> ids) {
  std::string json = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) json += ',';
    json += std::to_string(ids[i]);
  }
  json += ']';
  return json;
}

bool shows_cards_of(const ParsedHand& hand, std::string_view player) {
  return std::any_of(hand.shown.begin(), hand.shown.end(),
                     [&](const PlayerCards& shown) { return shown.player == player; });
}

}  // namespace

// An unknown id and a text that no longer parses both answer none; only the second is reported, by
// parse_hand_by_site.
Result<std::optional<ParsedHand>> stored_hand_by_id(const sqlite::Connection& connection,
                                                    std::int64_t id) {
  TARVO_ASSIGN_OR_RETURN(auto text, sqlite::query_row<std::string>(connection, SELECT_TEXT, id));
  if (!text) return std::optional<ParsedHand>{};
  HandResult result = parse_hand_by_site(*text);
  if (!result.has_value()) return std::optional<ParsedHand>{};
  return std::optional<ParsedHand>{std::move(*result)};
}

// A hand of either excluded site answers none, just as an unknown id does.
Result<std::optional<std::string>> hand_text_by_id(const sqlite::Connection& connection,
                                                   std::int64_t id) {
  return sqlite::query_row<std::string>(
      connection, "SELECT raw_text FROM hands WHERE id = ?1 AND site NOT IN ('winamax', 'ggpoker')",
      id);
}

Result<std::vector<std::string>> mucked_players_of_hand(const sqlite::Connection& connection,
                                                        std::int64_t id) {
  TARVO_ASSIGN_OR_RETURN(auto text, sqlite::query_row<std::string>(connection, SELECT_TEXT, id));
  if (!text) return std::vector<std::string>{};
  // Calls the parser directly, so a refusal is not passed to report_stored_hand_refused and simply
  // gives an empty list.
  const HandResult result = parse_stored_hand(*text);
  if (!result.has_value()) return std::vector<std::string>{};
  return stored_hand_lines(*text, *result);
}

Result<std::vector<ParsedHand>> shown_hands_of_player(const sqlite::Connection& connection,
                                                      SiteId site, std::string_view player,
                                                      std::size_t limit) {
  std::vector<ParsedHand> hands;
  if (limit == 0) return hands;
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached(
          "SELECT raw_text FROM hands\n"
          "         WHERE site = ?2 AND instr(raw_text, ?1) > 0\n"
          "           AND (instr(raw_text, 'shows [') > 0 OR instr(raw_text, 'mucked [') > 0)\n"
          "         ORDER BY played_at_ms DESC, id DESC"));
  // The arguments follow the parameter numbers, not their order in the SQL: ?1 is the player, ?2
  // the site.
  TARVO_TRY(statement.bind_all(player, site_name(site)));
  // The limit counts hands that pass the test below, not rows read, so it cannot become a LIMIT in
  // the SQL. Rows come newest first, and stepping stops once enough have passed.
  while (hands.size() < limit) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto text, statement.get<std::string>(0));
    HandResult result = parse_stored_hand(text);
    // The SQL finds the name anywhere in the text, so it also lets through a hand where this
    // player folded and another showed. The parsed cards decide.
    if (result.has_value() && shows_cards_of(*result, player)) {
      hands.push_back(std::move(*result));
    }
  }
  return hands;
}

Result<std::vector<std::string>> collect_session_hand_texts(const sqlite::Statement& statement) {
  TARVO_ASSIGN_OR_RETURN(auto texts, sqlite::collect_texts(statement));
  // Cuts each text in place to its trimmed length, so that the separator alone sets the gap
  // between joined hands.
  for (std::string& text : texts) text.resize(trim_end(text).size());
  return texts;
}

Result<std::string> session_hand_texts(const sqlite::Connection& connection,
                                       std::span<const std::int64_t> session_ids) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached(
          "SELECT raw_text FROM hands WHERE session_id IN (SELECT value FROM json_each(?1))\n"
          "           AND site NOT IN ('winamax', 'ggpoker')\n"
          "         ORDER BY played_at_ms, id"));
  // The JSON text is a temporary, gone before the first step, so it must not be bound with
  // bind_borrowed.
  TARVO_TRY(statement.bind_all(ids_json(session_ids)));
  TARVO_ASSIGN_OR_RETURN(auto texts, collect_session_hand_texts(statement));
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += HAND_SEPARATOR;
    joined += (texts)[i];
  }
  // Hands A and B give A, three newlines, B and one newline; no hands give an empty string, not a
  // lone newline.
  if (!texts.empty()) joined += '\n';
  return joined;
}

// An unknown name becomes pokerstars instead of an error, so the caller cannot tell the two apart.
SiteId site_id_from_stored_name(std::string_view name) {
  return site_from_name(name).value_or(SiteId::pokerstars);
}

DbResult<std::optional<ParsedHand>> db_get_hand(Database& db, std::int64_t id) {
  return db.write([&](const sqlite::Connection& c) { return stored_hand_by_id(c, id); });
}

DbResult<std::optional<std::string>> db_get_hand_history(Database& db, std::int64_t id) {
  return db.write([&](const sqlite::Connection& c) { return hand_text_by_id(c, id); });
}

DbResult<std::vector<std::string>> db_get_mucked(Database& db, std::int64_t id) {
  return db.write([&](const sqlite::Connection& c) { return mucked_players_of_hand(c, id); });
}

DbResult<std::vector<ParsedHand>> db_get_shown_hands(Database& db, SiteId site,
                                                     std::string_view player) {
  return db.write([&](const sqlite::Connection& c) {
    return shown_hands_of_player(c, site, player, SHOWN_HANDS_LIMIT);
  });
}

DbResult<std::string> db_read_session_hand_histories(const Database& db,
                                                     std::span<const std::int64_t> session_ids) {
  return db.read([&](const sqlite::Connection& c) { return session_hand_texts(c, session_ids); });
}

}  // namespace tarvo
