/*
 * Makes up a player's poker statistics from the name and a seed alone, so the same pair gives the
 * same numbers again. SipHash-1-3 turns both into a 64-bit key, and four draws from that key set
 * the playing type, how many hands are played, how many are raised and the sample size. The
 * counters are then computed from these as counts with totals. For a list of players, the really
 * counted numbers are added on top. Changing a constant, a draw's index or a rounding step changes
 * the results for existing names.
 */
#include "stats/made_up_stats.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tarvo {
namespace {

constexpr double MAX_COUNT = 4294967295.0;

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  // Each step uses what the ones before it left, so their order is part of the hash.
  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }
  // The word enters v3 before the round and v0 after it. One round per word here and three in
  // finish are the 1 and 3 of SipHash-1-3.
  void compress(std::uint64_t m) {
    v3 ^= m;
    round();
    v0 ^= m;
  }
};

// Shifting gives the same number on any machine: bytes 01 02 become 0x0201. The count must be at
// most 8; 0 gives 0.
std::uint64_t little_endian_word(const unsigned char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return word;
}

// SipHash-1-3 over bytes fed a run at a time, with no buffer beyond one word.
class SipHash13 {
 public:
  SipHash13(std::uint64_t key0, std::uint64_t key1)
      : s_{key0 ^ 0x736f6d6570736575ULL, key1 ^ 0x646f72616e646f6dULL, key0 ^ 0x6c7967656e657261ULL,
           key1 ^ 0x7465646279746573ULL} {}

  // An unfinished word waits in block_ for the next call, so how the input is split does not
  // matter: the name and tail of player_key hash as one run.
  void update(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      block_[filled_++] = bytes[i];
      if (filled_ == 8) {
        s_.compress(little_endian_word(block_, 8));
        filled_ = 0;
      }
    }
    length_ += count;
  }

  std::uint64_t finish() {
    // At most 7 bytes are left here, so they fill the low 56 bits and the length, modulo 256, has
    // the top byte to itself. This changes the state, so call it once, after the last update.
    s_.compress(little_endian_word(block_, filled_) | (length_ << 56));
    s_.v2 ^= 0xFF;
    s_.round();
    s_.round();
    s_.round();
    return s_.v0 ^ s_.v1 ^ s_.v2 ^ s_.v3;
  }

 private:
  SipState s_;
  unsigned char block_[8] = {};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

// The hash of the name's bytes, 0xFF and the seed's eight bytes, little-endian.
std::uint64_t player_key(std::string_view name, std::uint64_t seed) {
  unsigned char tail[9];
  // No UTF-8 text contains 0xFF, so it marks where the name ends and the seed begins.
  tail[0] = 0xFF;
  for (int i = 0; i < 8; ++i) tail[1 + i] = static_cast<unsigned char>(seed >> (8 * i));
  SipHash13 hash(0, 0);
  hash.update(reinterpret_cast<const unsigned char*>(name.data()), name.size());
  hash.update(tail, sizeof tail);
  return hash.finish();
}

// Output i (from 1) of SplitMix64 started at `state`, as a number in [0, 1).
double uniform_draw(std::uint64_t state, std::uint64_t i) {
  // Multiplying by i jumps straight to that step, so draws need no order; the arithmetic wraps
  // modulo 2^64.
  std::uint64_t z = state + i * 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z = z ^ (z >> 31);
  // The top 53 bits fit a double exactly, and the largest result is 1 - 2^-53, so 1 is never
  // reached.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// K: held at 0 and above, rounded half away from zero, at most 2^32 - 1; NaN gives 0.
std::uint32_t to_count(double x) {
  if (std::isnan(x)) return 0;
  const double rounded = std::round(std::max(x, 0.0));
  // Checked before the cast, because casting a double beyond the 32-bit range is undefined.
  if (rounded >= MAX_COUNT) return 0xFFFFFFFFU;
  return static_cast<std::uint32_t>(rounded);
}

// P: a percentage held to 0..100.
double percent(double x) {
  return std::min(std::max(x, 0.0), 100.0);
}

}  // namespace

