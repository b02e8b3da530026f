#pragma once
// Reading one player's statistics back from a counters row.

#include "core/result.h"
#include "db/sqlite_connection.h"
#include "stats/stats_table.h"

namespace tarvo {

// The 87 counter columns of the current row from column `first` on (`hands`, then each
// statistic's count and total in STATS order): a negative number reads as 0, then its low 32
// bits are kept. A missing column or one that is no integer gives the database's error.
Result<Stats> read_stats_row(const sqlite::Statement& row, int first);

}  // namespace tarvo
