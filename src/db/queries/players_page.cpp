/*
 * Builds the players page from SQL text put together in layers: a WITH clause sums `counters` per
 * site and player, `listed_with` adds notes and labels, and the conditions and the ORDER BY come
 * from the query. `read_players_page` opens the transaction and calls the row-based or the summing
 * reader. The summing one counts shelves and total, picks one page of keys, then reads whole rows
 * for those keys. One builder runs through these steps: its values keep their numbers from push to
 * bind, while its conditions are cleared once they sit in the WITH text.
 */
#include "db/queries/players_page.h"

#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "core/unicode_text.h"
#include "core/utf8_text.h"
#include "db/queries/count_reads.h"
#include "db/queries/players_page_rows.h"
#include "db/stats_row.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto PLAYER_ROW = json::record<PlayerRow>(
    "PlayerRow", json::field("site", &PlayerRow::site), json::field("name", &PlayerRow::name),
    json::field("counters", &PlayerRow::counters), json::field("lastSeen", &PlayerRow::last_seen));
constexpr auto SEAT_HANDS = json::record<SeatHands>(
    "SeatHands", json::field("seats", &SeatHands::seats), json::field("hands", &SeatHands::hands));
constexpr auto LABEL_SHELF =
    json::record<LabelShelf>("LabelShelf", json::field("label", &LabelShelf::label),
                             json::field("players", &LabelShelf::players));
constexpr auto SHELVES =
    json::record<Shelves>("Shelves", json::field("everyone", &Shelves::everyone),
                          json::field("withNotes", &Shelves::with_notes),
                          json::field("recentlyNoted", &Shelves::recently_noted),
                          json::field("labels", &Shelves::labels));
constexpr auto PLAYERS_PAGE =
    json::record<PlayersPage>("PlayersPage", json::field("total", &PlayersPage::total),
                              json::field("players", &PlayersPage::players),
                              json::field("handsBySeats", &PlayersPage::hands_by_seats),
                              json::field("shelves", &PlayersPage::shelves));

// Both subqueries take the newest `players_seen` row, one for its time and one for its zone; a
// player without such a row gets NULL in both. The narrow variant below declares the same two
// column names, so the text built on top works with either.
constexpr std::string_view SEEN_COLUMNS =
    "         players AS (\n"
    "             SELECT summed.*,\n"
    "                    (SELECT played_at FROM players_seen WHERE site = summed.site AND player = "
    "summed.player ORDER BY played_at DESC LIMIT 1) AS seen_at,\n"
    "                    (SELECT zone FROM players_seen WHERE site = summed.site AND player = "
    "summed.player ORDER BY played_at DESC LIMIT 1) AS seen_zone\n"
    "             FROM summed\n"
    "         )\n";

// The narrow passes' `players`: when the player was last seen is looked up only where it is
// sorted by.
constexpr std::string_view UNSEEN_COLUMNS =
    "         players AS (SELECT summed.*, NULL AS seen_at, NULL AS seen_zone FROM summed)\n";

// The set's WITH text over the given counter columns, summed from the counters rows that
// meet the condition.
std::string set_with(std::string_view columns, std::string_view sums, std::string_view where,
                     bool seen = true) {
  // `columns` names what `sums` computes, so the two lists must agree in number and order. The
  // text ends after the `players` CTE without a comma: a SELECT can follow directly, and
  // `listed_with` adds the comma itself when more CTEs come.
  return "WITH summed (site, player, " + std::string(columns) + ") AS (\n" +
         "             SELECT site, player, " + std::string(sums) + " FROM counters WHERE " +
         std::string(where) + " GROUP BY site, player\n         ),\n" +
         std::string(seen ? SEEN_COLUMNS : UNSEEN_COLUMNS);
}

// An absent format or table size adds no condition, so the sums then run over all formats or
// sizes. Format is pushed before seats, and later pushes number their values after these.
WhereBuilder set_builder(std::optional<GameFormat> format, std::optional<std::uint8_t> seats) {
  WhereBuilder where;
  if (format) {
    where.push_bound("format = {}",
                     std::string(format == GameFormat::tournament ? "tournament" : "cash"));
  }
  if (seats) where.push_bound("max_seats = {}", std::int64_t{*seats});
  return where;
}

