/*
 * Turns a hand's database row into a DigestHand, packs hands into the bytes of a chunk and unpacks
 * them again. The writer gathers the distinct texts and the hands in two separate buffers, which
 * are joined when the bytes are asked for, so the text table can still grow with the last hand.
 * The reader parses that table once, on its first call, then decodes one hand per call and
 * resolves text references against the table. Both sides carry the previous hand's id and time, so
 * hands have to be read in the order they were added. The field order in `add` and in `next` is
 * the format itself: a change to one needs the same change in the other.
 */
#include "db/digests/hand_digest.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace tarvo {
namespace {

// Written as the first byte of a chunk and compared by `start`, which refuses bytes with another
// value. A change of layout needs a new value here, or old bytes would be read under the new
// layout.
constexpr char CHUNK_FORMAT = 1;

// The nullable fields' bits in a hand's mask.
enum Present : std::uint32_t {
  // The mask is part of the packed bytes, so renumbering a bit changes the meaning of chunks
  // already written. A hand with just a currency and cards has the mask 1 + 4 = 5. All 14 bits fit
  // a varint of two bytes.
  currency_bit = 1U << 0,
  position_bit = 1U << 1,
  cards_bit = 1U << 2,
  first_move_bit = 1U << 3,
  spot_bit = 1U << 4,
  tournament_bit = 1U << 5,
  raises_bit = 1U << 6,
  cbet_bit = 1U << 7,
  flop_ip_bit = 1U << 8,
  river_cbet_bit = 1U << 9,
  fold_to_xr_bit = 1U << 10,
  three_bet_bit = 1U << 11,
  all_in_ev_bit = 1U << 12,
  stack_bit = 1U << 13,
};

// Seven bits go into each byte, lowest first, and the high bit says that another byte follows. 300
// is 2 * 128 + 44, so it becomes 0xAC (44 with the high bit) and then 0x02; a value below 128
// takes one byte.
void put_varint(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

// Interleaves negative and positive numbers so that small ones of either sign stay short as
// varints: 0, -1, 1, -2 become 0, 1, 2, 3. Without it, -1 would be a varint of ten bytes.
std::uint64_t zigzag(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return (bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0);
}

std::int64_t unzigzag(std::uint64_t value) {
  // The low bit is the sign: negated as an unsigned number it gives either zero or all ones, and
  // the xor then flips the remaining bits for a negative value. 5 gives 2 xor all ones, which is
  // -3.
  return static_cast<std::int64_t>((value >> 1) ^ (~(value & 1) + 1));
}

// The step from one whole number to the next, wrapping as unsigned numbers do.
std::int64_t step_from(std::int64_t before, std::int64_t value) {
  // The subtraction is unsigned because the distance between two signed values can overflow, which
  // is undefined for signed numbers. `step_to` wraps the same way, so the pair gives back the
  // value for whatever two numbers went in.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) -
                                   static_cast<std::uint64_t>(before));
}

std::int64_t step_to(std::int64_t before, std::int64_t step) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(before) +
                                   static_cast<std::uint64_t>(step));
}

void put_whole(std::string& out, std::int64_t value) {
  put_varint(out, zigzag(value));
}

