// The hand digests and the players' totals: the chunk bytes read back what was written and
// refuse damaged bytes; every path that stores, removes, moves or changes hands leaves the
// digests equal to the rows and each player's totals equal to the sums of the player's
// counters; the rebuild and the zone pass make them again.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/all_in_evs.h"
#include "db/digests/digest_store.h"
#include "db/hand_removal.h"
#include "db/rebuild/rebuild_derived.h"
#include "store/derived_rows.h"
#include "store/store_fixture.h"
#include "support/corpus.h"
#include "support/digest_rows.h"
#include "support/stored_corpus.h"

namespace tarvo {
namespace {

using testing::expect_derived_totals_match;
using testing::file_of;
using testing::stars_hand;
using testing::store_file;

DigestHand bare_hand() {
  DigestHand hand;
  hand.site = "pokerstars";
  hand.format = "cash";
  hand.day = "2024-03-07";
  return hand;
}

DigestHand full_hand() {
  DigestHand hand = bare_hand();
  hand.currency = "usd";
  hand.position = "btn";
  hand.cards = "AKs";
  hand.first_move = "raise";
  hand.spot = "open";
  hand.id = 255'000'000'000;
  hand.played_at_ms = 1'709'800'000'000;
  hand.small_blind = 1;
  hand.big_blind = 2;
  hand.hour = 23;
  hand.weekday = 6;
  hand.max_seats = 9;
  hand.net = -1234;
  hand.saw_flop = 1;
  hand.showdown = 1;
  hand.all_in = 1;
  hand.vpip = 1;
  hand.pfr = 1;
  hand.aggressive = 3;
  hand.passive = 2;
  hand.habit_could = (1LL << 18) | 5;
  hand.habit_did = 4;
  hand.collected = 0;
  hand.pfr_chance = 1;
  hand.tournament_id = 3'000'000'001;
  hand.preflop_raises = 0;
  hand.cbet = 1;
  hand.flop_ip = 0;
  hand.river_cbet = 0;
  hand.fold_to_xr = 1;
  hand.three_bet = 0;
  hand.net_bb = -617.0;
  hand.all_in_ev = -12.5;
  hand.stack_bb = 37.25;
  return hand;
}

DigestHand extreme_hand() {
  DigestHand hand = full_hand();
  hand.site = "a site of its own";
  hand.day = "";
  hand.cards = "Ä♠";
  hand.id = std::numeric_limits<std::int64_t>::min();
  hand.played_at_ms = std::numeric_limits<std::int64_t>::max();
  hand.net = std::numeric_limits<std::int64_t>::min();
  hand.big_blind = std::numeric_limits<std::int64_t>::max();
  hand.habit_did = -1;
  hand.net_bb = -0.0;
  hand.stack_bb = 1e300;
  return hand;
}

std::string chunk_of(const std::vector<DigestHand>& hands) {
  DigestChunkWriter writer;
  for (const DigestHand& hand : hands) writer.add(hand);
  return writer.bytes();
}

Result<std::vector<DigestHand>> read_chunk(std::string_view bytes, bool tail = true) {
  std::vector<DigestHand> hands;
  DigestChunkReader reader(bytes);
  DigestHand hand;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto more, reader.next(hand, tail));
    if (!more) return hands;
    hands.push_back(hand);
  }
}

TEST(DigestChunkTest, ReadsBackWhatWasWritten) {
  const std::vector<std::vector<DigestHand>> cases = {
      {bare_hand()},
      {full_hand()},
      {extreme_hand()},
      // Steps back in id and time, texts met again, NULLs after values.
      {full_hand(), extreme_hand(), bare_hand(), full_hand()},
  };
  for (const auto& hands : cases) {
    const std::string bytes = chunk_of(hands);
    auto read = read_chunk(bytes);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, hands);
  }
  DigestChunkWriter writer;
  writer.add(full_hand());
  writer.add(extreme_hand());
  EXPECT_EQ(writer.span().hands, 2u);
  EXPECT_EQ(writer.span().first_ms, full_hand().played_at_ms);
  EXPECT_EQ(writer.span().last_ms, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(writer.span().kinds, format_kind("cash") | site_kind("pokerstars") | site_kind("?"));
}

