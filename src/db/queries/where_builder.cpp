/*
 * Collects SQL conditions and the values bound to them, keeping both in step. A value's place in
 * `params` is its placeholder number, so helpers may be called in any order as long as the values
 * are later bound in the order they were pushed. The `push_` helpers add nothing for a filter that
 * is not set; `joined_conditions` then makes the WHERE text and `bind_values` hands the values to
 * the statement. `any_hand_where` stands apart, with a query that binds nothing.
 */
#include "db/queries/where_builder.h"

#include <utility>

namespace tarvo {
namespace {

std::string placeholder(std::size_t n) {
  return "?" + std::to_string(n);
}

// The text with its first "{}" replaced by the placeholder.
std::string with_placeholder(std::string text, std::string_view marker) {
  // Replacing just the first marker lets `push_bound_pair` fill its two markers one after the
  // other.
  const auto at = text.find("{}");
  if (at != std::string::npos) text.replace(at, 2, marker);
  return text;
}

}  // namespace

void WhereBuilder::push_condition(std::string condition) {
  conditions.push_back(std::move(condition));
}

void WhereBuilder::push_bound(std::string_view template_text, BoundValue value) {
  // The value goes in first, so that the size is already its number, counted from 1: after two
  // earlier values, "max_seats = {}" becomes "max_seats = ?3".
  params.push_back(std::move(value));
  conditions.push_back(with_placeholder(std::string(template_text), placeholder(params.size())));
}

void WhereBuilder::push_bound_pair(std::string_view template_text, BoundValue first,
                                   BoundValue second) {
  params.push_back(std::move(first));
  std::string text = with_placeholder(std::string(template_text), placeholder(params.size()));
  params.push_back(std::move(second));
  conditions.push_back(with_placeholder(std::move(text), placeholder(params.size())));
}

// Adds no condition: the caller must place the returned placeholder in its SQL itself, or the
// parameter count will not match.
std::string WhereBuilder::push_value(BoundValue value) {
  params.push_back(std::move(value));
  return placeholder(params.size());
}

std::string joined_conditions(std::span<const std::string> conditions) {
  // A condition that is always true keeps the text after WHERE valid.
  if (conditions.empty()) return "1 = 1";
  std::string text;
  for (const std::string& condition : conditions) {
    // Conditions are joined without parentheses, so one that contains OR must bring its own, as in
    // `push_money`.
    if (!text.empty()) text += " AND ";
    text += condition;
  }
  return text;
}

void push_report_game(WhereBuilder& where, std::optional<ReportGame> game) {
  if (!game) return;
  where.push_bound("format = {}", std::string(*game == ReportGame::cash ? "cash" : "tournament"));
}

void push_game_filter(WhereBuilder& where, GameFilter game) {
  if (game == GameFilter::all) return;
  push_report_game(where, game == GameFilter::cash ? ReportGame::cash : ReportGame::tournament);
}

void push_period(WhereBuilder& where, std::string_view from_column, std::string_view to_column,
                 const Period& period, const QueryClock& clock) {
  const PeriodBounds bounds = period_bounds(period, clock);
  // The start is included and the end is not, so adjoining periods share no row. A missing bound
  // leaves its side open.
  if (bounds.start) where.push_bound(std::string(from_column) + " >= {}", *bounds.start);
  if (bounds.end) where.push_bound(std::string(to_column) + " < {}", *bounds.end);
}

void push_money(WhereBuilder& where, std::string_view money_expression,
                const std::optional<std::string>& key) {
  // The key narrows cash rows only; rows of another format pass through the first half of the OR.
  if (!key) return;
  where.push_bound("(format <> 'cash' OR " + std::string(money_expression) + " = {})", *key);
}

void push_site_list(WhereBuilder& where, std::string_view column, std::span<const SiteId> sites) {
  // An empty list means no restriction, whereas an empty IN list would match no row.
  if (sites.empty()) return;
  std::string condition(column);
  condition += " IN (";
  // With one value already bound, two sites give "IN (?2, ?3)".
  for (std::size_t i = 0; i < sites.size(); ++i) {
    if (i > 0) condition += ", ";
    where.params.emplace_back(std::string(site_name(sites[i])));
    condition += placeholder(where.params.size());
  }
  condition += ")";
  where.conditions.push_back(std::move(condition));
}

std::vector<SiteId> chosen_sites(const std::optional<SiteId>& site,
                                 const std::optional<std::vector<SiteId>>& sites) {
  // A list with sites wins over the single site; an empty list counts as not given.
  if (sites && !sites->empty()) return *sites;
  if (site) return {*site};
  return {};
}

Status bind_values(const sqlite::Statement& statement, std::span<const BoundValue> values) {
  // A mismatch ends here, before a value is bound.
  TARVO_TRY(statement.check_parameter_count(static_cast<int>(values.size())));
  int index = 0;
  for (const BoundValue& value : values) {
    ++index;
    TARVO_TRY(std::visit([&](const auto& v) { return statement.bind(index, v); }, value));
  }
  return {};
}

// The id is an integer and is written into the text, so the condition takes no placeholder;
// `any_hand_where` relies on that when it checks for 0 parameters.
std::string HandScope::condition() const {
  if (!session) return "1 = 1";
  return "session_id = " + std::to_string(*session);
}

Result<bool> any_hand_where(const sqlite::Connection& connection, const HandScope& scope,
                            HandMark mark) {
  // Each mark starts with " AND ", so it needs a condition before it, even for a scope without a
  // session.
  std::string_view marked;
  switch (mark) {
    case HandMark::imported: marked = " AND source = 'imported'"; break;
    case HandMark::tournament: marked = " AND format = 'tournament'"; break;
    case HandMark::cash: marked = " AND format = 'cash'"; break;
  }
  const std::string sql =
      "SELECT EXISTS (SELECT 1 FROM hands WHERE " + scope.condition() + std::string(marked) + ")";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(statement.check_parameter_count(0));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  // SELECT EXISTS yields one row holding 0 or 1, so a missing row is an error and not a "no".
  if (!row) return std::unexpected(sqlite::no_rows_error());
  TARVO_ASSIGN_OR_RETURN(auto exists, statement.get<std::int64_t>(0));
  return exists != 0;
}

}  // namespace tarvo
