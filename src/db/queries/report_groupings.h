#pragma once
// What each report grouping groups hands by: one SQL expression over a hand row, and the
// joins it needs (the hand's session, the tournament's summary). A group's key is the
// expression's value cast to text.

#include <span>
#include <string>
#include <string_view>

#include "db/query_enums.h"

namespace tarvo {

// The expression, written into the SQL as it is.
std::string_view grouping_expression(ReportGrouping grouping);

// The joins of every grouping in list order, each taken once, separated by one blank; the
// empty text when none needs a join. Written between "FROM hands" and the WHERE.
std::string grouping_joins(std::span<const ReportGrouping> groupings);

}  // namespace tarvo