// The narrow columns a page's choice and counts need: the hands, and the pair of the sorted
// statistic.
std::pair<std::string, std::string> narrow_columns(const PlayerQuery& query) {
  // Both lists grow together. For a statistic with column `c` they become "hands, c_count,
  // c_total" and the three matching sums; for a sort that names no statistic only the hands
  // remain.
  std::string columns = "hands";
  std::string sums = "coalesce(sum(hands), 0)";
  if (const StatEntry* stat = player_sort_stat(query.sort)) {
    for (std::string_view end : {"_count", "_total"}) {
      const std::string column = std::string(stat->column) + std::string(end);
      columns += ", " + column;
      sums += ", coalesce(sum(" + column + "), 0)";
    }
  }
  return {columns, sums};
}

// The shelves over the base conditions, and the number of those players that also meet the
// search, label and notes conditions (the page's total), in one pass over the sums.
Result<std::pair<Shelves, std::uint64_t>> read_shelves(const sqlite::Connection& connection,
                                                       const std::string& listed,
                                                       const WhereBuilder& where,
                                                       std::size_t base_conditions,
                                                       const PlayerQuery& query) {
  // The first `base_conditions` entries are the base conditions and the rest are the filters, so
  // the caller must have pushed them in that order.
  const std::span<const std::string> all = where.conditions;
  // `notedSince` takes the number after every other value; absent, it is bound as NULL and
  // nothing is recent.
  const int since = static_cast<int>(where.params.size()) + 1;
  // Base conditions go in the WHERE and filters only in the last CASE, so the shelves ignore the
  // search while the total follows it: with 50 base players of whom 3 match, everyone is 50 and
  // the total 3. The filters stand before the base conditions in the text although their values
  // were pushed later, so the conditions depend on numbered parameters.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare(listed +
                         " SELECT label_id, count(*), count(noted_at), count(CASE WHEN "
                         "noted_at >= ?" +
                         std::to_string(since) + " THEN 1 END), count(CASE WHEN " +
                         joined_conditions(all.subspan(base_conditions)) +
                         " THEN 1 END)\n         FROM listed WHERE " +
                         joined_conditions(all.first(base_conditions)) + " GROUP BY label_id"));
  TARVO_TRY(statement.check_parameter_count(since));
  // SQLite numbers parameters from 1 and the vector from 0, hence `i - 1`; the last number is left
  // for `noted_since`.
  for (int i = 1; i < since; ++i) {
    TARVO_TRY(std::visit([&](const auto& value) { return statement.bind(i, value); },
                         where.params[static_cast<std::size_t>(i - 1)]));
  }
  TARVO_TRY(statement.bind(since, query.noted_since));
  std::uint64_t total = 0;
  Shelves shelves;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto label, statement.get<std::optional<std::int64_t>>(0));
    TARVO_ASSIGN_OR_RETURN(auto everyone, statement.get<std::int64_t>(1));
    TARVO_ASSIGN_OR_RETURN(auto noted, statement.get<std::int64_t>(2));
    TARVO_ASSIGN_OR_RETURN(auto recent, statement.get<std::int64_t>(3));
    const std::uint64_t players = unsigned_count(everyone);
    // The groups add up to the whole list, the one with a NULL label included. Groups of 40 (no
    // label), 6 and 4 give everyone = 50 but only two label shelves.
    shelves.everyone += players;
    shelves.with_notes += unsigned_count(noted);
    shelves.recently_noted += unsigned_count(recent);
    TARVO_ASSIGN_OR_RETURN(auto matching, statement.get<std::int64_t>(4));
    total += unsigned_count(matching);
    if (label) shelves.labels.push_back(LabelShelf{*label, players});
  }
  return std::pair{std::move(shelves), total};
}