void put_real(std::string& out, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The bytes are written lowest first by shifting, whatever the machine's own order;
  // `FastReader::real` swaps them on a big-endian machine.
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

Error not_a_chunk() {
  return Error{"a hand digest is damaged"};
}

// Reads a chunk's head (its texts and its count of hands), failing at its end.
class ByteReader {
 public:
  // `at` is held by reference, so what is read here moves the caller's position along.
  ByteReader(std::string_view bytes, std::size_t& at) : bytes_(bytes), at_(at) {}

  bool varint(std::uint64_t& value) {
    value = 0;
    // Ten bytes at most (shifts 0 to 63) make up a 64-bit value; a tenth byte that still asks for
    // another fails.
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= bytes_.size()) return false;
      const auto byte = static_cast<std::uint8_t>(bytes_[at_++]);
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }
  bool text(std::string_view& value) {
    std::uint64_t size = 0;
    // The size is compared with what is left, not added to the position, so a huge size can't wrap
    // around and pass the check.
    if (!varint(size) || size > bytes_.size() - at_) return false;
    value = bytes_.substr(at_, size);
    at_ += size;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t& at_;
};

// Reads one hand's fields from a chunk's bytes: past their end, or at a text reference the
// chunk has not, it reads zeros and empty texts and is no longer ok.
class FastReader {
 public:
  FastReader(const char* at, const char* end, const std::vector<std::string_view>& texts)
      : at_(at), end_(end), texts_(texts) {}

  std::uint64_t varint() {
    // Values below 128 are one byte long, so they skip the loop.
    if (at_ < end_ && static_cast<std::uint8_t>(*at_) < 0x80) {
      return static_cast<std::uint8_t>(*at_++);
    }
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= end_) break;
      const auto byte = static_cast<std::uint8_t>(*at_++);
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    // Reached when the bytes run out or a tenth byte still has its high bit set. The failure is
    // kept and a zero returned, so that `next` can read a whole hand without a branch per field
    // and ask `ok` once.
    ok_ = false;
    return 0;
  }
  std::int64_t whole() { return unzigzag(varint()); }
  double real() {
    if (end_ - at_ < 8) {
      ok_ = false;
      return 0;
    }
    std::uint64_t bits = 0;
    // Copied rather than read through a cast pointer, as the eight bytes can start at any address.
    std::memcpy(&bits, at_, sizeof bits);
    if constexpr (std::endian::native == std::endian::big) bits = std::byteswap(bits);
    at_ += 8;
    return std::bit_cast<double>(bits);
  }
  std::string_view text() {
    const std::uint64_t ref = varint();
    // References count from 0, so one equal to the number of texts is already out of range.
    if (ref >= texts_.size()) {
      ok_ = false;
      return {};
    }
    return texts_[ref];
  }
  const char* at() const { return at_; }
  std::uint64_t left() const { return static_cast<std::uint64_t>(end_ - at_); }
  void skip_to(const char* to) { at_ = to; }
  bool ok() const { return ok_; }

 private:
  const char* at_;
  const char* end_;
  const std::vector<std::string_view>& texts_;
  bool ok_ = true;
};

// Typed reads of one row that keep the first failure.
class ColumnReader {
 public:
  ColumnReader(const sqlite::Statement& row, int first) : row_(row), at_(first) {}

  std::string_view text() {
    const int column = at_++;
    // A value of another type, NULL included, is recorded as an error but doesn't stop the
    // reading; `read_digest_hand` looks at the error once, after the last column.
    if (row_.column_kind(column) != sqlite::ColumnKind::text) fail(column);
    return row_.text_in_place(column);
  }
  std::optional<std::string_view> maybe_text() {
    const int column = at_++;
    const auto kind = row_.column_kind(column);
    if (kind == sqlite::ColumnKind::null) return std::nullopt;
    if (kind != sqlite::ColumnKind::text) fail(column);
    return row_.text_in_place(column);
  }
  // Each read moves on by one column, so the order of the calls decides which column a field gets.
  std::int64_t whole() { return kept(row_.get<std::int64_t>(at_++), std::int64_t{0}); }
  std::optional<std::int64_t> maybe_whole() {
    return kept(row_.get<std::optional<std::int64_t>>(at_++), std::optional<std::int64_t>{});
  }
  double real() { return kept(row_.get<double>(at_++), 0.0); }
  std::optional<double> maybe_real() {
    return kept(row_.get<std::optional<double>>(at_++), std::optional<double>{});
  }
  const std::optional<Error>& error() const { return error_; }

 private:
  template <typename T>
  T kept(Result<T> value, T fallback) {
    if (value) return std::move(*value);
    // Later failures are often of less use than the first, so they don't replace it.
    if (!error_) error_ = value.error();
    return fallback;
  }
  void fail(int column) {
    if (!error_) error_ = Error{"a hand's column " + std::to_string(column) + " is not a text"};
  }

  const sqlite::Statement& row_;
  int at_;
  std::optional<Error> error_;
};

}  // namespace

