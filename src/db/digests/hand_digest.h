#pragma once
// A hand as the pages' whole-scope folds read it (the report, the report builder, the habits,
// the results chart and the statistics page's money totals): the columns of its `hands` row
// that they read, with the other hands of its session packed into one row of `hand_digests`,
// so that a fold over half a million hands reads some tens of megabytes in a few thousand
// rows instead of every row of `hands`. Texts are kept as stored (each chunk holds a table
// of its texts) and NULLs as NULLs, so that a fold over digests sees what one over the rows
// sees.
//
// A chunk's bytes: a format byte, the texts (a count, then each as its length and bytes),
// the hands (a count, then each hand: a mask of the nullable fields present, the text
// references, the whole numbers as zigzag varints, id and time as steps from the hand
// before, the reals as their eight bytes; then the length of its tail and the tail, the
// builder's and the habits' fields, which a fold that does not read them steps over).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// One hand's columns. The texts view the chunk they were read from (or the values they were
// made of) and live as long as it.
struct DigestHand {
  std::string_view site;
  std::string_view format;
  std::string_view day;
  std::optional<std::string_view> currency;
  std::optional<std::string_view> position;
  std::optional<std::string_view> cards;
  std::optional<std::string_view> first_move;
  std::optional<std::string_view> spot;
  std::int64_t id = 0;
  std::int64_t played_at_ms = 0;
  std::int64_t small_blind = 0;
  std::int64_t big_blind = 0;
  std::int64_t hour = 0;
  std::int64_t weekday = 0;
  std::int64_t max_seats = 0;
  std::int64_t net = 0;
  std::int64_t saw_flop = 0;
  std::int64_t showdown = 0;
  std::int64_t all_in = 0;
  std::int64_t vpip = 0;
  std::int64_t pfr = 0;
  std::int64_t aggressive = 0;
  std::int64_t passive = 0;
  std::int64_t habit_could = 0;
  std::int64_t habit_did = 0;
  std::int64_t collected = 0;
  std::int64_t pfr_chance = 0;
  std::optional<std::int64_t> tournament_id;
  std::optional<std::int64_t> preflop_raises;
  std::optional<std::int64_t> cbet;
  std::optional<std::int64_t> flop_ip;
  std::optional<std::int64_t> river_cbet;
  std::optional<std::int64_t> fold_to_xr;
  std::optional<std::int64_t> three_bet;
  double net_bb = 0;
  std::optional<double> all_in_ev;
  std::optional<double> stack_bb;

  friend bool operator==(const DigestHand&, const DigestHand&) = default;
};

// The columns of `hands` a digest is made of, in the order `read_digest_hand` reads them.
inline constexpr std::string_view DIGEST_COLUMNS =
    "site, format, day, currency, hero_position, hero_cards, hero_first_move, hero_spot, id, "
    "played_at_ms, small_blind, big_blind, hour, weekday, max_seats, hero_net, saw_flop, "
    "showdown, hero_all_in, hero_vpip, hero_pfr, hero_aggressive, hero_passive, "
    "hero_habit_could, hero_habit_did, hero_collected, hero_pfr_chance, tournament_id, "
    "hero_preflop_raises, hero_cbet, hero_flop_ip, hero_river_cbet, hero_fold_to_xr, "
    "hero_three_bet, hero_net_bb, hero_all_in_ev, hero_stack_bb";

// The hand of a row whose columns from `first` on are DIGEST_COLUMNS; a value of another type
// than its column's is an error, as it is for the queries that read the rows.
Result<DigestHand> read_digest_hand(const sqlite::Statement& row, int first);

// What a chunk holds besides its hands, for picking chunks without reading them: the time of
// its first and last hand, and which formats and sites its hands are of.
struct ChunkSpan {
  std::uint64_t hands = 0;
  std::int64_t first_ms = 0;
  std::int64_t last_ms = 0;
  std::int64_t kinds = 0;
};

// The bit of `kinds` a format ("cash", "tournament", else another) and a site (by its text;
// another text has a bit of its own) set.
std::int64_t format_kind(std::string_view format);
std::int64_t site_kind(std::string_view site);

// Packs hands into a chunk's bytes, each text once.
class DigestChunkWriter {
 public:
  void add(const DigestHand& hand);
  const ChunkSpan& span() const { return span_; }
  bool empty() const { return span_.hands == 0; }
  // The chunk's bytes.
  std::string bytes() const;

 private:
  std::uint32_t text_ref(std::string_view text);
  void put_text(std::string_view text);

  ChunkSpan span_;
  std::unordered_map<std::string, std::uint32_t> refs_;
  std::string texts_;
  std::uint32_t text_count_ = 0;
  std::string hands_;
  std::string tail_;  // the hand's tail, while it is put together
  std::int64_t last_id_ = 0;
  std::int64_t last_ms_ = 0;
};

// Reads a chunk's hands in order: `next` answers false after the last one, an error when the
// bytes are not a chunk's. The texts of the hands view `bytes`. Without `tail` the builder's
// and the habits' fields (first move, vpip, pfr, aggressive, passive, habit bits, pfr chance,
// preflop raises, cbet, flop in position, river cbet, fold to check-raise, three-bet) are
// left at their defaults.
class DigestChunkReader {
 public:
  explicit DigestChunkReader(std::string_view bytes) : bytes_(bytes) {}
  Result<bool> next(DigestHand& hand, bool tail = true);

 private:
  Status start();

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool started_ = false;
  std::vector<std::string_view> texts_;
  std::uint64_t left_ = 0;
  std::int64_t last_id_ = 0;
  std::int64_t last_ms_ = 0;
};

}  // namespace tarvo
