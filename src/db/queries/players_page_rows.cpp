#include "db/queries/players_page_rows.h"

#include <utility>
#include <vector>

#include "core/unicode_text.h"
#include "core/utf8_text.h"
#include "db/queries/count_reads.h"
#include "db/row_reads.h"
#include "stats/stats_table.h"

namespace tarvo {
namespace {

// The table a statement walks first: the set, or one of the small tables beside it.
enum class Drive : std::uint8_t { set, labels, notes, seen };

// How a statement walked from the set reads `player_totals`: as the planner likes, whole in
// its table's order (when every row is read anyway: the planner would take an index of the
// minimum-hands condition and look each row up apart), or by the names' index, which holds
// all a search reads.
enum class Walk : std::uint8_t { planner, whole, names };

// The tables joined to the set for the columns the conditions and the order read.
struct Joins {
  bool notes = false;
  bool labels = false;
  bool seen = false;
};

class RowsPage {
 public:
  RowsPage(const sqlite::Connection& connection, const PlayerQuery& query,
           std::optional<GameFormat> format, std::optional<std::uint8_t> seats)
      : connection_(connection),
        query_(query),
        format_(format),
        seats_(seats),
        set_conditions_((format ? 1 : 0) + (seats ? 1 : 0)) {
    if (const StatEntry* stat = player_sort_stat(query.sort)) {
      for (std::string_view end : {"_count", "_total"}) {
        pair_.push_back(std::string(stat->column) + std::string(end));
      }
    }
  }

  Result<PlayersPage> read(std::uint32_t page, std::uint32_t size) {
    PlayersPage result;
    TARVO_TRY(read_shelves(result.shelves));
    const std::int64_t offset = static_cast<std::int64_t>(size) * page;
    std::vector<PlayerKey> keys;
    if (searched_alone()) {
      // The players a search finds are few, or worth reading once: all of them in order, the
      // total and the page from the one pass over the names.
      TARVO_TRY(pick_rows(Drive::set, {.notes = without_notes()}, player_order_sql(query_), {}, 0,
                          -1, keys, !pair_.empty()));
      result.total = keys.size();
      const auto from = std::min<std::size_t>(keys.size(), static_cast<std::size_t>(offset));
      const auto to = std::min<std::size_t>(keys.size(), from + size);
      keys = std::vector<PlayerKey>(keys.begin() + static_cast<std::ptrdiff_t>(from),
                                    keys.begin() + static_cast<std::ptrdiff_t>(to));
    } else {
      TARVO_ASSIGN_OR_RETURN(result.total, read_total(result.shelves.everyone));
      TARVO_ASSIGN_OR_RETURN(keys, pick(offset, size));
    }
    TARVO_ASSIGN_OR_RETURN(result.players, read_picked_players(connection_, keys, format_, seats_));
    TARVO_ASSIGN_OR_RETURN(result.hands_by_seats, read_hands_by_seats(connection_));
    return result;
  }

 private:
  bool noted_only() const { return query_.notes == "with" || query_.notes == "recent"; }
  // A search that no label, no note and no order by a small table's key narrows first.
  bool searched_alone() const {
    return !to_lower_unicode(trim(query_.search)).empty() && !query_.label && !noted_only() &&
           query_.sort != "noted" && query_.sort != "lastSeen";
  }
  bool without_notes() const { return query_.notes == "without"; }
  bool any_filter() const {
    return !to_lower_unicode(trim(query_.search)).empty() || query_.label || noted_only() ||
           without_notes();
  }

  // The set's conditions, then the base's (minimum hands, sites), then, with `filters`, the
  // search, label and notes of `query`.
  WhereBuilder conditions(const PlayerQuery& query, bool filters) const {
    WhereBuilder where;
    if (format_) {
      where.push_bound("format = {}",
                       std::string(*format_ == GameFormat::tournament ? "tournament" : "cash"));
    }
    if (seats_) where.push_bound("max_seats = {}", std::int64_t{*seats_});
    push_player_base(where, query);
    if (filters) push_player_filters(where, query);
    return where;
  }