// The calls follow DIGEST_COLUMNS one for one: eight texts, then the whole numbers, those that may
// be NULL last, then the three reals. A column added or moved there has to be added or moved here
// at the same place, as two neighbours of the same type would swap without an error.
Result<DigestHand> read_digest_hand(const sqlite::Statement& row, int first) {
  ColumnReader read(row, first);
  DigestHand hand;
  hand.site = read.text();
  hand.format = read.text();
  hand.day = read.text();
  hand.currency = read.maybe_text();
  hand.position = read.maybe_text();
  hand.cards = read.maybe_text();
  hand.first_move = read.maybe_text();
  hand.spot = read.maybe_text();
  hand.id = read.whole();
  hand.played_at_ms = read.whole();
  hand.small_blind = read.whole();
  hand.big_blind = read.whole();
  hand.hour = read.whole();
  hand.weekday = read.whole();
  hand.max_seats = read.whole();
  hand.net = read.whole();
  hand.saw_flop = read.whole();
  hand.showdown = read.whole();
  hand.all_in = read.whole();
  hand.vpip = read.whole();
  hand.pfr = read.whole();
  hand.aggressive = read.whole();
  hand.passive = read.whole();
  hand.habit_could = read.whole();
  hand.habit_did = read.whole();
  hand.collected = read.whole();
  hand.pfr_chance = read.whole();
  hand.tournament_id = read.maybe_whole();
  hand.preflop_raises = read.maybe_whole();
  hand.cbet = read.maybe_whole();
  hand.flop_ip = read.maybe_whole();
  hand.river_cbet = read.maybe_whole();
  hand.fold_to_xr = read.maybe_whole();
  hand.three_bet = read.maybe_whole();
  hand.net_bb = read.real();
  hand.all_in_ev = read.maybe_real();
  hand.stack_bb = read.maybe_real();
  if (read.error()) return std::unexpected(*read.error());
  return hand;
}

// Format bits (1, 2, 4) and site bits (8 to 128) don't overlap, so both kinds share one number. A
// chunk of cash hands whose site bit is 8 has the kinds 9; adding a tournament hand of that site
// makes it 11.
std::int64_t format_kind(std::string_view format) {
  if (format == "cash") return 1;
  if (format == "tournament") return 2;
  return 4;
}

std::int64_t site_kind(std::string_view site) {
  if (site == "pokerstars") return 8;
  if (site == "winamax") return 16;
  if (site == "partypoker") return 32;
  if (site == "ggpoker") return 64;
  return 128;
}

std::uint32_t DigestChunkWriter::text_ref(std::string_view text) {
  // Few texts per chunk: a lookup by a copy of the text is cheap enough.
  auto [found, added] = refs_.try_emplace(std::string(text), text_count_);
  // A new text takes the current count as its number and is appended at that same place in the
  // table, which is what lets the reader find it by index. If the first hand has three different
  // texts for site, format and day, they become 0, 1 and 2, and a later hand with the same three
  // writes just those numbers.
  if (added) {
    put_varint(texts_, text.size());
    texts_.append(text);
    ++text_count_;
  }
  return found->second;
}

void DigestChunkWriter::put_text(std::string_view text) {
  put_varint(hands_, text_ref(text));
}