TEST(DigestChunkTest, WithoutTheTailTheBuildersFieldsStayAtTheirDefaults) {
  const std::string bytes = chunk_of({full_hand(), extreme_hand()});  // the texts view it
  auto read = read_chunk(bytes, false);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  DigestHand expected = full_hand();
  expected.first_move.reset();
  expected.vpip = expected.pfr = expected.aggressive = expected.passive = 0;
  expected.habit_could = expected.habit_did = expected.pfr_chance = 0;
  expected.preflop_raises.reset();
  expected.cbet.reset();
  expected.flop_ip.reset();
  expected.river_cbet.reset();
  expected.fold_to_xr.reset();
  expected.three_bet.reset();
  EXPECT_EQ((*read)[0], expected);
  EXPECT_EQ((*read)[1].net, std::numeric_limits<std::int64_t>::min());
}

TEST(DigestChunkTest, DamagedBytesAreRefused) {
  const std::string bytes = chunk_of({full_hand(), extreme_hand()});
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(read_chunk(bytes.substr(0, size))) << "cut after " << size << " bytes";
  }
  EXPECT_FALSE(read_chunk(bytes + "x"));
  std::string other_format = bytes;
  other_format[0] = 2;
  EXPECT_FALSE(read_chunk(other_format));
  // The first hand's first text reference points past the table of texts.
  std::string bad_reference = chunk_of({bare_hand()});
  const std::size_t hand_at = bad_reference.find('\x01', 1) + 1;  // after the count of hands
  ASSERT_LT(hand_at + 1, bad_reference.size());
  bad_reference[hand_at + 1] = 0x7F;
  EXPECT_FALSE(read_chunk(bad_reference));
}

class HandDigestsTest : public testing::StoreTest {
 protected:
  void store(const std::vector<std::string>& hands, const FileSource& source = FileSource::folder(),
             const std::vector<std::string>& heroes = {"Lark"}) {
    store_file(db(), file_of(hands), SiteId::pokerstars, heroes, zone_, source);
  }
  void add_import(std::int64_t id) {
    ASSERT_TRUE(db().execute(
        "INSERT INTO imports (id, imported_at, files, hands) VALUES (?1, 'now', '[]', 0)", id));
  }
};

TEST_F(HandDigestsTest, ANewDatabaseHasCompleteDigests) {
  auto current = digests_current(db());
  ASSERT_TRUE(current);
  EXPECT_TRUE(*current);
  EXPECT_EQ(count("SELECT count(*) FROM hand_digests"), 0);
}

TEST_F(HandDigestsTest, StoresMergesAndRemovalsKeepThemEqualToTheRows) {
  // Two cash sessions of one table, an hour apart.
  store({stars_hand(101, "2024/03/07 9:00:00"), stars_hand(102, "2024/03/07 9:20:00")});
  store({stars_hand(103, "2024/03/07 10:10:00"), stars_hand(104, "2024/03/07 10:30:00")});
  expect_derived_totals_match(db());
  EXPECT_EQ(count("SELECT count(*) FROM hand_digests"), 2);
  // A hand between them joins them into one.
  store({stars_hand(105, "2024/03/07 9:45:00")});
  expect_derived_totals_match(db());
  EXPECT_EQ(count("SELECT count(*) FROM hand_digests"), 1);
  // In one file: a session begun, another far later, then a hand that joins them.
  add_import(7);
  store({stars_hand(201, "2024/03/09 9:00:00"), stars_hand(202, "2024/03/09 9:50:00"),
         stars_hand(203, "2024/03/09 9:25:00"), stars_hand(204, "2024/03/09 20:00:00")},
        FileSource::imported(7));
  expect_derived_totals_match(db());
  // Another hero's hands in a session of their own, and an import's hands, go again.
  store({stars_hand(301, "2024/03/09 9:10:00", "Wren", "Moth", "Newt", "Ariel")},
        FileSource::folder(), {"Wren"});
  expect_derived_totals_match(db());
  ASSERT_TRUE(remove_import_hands(db(), 7, zone_));
  expect_derived_totals_match(db());
  ASSERT_TRUE(remove_hero_hands(db(), "Wren", SiteId::pokerstars, zone_));
  expect_derived_totals_match(db());
  // The middle hand of the joined session goes: the session is filed again in two.
  const SqlValue middle[] = {std::int64_t{105}};
  ASSERT_TRUE(unstore_hands_where(db(), "id = ?1", middle, zone_));
  expect_derived_totals_match(db());
  EXPECT_EQ(count("SELECT count(*) FROM hand_digests"), 2);
}