// The page's players, in page order, from the narrow sums.
Result<std::vector<PlayerKey>> pick_page(const sqlite::Connection& connection,
                                         const std::string& listed, WhereBuilder where,
                                         const PlayerQuery& query, std::uint32_t page,
                                         std::uint32_t size) {
  const std::string conditions = joined_conditions(where.conditions);
  // `where` is this function's own copy, so the limit and offset do not reach the caller's
  // builder. They are pushed as values without a condition, after `conditions` was joined.
  const std::string limit = where.push_value(static_cast<std::int64_t>(size));
  // Widened before multiplying, since the product can pass 32 bits: size 50 and page 2 give offset
  // 100, but 100000 times 50000 is 5000000000. Pages count from 0.
  const std::string offset =
      where.push_value(static_cast<std::int64_t>(size) * static_cast<std::int64_t>(page));
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare(listed + " SELECT site, player FROM listed WHERE " +
                                            conditions + " ORDER BY " + player_order_sql(query) +
                                            " LIMIT " + limit + " OFFSET " + offset));
  TARVO_TRY(bind_values(statement, where.params));
  std::vector<PlayerKey> keys;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto key, (statement.get_row<std::string, std::string>()));
    // An unknown site fails the whole page. Skipping the player would leave the page short of the
    // players the total counts.
    if (!site_from_name(std::get<0>(key))) {
      return std::unexpected(Error{"a player has an unknown site: " + std::get<0>(key)});
    }
    keys.emplace_back(std::move(std::get<0>(key)), std::move(std::get<1>(key)));
  }
  return keys;
}

}  // namespace

Result<std::vector<PlayerRow>> read_picked_players(const sqlite::Connection& connection,
                                                   std::span<const PlayerKey> keys,
                                                   std::optional<GameFormat> format,
                                                   std::optional<std::uint8_t> seats) {
  std::vector<PlayerRow> rows;
  // A page past the end of the list picks no keys, and no query is needed.
  if (keys.empty()) return rows;
  WhereBuilder where = set_builder(format, seats);
  // The names travel as one JSON array in a single bound value, such as ["ann","bo"], so the
  // number of parameters does not depend on the page size. `to_compact` does the quoting of each
  // name.
  std::string names = "[";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) names += ',';
    names += json::to_compact(keys[i].second);
  }
  names += ']';
  where.push_bound("player IN (SELECT value FROM json_each({}))", names);
  // The name condition sits inside the WITH text, so only rows of these names are summed over all
  // the counter columns. Last seen is looked up here too, because `seen` keeps its default of
  // true.
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare(set_with(stat_columns(), counter_sum_columns(),
                                                     joined_conditions(where.conditions)) +
                                            " SELECT * FROM players"));
  TARVO_TRY(bind_values(statement, where.params));
  std::map<PlayerKey, PlayerRow> found;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto player, read_stats_summary_row(statement));
    // Built before the row is moved into the map. The site goes back to text because the keys
    // carry the site text that `pick_page` read.
    PlayerKey key{std::string(site_name(player.site)), player.name};
    found.insert_or_assign(std::move(key), std::move(player));
  }
  // The query matches names alone and sets no order, so it can also return a player of the same
  // name on another site. Looking up by site and name drops those and restores the page order.
  // Rows are moved out of the map, which relies on each key being given once.
  for (const PlayerKey& key : keys) {
    const auto it = found.find(key);
    if (it != found.end()) rows.push_back(std::move(it->second));
  }
  return rows;
}

const StatEntry* player_sort_stat(std::string_view sort) {
  for (const StatEntry& entry : STATS) {
    if (entry.json_key == sort) return &entry;
  }
  // Runs only when no entry has the text as its JSON key, so a key wins over an equal column name
  // of another entry.
  for (const StatEntry& entry : STATS) {
    if (entry.column == sort) return &entry;
  }
  return nullptr;
}

TARVO_JSON_DEFINE_WRITER(PlayerRow, PLAYER_ROW)
TARVO_JSON_DEFINE_WRITER(SeatHands, SEAT_HANDS)
TARVO_JSON_DEFINE_WRITER(LabelShelf, LABEL_SHELF)
TARVO_JSON_DEFINE_WRITER(Shelves, SHELVES)
TARVO_JSON_DEFINE_WRITER(PlayersPage, PLAYERS_PAGE)

PlayerSet read_counters_stats(std::optional<GameFormat> format, std::optional<std::uint8_t> seats) {
  PlayerSet set;
  set.where = set_builder(format, seats);
  set.with =
      set_with(stat_columns(), counter_sum_columns(), joined_conditions(set.where.conditions));
  // The format and size conditions are already in the WITH text and apply to `counters` rows, so
  // they must not appear again in the outer WHERE. Their values stay, since the WITH text still
  // refers to them, and values pushed later are numbered after them.
  set.where.conditions.clear();
  return set;
}

