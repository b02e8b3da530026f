#include "db/hero_names.h"

namespace tarvo {

DbResult<std::vector<std::string>> db_hero_names(Database& db) {
  return db.write([](const sqlite::Connection& c) -> Result<std::vector<std::string>> {
    auto statement = c.prepare(
        "SELECT hero FROM hands WHERE site <> 'ggpoker' AND hero IS NOT NULL "
        "UNION SELECT hero FROM tournament_summaries WHERE site <> 'ggpoker' AND hero IS NOT NULL "
        "ORDER BY 1");
    if (!statement) return std::unexpected(statement.error());
    std::vector<std::string> names;
    for (;;) {
      auto row = statement->step();
      if (!row) return std::unexpected(row.error());
      if (!*row) break;
      auto name = statement->get<std::string>(0);
      if (!name) return std::unexpected(name.error());
      names.push_back(std::move(*name));
    }
    return names;
  });
}

}  // namespace tarvo
