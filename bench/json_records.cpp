// Writing and reading the stored hand summary (and a parsed hand) on one core.
//   build/bench/json_records [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include "hands/hand_text.h"
#include "hands/parsed_hand_json.h"
#include "json/json.h"
#include "stats/hand_summary.h"

namespace tarvo {
namespace {

// The result of parse_card is dereferenced without a test, so each text must be one it accepts,
// such as "Ah"; the cards keep the order of the list.
std::vector<Card> cards(std::initializer_list<const char*> texts) {
  std::vector<Card> out;
  for (const char* text : texts) out.push_back(*parse_card(text));
  return out;
}

// A summary as the hand store writes one for a tournament hand that went to the
// river.
HandSummary tournament_summary() {
  HandSummary s;
  s.id = 251234567890;
  s.site = SiteId::pokerstars;
  s.played_at = {"2024-03-07T21:45:09", "ET"};
  s.table = "3571234567 12";
  s.format = TableSpeed::regular;
  s.max_seats = 9;
  s.small_blind = 150;
  s.big_blind = 300;
  s.players = 9;
  HeroSummary hero;
  hero.player = "Hero Player";
  hero.cards = cards({"Ah", "Qd"});
  hero.position = Position::co;
  hero.net = -4250;
  hero.saw_flop = true;
  hero.showdown = true;
  hero.finish = HeroFinish{12, 5500};
  hero.bounties = 250;
  hero.all_in_shown = true;
  hero.preflop = PreflopSpot{
      1, 1, {{PreflopMove::Kind::raise, 3, false}, {PreflopMove::Kind::call, 0, false}}};
  hero.postflop.flop = {{StreetMove::Kind::check, false}, {StreetMove::Kind::call, false}};
  hero.postflop.turn = {{StreetMove::Kind::bet, false}};
  hero.postflop.river = {{StreetMove::Kind::call, true}};
  hero.three_bet = true;
  hero.pfr = true;
  hero.collected = false;
  s.hero = hero;
  s.tournament = Tournament{3571234567, "$10+$1", 14, 1100, Currency::usd};
  s.board = cards({"Kc", "7d", "2s", "Qh", "9c"});
  return s;
}

// The summary is built before the loop, so only the writing is timed.
void write_hand_summary(benchmark::State& state) {
  const HandSummary summary = tournament_summary();
  std::string out;
  for (auto _ : state) {
    // write_compact is handed the same string in each iteration. Clearing it stops the records
    // piling up, while the memory it has already grown to stays in use, so later iterations hardly
    // pay for allocation.
    out.clear();
    json::write_compact(out, summary);
    benchmark::DoNotOptimize(out.data());
  }
  // After the loop `out` holds one record, and each iteration wrote the same summary, so
  // iterations times its size is the total written.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(write_hand_summary);

void read_hand_summary(benchmark::State& state) {
  const std::string text = json::to_compact(tournament_summary());
  for (auto _ : state) {
    // The result lives inside the loop, so building and destroying it both count towards the time.
    auto summary = json::read_text<HandSummary>(text);
    benchmark::DoNotOptimize(summary);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(read_hand_summary);

void read_hand_summary_from_value(benchmark::State& state) {
  // The JSON value is made up front, which leaves only the conversion to HandSummary in the loop;
  // no text is parsed there.
  const nlohmann::json value = json::to_value(tournament_summary());
  for (auto _ : state) {
    auto summary = json::from_value<HandSummary>(value);
    benchmark::DoNotOptimize(summary);
  }
}
BENCHMARK(read_hand_summary_from_value);

void write_parsed_hand(benchmark::State& state) {
  ParsedHand hand;
  hand.site = SiteId::pokerstars;
  hand.id = 251234567890;
  hand.small_blind = 150;
  hand.big_blind = 300;
  hand.played_at = {"2024-03-07T21:45:09", "ET"};
  hand.table = "3571234567 12";
  hand.max_seats = 9;
  hand.button_seat = 4;
  for (std::uint8_t seat = 1; seat <= 9; ++seat) {
    // std::to_string takes the 8-bit seat as an integer, so seat 5 gives "Player 5" with a digit.
    // The hero and the collecting player set further down use names made here.
    const std::string player = "Player " + std::to_string(seat);
    hand.seats.push_back({seat, player, 15000, false});
    hand.actions.push_back({Street::preflop, player, ActionKind::post_ante(25), false});
    // Seats 3, 6 and 9 leave no remainder and call 300; the other six fold. With an ante before
    // each of these, the hand carries 18 actions.
    hand.actions.push_back(
        {Street::preflop, player, seat % 3 ? ActionKind::fold() : ActionKind::call(300), false});
  }
  hand.hero = PlayerCards{"Player 5", cards({"Ah", "Qd"})};
  hand.board = cards({"Kc", "7d", "2s", "Qh", "9c"});
  hand.collected = {{"Player 3", 4200}};
  hand.total_pot = 4200;
  hand.tournament = Tournament{3571234567, "$10+$1", 14, 1100, Currency::usd};
  std::string out;
  for (auto _ : state) {
    out.clear();
    json::write_compact(out, hand);
    benchmark::DoNotOptimize(out.data());
  }
  // This is the size of one written hand, not a total over the iterations.
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(write_parsed_hand);

}  // namespace
}  // namespace tarvo

// Expands to the main function, which reads the --benchmark_ flags and runs the functions
// registered above.
BENCHMARK_MAIN();
