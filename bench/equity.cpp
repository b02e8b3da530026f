// Exact all-in equity before the flop: a heads-up spot (1,712,304 boards) and a ten-player
// one (201,376 boards). Prints seven-card evaluations per second and milliseconds per spot,
// the best of several runs on one core.
//   equity [runs]   (default 5)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "equity/equity_of_pots.h"

namespace {

struct Spot {
  const char* name;
  std::vector<std::vector<std::string>> holdings;
  std::vector<std::vector<std::size_t>> pots;
};

int run_spot(const Spot& spot, int runs) {
  const std::vector<std::string> board;
  auto read = tarvo::read_all_in_spot(spot.holdings, board, spot.pots);
  if (!read) {
    std::fprintf(stderr, "%s: %s\n", spot.name, read.error().message.c_str());
    return 1;
  }
  const double evaluations = static_cast<double>(tarvo::boards_to_deal(*read) * read->players());

  double best_ms = 1e300;
  tarvo::PotShares shares;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    auto result = tarvo::equity_of_pots(spot.holdings, board, spot.pots);
    const auto stop = std::chrono::steady_clock::now();
    if (!result) {
      std::fprintf(stderr, "%s: %s\n", spot.name, result.error().message.c_str());
      return 1;
    }
    shares = std::move(*result);
    best_ms = std::min(best_ms, std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::printf("%-24s %9zu boards %10.0f evaluations  %8.2f ms/spot  %7.1f M evaluations/s\n",
              spot.name, tarvo::boards_to_deal(*read), evaluations, best_ms,
              evaluations / best_ms / 1e3);
  std::printf("  first pot shares:");
  for (const double share : shares.front()) std::printf(" %.6f", share);
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::vector<Spot> spots = {
      {"heads-up AsAh v KsKh", {{"As", "Ah"}, {"Ks", "Kh"}}, {{0, 1}}},
      {"ten players, side pots",
       {{"As", "Ah"},
        {"Ks", "Kd"},
        {"Qh", "Qc"},
        {"Jd", "Tc"},
        {"9s", "8s"},
        {"7h", "6h"},
        {"5d", "5c"},
        {"4s", "3d"},
        {"Ac", "Kh"},
        {"2h", "2c"}},
       {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2}}},
  };
  for (const Spot& spot : spots) {
    if (int failed = run_spot(spot, runs); failed != 0) return failed;
  }
  return 0;
}
