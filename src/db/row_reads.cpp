/*
 * Gathers the first column of every row as text through each_row; when a step or a read fails, the
 * texts gathered so far are dropped.
 */
#include "db/row_reads.h"

namespace tarvo::sqlite {

Result<std::vector<std::string>> collect_texts(const Statement& statement) {
  std::vector<std::string> texts;
  Status walked = each_row(statement, [&](const Statement& s) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto text, s.get<std::string>(0));
    texts.push_back(std::move(text));
    return {};
  });
  if (!walked) return std::unexpected(walked.error());
  return texts;
}

}  // namespace tarvo::sqlite