// Extends the set with notes and labels. Left joins keep players who have neither; their
// `noted_at` and `label_id` are NULL, which the notes filters and the shelf counts rely on.
std::string listed_with(std::string_view player_set_with) {
  std::string text(player_set_with);
  // Drops the line break so that the comma joins directly to the closing bracket of `players`.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text +
         ",\n"
         "             noted AS (SELECT site AS noted_site, player AS noted_player, updated_at AS "
         "noted_at FROM player_notes),\n"
         "             labelled AS (SELECT site AS labelled_site, player AS labelled_player, "
         "label_id FROM player_labels),\n"
         "             listed AS (\n"
         "                 SELECT players.*, noted.noted_at, labelled.label_id FROM players\n"
         "                 LEFT JOIN noted ON noted.noted_site = players.site AND "
         "noted.noted_player = players.player\n"
         "                 LEFT JOIN labelled ON labelled.labelled_site = players.site AND "
         "labelled.labelled_player = players.player\n"
         "             )\n";
}

// `hands` is the sum over the chosen set, not a single counters row: with a minimum of 100, a
// player with rows of 60 and 50 hands passes with 110. Call this before `push_player_filters`,
// because `read_shelves` splits the conditions by position.
void push_player_base(WhereBuilder& where, const PlayerQuery& query) {
  where.push_bound("hands >= {}", std::int64_t{query.min_hands});
  push_site_list(where, "site", chosen_sites(query.site, query.sites));
}

void push_player_filters(WhereBuilder& where, const PlayerQuery& query) {
  const std::string search = to_lower_unicode(trim(query.search));
  // A search of blanks trims to nothing and filters nothing. `instr` looks for the literal text,
  // so % and _ are ordinary characters here, unlike in LIKE. The text is bound twice, once for the
  // name and once for the note.
  if (!search.empty()) {
    where.push_bound_pair(
        "(instr(lower(player), {}) > 0\n"
        "              OR (site, player) IN (SELECT site, player FROM player_notes WHERE "
        "instr(lower(note), {}) > 0))",
        search, search);
  }
  if (query.label) where.push_bound("label_id = {}", *query.label);
  if (query.notes == "with") where.push_condition("noted_at IS NOT NULL");
  if (query.notes == "without") where.push_condition("noted_at IS NULL");
  // "Recent" without a starting time matches nobody, in line with the shelf count, which is 0 when
  // that time is NULL. Other unlisted `notes` texts add no condition.
  if (query.notes == "recent") {
    if (query.noted_since) {
      where.push_bound("noted_at >= {}", *query.noted_since);
    } else {
      where.push_condition("0 = 1");
    }
  }
}

std::string player_order_sql(const PlayerQuery& query) {
  const std::string direction = query.descending ? "DESC" : "ASC";
  // Ends each ordering, so that players with equal values follow by name without regard to ASCII
  // case.
  const std::string tie = "player COLLATE NOCASE";
  if (query.sort == "name") return tie + " " + direction;
  if (query.sort == "hands") return "hands " + direction + ", " + tie;
  // The IS NULL term has no direction of its own: players without a time come last whether the
  // sort is ascending or descending.
  if (query.sort == "lastSeen") {
    return "seen_at IS NULL, seen_at " + direction + ", hands DESC, " + tie;
  }
  if (query.sort == "noted") {
    return "noted_at IS NULL, noted_at " + direction + ", hands DESC, " + tie;
  }
  if (const StatEntry* stat = player_sort_stat(query.sort)) {
    const std::string c(stat->column);
    // Three steps. Players with 0 of 0 have no value and go last in both directions. A count above
    // 0 over a total of 0 ranks as larger than any ratio: descending, 3 over 0 comes before 30
    // over 10. The rest sort by the ratio, where `* 1.0` forces real division, since 1 / 3 in
    // integers would be 0.
    return c + "_total = 0 AND " + c + "_count = 0, " + c + "_total = 0 " + direction +
           ", CASE WHEN " + c + "_total = 0 THEN 0 ELSE " + c + "_count * 1.0 / " + c +
           "_total END " + direction + ", hands DESC, " + tie;
  }
  // An unknown sort text falls back to most hands first and ignores the direction.
  return "hands DESC, " + tie;
}

Result<PlayersPage> read_players_page(const sqlite::Connection& connection,
                                      const PlayerQuery& query, std::optional<GameFormat> format,
                                      std::optional<std::uint8_t> seats, std::uint32_t page,
                                      std::uint32_t size) {
  // One transaction spans all the page's queries, so a write from another connection between them
  // cannot make the total, the shelves and the rows disagree.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  TARVO_ASSIGN_OR_RETURN(
      auto result, players_set_has_rows(format, seats)
                       ? read_players_page_rows(connection, query, format, seats, page, size)
                       : read_players_page_by_sums(connection, query, format, seats, page, size));
  TARVO_TRY(snapshot.commit());
  return result;
}