// Appends one hand. Its texts are copied into the table, so the views in `hand` need to last no
// longer than this call.
void DigestChunkWriter::add(const DigestHand& hand) {
  std::uint32_t mask = 0;
  auto present = [&mask](bool there, std::uint32_t bit) {
    if (there) mask |= bit;
  };
  present(hand.currency.has_value(), currency_bit);
  present(hand.position.has_value(), position_bit);
  present(hand.cards.has_value(), cards_bit);
  present(hand.first_move.has_value(), first_move_bit);
  present(hand.spot.has_value(), spot_bit);
  present(hand.tournament_id.has_value(), tournament_bit);
  present(hand.preflop_raises.has_value(), raises_bit);
  present(hand.cbet.has_value(), cbet_bit);
  present(hand.flop_ip.has_value(), flop_ip_bit);
  present(hand.river_cbet.has_value(), river_cbet_bit);
  present(hand.fold_to_xr.has_value(), fold_to_xr_bit);
  present(hand.three_bet.has_value(), three_bet_bit);
  present(hand.all_in_ev.has_value(), all_in_ev_bit);
  present(hand.stack_bb.has_value(), stack_bit);
  // The mask comes first because the reader needs it to know which of the nullable fields follow.
  put_varint(hands_, mask);

  put_text(hand.site);
  put_text(hand.format);
  put_text(hand.day);
  // The first move is missing here although its bit is in the mask: it is written with the tail
  // below.
  for (const auto* text : {&hand.currency, &hand.position, &hand.cards, &hand.spot}) {
    if (*text) put_text(**text);
  }
  // Steps start from 0, so the first hand holds its full id and time. Ids 1000 and 1003 are stored
  // as 1000 and 3, the second in one byte. A hand earlier than the one before gives a negative
  // step, which zigzag keeps short.
  put_whole(hands_, step_from(last_id_, hand.id));
  put_whole(hands_, step_from(last_ms_, hand.played_at_ms));
  last_id_ = hand.id;
  last_ms_ = hand.played_at_ms;
  for (std::int64_t value :
       {hand.small_blind, hand.big_blind, hand.hour, hand.weekday, hand.max_seats, hand.net,
        hand.saw_flop, hand.showdown, hand.all_in, hand.collected}) {
    put_whole(hands_, value);
  }
  if (hand.tournament_id) put_whole(hands_, *hand.tournament_id);
  put_real(hands_, hand.net_bb);
  if (hand.all_in_ev) put_real(hands_, *hand.all_in_ev);
  if (hand.stack_bb) put_real(hands_, *hand.stack_bb);

  // The tail is built in its own buffer because its length is written before it, and the length
  // isn't known until its varints are made.
  tail_.clear();
  // The text goes into the same table as the others; just its reference is in the tail.
  if (hand.first_move) put_varint(tail_, text_ref(*hand.first_move));
  for (std::int64_t value : {hand.vpip, hand.pfr, hand.aggressive, hand.passive, hand.habit_could,
                             hand.habit_did, hand.pfr_chance}) {
    put_whole(tail_, value);
  }
  for (const auto* value : {&hand.preflop_raises, &hand.cbet, &hand.flop_ip, &hand.river_cbet,
                            &hand.fold_to_xr, &hand.three_bet}) {
    if (*value) put_whole(tail_, **value);
  }
  put_varint(hands_, tail_.size());
  hands_ += tail_;

  // The first hand sets both ends: taking the minimum with the initial 0 would leave `first_ms` at
  // 0 for ordinary times. Later hands may come in any order of time.
  if (span_.hands == 0) {
    span_.first_ms = hand.played_at_ms;
    span_.last_ms = hand.played_at_ms;
  } else {
    span_.first_ms = std::min(span_.first_ms, hand.played_at_ms);
    span_.last_ms = std::max(span_.last_ms, hand.played_at_ms);
  }
  span_.kinds |= format_kind(hand.format) | site_kind(hand.site);
  ++span_.hands;
}

std::string DigestChunkWriter::bytes() const {
  std::string out;
  // 16 covers the rest at its longest: one format byte, five for a 32-bit count of texts and ten
  // for a 64-bit count of hands.
  out.reserve(texts_.size() + hands_.size() + 16);
  out.push_back(CHUNK_FORMAT);
  put_varint(out, text_count_);
  out += texts_;
  put_varint(out, span_.hands);
  out += hands_;
  return out;
}

Status DigestChunkReader::start() {
  started_ = true;
  if (bytes_.empty() || bytes_[0] != CHUNK_FORMAT) return std::unexpected(not_a_chunk());
  at_ = 1;
  ByteReader read(bytes_, at_);
  std::uint64_t count = 0;
  // Each text takes at least the byte of its length, so a count above the chunk's size is damage.
  // The check comes before the resize, which a damaged count could otherwise make enormous.
  if (!read.varint(count) || count > bytes_.size()) return std::unexpected(not_a_chunk());
  texts_.resize(count);
  for (std::string_view& text : texts_) {
    if (!read.text(text)) return std::unexpected(not_a_chunk());
  }
  if (!read.varint(left_)) return std::unexpected(not_a_chunk());
  return {};
}

