#pragma once
// The WHERE conditions of one data-page query under construction, with the values bound to
// their ?N placeholders, and the fragments several queries share (game, period, money, site
// list). Only fixed SQL pieces and integers the program chose are written into the text;
// every value that comes from a page is a bound parameter.
//
//     WhereBuilder where;
//     push_period(where, "played_at_ms", "played_at_ms", filter.period, clock);
//     where.push_bound("format = {}", std::string("cash"));
//     auto sql = "SELECT count(*) FROM hands WHERE " + joined_conditions(where.conditions);
//     ... prepare, then bind_values(statement, where.params)

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/queries/query_clock.h"
#include "db/query_enums.h"
#include "db/sqlite_connection.h"

namespace tarvo {

using BoundValue = std::variant<std::int64_t, std::string>;

struct WhereBuilder {
  std::vector<std::string> conditions;  // each a whole boolean expression, no leading AND
  std::vector<BoundValue> params;       // params[N - 1] is bound to ?N

  // Appends the condition as it is; binds nothing.
  void push_condition(std::string condition);
  // Appends the value and the template with its "{}" replaced by ?N (N: the new count).
  void push_bound(std::string_view template_text, BoundValue value);
  // The same for two values: the first "{}" becomes ?N, the next ?N+1.
  void push_bound_pair(std::string_view template_text, BoundValue first, BoundValue second);
  // Appends a value a query binds after the conditions (a limit, an offset); answers its
  // placeholder ("?N").
  std::string push_value(BoundValue value);
};

// The conditions joined with " AND "; "1 = 1" when there are none.
std::string joined_conditions(std::span<const std::string> conditions);

// "format = {}" bound to "cash" or "tournament"; none: nothing.
void push_report_game(WhereBuilder& where, std::optional<ReportGame> game);
// "cash" and "tournament" as above; "all": nothing.
void push_game_filter(WhereBuilder& where, GameFilter game);
// The period's start as "<from> >= {}", then its end as "<to> < {}", each only when there.
void push_period(WhereBuilder& where, std::string_view from_column, std::string_view to_column,
                 const Period& period, const QueryClock& clock);
// "(format <> 'cash' OR <expression> = {})" bound to the key: tournament rows always stay.
void push_money(WhereBuilder& where, std::string_view money_expression,
                const std::optional<std::string>& key);
// "<column> IN ({}, ...)" with each site's name bound in list order; an empty list: nothing.
void push_site_list(WhereBuilder& where, std::string_view column, std::span<const SiteId> sites);

// The money a row counts under, as a currency shown in the display currency or 'play'.
inline constexpr std::string_view HANDS_MONEY = "coalesce(shown_money(currency), 'play')";
inline constexpr std::string_view COUNTERS_MONEY =
    "coalesce(shown_money(nullif(money, 'play')), 'play')";

// The site list of a page that sends both `site` and `sites`: `sites` when given and not
// empty, else the one `site` when given, else every site (empty).
std::vector<SiteId> chosen_sites(const std::optional<SiteId>& site,
                                 const std::optional<std::vector<SiteId>>& sites);

// Binds the values to ?1, ?2, ... in order; the statement must take exactly that many (the
// invalid-parameter-count error otherwise, before anything is bound).
Status bind_values(const sqlite::Statement& statement, std::span<const BoundValue> values);

// Which hands a page's overall figures cover: the whole store or the hands of one session.
struct HandScope {
  std::optional<std::int64_t> session;

  // "session_id = N" (N in decimal) or "1 = 1".
  std::string condition() const;
};

// Which hands `any_hand_where` looks for inside a scope.
enum class HandMark : std::uint8_t { imported, tournament, cash };

// Whether some hand of the scope carries the mark: "SELECT EXISTS (SELECT 1 FROM hands WHERE
// <scope> AND <mark>)", binding nothing.
Result<bool> any_hand_where(const sqlite::Connection& connection, const HandScope& scope,
                            HandMark mark);

}  // namespace tarvo