  // "WITH base AS (...), listed AS (...)" over the set's rows, walked from `drive`.
  std::string with(const WhereBuilder& where, Drive drive, Joins joins,
                   Walk walk = Walk::planner) const {
    std::string columns = "site, player, hands";
    for (const std::string& column : pair_) columns += ", " + column;
    const std::span<const std::string> all = where.conditions;
    // Walked whole, the counters of one format and table size are read in their table's order:
    // through their key, the planner would look every row up apart.
    std::string text = "WITH base AS (SELECT " + columns + " FROM " +
                       (format_ ? std::string(drive == Drive::set ? "counters NOT INDEXED WHERE "
                                                                  : "counters WHERE ") +
                                      joined_conditions(all.first(set_conditions_))
                                : std::string(walk == Walk::whole   ? "player_totals NOT INDEXED"
                                              : walk == Walk::names ? "player_totals INDEXED BY "
                                                                      "player_totals_name"
                                                                    : "player_totals")) +
                       "),\n     listed AS (SELECT base.site AS site, base.player AS player, "
                       "base.hands AS hands";
    for (const std::string& column : pair_) text += ", base." + column + " AS " + column;
    joins.labels = joins.labels || drive == Drive::labels;
    joins.notes = joins.notes || drive == Drive::notes;
    joins.seen = joins.seen || drive == Drive::seen;
    text += std::string(", ") + (joins.notes ? "n.updated_at" : "NULL") + " AS noted_at, " +
            (joins.labels ? "l.label_id" : "NULL") + " AS label_id, " +
            (joins.seen ? "s.played_at" : "NULL") + " AS seen_at\n       FROM ";
    constexpr std::string_view ON = " ON base.site = {0}.site AND base.player = {0}.player";
    auto on = [&](std::string_view alias) {
      std::string condition(ON);
      for (std::size_t at; (at = condition.find("{0}")) != std::string::npos;) {
        condition.replace(at, 3, alias);
      }
      return condition;
    };
    switch (drive) {
      case Drive::set: text += "base"; break;
      case Drive::labels: text += "player_labels AS l CROSS JOIN base" + on("l"); break;
      case Drive::notes: text += "player_notes AS n CROSS JOIN base" + on("n"); break;
      case Drive::seen: text += "players_seen AS s CROSS JOIN base" + on("s"); break;
    }
    if (joins.notes && drive != Drive::notes) {
      text += " LEFT JOIN player_notes AS n" + on("n");
    }
    if (joins.labels && drive != Drive::labels) {
      text += " LEFT JOIN player_labels AS l" + on("l");
    }
    if (joins.seen && drive != Drive::seen) text += " LEFT JOIN players_seen AS s" + on("s");
    return text + ")\n";
  }

  // The conditions past the set's, which the listed rows answer.
  std::string listed_conditions(const WhereBuilder& where,
                                std::initializer_list<std::string_view> more = {}) const {
    std::vector<std::string> conditions(
        where.conditions.begin() + static_cast<std::ptrdiff_t>(set_conditions_),
        where.conditions.end());
    for (std::string_view condition : more) conditions.emplace_back(condition);
    return joined_conditions(conditions);
  }

  Result<std::uint64_t> count(const PlayerQuery& query, bool filters, Drive drive, Joins joins,
                              Walk walk = Walk::planner) const {
    const WhereBuilder where = conditions(query, filters);
    return count_of(connection_,
                    with(where, drive, joins, walk) + "SELECT count(*) FROM listed WHERE " +
                        listed_conditions(where),
                    where.params);
  }

