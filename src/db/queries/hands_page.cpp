/*
 * Reads the hands list from the database: one page with its counts and filter facts, the ids of a
 * selection, and the distinct cash stakes. select turns a HandSelection into source, conditions,
 * values and order, and the page, the total and the ids are all built from that. The public reads
 * of a page and of ids register the money functions first, then do their work inside one
 * transaction. Paging values are appended to the same value list as the conditions, so a statement
 * that has no use for them must run before they are pushed.
 */
#include "db/queries/hands_page.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "db/queries/count_reads.h"
#include "db/queries/hand_filter_where.h"
#include "db/queries/hand_orders.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto STAKES_ROW =
    json::record<StakesRow>("StakesRow", json::field("currency", &StakesRow::currency),
                            json::field("smallBlind", &StakesRow::small_blind),
                            json::field("bigBlind", &StakesRow::big_blind));

// Each JSON name is tied to its member by pointer, so renaming a member leaves the written JSON
// unchanged.
constexpr auto HANDS_PAGE = json::record<HandsPage>(
    "HandsPage", json::field("total", &HandsPage::total), json::field("all", &HandsPage::all),
    json::field("hands", &HandsPage::hands),
    json::field("shownCurrency", &HandsPage::shown_currency),
    json::field("stakes", &HandsPage::stakes), json::field("anyImported", &HandsPage::any_imported),
    json::field("anyTournament", &HandsPage::any_tournament),
    json::field("anyCash", &HandsPage::any_cash),
    json::field("tournamentTitle", &HandsPage::tournament_title));

constexpr auto SITE_HAND_ID = json::record<SiteHandId>(
    "SiteHandId", json::field("site", &SiteHandId::site), json::field("id", &SiteHandId::id));

// In SQLite a CROSS JOIN keeps the tables in the written order, so the player's rows are the outer
// loop and each one looks up its hand. The join needs the site as well as the id to name one hand.
constexpr std::string_view DEALT_SOURCE =
    "hand_players AS dealt CROSS JOIN hands ON hands.site = dealt.site AND hands.id = "
    "dealt.hand_id";

// The selection's statement pieces: the filter's conditions and values, then the session's
// and the player's.
struct Selection {
  // Holds the conditions and the values bound to them. The limit and offset are added later as
  // values alone, after `conditions` has been joined.
  WhereBuilder where;
  std::size_t filter_conditions = 0;  // how many of the conditions the filter pushed
  bool player = false;
  // What follows FROM: the join through the player, or hands with or without a forced index.
  std::string source;
  std::string conditions;
  std::string order;
};

// Whether the hands of a period on some sites are best found by their time: no index serves
// a site with a period, and without statistics the planner takes the site's index (site, id),
// which reads every hand of the site. Left to the planner whenever a more selective index
// (tournament, import, session, stakes, player) may serve.
bool by_time(const HandSelection& selection) {
  const HandFilter& filter = selection.filter;
  // A period without a start does not count, as it sets no lower time from which an index could be
  // entered. One of the other filters being set is enough to leave the choice to the planner.
  return period_bounds(filter.period, selection.clock).start &&
         !chosen_sites(filter.site, filter.sites).empty() && !filter.tournament_id &&
         !filter.import_id && !selection.within && !filter.player && filter.stakes == "all";
}

Selection select(const HandSelection& selection) {
  Selection built;
  built.where = hand_filter_where(selection.filter, selection.clock);
  // Taken before the session and the player are pushed, so that count_total can tell whether the
  // filter itself narrows anything.
  built.filter_conditions = built.where.conditions.size();
  if (selection.within) built.where.push_bound("session_id = {}", *selection.within);
  built.player = selection.filter.player.has_value();
  if (built.player) built.where.push_bound("dealt.player = {}", *selection.filter.player);
  // The player's join wins over the time index. With INDEXED BY, SQLite refuses to prepare a
  // statement that cannot use the named index, so hands_time has to exist and to fit the
  // conditions by_time lets through.
  built.source = built.player         ? std::string(DEALT_SOURCE)
                 : by_time(selection) ? std::string("hands INDEXED BY hands_time")
                                      : std::string("hands");
  // Joined after the last condition is pushed; a condition added later would be missing from the
  // text while its value was still bound.
  built.conditions = joined_conditions(built.where.conditions);
  built.order = hand_order_sql(selection.order, built.player);
  return built;
}

