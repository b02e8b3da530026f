/*
 * Keeps the practice hands table: the functions taking a connection hold the SQL, and the `db_`
 * functions at the end run them through `Database::read` or `Database::write`. A row becomes a
 * hand through one conversion that parses the spot's JSON and checks it again, so listing,
 * reading, saving and renaming agree on what is readable. Saving and restoring each write, prune
 * and then commit in one transaction, which keeps the row limit true after either succeeds.
 */
#include "db/practice_hands.h"

#include <tuple>

#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "db/row_reads.h"
#include "json/json.h"
#include "logging/log.h"

namespace tarvo {
namespace {

using PracticeRow = std::tuple<std::int64_t, std::string, std::string, std::string>;

// The columns stand in the order of the PracticeRow tuple, as they do in the list statement; a
// column added or moved must change in all three.
constexpr std::string_view SELECT_ONE =
    "SELECT id, name, saved_at, spot FROM practice_hands WHERE id = ?1";

// Trimming comes before the cut, so blanks at the front do not use up the limit: 5 blanks and 85
// letters keep the first 80 letters. A name of blanks is stored as an empty text.
std::string practice_name(std::string_view name) {
  return chars_to_string(trim(name), MAX_PRACTICE_NAME_CHARS);
}

// The hand of a row, or none (with a warning) when its spot does not read or breaks a rule
// that a save would have refused (a restored database may hold such a row: it stays stored).
std::optional<PracticeHand> practice_hand_of(PracticeRow&& row) {
  // These names refer to the caller's tuple, so the moves at the end take the strings out of it
  // and the row must not be used afterwards.
  auto& [id, name, saved_at, spot_text] = row;
  auto spot = json::from_text<PracticeSpot>(spot_text);
  std::optional<std::string> refusal;
  if (!spot) {
    refusal = spot.error().message;
  } else {
    refusal = check_practice_spot(*spot);
  }
  // A parse error and a broken rule end the same way, in a warning with the row's id and the
  // reason, so one bad row does not fail a whole list.
  if (refusal) {
    logging::event(logging::Level::warn, logging::TARGET_DB,
                   "Practice hand " + std::to_string(id) + " could not be read: " + *refusal);
    return std::nullopt;
  }
  return PracticeHand{id, std::move(name), std::move(saved_at), std::move(*spot)};
}

}  // namespace

Result<std::vector<PracticeHand>> list_practice_hands(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached(
          "SELECT id, name, saved_at, spot FROM practice_hands ORDER BY saved_at DESC, id DESC"));
  TARVO_ASSIGN_OR_RETURN(auto rows, sqlite::collect_rows<PracticeRow>(statement));
  std::vector<PracticeHand> hands;
  hands.reserve(rows.size());
  for (PracticeRow& row : rows) {
    // Skipped rows make the answer shorter than the table, so its size is no count of the stored
    // rows.
    if (auto hand = practice_hand_of(std::move(row))) hands.push_back(std::move(*hand));
  }
  return hands;
}

Result<std::optional<PracticeHand>> read_practice_hand(const sqlite::Connection& connection,
                                                       std::int64_t id) {
  TARVO_ASSIGN_OR_RETURN(auto row, sqlite::query_tuple<PracticeRow>(connection, SELECT_ONE, id));
  if (!row) return std::optional<PracticeHand>{};
  return practice_hand_of(std::move(*row));
}

// The inner SELECT names the rows to keep, in the same order as the list, so what goes is the
// list's tail: of 502 rows the last two are deleted, of 500 or fewer none. It opens no
// transaction, which lets the insert and the restore call it inside theirs.
Result<std::int64_t> prune_practice_hands(const sqlite::Connection& connection) {
  return connection.execute(
      "DELETE FROM practice_hands WHERE id NOT IN\n"
      "         (SELECT id FROM practice_hands ORDER BY saved_at DESC, id DESC LIMIT ?1)",
      MAX_PRACTICE_HANDS);
}

