#pragma once
// Player labels: the palette of coloured labels (`label_colors`, at most 12) that the user
// renames, recolours, extends and shrinks, and the one label each player of a site may carry
// (`player_labels`). The operations run on the write connection under the handle's lock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/player_label_map.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

inline constexpr std::size_t MAX_LABELS = 12;
inline constexpr std::size_t MAX_LABEL_NAME_CHARS = 24;

struct LabelColor {
  std::int64_t id = 0;
  std::optional<std::string> name;    // absent while a seeded label keeps its preset's name
  std::optional<std::string> preset;  // the seeded colour's word; absent for the user's own
  std::string color;                  // "#rrggbb", lower case
  std::uint32_t position = 0;         // place in the palette

  friend bool operator==(const LabelColor&, const LabelColor&) = default;
};

struct LabelList {
  std::vector<LabelColor> colors;  // by position, then id
  PlayerLabelMap players;          // "<site>/<player>" to label id

  friend bool operator==(const LabelList&, const LabelList&) = default;
};

TARVO_JSON_HOOKS(LabelColor);
// {"colors": [...], "players": {"<site>/<player>": id, ...}}; written only.
TARVO_JSON_WRITER(LabelList);

// Why a label colour was not saved.
struct LabelError {
  enum class Kind : std::uint8_t { badColor, noSuchLabel, tooMany, database };
  Kind kind = Kind::database;
  std::string database_text;  // the SQLite failure's text, for Kind::database

  // "the color is not #rrggbb", "there is no such label", "there are 12 labels already", or
  // the failure's own text.
  std::string text() const;

  friend bool operator==(const LabelError&, const LabelError&) = default;
};

// Every label and every labelled player (rows of other site texts left out).
Result<LabelList> list_label_colors(const sqlite::Connection& connection);

// Gives the player the label, or clears it (`label` none). False when the label does not
// exist (nothing written).
Result<bool> write_player_label(const sqlite::Connection& connection, SiteId site,
                                std::string_view player, std::optional<std::int64_t> label);

// Without an id adds a label after the highest position; with one renames and recolours it.
// The colour is trimmed and lower-cased, the name trimmed and cut to 24 characters (empty:
// none). Answers the label as stored.
std::expected<LabelColor, LabelError> write_label_color(const sqlite::Connection& connection,
                                                        std::optional<std::int64_t> id,
                                                        std::string_view name,
                                                        std::string_view color);

// Deletes the label and, in the same transaction, every player's use of it. An unknown id
// changes nothing and succeeds.
Status remove_label_color(const sqlite::Connection& connection, std::int64_t id);

// The same under the write lock of the handle.
DbResult<LabelList> db_player_labels(Database& db);
DbResult<bool> db_set_player_label(Database& db, SiteId site, std::string_view player,
                                   std::optional<std::int64_t> label);
// A closed database answers not open; every other failure is inside the LabelError.
DbResult<std::expected<LabelColor, LabelError>> db_save_label_color(Database& db,
                                                                    std::optional<std::int64_t> id,
                                                                    std::string_view name,
                                                                    std::string_view color);
DbResult<void> db_delete_label_color(Database& db, std::int64_t id);

}  // namespace tarvo
