/*
 * Reads all notes into a map and keeps or clears a single one. Storing goes through trim, cut,
 * then either a delete or an upsert followed by a read of the row, so the caller gets what the
 * table holds. The `db_` functions only choose the read or the write side of the database.
 */
#include "db/player_notes.h"

#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "db/player_label_map.h"
#include "db/row_reads.h"

namespace tarvo {

Result<PlayerNotes> read_player_notes(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached("SELECT site, player, note, updated_at FROM player_notes"));
  TARVO_ASSIGN_OR_RETURN(
      auto rows,
      sqlite::collect_rows<std::tuple<std::string, std::string, std::string, std::string>>(
          statement));
  PlayerNotes notes;
  for (auto& [site_text, player, note, updated_at] : rows) {
    const std::optional<SiteId> site = site_from_name(site_text);
    // A row whose site text is not a known name is passed over, so it cannot make the whole read
    // fail.
    if (!site) continue;
    notes.insert_or_assign(label_key(*site, player),
                           PlayerNote{std::move(note), std::move(updated_at)});
  }
  return notes;
}

Result<std::optional<PlayerNote>> store_player_note(const sqlite::Connection& connection,
                                                    SiteId site, std::string_view player,
                                                    std::string_view note) {
  const std::string_view site_text = site_name(site);
  // Trimming comes before the cut so that leading blanks do not use up the limit: ten blanks
  // before 2,000 characters still keep all 2,000, where the other order would keep 1,990.
  const std::string kept = chars_to_string(trim(note), MAX_NOTE_CHARS);
  // A note of blanks alone ends here too. Deleting a row that does not exist is no error, so
  // clearing twice gives the same answer.
  if (kept.empty()) {
    TARVO_TRY(connection.execute("DELETE FROM player_notes WHERE site = ?1 AND player = ?2",
                                 site_text, player));
    return std::optional<PlayerNote>{};
  }
  // The conflict clause needs a unique key over (site, player). `excluded` is the row that was
  // offered, so an existing note takes both the new text and the new time.
  TARVO_TRY(
      connection.execute("INSERT INTO player_notes (site, player, note, updated_at)\n"
                         "         VALUES (?1, ?2, ?3, strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))\n"
                         "         ON CONFLICT (site, player) DO UPDATE SET note = excluded.note, "
                         "updated_at = excluded.updated_at",
                         site_text, player, kept));
  // The time is made by SQLite inside the statement above, so it has to be read back to be
  // returned.
  TARVO_ASSIGN_OR_RETURN(
      auto stored,
      sqlite::query_tuple<std::tuple<std::string, std::string>>(
          connection, "SELECT note, updated_at FROM player_notes WHERE site = ?1 AND player = ?2",
          site_text, player));
  if (!stored) return std::optional<PlayerNote>{};
  auto& [text, updated_at] = *stored;
  return std::optional<PlayerNote>{PlayerNote{std::move(text), std::move(updated_at)}};
}

DbResult<PlayerNotes> db_player_notes(const Database& db) {
  return db.read([](const sqlite::Connection& c) { return read_player_notes(c); });
}

DbResult<std::optional<PlayerNote>> db_write_player_note(Database& db, SiteId site,
                                                         std::string_view player,
                                                         std::string_view note) {
  return db.write(
      [&](const sqlite::Connection& c) { return store_player_note(c, site, player, note); });
}

}  // namespace tarvo
