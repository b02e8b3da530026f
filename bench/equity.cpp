// Exact all-in equity before the flop: a heads-up spot (1,712,304 boards) and a ten-player
// one (201,376 boards), valued by board classes (as the application does) and board by board;
// then the seven-card evaluator alone on every one of the C(52, 7) hands. Prints the median
// of several runs on one core: milliseconds per spot, showdowns valued, and seven-card
// evaluations per second.
//   equity [runs]   (default 5)

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "equity/board_classes.h"
#include "equity/equity_of_pots.h"
#include "equity/hand_score.h"

namespace {

// Times two ways of working out the same all-in shares against each other, then the bare
// evaluator. main passes each built-in spot to run_spot, which reads it once through
// read_all_in_spot, times both ways with median_ms and compares their results. A spot that is
// refused, or whose two results differ, ends the program with exit code 1 before the evaluator
// runs. Numbers in pots are positions in holdings, so {0, 1, 2} is a pot between the first three
// players.
struct Spot {
  const char* name;
  std::vector<std::vector<std::string>> holdings;
  std::vector<std::vector<std::size_t>> pots;
};

// Calls run once untimed and then runs times, so runs must be at least 1 or there is no element to
// return; main clamps its counts for this.
template <typename Run>
double median_ms(int runs, Run&& run) {
  std::vector<double> times;
  run();  // warm-up: tables built, caches filled
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto stop = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::ranges::sort(times);
  // With an even count this is the upper of the two middle times: 4 runs give index 2, the third
  // fastest.
  return times[times.size() / 2];
}

void print_shares(const tarvo::PotShares& shares) {
  std::printf("  first pot shares:");
  for (const double share : shares.front()) std::printf(" %.6f", share);
  std::printf("\n");
}

int run_spot(const Spot& spot, int runs) {
  const std::vector<std::string> board;
  auto read = tarvo::read_all_in_spot(spot.holdings, board, spot.pots);
  if (!read) {
    std::fprintf(stderr, "%s: %s\n", spot.name, read.error().message.c_str());
    return 1;
  }
  const std::size_t boards = tarvo::boards_to_deal(*read);
  // Every player's hand is scored on every board: heads-up, 1,712,304 boards make 3,424,608
  // evaluations.
  const double evaluations = static_cast<double>(boards * read->players());

  tarvo::PotShares by_classes;
  // This way starts from the card texts on each run, while the board-by-board way below starts
  // from the spot already read.
  const double classes_ms = median_ms(runs, [&] {
    auto result = tarvo::equity_of_pots(spot.holdings, board, spot.pots);
    if (result) by_classes = std::move(*result);
  });
  // A separate call outside the timing, made only for the showdown count.
  const std::size_t showdowns = tarvo::share_pots_over_board_classes(*read, spot.pots).showdowns;

  tarvo::PotShares by_boards;
  const double boards_ms =
      median_ms(runs, [&] { by_boards = tarvo::share_pots_over_every_board(*read, spot.pots); });

  std::printf("%s\n", spot.name);
  std::printf("  by board classes: %8.3f ms/spot  %9zu showdowns\n", classes_ms, showdowns);
  // Evaluations per millisecond divided by 1,000 are millions per second: 3,424,608 in 10 ms print
  // as 342.5.
  std::printf("  board by board:   %8.3f ms/spot  %9zu boards  %7.1f M evaluations/s\n", boards_ms,
              boards, evaluations / boards_ms / 1e3);
  print_shares(by_classes);
  // The doubles are compared exactly, with no tolerance, so a difference in the last bit fails the
  // run.
  if (by_classes != by_boards) {
    std::fprintf(stderr, "%s: the two ways give different shares\n", spot.name);
    return 1;
  }
  return 0;
}

// Every seven-card hand once, the cards added one at a time as a dealing loop does.
void run_evaluator(int runs) {
  std::array<tarvo::CardMasks, tarvo::CARDS_IN_DECK> deck{};
  for (tarvo::CardCode code = 0; code < tarvo::CARDS_IN_DECK; ++code) {
    deck[code] = tarvo::card_masks(code);
  }
  // Printing the sum keeps the compiler from dropping the evaluations as unused work.
  std::uint64_t checksum = 0;
  const double ms = median_ms(runs, [&] {
    std::uint64_t sum = 0;
    constexpr int N = tarvo::CARDS_IN_DECK;
    for (int a = 0; a < N; ++a) {
      for (int b = a + 1; b < N; ++b) {
        // Each level keeps the sum of the cards chosen so far, so the innermost loop adds a single
        // card per hand. Starting each index one past the previous gives every set of cards in one
        // order only.
        const auto ab = deck[a] + deck[b];
        for (int c = b + 1; c < N; ++c) {
          const auto abc = ab + deck[c];
          for (int d = c + 1; d < N; ++d) {
            const auto abcd = abc + deck[d];
            for (int e = d + 1; e < N; ++e) {
              const auto abcde = abcd + deck[e];
              for (int f = e + 1; f < N; ++f) {
                const auto abcdef = abcde + deck[f];
                for (int g = f + 1; g < N; ++g) sum += tarvo::hand_score(abcdef + deck[g]);
              }
            }
          }
        }
      }
    }
    checksum = sum;
  });
  // The number of times the innermost statement runs; it is not counted in the loop, so it must
  // change with the loop bounds.
  constexpr double HANDS = 133'784'560;
  std::printf("evaluator on every seven-card hand: %8.1f ms  %7.1f M evaluations/s  (sum %llu)\n",
              ms, HANDS / ms / 1e3, static_cast<unsigned long long>(checksum));
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that is not a number, which becomes one run.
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
  // Half the runs, as one pass is over 133 million hands: the default 5 gives 2 timed passes after
  // the warm-up.
  run_evaluator(std::max(1, runs / 2));
  return 0;
}