// Takes the cheapest count that is right. With no filter condition and no player the total is
// `all`, which is already limited to the session. With a player but no filter condition and no
// session, hand_players alone has the answer. A player within a session needs the join, because
// the session is a column of hands.
Result<std::uint64_t> count_total(const sqlite::Connection& connection, const Selection& built,
                                  bool within, std::uint64_t all) {
  if (built.filter_conditions == 0 && !built.player) return all;
  if (built.filter_conditions == 0 && built.player && !within) {
    // The player is the one condition pushed in this case, so its value is ?1.
    return count_of(connection, "SELECT count(*) FROM hand_players WHERE player = ?1",
                    built.where.params);
  }
  return count_of(connection, "SELECT count(*) FROM " + built.source + " WHERE " + built.conditions,
                  built.where.params);
}

// One row of (summary, source, import_id, day) as the list shows it: the real source and
// import, and the hero's net in the display currency (with the net as played beside it).
Result<HandSummary> hand_list_row(const sqlite::Statement& statement,
                                  const std::optional<MoneyView>& money) {
  TARVO_ASSIGN_OR_RETURN(auto text, statement.get<std::string>(0));
  TARVO_ASSIGN_OR_RETURN(auto summary, json::from_text<HandSummary>(text));
  // Import and source come from the row's own columns and replace whatever the stored summary
  // says. A source other than 'imported', NULL included, reads as the folder.
  TARVO_ASSIGN_OR_RETURN(summary.import_id, statement.get<std::optional<std::int64_t>>(2));
  TARVO_ASSIGN_OR_RETURN(auto source, statement.get<std::optional<std::string>>(1));
  summary.source = source == "imported" ? HandSource::imported : HandSource::folder;
  TARVO_ASSIGN_OR_RETURN(auto day, statement.get<std::string>(3));
  // A net already in the display currency, or with no known currency, stays as it is and sets no
  // net_as_played.
  if (money && summary.hero && summary.currency && *summary.currency != money->display) {
    // Saved before the next line overwrites the net.
    summary.hero->net_as_played = summary.hero->net;
    summary.hero->net = shown_amount(*money, summary.hero->net, *summary.currency, day);
  }
  return summary;
}

Result<std::vector<HandSummary>> read_page_hands(const sqlite::Connection& connection,
                                                 Selection& built, std::uint32_t page,
                                                 std::uint32_t size,
                                                 const std::optional<MoneyView>& money) {
  // Pushes two values into `built`, so the total must be counted before this: its statement has no
  // places for them.
  const std::string limit = built.where.push_value(static_cast<std::int64_t>(size));
  // Pages count from 0: size 50 and page 2 skip 100 hands. The size is widened before the
  // multiplication, so a far page such as 100 times 50,000,000 does not wrap at 32 bits.
  const std::string offset = built.where.push_value(static_cast<std::int64_t>(size) * page);
  // Without a player the page's rows are picked by rowid first, so that only they are read
  // whole (their summaries), and sorted again.
  const std::string sql =
      built.player ? "SELECT summary, source, import_id, day FROM " + built.source + " WHERE " +
                         built.conditions + " ORDER BY " + built.order + " LIMIT " + limit +
                         " OFFSET " + offset
                   : "SELECT summary, source, import_id, day FROM hands WHERE rowid IN (\n"
                     "                SELECT rowid FROM " +
                         built.source + " WHERE " + built.conditions + " ORDER BY " + built.order +
                         " LIMIT " + limit + " OFFSET " + offset + "\n             ) ORDER BY " +
                         built.order;
  // The inner ORDER BY decides which rows are on the page; the outer one is needed as well, since
  // membership in an IN list gives the rows no order. Both use the same text, so they cannot
  // disagree.
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, built.where.params));
  std::vector<HandSummary> hands;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto hand, hand_list_row(statement, money));
    hands.push_back(std::move(hand));
  }
  return hands;
}

