/*
 * Gathers the user's names from hands and tournament summaries in one query, whose UNION drops
 * names found in both and whose ORDER BY sorts the joined result.
 */
#include "db/hero_names.h"

#include "db/row_reads.h"

namespace tarvo {

Result<std::vector<std::string>> hero_names(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare(
          "SELECT hero FROM hands WHERE hero IS NOT NULL AND site != 'ggpoker'\n"
          "         UNION SELECT hero FROM tournament_summaries WHERE hero IS NOT NULL AND site != "
          "'ggpoker'\n"
          "         ORDER BY 1"));
  return sqlite::collect_texts(statement);
}

DbResult<std::vector<std::string>> db_hero_names(Database& db) {
  return db.write([](const sqlite::Connection& c) { return hero_names(c); });
}

}  // namespace tarvo
