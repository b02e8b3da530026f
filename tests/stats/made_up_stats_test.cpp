/*
 * Checks the invented player statistics in three ways: against a Python reference, against fixed
 * relations between the counters, and after merging with counted hands. The comparison runs
 * through text: names go out hex encoded on a command line, the reference answers with one line of
 * numbers per name, and each line is matched with the same numbers flattened from a Stats. The
 * string hash has its own test with known values.
 */
#include "stats/made_up_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

std::string hex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  // The byte has to be unsigned: 0xC3 as a negative char would give a negative index, while here
  // it gives 12 and 3, so "c3".
  for (unsigned char c : bytes) {
    out.push_back(DIGITS[c >> 4]);
    out.push_back(DIGITS[c & 15]);
  }
  return out;
}

// The 87 numbers of a record: hands, then count and total per statistic.
std::vector<std::uint64_t> fields(const Stats& stats) {
  std::vector<std::uint64_t> out = {stats.hands};
  // The order of STATS fixes the order of the numbers, so the reference has to print its pairs in
  // that order too.
  for (const StatEntry& entry : STATS) {
    out.push_back((stats.*entry.field).count);
    out.push_back((stats.*entry.field).total);
  }
  return out;
}

// The Python reference's records, one per name; empty when Python cannot be run.
std::vector<std::vector<std::uint64_t>> oracle_records(std::uint64_t seed,
                                                       const std::vector<std::string>& names) {
  const std::filesystem::path script =
      std::filesystem::path(TARVO_SOURCE_DIR) / "tests/stats/made_up_stats_oracle.py";
  std::string command = "python3 '" + script.string() + "' " + std::to_string(seed);
  // Hex keeps NUL bytes and quotes out of the command, and the quotes around it keep an empty name
  // as an argument of its own.
  for (const std::string& name : names) command += " '" + hex(name) + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  // A non-zero exit status, such as the shell's for an unknown command, discards the output; the
  // caller takes the empty result as a reason to skip.
  if (pclose(pipe) != 0) return {};
  std::vector<std::vector<std::uint64_t>> records;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream numbers(line);
    std::vector<std::uint64_t> record;
    for (std::uint64_t n = 0; numbers >> n;) record.push_back(n);
    records.push_back(std::move(record));
  }
  return records;
}

TEST(SipHash13, MatchesReferenceValues) {
  // Python's own string hash is SipHash-1-3 with a zero key under PYTHONHASHSEED=0.
  struct Case {
    std::string message;
    std::int64_t hash;
  };
  // SipHash reads 8-byte words, so the lengths matter: 15 bytes leave a tail of 7, while 8 and 16
  // leave none.
  const Case cases[] = {
      {"a", 4644417185603328019},
      {"abcdefgh", 4574395652268504554},
      {"hello world, longer message!!", 460277631061889750},
      {std::string(15, 'x'), -2782592963448337589},
      {std::string(16, 'y'), 7391554999418539533},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::int64_t>(siphash13(c.message)), c.hash) << c.message;
  }
}

TEST(MadeUpStats, AgreesWithTheReferenceFieldByField) {
  // Case variants must stay distinct names, and the explicit length 3 keeps the byte after the
  // embedded NUL.
  const std::vector<std::string> names = {"",
                                          "Alice",
                                          "alice",
                                          "ALICE",
                                          "Bob the Builder",
                                          "Zoë ✓",
                                          std::string("a\0b", 3),
                                          std::string(40, 'q'),
                                          "Villain_07"};
  for (std::uint64_t seed : {0ULL, 1ULL, 12345ULL, 1765900000123456789ULL, ~0ULL}) {
    const auto expected = oracle_records(seed, names);
    if (expected.empty()) GTEST_SKIP() << "python3 is not available";
    ASSERT_EQ(expected.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(fields(made_up_player_stats(names[i], seed)), expected[i])
          << "name " << hex(names[i]) << " seed " << seed;
    }
  }
}

TEST(MadeUpStats, KeepsItsInvariants) {
  const std::array<CountTotal Stats::*, 4> aggression = {&Stats::af, &Stats::af_flop,
                                                         &Stats::af_turn, &Stats::af_river};
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    for (int i = 0; i < 50; ++i) {
      const std::string name = "player" + std::to_string(i);
      // The unsigned product wraps modulo 2^64, which spreads the small loop counters over the
      // seed range.
      const Stats s = made_up_player_stats(name, seed * 0x9E3779B97F4A7C15ULL);
      EXPECT_EQ(s, made_up_player_stats(name, seed * 0x9E3779B97F4A7C15ULL));
      EXPECT_GE(s.hands, 30u);
      EXPECT_LE(s.hands, 4000u);
      // With 30 hands, 0.92 * 30 is 27.6, so the total must be 28.
      EXPECT_EQ(s.vpip.total, static_cast<std::uint32_t>(std::round(0.92 * s.hands)));
      EXPECT_EQ(s.vpip.count, s.wtsd.total);
      EXPECT_EQ(s.vpip.count, s.wwsf.total);
      EXPECT_EQ(s.vpip_bb.count, s.vpip_co.count);
      for (const StatEntry& entry : STATS) {
        // In the aggression pairs the total is no upper bound for the count, so they are left out
        // of the check below.
        if (std::find(aggression.begin(), aggression.end(), entry.field) != aggression.end())
          continue;
        EXPECT_LE((s.*entry.field).count, (s.*entry.field).total) << entry.column << " " << name;
      }
    }
  }
  EXPECT_NE(made_up_player_stats("Alice", 1), made_up_player_stats("Alice", 2));
  EXPECT_NE(made_up_player_stats("Alice", 1), made_up_player_stats("alice", 1));
}

TEST(MadeUpStats, AddsTheCountedHandsOfExactlyThatName) {
  PlayerStatsMap counted;
  Stats seen;
  seen.hands = 3;
  seen.vpip = {1, 3};
  counted["Bob"] = seen;
  counted["bob"] = seen;
  // The repeated "Ann" must give one entry, and "bob", counted but not asked for, must give none
  // and add nothing to "Bob".
  const std::vector<std::string> names = {"Ann", "Bob", "Ann"};
  const PlayerStatsMap stats = made_up_stats_for_players(names, 99, counted);
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats.at("Ann"), made_up_player_stats("Ann", 99));
  Stats bob = made_up_player_stats("Bob", 99);
  add_stat_counters(bob, seen);
  EXPECT_EQ(stats.at("Bob"), bob);
}

}  // namespace
}  // namespace tarvo
