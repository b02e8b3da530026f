// Every argument set of bench/page_queries on a database of the corpus's hands stored as an
// import stores them (with notes, labels and kept all-in EVs): answered over the hand digests
// and over the rows alone (the folds the queries made before the digests, which they still make
// while the digests are not complete), the answers are equal, reals within a relative 1e-9
// (the same reals summed in another order). Beside them: the board keys stored with every hand
// are the values the hand list's orders worked out from its summary's JSON.

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "db/digests/digest_store.h"
#include "queries/corpus_pages_fixture.h"
#include "support/digest_rows.h"
#include "support/page_query_sets.h"

namespace tarvo {
namespace {

// The JSON answers equal, reals within a relative 1e-9; `where` names the first difference.
bool same_answer(const nlohmann::json& a, const nlohmann::json& b, std::string& where) {
  if (a.is_number_float() || b.is_number_float()) {
    if (!a.is_number() || !b.is_number()) return false;
    const double x = a.get<double>();
    const double y = b.get<double>();
    return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
  }
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key) || !same_answer(value, b.at(key), where)) {
        where = "." + key + where;
        return false;
      }
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!same_answer(a[i], b[i], where)) {
        where = "[" + std::to_string(i) + "]" + where;
        return false;
      }
    }
    return true;
  }
  return a == b;
}

using PageAnswersTest = testing::CorpusPagesTest;

TEST_F(PageAnswersTest, EveryBenchSetAnswersOverTheDigestsAsOverTheRows) {
  auto checked = db_->read([](const sqlite::Connection& c) -> Result<bool> {
    testing::expect_derived_totals_match(c);
    return true;
  });
  ASSERT_TRUE(checked);
  auto sets = page_sets::argument_sets(*db_);
  ASSERT_TRUE(sets) << sets.error().message;
  ASSERT_GT(sets->size(), 100u);
  const page_sets::PageQueryContexts contexts(db_, folder_.path() / "settings");
  std::vector<std::string> over_digests;
  for (const page_sets::ArgumentSet& set : *sets) {
    const CommandAnswer answer = page_sets::call_page_query(contexts, set);
    ASSERT_TRUE(answer.ok) << set.command << ", " << set.name << ": " << answer.text;
    over_digests.push_back(answer.text);
  }
  set_digests_complete(false);
  for (std::size_t i = 0; i < sets->size(); ++i) {
    const page_sets::ArgumentSet& set = (*sets)[i];
    const CommandAnswer answer = page_sets::call_page_query(contexts, set);
    ASSERT_TRUE(answer.ok) << set.command << ", " << set.name << ": " << answer.text;
    std::string where;
    EXPECT_TRUE(same_answer(nlohmann::json::parse(over_digests[i]),
                            nlohmann::json::parse(answer.text), where))
        << set.command << ", " << set.name << " differs at " << where;
  }
  set_digests_complete(true);
}

TEST_F(PageAnswersTest, TheBoardKeysAreTheOrdersValuesOfTheSummaries) {
  auto rank = [](int i) {
    return "nullif(instr('AKQJT98765432', substr(json_extract(summary, '$.board[" +
           std::to_string(i) + "]'), 1, 1)), 0)";
  };
  auto suit = [](int i) {
    return "substr(json_extract(summary, '$.board[" + std::to_string(i) + "]'), 2, 1)";
  };
  const std::string r0 = rank(0), r1 = rank(1), r2 = rank(2);
  const std::string s0 = suit(0), s1 = suit(1), s2 = suit(2);
  const std::string differing =
      "SELECT count(*) FROM hands WHERE flop_high IS NOT min(" + r0 + ", " + r1 + ", " + r2 +
      ") OR flop_suits IS NOT (CASE WHEN " + s0 + " = " + s1 + " AND " + s1 + " = " + s2 +
      " THEN 1 WHEN " + s0 + " = " + s1 + " OR " + s1 + " = " + s2 + " OR " + s0 + " = " + s2 +
      " THEN 2 ELSE 3 END) OR flop_paired IS NOT (" + r0 + " = " + r1 + " OR " + r1 + " = " + r2 +
      " OR " + r0 + " = " + r2 + ") OR flop_spread IS NOT (max(" + r0 + ", " + r1 + ", " + r2 +
      ") - min(" + r0 + ", " + r1 + ", " + r2 + ")) OR turn_rank IS NOT " + rank(3) +
      " OR river_rank IS NOT " + rank(4);
  auto counts =
      db_->read([&](const sqlite::Connection& c) -> Result<std::pair<std::int64_t, std::int64_t>> {
        TARVO_ASSIGN_OR_RETURN(auto wrong, sqlite::query_value<std::int64_t>(c, differing));
        TARVO_ASSIGN_OR_RETURN(auto boards, sqlite::query_value<std::int64_t>(
                                                c,
                                                "SELECT count(DISTINCT flop_high || flop_suits || "
                                                "coalesce(turn_rank, 0)) FROM hands"));
        return std::pair{wrong, boards};
      });
  ASSERT_TRUE(counts) << counts.error().cause.message;
  EXPECT_EQ(counts->first, 0);
  EXPECT_GT(counts->second, 20);
}

}  // namespace
}  // namespace tarvo