std::uint64_t siphash13(std::string_view message, std::uint64_t key0, std::uint64_t key1) {
  SipHash13 hash(key0, key1);
  hash.update(reinterpret_cast<const unsigned char*>(message.data()), message.size());
  return hash.finish();
}

Stats made_up_player_stats(std::string_view name, std::uint64_t seed) {
  const std::uint64_t h = player_key(name, seed);
  const double u1 = uniform_draw(h, 1);
  const double u2 = uniform_draw(h, 2);
  const double u3 = uniform_draw(h, 3);
  const double u4 = uniform_draw(h, 4);

  double v = 0;
  double rho = 0;
  // The first draw picks one of four types with chances of 20, 35, 20 and 25 percent. v is the
  // percentage of hands played and rho the share of those raised: the first type has v from 11 to
  // 17 and rho from 0.75 to 0.9, the last v from 36 to 62 and rho from 0.15 to 0.4.
  if (u1 < 0.2) {
    v = u2 * 6 + 11;
    rho = u3 * 0.15000000000000002 + 0.75;
  } else if (u1 < 0.55) {
    v = u2 * 7 + 19;
    rho = u3 * 0.13 + 0.75;
  } else if (u1 < 0.75) {
    v = u2 * 8 + 27;
    rho = u3 * 0.15000000000000002 + 0.75;
  } else {
    v = u2 * 26 + 36;
    rho = u3 * 0.25 + 0.15;
  }
  // The percentage of hands raised; rho is below 1, so it stays below v.
  const double l = rho * v;
  // Spreads the sample evenly on a logarithmic scale from 30 to about 4000 hands; a draw of 0.5
  // gives about 346.
  const std::uint32_t hands = to_count(std::exp(u4 * 4.892852258439872 + 3.4011973816621555));

  // Totals are rounded to whole numbers first and the counters build on them. With 100 hands and v
  // 20, tv is 92, c is 18 and s is 15.
  const double tv = to_count(hands * 0.92);
  const double c = to_count(v * tv / 100);
  const double s = to_count(tv / 6);
  const double f3 = to_count(tv / 20);
  const double cb = to_count(l * tv / 150);
  const double fc = to_count(c / 3);
  const double wt = to_count(std::min(v / 3 + 15, 40.0) * c / 100);
  const double f4 = to_count(tv / 40);
  const double g4 = to_count(tv / 120);
  const double sq = to_count(tv / 25);
  const double lm = to_count(tv * 0.5);
  const double st = to_count(tv / 5);
  const double cr = to_count(0.25 * c);
  const double tc = to_count(l * tv / 400);
  const double ft = to_count(c * 0.125);
  const double sc = to_count(tv * 0.125);
  const double sb = to_count(tv / 10);
  const double ci = to_count(l * tv / 260);
  const double co = to_count(l * tv / 350);
  const double fp = to_count(c / 6);
  auto pair = [](double count, double total) {
    return CountTotal{to_count(count), to_count(total)};
  };

  Stats r;
  r.hands = hands;
  r.vpip = pair(std::min(v, 100.0) * tv / 100, tv);
  r.pfr = pair(percent(l) * tv / 100, tv);
  // Works out as l / 6 percent of s: at l 18, about 3 percent.
  r.three_bet = pair(l * tv / 600 / 6, s);
  r.fold_to_three_bet = pair(f3 * percent(70 - l) / 100, f3);
  r.cbet = pair(cb * percent(45 + l) / 100, cb);
  r.fold_to_cbet = pair(fc * percent(60 - v * 0.5) / 100, fc);
  // A ratio and not a share, so the count may exceed the total: at l 20 it is 0.7 * c against 0.6
  // * c.
  r.af = pair((l / 40 + 0.2) * c, 0.6 * c);
  r.wtsd = pair(wt, c);
  r.wsd = pair(wt * percent(58 - v * 0.25) / 100, wt);
  r.four_bet = pair(f4 * percent(l / 3) / 100, f4);
  r.fold_to_four_bet = pair(g4 * percent(70 - l) / 100, g4);
  r.squeeze = pair(sq * percent(l / 3) / 100, sq);
  // For tight players the difference falls below 0 and percent holds it there: v 14 and l 12 give
  // -3, so no limps.
  r.limp = pair(lm * percent(v - l - 5) / 100, lm);
  r.steal = pair(percent(1.8 * l) * st / 100, st);
  r.fold_to_steal = pair(percent(85 - v) * st / 100, st);
  r.check_raise = pair(percent(0.5 * l) * cr / 100, cr);
  r.wwsf = pair(percent(30 + 0.5 * l) * c / 100, c);
  r.af_flop = pair((0.12 + l / 60) * c, cr);
  r.af_turn = pair((l / 90 + 0.08) * c, c * 0.2);
  r.af_river = pair((0.05 + l / 120) * c, 0.15 * c);
  r.turn_cbet = pair(tc * percent(l + 35) / 100, tc);
  r.fold_to_turn_cbet = pair(ft * percent(55 - v * 0.5) / 100, ft);
  // The seats scale v by 0.6 to 1.6: v 25 gives 15 percent in vpip_ep and 40 in vpip_btn.
  r.vpip_ep = pair(percent(0.6 * v) * s / 100, s);
  r.vpip_mp = pair(percent(0.8 * v) * s / 100, s);
  r.vpip_co = pair(percent(1.1 * v) * s / 100, s);
  r.vpip_btn = pair(percent(1.6 * v) * s / 100, s);
  r.vpip_sb = pair(percent(1.2 * v) * s / 100, s);
  // Reuses the count of vpip_co, so it must come after that line; both have the total s.
  r.vpip_bb = CountTotal{r.vpip_co.count, to_count(s)};
  r.pfr_ep = pair(percent(0.6 * l) * s / 100, s);
  r.pfr_mp = pair(percent(0.8 * l) * s / 100, s);
  r.pfr_co = pair(percent(1.1 * l) * s / 100, s);
  r.pfr_btn = pair(percent(1.6 * l) * s / 100, s);
  r.pfr_sb = pair(percent(1.2 * l) * s / 100, s);
  r.pfr_bb = pair(percent(0.3 * l) * s / 100, s);
  r.steal_co = pair(percent(1.4 * l) * sc / 100, sc);
  r.steal_btn = pair(percent(2 * l) * sb / 100, sb);
  r.steal_sb = pair(percent(1.6 * l) * sb / 100, sb);
  r.fold_to_steal_btn = pair(percent(88 - v) * sb / 100, sb);
  r.fold_to_steal_sb = pair(percent(80 - v) * sb / 100, sb);
  r.cbet_ip = pair(ci * percent(52 + l) / 100, ci);
  r.cbet_oop = pair(percent(l + 36) * co / 100, co);
  r.fold_to_cbet_ip = pair(fp * percent(56 - v * 0.5) / 100, fp);
  r.fold_to_cbet_oop = pair(fp * percent(64 - v * 0.5) / 100, fp);
  return r;
}

PlayerStatsMap made_up_stats_for_players(std::span<const std::string> names, std::uint64_t seed,
                                         const PlayerStatsMap& counted) {
  PlayerStatsMap result;
  // A name listed twice is computed again and replaces its entry, so nothing is added twice.
  // Players found only in `counted` are left out.
  for (const std::string& name : names) {
    Stats stats = made_up_player_stats(name, seed);
    if (const auto found = counted.find(name); found != counted.end()) {
      add_stat_counters(stats, found->second);
    }
    result.insert_or_assign(name, stats);
  }
  return result;
}

}  // namespace tarvo