Result<bool> DigestChunkReader::next(DigestHand& hand, bool tail) {
  if (!started_) TARVO_TRY(start());
  if (left_ == 0) {
    // Bytes left over after the last hand mean that the count and the hands disagree, so the chunk
    // is refused rather than ended early.
    if (at_ != bytes_.size()) return std::unexpected(not_a_chunk());
    return false;
  }
  --left_;
  // Works on a position of its own; `at_` moves on once the hand has proved whole. The count and
  // the last id and time have changed by then, so after an error the walk can't be resumed.
  FastReader read(bytes_.data() + at_, bytes_.data() + bytes_.size(), texts_);
  const std::uint64_t mask = read.varint();
  auto has = [mask](std::uint32_t bit) { return (mask & bit) != 0; };
  hand.site = read.text();
  hand.format = read.text();
  hand.day = read.text();
  hand.currency = has(currency_bit) ? std::optional(read.text()) : std::nullopt;
  hand.position = has(position_bit) ? std::optional(read.text()) : std::nullopt;
  hand.cards = has(cards_bit) ? std::optional(read.text()) : std::nullopt;
  hand.spot = has(spot_bit) ? std::optional(read.text()) : std::nullopt;
  hand.id = step_to(last_id_, read.whole());
  hand.played_at_ms = step_to(last_ms_, read.whole());
  last_id_ = hand.id;
  last_ms_ = hand.played_at_ms;
  hand.small_blind = read.whole();
  hand.big_blind = read.whole();
  hand.hour = read.whole();
  hand.weekday = read.whole();
  hand.max_seats = read.whole();
  hand.net = read.whole();
  hand.saw_flop = read.whole();
  hand.showdown = read.whole();
  hand.all_in = read.whole();
  hand.collected = read.whole();
  hand.tournament_id = has(tournament_bit) ? std::optional(read.whole()) : std::nullopt;
  hand.net_bb = read.real();
  hand.all_in_ev = has(all_in_ev_bit) ? std::optional(read.real()) : std::nullopt;
  hand.stack_bb = has(stack_bit) ? std::optional(read.real()) : std::nullopt;
  const std::uint64_t tail_size = read.varint();
  const bool tail_fits = tail_size <= read.left();
  // The end is held within the chunk even when the stored size is too large, so the pointer stays
  // valid; `tail_fits` then turns the hand into an error below.
  const char* tail_end = read.at() + std::min<std::uint64_t>(tail_size, read.left());
  if (tail) {
    hand.first_move = has(first_move_bit) ? std::optional(read.text()) : std::nullopt;
    hand.vpip = read.whole();
    hand.pfr = read.whole();
    hand.aggressive = read.whole();
    hand.passive = read.whole();
    hand.habit_could = read.whole();
    hand.habit_did = read.whole();
    hand.pfr_chance = read.whole();
    auto maybe = [&](std::uint32_t bit) {
      return has(bit) ? std::optional(read.whole()) : std::nullopt;
    };
    hand.preflop_raises = maybe(raises_bit);
    hand.cbet = maybe(cbet_bit);
    hand.flop_ip = maybe(flop_ip_bit);
    hand.river_cbet = maybe(river_cbet_bit);
    hand.fold_to_xr = maybe(fold_to_xr_bit);
    hand.three_bet = maybe(three_bet_bit);
    // The reads above are bounded by the chunk's end, not the tail's, so a tail longer or shorter
    // than its stored length is found here.
    if (read.at() != tail_end) return std::unexpected(not_a_chunk());
  } else {
    // Callers pass the same DigestHand again for each hand, so the tail's fields are cleared, or
    // they would keep values from an earlier read.
    hand.first_move.reset();
    hand.vpip = hand.pfr = hand.aggressive = hand.passive = 0;
    hand.habit_could = hand.habit_did = hand.pfr_chance = 0;
    hand.preflop_raises.reset();
    hand.cbet.reset();
    hand.flop_ip.reset();
    hand.river_cbet.reset();
    hand.fold_to_xr.reset();
    hand.three_bet.reset();
    read.skip_to(tail_end);
  }
  // One check answers for all the reads above. On an error `hand` may be partly filled and is not
  // to be used.
  if (!read.ok() || !tail_fits) return std::unexpected(not_a_chunk());
  at_ = static_cast<std::size_t>(read.at() - bytes_.data());
  return true;
}

}  // namespace tarvo