// The tournament's title, of the filter's one site when it names one.
Result<std::optional<TournamentSummaryRow>> title_of(const sqlite::Connection& connection,
                                                     const HandFilter& filter) {
  if (!filter.tournament_id) return std::optional<TournamentSummaryRow>{};
  const std::vector<SiteId> sites = chosen_sites(filter.site, filter.sites);
  std::optional<SiteId> site;
  // A site is passed on when all chosen entries are the same one, so a list naming one site twice
  // still counts as one site. With no site, or with two different ones, the title is looked up by
  // tournament id alone.
  if (!sites.empty() &&
      std::all_of(sites.begin(), sites.end(), [&](SiteId s) { return s == sites.front(); })) {
    site = sites.front();
  }
  return tournament_summary_row(connection, *filter.tournament_id, site);
}

// Negative blinds become 0 before the cast, so -50 is written as 0. A currency name that is not
// recognised is left out. The blinds are taken small first, the reverse of StakeKey.
StakesRow stakes_row(const std::optional<std::string>& currency, std::int64_t small_blind,
                     std::int64_t big_blind) {
  return StakesRow{currency ? currency_from_name(*currency) : std::nullopt,
                   static_cast<Amount>(std::max<std::int64_t>(small_blind, 0)),
                   static_cast<Amount>(std::max<std::int64_t>(big_blind, 0))};
}

// One stake of the cash hands in the order of the index on (format, currency, big_blind,
// small_blind): currency, big blind, small blind.
using StakeKey = std::tuple<std::optional<std::string>, std::int64_t, std::int64_t>;

// Gives the lowest stake that meets `where`, or none. `where` is appended to an existing
// condition, so it must be empty or start with " AND". The few fixed texts passed in let the
// cached statements be reused from stake to stake.
Result<std::optional<StakeKey>> first_stake(const sqlite::Connection& connection,
                                            std::string_view where,
                                            const std::vector<BoundValue>& values) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached("SELECT currency, big_blind, small_blind FROM hands WHERE format = "
                                "'cash'" +
                                std::string(where) +
                                " ORDER BY currency, big_blind, small_blind "
                                "LIMIT 1"));
  TARVO_TRY(bind_values(statement, values));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::optional<StakeKey>{};
  TARVO_ASSIGN_OR_RETURN(
      auto key, (statement.get_row<std::optional<std::string>, std::int64_t, std::int64_t>()));
  return std::optional<StakeKey>{std::move(key)};
}