TEST_F(HandDigestsTest, TheRebuildAndTheZonePassMakeThemAgain) {
  // 14:00 and 15:30 in UTC, one day; in Tokyo 23:00 and half past midnight, two.
  store({stars_hand(101, "2024/03/07 9:00:00"), stars_hand(102, "2024/03/07 10:30:00")});
  NoEvents events;
  ASSERT_TRUE(rebuild_derived(db(), zone_, events));
  expect_derived_totals_match(db());
  EXPECT_EQ(count("SELECT count(DISTINCT day) FROM hands"), 1);
  ASSERT_TRUE(rebuild_derived(db(), UserZone::named("Asia/Tokyo"), events));
  expect_derived_totals_match(db());
  EXPECT_EQ(count("SELECT count(DISTINCT day) FROM hands"), 2);
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'derived'"));
  ASSERT_TRUE(rebuild_derived(db(), zone_, events));
  expect_derived_totals_match(db());
}

TEST_F(HandDigestsTest, ForgottenDigestsAreNotWrittenUntilTheyAreMadeAgain) {
  store({stars_hand(101, "2024/03/07 9:00:00")});
  ASSERT_TRUE(forget_hand_digests(db()));
  EXPECT_FALSE(digests_current(db()).value_or(true));
  store({stars_hand(102, "2024/03/07 9:10:00")});
  EXPECT_EQ(count("SELECT count(*) FROM hand_digests"), 0);
  // The next start's rebuild of derived data makes them.
  NoEvents events;
  ASSERT_TRUE(rebuild_derived(db(), zone_, events));
  ASSERT_TRUE(rebuild_derived(db(), zone_, events));
  expect_derived_totals_match(db());
}

TEST_F(HandDigestsTest, APlayersTotalsFollowACountersRowLeftWithoutHands) {
  store({stars_hand(101, "2024/03/07 9:00:00"), stars_hand(102, "2024/03/07 9:10:00")});
  add_import(3);
  store({stars_hand(103, "2024/03/07 9:20:00")}, FileSource::imported(3));
  expect_derived_totals_match(db());
  // A counters row whose counts outlive its hands (read again with another rule): when the
  // removal leaves it without hands it goes, and its counts leave the player's totals.
  ASSERT_TRUE(
      db().execute("UPDATE counters SET vpip_count = vpip_count + 5 WHERE player = 'Moth'"));
  ASSERT_TRUE(
      db().execute("UPDATE player_totals SET vpip_count = vpip_count + 5 WHERE player = 'Moth'"));
  ASSERT_TRUE(db().execute("UPDATE counters SET hands = hands - 2 WHERE player = 'Moth'"));
  ASSERT_TRUE(db().execute("UPDATE player_totals SET hands = hands - 2 WHERE player = 'Moth'"));
  ASSERT_TRUE(remove_import_hands(db(), 3, zone_));
  expect_derived_totals_match(db());
  EXPECT_EQ(count("SELECT count(*) FROM player_totals WHERE player = 'Moth'"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM player_totals WHERE player = 'Lark'"), 1);
}

TEST_F(HandDigestsTest, CorpusHandsKeepThemThroughAllInEvsAndRemovals) {
  const auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of hand histories on this machine";
  ASSERT_GT(testing::store_pokerstars_corpus(db(), *corpus), 0u);
  expect_derived_totals_match(db());
  auto pending = read_pending_all_ins(db(), 20);
  ASSERT_TRUE(pending);
  std::vector<AllInValue> values;
  for (const PendingAllIn& hand : *pending) values.push_back({hand.id, 1.5, hand.site});
  if (!values.empty()) values.back().site.reset();
  ASSERT_TRUE(store_all_in_evs(db(), values));
  expect_derived_totals_match(db());
  const std::string hero = text("SELECT hero FROM hands GROUP BY hero ORDER BY count(*) DESC");
  ASSERT_TRUE(remove_hero_hands(db(), hero, std::nullopt, zone_));
  expect_derived_totals_match(db());
}

}  // namespace
}  // namespace tarvo
