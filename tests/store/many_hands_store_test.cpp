// Files of many hands, whose parsing and facts are made on helper threads while the write
// connection writes: the rows, counts and reports are those of storing each hand on its own.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derived_rows.h"
#include "hands/hand_dispatch.h"
#include "store_fixture.h"

namespace tarvo {
namespace {

using testing::COUNTER_TABLES;
using testing::file_of;
using testing::gg_hand;
using testing::stars_hand;
using testing::table_rows;

// "2024/03/07 9:05:00" moved `minutes` later, on the same day.
std::string minutes_later(int minutes) {
  const int total = 9 * 60 + 5 + minutes;
  return "2024/03/07 " + std::to_string(total / 60) + ":" + (total % 60 < 10 ? "0" : "") +
         std::to_string(total % 60) + ":00";
}

// A hand the parser refuses: an action of nobody at the table.
std::string refused(std::string hand) {
  const std::size_t at = hand.find(": folds\n");
  return hand.replace(at, 8, ": dances\n");
}

struct ManyHands {
  const char* name;
  SiteId site;
  std::vector<std::string> names;
  std::vector<std::string> hands;  // in file order
};

// 300 hands a minute apart (ten runs of work and more), some refused, some of another
// player, one hand twice, and a half-hour break that starts a second session.
ManyHands pokerstars_hands() {
  ManyHands many{"PokerStars", SiteId::pokerstars, {"Lark"}, {}};
  for (int i = 0; i < 300; ++i) {
    const int minute = i < 150 ? i : i + 40;
    std::string hand =
        stars_hand(1000 + static_cast<std::uint64_t>(i), minutes_later(minute), "Lark",
                   i % 7 == 0 ? "Moth" : "Pike", "Newt", i % 2 ? "Tethys" : "Rhea");
    if (i % 45 == 3) hand = refused(hand);
    if (i % 60 == 7)
      hand = stars_hand(1000 + static_cast<std::uint64_t>(i), minutes_later(minute), "Wren");
    many.hands.push_back(std::move(hand));
  }
  many.hands.insert(many.hands.begin() + 200, many.hands[20]);
  return many;
}

ManyHands ggpoker_hands() {
  ManyHands many{"GGPoker", SiteId::ggpoker, {}, {}};
  for (int i = 0; i < 300; ++i) {
    std::string hand =
        gg_hand(5000 + static_cast<std::uint64_t>(i), minutes_later(i < 150 ? i : i + 40));
    if (i % 45 == 3) hand = refused(hand);
    many.hands.push_back(std::move(hand));
  }
  many.hands.insert(many.hands.begin() + 200, many.hands[20]);
  return many;
}

// The hands of the parameter, and two new databases to store them in two ways.
class ManyHandsStoreTest : public ::testing::TestWithParam<ManyHands (*)()> {
 protected:
  void SetUp() override { ASSERT_TRUE(first && second); }

  // The rows of every table a store writes are the same in both databases.
  void expect_same_rows() const {
    for (std::string_view table : {std::string_view("hands"), std::string_view("sessions")}) {
      EXPECT_EQ(table_rows(*first, table), table_rows(*second, table)) << table;
    }
    for (std::string_view table : COUNTER_TABLES) {
      EXPECT_EQ(table_rows(*first, table), table_rows(*second, table)) << table;
    }
  }

  const ManyHands many = GetParam()();
  const UserZone zone = *UserZone::named("UTC");
  testing::TempFolder folder;
  OpenedDatabase first = open_database(folder / "first.sqlite");
  OpenedDatabase second = open_database(folder / "second.sqlite");
};

TEST_P(ManyHandsStoreTest, OneFileEqualsEachHandOnItsOwn) {
  const sqlite::Connection& whole = *first;
  const sqlite::Connection& each = *second;

  testing::RecordingRefusalReporter whole_reporter;
  FileStoreResult one;
  {
    auto transaction = whole.begin();
    ASSERT_TRUE(transaction);
    auto stored = store_file_hands(whole, file_of(many.hands), many.site, many.names, zone,
                                   FileSource::folder(), whole_reporter);
    ASSERT_TRUE(stored) << stored.error().message;
    ASSERT_TRUE(transaction->commit());
    one = *stored;
  }
  FileStoreResult sum;
  testing::RecordingRefusalReporter each_reporter;
  for (const std::string& hand : many.hands) {
    auto transaction = each.begin();
    ASSERT_TRUE(transaction);
    auto r = store_file_hands(each, file_of({hand}), many.site, many.names, zone,
                              FileSource::folder(), each_reporter);
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_TRUE(transaction->commit());
    sum.stored += r->stored;
    sum.duplicates += r->duplicates;
    sum.not_yours += r->not_yours;
    sum.refused.insert(sum.refused.end(), r->refused.begin(), r->refused.end());
  }

  EXPECT_EQ(one.stored, sum.stored);
  EXPECT_EQ(one.duplicates, 1u);
  EXPECT_EQ(one.duplicates, sum.duplicates);
  EXPECT_EQ(one.not_yours, sum.not_yours);
  ASSERT_EQ(one.refused.size(), sum.refused.size());
  ASSERT_EQ(whole_reporter.calls.size(), each_reporter.calls.size());
  for (std::size_t i = 0; i < whole_reporter.calls.size(); ++i) {
    EXPECT_EQ(whole_reporter.calls[i].hand_text, each_reporter.calls[i].hand_text)
        << "reported in file order";
    EXPECT_EQ(whole_reporter.calls[i].refusal.reason, each_reporter.calls[i].refusal.reason);
    EXPECT_EQ(one.refused[i].reason, sum.refused[i].reason);
  }
  EXPECT_GT(one.stored, 250u);

  expect_same_rows();
  EXPECT_EQ(sqlite::query_value<std::int64_t>(whole, "SELECT count(*) FROM sessions").value_or(0),
            2);
}

// Hands a caller parsed itself (the path of Winamax and partypoker files) go the same way.
TEST_P(ManyHandsStoreTest, HandsParsedBeforeAreStoredAlike) {
  const sqlite::Connection& from_text = *first;
  const sqlite::Connection& from_parsed = *second;
  const std::string text = file_of(many.hands);
  std::vector<std::string> names = many.names;
  if (many.site == SiteId::ggpoker) names.emplace_back("Hero");

  testing::RecordingRefusalReporter reporter;
  auto transaction = from_text.begin();
  ASSERT_TRUE(transaction);
  ASSERT_TRUE(
      store_file_hands(from_text, text, many.site, names, zone, FileSource::folder(), reporter));
  ASSERT_TRUE(transaction->commit());

  const std::vector<HandTextResult> parsed = parse_hand_results_of_site(many.site, text);
  FileStoreResult result;
  auto again = from_parsed.begin();
  ASSERT_TRUE(again);
  ASSERT_TRUE(store_hand_results(from_parsed, many.site, parsed, names, zone, FileSource::folder(),
                                 reporter, result));
  ASSERT_TRUE(again->commit());

  EXPECT_GT(result.stored, 250u);
  expect_same_rows();
}

INSTANTIATE_TEST_SUITE_P(Sites, ManyHandsStoreTest,
                         ::testing::Values(&pokerstars_hands, &ggpoker_hands),
                         [](const auto& info) { return std::string(info.param().name); });

}  // namespace
}  // namespace tarvo
