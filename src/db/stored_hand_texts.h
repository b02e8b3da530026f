#pragma once
// Stored hands given back: a hand parsed again, its text, the players whose mucked cards it
// shows, a player's newest hands with shown cards, and the texts of whole sessions. Winamax
// and GGPoker hands are never handed out as text. A stored text that no longer parses is no
// error.
//
// One hand is asked for by its number and, when the caller knows it, its site (a number is
// the site's own, so two sites may hold the same one). Without a site, a number that two
// sites hold names no hand.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/sqlite_connection.h"
#include "hands/hand_records.h"

namespace tarvo {

// The most hands `get_shown_hands` asks for.
inline constexpr std::size_t SHOWN_HANDS_LIMIT = 5;

// One stored hand's site and text; none without it, or without a site when two sites hold
// the number.
struct StoredHandText {
  SiteId site = SiteId::pokerstars;
  std::string text;
};
Result<std::optional<StoredHandText>> stored_hand_text(const sqlite::Connection& connection,
                                                       std::int64_t id, std::optional<SiteId> site);

// The hand parsed again; none without it or when the text no longer parses (logged).
Result<std::optional<ParsedHand>> stored_hand_by_id(const sqlite::Connection& connection,
                                                    std::int64_t id, std::optional<SiteId> site);

// The stored text of a PokerStars or partypoker hand; none otherwise.
Result<std::optional<std::string>> hand_text_by_id(const sqlite::Connection& connection,
                                                   std::int64_t id, std::optional<SiteId> site);

// The shown players, in the hand's shown order, whose lines show them mucking.
Result<std::vector<std::string>> mucked_players_of_hand(const sqlite::Connection& connection,
                                                        std::int64_t id,
                                                        std::optional<SiteId> site);

// Up to `limit` hands of the site, newest first, in which the player's own cards were shown.
Result<std::vector<ParsedHand>> shown_hands_of_player(const sqlite::Connection& connection,
                                                      SiteId site, std::string_view player,
                                                      std::size_t limit);

// The sessions' PokerStars and partypoker texts in time order, each without its closing
// white space, joined by two empty lines, with one final line break; "" without any.
Result<std::string> session_hand_texts(const sqlite::Connection& connection,
                                       std::span<const std::int64_t> session_ids);

// "pokerstars", "winamax", "partypoker", "ggpoker"; any other text gives PokerStars.
SiteId site_id_from_stored_name(std::string_view name);

// Column 0 of every row as text with its closing white space removed, in row order.
Result<std::vector<std::string>> collect_session_hand_texts(const sqlite::Statement& statement);

// The hand commands' reads, on the write connection under the write lock.
DbResult<std::optional<ParsedHand>> db_get_hand(Database& db, std::int64_t id,
                                                std::optional<SiteId> site);
DbResult<std::optional<std::string>> db_get_hand_history(Database& db, std::int64_t id,
                                                         std::optional<SiteId> site);
DbResult<std::vector<std::string>> db_get_mucked(Database& db, std::int64_t id,
                                                 std::optional<SiteId> site);
DbResult<std::vector<ParsedHand>> db_get_shown_hands(Database& db, SiteId site,
                                                     std::string_view player);
DbResult<std::string> db_read_session_hand_histories(const Database& db,
                                                     std::span<const std::int64_t> session_ids);

}  // namespace tarvo