Result<PlayersPage> read_players_page_by_sums(const sqlite::Connection& connection,
                                              const PlayerQuery& query,
                                              std::optional<GameFormat> format,
                                              std::optional<std::uint8_t> seats, std::uint32_t page,
                                              std::uint32_t size) {
  WhereBuilder where = set_builder(format, seats);
  // Kept as text for the two WITH clauses below, then cleared from the builder so that the base
  // conditions start at index 0. The values stay in the builder.
  const std::string set_conditions = joined_conditions(where.conditions);
  where.conditions.clear();
  // This text and `ordered` contain the same set conditions with the same parameter numbers, so
  // one builder can serve both queries. The counts need no sort column and no last-seen time.
  const std::string counted =
      listed_with(set_with("hands", "coalesce(sum(hands), 0)", set_conditions, false));
  const auto [columns, sums] = narrow_columns(query);
  // `seen_at` is filled only for the "lastSeen" sort, the one ordering that reads it.
  const std::string ordered =
      listed_with(set_with(columns, sums, set_conditions, query.sort == "lastSeen"));

  PlayersPage result;
  push_player_base(where, query);
  // Marks the border between base conditions and filters, so it must be taken between the two
  // pushes. With 2 base conditions and 2 filters, `read_shelves` uses entries 0 and 1 in its WHERE
  // and 2 and 3 in its CASE.
  const std::size_t base_conditions = where.conditions.size();
  push_player_filters(where, query);
  TARVO_ASSIGN_OR_RETURN(auto shelves_total,
                         read_shelves(connection, counted, where, base_conditions, query));
  std::tie(result.shelves, result.total) = std::move(shelves_total);
  // The total is already known here and does not depend on the page: past the last page the
  // players are empty while the total stays.
  TARVO_ASSIGN_OR_RETURN(auto keys, pick_page(connection, ordered, where, query, page, size));
  TARVO_ASSIGN_OR_RETURN(result.players, read_picked_players(connection, keys, format, seats));
  // Takes neither the query nor the format and size, so these counts stay the same whatever the
  // page filters on.
  TARVO_ASSIGN_OR_RETURN(result.hands_by_seats, read_hands_by_seats(connection));
  return result;
}

Result<PlayerRow> read_stats_summary_row(const sqlite::Statement& row) {
  PlayerRow player;
  // The counters start at column 2, after site and player. The 87 of them fill columns 2 to 88,
  // which puts `seen_at` at 89 and `seen_zone` at 90; a change in the number of counters must move
  // both.
  TARVO_ASSIGN_OR_RETURN(player.counters, read_stats_row(row, 2));
  TARVO_ASSIGN_OR_RETURN(auto seen_at, row.get<std::optional<std::string>>(89));
  TARVO_ASSIGN_OR_RETURN(auto seen_zone, row.get<std::optional<std::string>>(90));
  // Without a time there is no last-seen value at all; a time without a zone is kept, with an
  // empty zone.
  if (seen_at) player.last_seen = SiteTime{std::move(*seen_at), seen_zone.value_or("")};
  TARVO_ASSIGN_OR_RETURN(auto site, row.get<std::string>(0));
  const auto known = site_from_name(site);
  if (!known) return std::unexpected(Error{"a player has an unknown site: " + site});
  player.site = *known;
  TARVO_ASSIGN_OR_RETURN(player.name, row.get<std::string>(1));
  return player;
}

Result<std::vector<SeatHands>> read_hands_by_seats(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached(
          "SELECT max_seats, sum(hands) FROM hero_totals GROUP BY max_seats ORDER BY max_seats"));
  TARVO_TRY(statement.check_parameter_count(0));
  std::vector<SeatHands> seats;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto values, (statement.get_row<std::int64_t, std::int64_t>()));
    // Only the low byte of the table size is kept, so sizes up to 255 are unchanged.
    seats.push_back(SeatHands{static_cast<std::uint8_t>(std::get<0>(values) & 0xFF),
                              unsigned_count(std::get<1>(values))});
  }
  // Rewinds the cached statement, as SQLite requires before it can be bound again.
  statement.reset();
  return seats;
}

}  // namespace tarvo
