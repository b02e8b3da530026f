/*
 * Keeps the label palette and the players' labels in two tables and turns them into the records
 * and JSON the pages get. Colour and name are put into their stored form before any statement
 * runs, and a saved label is read back from the table for the answer. The functions on a bare
 * connection take no lock themselves; the db_ wrappers run them through db.write, the reading one
 * too. Refusals the user can cause travel as a LabelError or false, apart from database failures.
 */
#include "db/labels.h"

#include <tuple>

#include <fmt/format.h>

#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "db/row_reads.h"
#include "json/record.h"
#include "json/writer.h"

namespace tarvo {
namespace {

// The columns stand in the order of LabelRow, which is filled by position; list_label_colors
// selects them in the same order.
constexpr std::string_view SELECT_LABEL =
    "SELECT id, name, preset, color, position FROM label_colors WHERE id = ?1";

using LabelRow = std::tuple<std::int64_t, std::optional<std::string>, std::optional<std::string>,
                            std::string, std::uint32_t>;

LabelColor label_of_row(LabelRow&& row) {
  auto& [id, name, preset, color, position] = row;
  return LabelColor{id, std::move(name), std::move(preset), std::move(color), position};
}

// Takes lower case alone, which is enough because label_color_text lowers the letters first.
bool is_hex_digit(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f');
}

// Trimmed and lower-cased; none unless it is exactly "#" and six hexadecimal digits.
std::optional<std::string> label_color_text(std::string_view given) {
  std::string color(trim(given));
  for (char& c : color) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // " #E5484D " has become "#e5484d" by now and passes, while "#fff" fails with 4 characters. The
  // size is tested first, so an empty text never reaches color[0].
  if (color.size() != 7 || color[0] != '#') return std::nullopt;
  for (std::size_t i = 1; i < color.size(); ++i) {
    if (!is_hex_digit(color[i])) return std::nullopt;
  }
  return color;
}

LabelError database_failure(const Error& error) {
  return LabelError{LabelError::Kind::database, error.message};
}

constexpr auto LABEL_COLOR = json::record<LabelColor>(
    "LabelColor", json::field("id", &LabelColor::id), json::field("name", &LabelColor::name),
    json::field("preset", &LabelColor::preset), json::field("color", &LabelColor::color),
    json::field("position", &LabelColor::position));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(LabelColor, LABEL_COLOR)

void json_write(json::Writer& writer, const LabelList& value) {
  writer.begin_object();
  writer.plain_key("colors");
  json::Codec<std::vector<LabelColor>>::write(writer, value.colors);
  writer.plain_key("players");
  writer.begin_object();
  for (const auto& [key, label] : value.players) {
    writer.key(key);
    writer.i64(label);
  }
  writer.end_object();
  writer.end_object();
}

std::string LabelError::text() const {
  switch (kind) {
    case Kind::badColor: return "the color is not #rrggbb";
    case Kind::noSuchLabel: return "there is no such label";
    case Kind::tooMany: return fmt::format("there are {} labels already", MAX_LABELS);
    case Kind::database: return database_text;
  }
  // Reached only if kind holds a value outside the enumeration.
  return database_text;
}

Result<LabelList> list_label_colors(const sqlite::Connection& connection) {
  LabelList list;
  {
    TARVO_ASSIGN_OR_RETURN(
        auto statement,
        connection.prepare_cached(
            "SELECT id, name, preset, color, position FROM label_colors ORDER BY position, id"));
    TARVO_ASSIGN_OR_RETURN(auto rows, sqlite::collect_rows<LabelRow>(statement));
    for (LabelRow& row : rows) list.colors.push_back(label_of_row(std::move(row)));
  }
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(
                                             "SELECT site, player, label_id FROM player_labels"));
  TARVO_ASSIGN_OR_RETURN(
      auto rows,
      sqlite::collect_rows<std::tuple<std::string, std::string, std::int64_t>>(statement));
  std::vector<PlayerLabelRow> labels;
  labels.reserve(rows.size());
  for (auto& [site, player, label_id] : rows) {
    labels.push_back(PlayerLabelRow{std::move(site), std::move(player), label_id});
  }
  // The map is keyed by site and player together, so players of the same name at two sites keep
  // their own labels.
  list.players = player_label_map(labels);
  return list;
}

Result<bool> write_player_label(const sqlite::Connection& connection, SiteId site,
                                std::string_view player, std::optional<std::int64_t> label) {
  const std::string_view site_text = site_name(site);
  if (label) {
    TARVO_ASSIGN_OR_RETURN(auto exists,
                           sqlite::query_row<std::int64_t>(
                               connection, "SELECT id FROM label_colors WHERE id = ?1", *label));
    // Asking first lets an unknown label be answered as false, before anything is written, and not
    // as a database error.
    if (!exists) return false;
    // The table's key is (site, player), so a second label for a player meets the conflict and
    // replaces the first one along with its time.
    TARVO_TRY(connection.execute(
        "INSERT INTO player_labels (site, player, label_id, updated_at)\n"
        "         VALUES (?1, ?2, ?3, strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))\n"
        "         ON CONFLICT (site, player) DO UPDATE SET label_id = excluded.label_id, "
        "updated_at = excluded.updated_at",
        site_text, player, *label));
    return true;
  }
  // Clearing a player who has no label deletes no row and still answers true.
  TARVO_TRY(connection.execute("DELETE FROM player_labels WHERE site = ?1 AND player = ?2",
                               site_text, player));
  return true;
}

std::expected<LabelColor, LabelError> write_label_color(const sqlite::Connection& connection,
                                                        std::optional<std::int64_t> id,
                                                        std::string_view name,
                                                        std::string_view color) {
  const std::optional<std::string> color_text = label_color_text(color);
  if (!color_text) return std::unexpected(LabelError{LabelError::Kind::badColor, {}});
  std::optional<std::string> stored_name = chars_to_string(trim(name), MAX_LABEL_NAME_CHARS);
  // A name of nothing but spaces is stored as NULL, which leaves the label without a name of its
  // own.
  if (stored_name->empty()) stored_name.reset();

  std::int64_t label_id = 0;
  if (id) {
    auto changed = connection.execute("UPDATE label_colors SET name = ?2, color = ?3 WHERE id = ?1",
                                      *id, stored_name, *color_text);
    if (!changed) return std::unexpected(database_failure(changed.error()));
    // SQLite counts the rows the WHERE matched, even when the new values equal the old ones, so 0
    // means that the id does not exist.
    if (*changed == 0) return std::unexpected(LabelError{LabelError::Kind::noSuchLabel, {}});
    label_id = *id;
  } else {
    // Count and insert are two statements; the caller's write lock keeps every other writer
    // of the process out between them.
    auto count = sqlite::query_value<std::int64_t>(connection, "SELECT count(*) FROM label_colors");
    if (!count) return std::unexpected(database_failure(count.error()));
    // With 11 labels stored the twelfth still goes in; with 12 the call is refused.
    if (*count >= static_cast<std::int64_t>(MAX_LABELS)) {
      return std::unexpected(LabelError{LabelError::Kind::tooMany, {}});
    }
    // A new label goes after the highest position: with positions 1 to 7 it gets 8, and in an
    // empty palette coalesce gives 0 + 1 = 1. Gaps left by deleted labels are not filled.
    auto inserted = connection.execute(
        "INSERT INTO label_colors (name, preset, color, position)\n"
        "         VALUES (?1, NULL, ?2, (SELECT coalesce(max(position), 0) + 1 FROM label_colors))",
        stored_name, *color_text);
    if (!inserted) return std::unexpected(database_failure(inserted.error()));
    label_id = connection.last_insert_rowid();
  }

  // The row is read back because the caller knows neither the preset nor the position it holds.
  auto label = sqlite::query_tuple<LabelRow>(connection, SELECT_LABEL, label_id);
  if (!label) return std::unexpected(database_failure(label.error()));
  if (!*label) return std::unexpected(database_failure(sqlite::no_rows_error()));
  return label_of_row(std::move(**label));
}

Status remove_label_color(const sqlite::Connection& connection, std::int64_t id) {
  TARVO_ASSIGN_OR_RETURN(auto transaction, connection.begin());
  // The players' rows go first because they refer to the label. Should the second delete fail, the
  // transaction is never committed, so no player loses a label that still exists.
  TARVO_TRY(connection.execute("DELETE FROM player_labels WHERE label_id = ?1", id));
  TARVO_TRY(connection.execute("DELETE FROM label_colors WHERE id = ?1", id));
  return transaction.commit();
}

DbResult<LabelList> db_player_labels(Database& db) {
  return db.write([](const sqlite::Connection& c) { return list_label_colors(c); });
}

DbResult<bool> db_set_player_label(Database& db, SiteId site, std::string_view player,
                                   std::optional<std::int64_t> label) {
  return db.write(
      [&](const sqlite::Connection& c) { return write_player_label(c, site, player, label); });
}

DbResult<std::expected<LabelColor, LabelError>> db_save_label_color(Database& db,
                                                                    std::optional<std::int64_t> id,
                                                                    std::string_view name,
                                                                    std::string_view color) {
  return db.write(
      [&](const sqlite::Connection& c) -> Result<std::expected<LabelColor, LabelError>> {
        // The LabelError is wrapped as the value of a successful Result, which keeps its kind;
        // passed on as an ordinary failure it would be reduced to a database error.
        return write_label_color(c, id, name, color);
      });
}

DbResult<void> db_delete_label_color(Database& db, std::int64_t id) {
  return db.write([&](const sqlite::Connection& c) { return remove_label_color(c, id); });
}

}  // namespace tarvo