Result<PracticeHand> insert_practice_hand(const sqlite::Connection& connection,
                                          std::string_view name, const PracticeSpot& spot) {
  const std::string spot_json = json::to_compact(spot);
  TARVO_ASSIGN_OR_RETURN(auto transaction, connection.begin());
  // The time is UTC text of fixed width, year first and down to milliseconds, so sorting it as
  // text sorts by time. Rows saved in the same millisecond fall back on the id.
  TARVO_TRY(
      connection.execute("INSERT INTO practice_hands (name, saved_at, spot)\n"
                         "         VALUES (?1, strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), ?2)",
                         practice_name(name), spot_json));
  // SQLite keeps this value per connection and deletes leave it alone, but another insert on the
  // connection would replace it, so it is read right after the INSERT.
  const std::int64_t id = connection.last_insert_rowid();
  TARVO_TRY(prune_practice_hands(connection));
  // Read after the prune, which may have taken the new row itself: if the clock was set back and
  // 500 rows carry later times, nothing is found here and the save ends in an error before the
  // commit. A spot that the check refuses ends the same way.
  TARVO_ASSIGN_OR_RETURN(auto stored, read_practice_hand(connection, id));
  if (!stored) return std::unexpected(sqlite::no_rows_error());
  TARVO_TRY(transaction.commit());
  return std::move(*stored);
}

// An unknown id updates no row, which is no error in SQL; the read that follows then finds nothing
// and gives the empty answer.
Result<std::optional<PracticeHand>> rename_practice_hand_row(const sqlite::Connection& connection,
                                                             std::int64_t id,
                                                             std::string_view name) {
  TARVO_TRY(connection.execute("UPDATE practice_hands SET name = ?1 WHERE id = ?2",
                               practice_name(name), id));
  return read_practice_hand(connection, id);
}

Result<std::int64_t> delete_practice_hand_row(const sqlite::Connection& connection,
                                              std::int64_t id) {
  return connection.execute("DELETE FROM practice_hands WHERE id = ?1", id);
}

// The hand keeps its old time, so the prune may remove it again at once: with 500 newer rows
// stored, the call succeeds and the hand is still gone. Unlike the insert, it does not read the
// row back.
Status restore_practice_hand_row(const sqlite::Connection& connection, const PracticeHand& hand) {
  const std::string spot_json = json::to_compact(hand.spot);
  TARVO_ASSIGN_OR_RETURN(auto transaction, connection.begin());
  TARVO_TRY(connection.execute(
      "INSERT OR REPLACE INTO practice_hands (id, name, saved_at, spot) VALUES (?1, ?2, ?3, ?4)",
      hand.id, practice_name(hand.name), hand.saved_at, spot_json));
  TARVO_TRY(prune_practice_hands(connection));
  return transaction.commit();
}

DbResult<std::vector<PracticeHand>> db_list_practice_hands(const Database& db) {
  return db.read([](const sqlite::Connection& c) { return list_practice_hands(c); });
}

DbResult<PracticeHand> db_save_practice_hand(Database& db, std::string_view name,
                                             const PracticeSpot& spot) {
  return db.write([&](const sqlite::Connection& c) { return insert_practice_hand(c, name, spot); });
}

DbResult<std::optional<PracticeHand>> db_rename_practice_hand(Database& db, std::int64_t id,
                                                              std::string_view name) {
  return db.write(
      [&](const sqlite::Connection& c) { return rename_practice_hand_row(c, id, name); });
}

DbResult<std::int64_t> db_delete_practice_hand(Database& db, std::int64_t id) {
  return db.write([&](const sqlite::Connection& c) { return delete_practice_hand_row(c, id); });
}

DbResult<void> db_restore_practice_hand(Database& db, const PracticeHand& hand) {
  return db.write([&](const sqlite::Connection& c) { return restore_practice_hand_row(c, hand); });
}

}  // namespace tarvo