// The distinct cash stakes of the whole store, found by seeking in the stakes index from one
// stake to the next (a few steps per stake) instead of reading every cash hand's entry; in
// the order of the stakes statement: with a currency first, then the biggest big blind and
// small blind first.
Result<std::vector<StakesRow>> stakes_by_seeks(const sqlite::Connection& connection) {
  // Each round asks for the nearest key above the current one: same big blind with a higher small
  // blind, then a higher big blind, then the next currency. From EUR 100/50 (big/small) it may go
  // to EUR 200/100, then to USD 100/50, and ends when all three seeks find nothing. As each key is
  // strictly above the last, no stake comes twice and the loop ends.
  std::vector<StakeKey> keys;
  TARVO_ASSIGN_OR_RETURN(auto key, first_stake(connection, "", {}));
  while (key) {
    keys.push_back(*key);
    // These are references into `key`, so `key` must not be replaced until the seeks below are
    // done.
    const auto& [currency, big_blind, small_blind] = *key;
    const BoundValue money = currency ? BoundValue(*currency) : BoundValue(std::string());
    std::optional<StakeKey> next;
    if (currency) {
      TARVO_ASSIGN_OR_RETURN(next, first_stake(connection,
                                               " AND currency = ?1 AND big_blind = ?2 AND "
                                               "small_blind > ?3",
                                               {money, big_blind, small_blind}));
      if (!next) {
        TARVO_ASSIGN_OR_RETURN(
            next,
            first_stake(connection, " AND currency = ?1 AND big_blind > ?2", {money, big_blind}));
      }
      if (!next) {
        // Comparing NULL with > is never true in SQL, so this step cannot lead back to the hands
        // without a currency.
        TARVO_ASSIGN_OR_RETURN(next, first_stake(connection, " AND currency > ?1", {money}));
      }
    } else {
      // SQLite sorts NULL first in ascending order, so stakes without a currency are met before
      // the others. They need IS NULL, since = matches no NULL.
      TARVO_ASSIGN_OR_RETURN(next, first_stake(connection,
                                               " AND currency IS NULL AND big_blind = ?1 AND "
                                               "small_blind > ?2",
                                               {big_blind, small_blind}));
      if (!next) {
        TARVO_ASSIGN_OR_RETURN(
            next, first_stake(connection, " AND currency IS NULL AND big_blind > ?1", {big_blind}));
      }
      if (!next) {
        // The last stake without a currency has been passed, so the search goes on to the lowest
        // one that has a currency.
        TARVO_ASSIGN_OR_RETURN(next, first_stake(connection, " AND currency IS NOT NULL", {}));
      }
    }
    key = std::move(next);
  }
  // The blinds of a and b are swapped between the two sides, which sorts them downwards, while the
  // missing-currency flag stays in place and sorts upwards. EUR 100/50, EUR 200/100 and USD 100/50
  // become EUR 200/100, EUR 100/50, USD 100/50: the stable sort keeps equal blinds in the currency
  // order they were found in.
  std::stable_sort(keys.begin(), keys.end(), [](const StakeKey& a, const StakeKey& b) {
    return std::tuple(!std::get<0>(a), std::get<1>(b), std::get<2>(b)) <
           std::tuple(!std::get<0>(b), std::get<1>(a), std::get<2>(a));
  });
  std::vector<StakesRow> stakes;
  stakes.reserve(keys.size());
  for (const auto& [currency, big_blind, small_blind] : keys) {
    stakes.push_back(stakes_row(currency, small_blind, big_blind));
  }
  return stakes;
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(StakesRow, STAKES_ROW)
TARVO_JSON_DEFINE_WRITER(HandsPage, HANDS_PAGE)
TARVO_JSON_DEFINE_WRITER(SiteHandId, SITE_HAND_ID)

Result<HandsPage> read_hands_page(const sqlite::Connection& connection,
                                  const HandSelection& selection, std::uint32_t page,
                                  std::uint32_t size) {
  // SQLite resolves function names when a statement is prepared, so the money functions must be
  // registered before any statement that may call them.
  TARVO_TRY(register_money_functions(connection, selection.money));
  // One transaction covers all the reads below, so that the counts, the page and the stakes
  // describe the same state of the store even if hands are being written meanwhile.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  Selection built = select(selection);
  const HandScope scope{selection.within};
  HandsPage result;
  // Counts the session's hands, or the whole store's, whatever the filter says; count_total may
  // hand this number back as the total.
  TARVO_ASSIGN_OR_RETURN(
      result.all,
      count_of(connection, "SELECT count(*) FROM hands WHERE " + scope.condition(), {}));
  // Must come before read_page_hands, which adds the limit and offset to the values bound here.
  TARVO_ASSIGN_OR_RETURN(result.total,
                         count_total(connection, built, selection.within.has_value(), result.all));
  TARVO_ASSIGN_OR_RETURN(result.hands,
                         read_page_hands(connection, built, page, size, selection.money));
  if (selection.money) result.shown_currency = selection.money->display;
  // The stakes and the three marks below follow the session and not the filter, so they do not
  // shrink as the list is filtered.
  TARVO_ASSIGN_OR_RETURN(result.stakes, read_cash_stakes(connection, scope));
  TARVO_ASSIGN_OR_RETURN(result.any_imported,
                         any_hand_where(connection, scope, HandMark::imported));
  TARVO_ASSIGN_OR_RETURN(result.any_tournament,
                         any_hand_where(connection, scope, HandMark::tournament));
  TARVO_ASSIGN_OR_RETURN(result.any_cash, any_hand_where(connection, scope, HandMark::cash));
  TARVO_ASSIGN_OR_RETURN(result.tournament_title, title_of(connection, selection.filter));
  TARVO_TRY(snapshot.commit());
  return result;
}

Result<std::vector<SiteHandId>> read_hand_ids(const sqlite::Connection& connection,
                                              const HandSelection& selection, std::uint32_t limit) {
  TARVO_TRY(register_money_functions(connection, selection.money));
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  Selection built = select(selection);
  // The limit's value comes after those of the conditions, which keeps the placeholders already
  // written into them valid.
  const std::string placeholder = built.where.push_value(static_cast<std::int64_t>(limit));
  // Without a player the ids are picked by rowid first, as the page's hands are, so that an
  // index that holds the order's columns serves the sort without reading the hands.
  const std::string sql =
      built.player ? "SELECT hands.site, hands.id FROM " + built.source + " WHERE " +
                         built.conditions + " ORDER BY " + built.order + " LIMIT " + placeholder
                   : "SELECT site, id FROM hands WHERE rowid IN (\n"
                     "                SELECT rowid FROM " +
                         built.source + " WHERE " + built.conditions + " ORDER BY " + built.order +
                         " LIMIT " + placeholder + "\n             ) ORDER BY " + built.order;
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, built.where.params));
  std::vector<SiteHandId> ids;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto values, (statement.get_row<std::string, std::int64_t>()));
    const auto site = site_from_name(std::get<0>(values));
    // One unknown site fails the whole read; skipping the hand would return a list that silently
    // lacks an id.
    if (!site) {
      return std::unexpected(Error{"a stored hand has an unknown site: " + std::get<0>(values)});
    }
    ids.push_back(SiteHandId{*site, std::get<1>(values)});
  }
  TARVO_TRY(snapshot.commit());
  return ids;
}

