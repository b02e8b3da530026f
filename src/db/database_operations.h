#pragma once
// Operations of the database handle whose bodies are the handle's own statements. The
// operations whose work belongs to the hand store, derived data, labels or queries live with
// that work and follow the same pattern (`Database::write` / `Database::read`).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/database.h"

namespace tarvo {

// A new `imports` row for an import that begins: the files it was given (a JSON array) and
// 0 hands; answers its id. Both write only while the data is of the import's generation.
DbResult<std::int64_t> db_start_import(Database& db, const DataGeneration& generation,
                                       std::string_view files_json);

// Completes an import: with something imported its hand count is set, without anything its
// row is deleted (an import that stored nothing leaves no row). Answers the rows changed.
DbResult<std::int64_t> db_finish_import(Database& db, const DataGeneration& generation,
                                        bool imported_anything, std::uint32_t hands,
                                        std::int64_t import_id);

// "DELETE FROM practice_hands" outside any transaction; answers the rows deleted.
DbResult<std::int64_t> db_clear_practice_hands(Database& db);

// The earliest local day of all stored hands ('YYYY-MM-DD'), none without hands.
DbResult<std::optional<std::string>> db_read_first_day(const Database& db);

}  // namespace tarvo