  Status read_shelves(Shelves& shelves) const {
    TARVO_ASSIGN_OR_RETURN(shelves.everyone, count(query_, false, Drive::set, {}));
    {
      const WhereBuilder where = conditions(query_, false);
      TARVO_ASSIGN_OR_RETURN(
          auto statement,
          connection_.prepare(with(where, Drive::notes, {}) + "SELECT noted_at FROM listed WHERE " +
                              listed_conditions(where)));
      TARVO_TRY(bind_values(statement, where.params));
      TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
        TARVO_ASSIGN_OR_RETURN(auto noted_at, row.get<std::string>(0));
        shelves.with_notes += 1;
        if (query_.noted_since && noted_at >= *query_.noted_since) shelves.recently_noted += 1;
        return {};
      }));
    }
    const WhereBuilder where = conditions(query_, false);
    TARVO_ASSIGN_OR_RETURN(
        auto statement,
        connection_.prepare(with(where, Drive::labels, {}) +
                            "SELECT label_id, count(*) FROM listed WHERE " +
                            listed_conditions(where) + " GROUP BY label_id ORDER BY label_id"));
    TARVO_TRY(bind_values(statement, where.params));
    return sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto label, row.get<std::int64_t>(0));
      TARVO_ASSIGN_OR_RETURN(auto players, row.get<std::int64_t>(1));
      shelves.labels.push_back(LabelShelf{label, unsigned_count(players)});
      return {};
    });
  }

  Result<std::uint64_t> read_total(std::uint64_t everyone) const {
    if (!any_filter()) return everyone;
    if (query_.label) return count(query_, true, Drive::labels, {.notes = true});
    if (noted_only()) return count(query_, true, Drive::notes, {});
    // A search, maybe without notes: the players found, less those of them with a note.
    PlayerQuery searched = query_;
    searched.notes.reset();
    TARVO_ASSIGN_OR_RETURN(auto found, count(searched, true, Drive::set, {}, set_walk(false)));
    if (!without_notes()) return found;
    TARVO_ASSIGN_OR_RETURN(auto noted, count(searched, true, Drive::notes, {}));
    return found > noted ? found - noted : 0;
  }

  // How a statement walked from the set reads it: a search through the names alone, a page
  // sorted by a statistic (`by_stat`) in the table's order, else as the planner likes.
  Walk set_walk(bool by_stat) const {
    if (by_stat) return Walk::whole;
    if (!to_lower_unicode(trim(query_.search)).empty()) return Walk::names;
    return Walk::planner;
  }

  // Up to `size` keys from `offset` on in `order`, walked from `drive`; `by_stat`: the order
  // is the sorted statistic's.
  Status pick_rows(Drive drive, Joins joins, std::string_view order,
                   std::initializer_list<std::string_view> more, std::int64_t offset,
                   std::int64_t size, std::vector<PlayerKey>& keys, bool by_stat = false) const {
    const Walk walk = drive == Drive::set ? set_walk(by_stat) : Walk::planner;
    WhereBuilder where = conditions(query_, true);
    const std::string listed = listed_conditions(where, more);
    const std::string limit = where.push_value(size);
    const std::string skip = where.push_value(offset);
    TARVO_ASSIGN_OR_RETURN(
        auto statement,
        connection_.prepare(with(where, drive, joins, walk) +
                            "SELECT site, player FROM listed WHERE " + listed + " ORDER BY " +
                            std::string(order) + " LIMIT " + limit + " OFFSET " + skip));
    TARVO_TRY(bind_values(statement, where.params));
    return sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto key, (row.get_row<std::string, std::string>()));
      if (!site_from_name(std::get<0>(key))) {
        return std::unexpected(Error{"a player has an unknown site: " + std::get<0>(key)});
      }
      keys.emplace_back(std::move(std::get<0>(key)), std::move(std::get<1>(key)));
      return {};
    });
  }

  // The players of the page: those with the small table's key (a note, a last sighting)
  // first in its order, then the others by hands and name. `first_count` counts the first
  // part, when `offset` passes its end.
  template <typename CountFirst>
  Result<std::vector<PlayerKey>> two_parts(Drive first, Joins joins, std::string_view first_order,
                                           std::string_view absent, CountFirst&& count_first,
                                           std::int64_t offset, std::int64_t size) const {
    std::vector<PlayerKey> keys;
    TARVO_TRY(pick_rows(first, joins, first_order, {}, offset, size, keys));
    const auto got = static_cast<std::int64_t>(keys.size());
    if (got == size) return keys;
    std::int64_t in_first = offset + got;
    if (got == 0) {
      TARVO_ASSIGN_OR_RETURN(auto counted, count_first());
      in_first = static_cast<std::int64_t>(counted);
    }
    TARVO_TRY(pick_rows(Drive::set, joins, REST_ORDER, {absent},
                        std::max<std::int64_t>(0, offset - in_first), size - got, keys));
    return keys;
  }

  Result<std::vector<PlayerKey>> pick(std::int64_t offset, std::int64_t size) const {
    std::vector<PlayerKey> keys;
    const std::string order = player_order_sql(query_);
    const std::string direction = query_.descending ? "DESC" : "ASC";
    const bool notes_read = noted_only() || without_notes() || query_.sort == "noted";
    const bool seen_read = query_.sort == "lastSeen";
    if (query_.label) {
      TARVO_TRY(pick_rows(Drive::labels, {.notes = notes_read, .seen = seen_read}, order, {},
                          offset, size, keys));
      return keys;
    }
    if (noted_only()) {
      TARVO_TRY(pick_rows(Drive::notes, {.seen = seen_read}, order, {}, offset, size, keys));
      return keys;
    }
    if (query_.sort == "noted") {
      // Without notes every player's note time is NULL: the players by hands and name alone.
      if (without_notes()) {
        TARVO_TRY(pick_rows(Drive::set, {.notes = true}, REST_ORDER, {}, offset, size, keys));
        return keys;
      }
      return two_parts(
          Drive::notes, {.notes = true}, "noted_at " + direction + ", " + std::string(REST_ORDER),
          "noted_at IS NULL", [&] { return count(query_, true, Drive::notes, {}); }, offset, size);
    }
    if (seen_read) {
      return two_parts(
          Drive::seen, {.notes = notes_read, .seen = true},
          "seen_at " + direction + ", " + std::string(REST_ORDER), "seen_at IS NULL",
          [&] { return count(query_, true, Drive::seen, {.notes = notes_read}); }, offset, size);
    }
    TARVO_TRY(pick_rows(Drive::set, {.notes = notes_read}, order, {}, offset, size, keys,
                        !pair_.empty()));
    return keys;
  }

  // The order of the players without the small table's key: by hands, most first, then by
  // name (player_order_sql's tail for the last-seen and note orders).
  static constexpr std::string_view REST_ORDER = "hands DESC, player COLLATE NOCASE";

  const sqlite::Connection& connection_;
  const PlayerQuery& query_;
  std::optional<GameFormat> format_;
  std::optional<std::uint8_t> seats_;
  std::size_t set_conditions_;  // the set's conditions, first in every builder
  std::vector<std::string> pair_;
};

}  // namespace

bool players_set_has_rows(std::optional<GameFormat> format, std::optional<std::uint8_t> seats) {
  return format.has_value() == seats.has_value();
}

Result<PlayersPage> read_players_page_rows(const sqlite::Connection& connection,
                                           const PlayerQuery& query,
                                           std::optional<GameFormat> format,
                                           std::optional<std::uint8_t> seats, std::uint32_t page,
                                           std::uint32_t size) {
  return RowsPage(connection, query, format, seats).read(page, size);
}

}  // namespace tarvo