// Takes the seeking path for the whole store and a plain DISTINCT for one session. Both give
// stakes with a currency first, then the biggest blinds first, so the two orders must be changed
// together.
Result<std::vector<StakesRow>> read_cash_stakes(const sqlite::Connection& connection,
                                                const HandScope& scope) {
  if (!scope.session) return stakes_by_seeks(connection);
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare("SELECT DISTINCT currency, small_blind, big_blind "
                                            "FROM hands\n"
                                            "         WHERE format = 'cash' AND (" +
                                            scope.condition() +
                                            ")\n"
                                            "         ORDER BY currency IS NULL, big_blind DESC, "
                                            "small_blind DESC"));
  // Nothing is bound to this statement, so a scope condition that came to carry a placeholder is
  // caught here before the first step.
  TARVO_TRY(statement.check_parameter_count(0));
  std::vector<StakesRow> stakes;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(
        auto values, (statement.get_row<std::optional<std::string>, std::int64_t, std::int64_t>()));
    // The columns come small blind first, unlike in first_stake, and the names here must follow
    // the SELECT: both blinds are integers, so a swap would compile.
    auto& [currency, small_blind, big_blind] = values;
    stakes.push_back(stakes_row(currency, small_blind, big_blind));
  }
  return stakes;
}

}  // namespace tarvo
