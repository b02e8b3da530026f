/*
 * Folds hands into groups of 38 sums in C++, each sum with the meaning its SQL expression has. A
 * hand arrives as a statement row or as a digest; both become a HandSumValues, and one shared add
 * turns that into increments. fold_hands drives the row path: it finds the group from columns 0 to
 * 3, adds the columns from 4 on, counts the hands whose EV is pending and clamps the counts at the
 * end. The selected column texts, the read offsets and the positions of the sums must stay in
 * step.
 */
#include "db/queries/hand_sums.h"

#include <cstring>
#include <utility>

#include "db/queries/count_reads.h"
#include "db/queries/report.h"
#include "db/row_reads.h"

namespace tarvo {

using enum BuilderSumKind;

// An entry's position is its index in BuilderRow, in sum_index and in the numbered lines of
// HandSums::add, so moving or inserting one means changing those too. The kind tells which array
// holds the sum: entry 1 lives in whole[1], entry 4 in real[4]. The SQL text is the meaning that
// add must reproduce, NULLs included: sum(h.cbet = 1) passes over a hand whose cbet is NULL.
const std::array<BuilderColumn, BUILDER_SUM_COUNT> BUILDER_COLUMNS = {{
    {"hands", "count(*)", count},
    {"net", "sum(shown_cents(h.hero_net, h.currency, h.day))", amount},
    {"netBb", "sum(h.hero_net_bb)", real},
    {"evBb", "sum(h.ev)", real},
    {"netBbSquares", "sum(h.hero_net_bb * h.hero_net_bb)", real},
    {"evBbSquares", "sum(h.ev * h.ev)", real},
    {"sawFlop", "sum(h.saw_flop)", count},
    {"showdowns", "sum(h.showdown)", count},
    {"wonAtShowdown", "sum(h.showdown AND h.collected)", count},
    {"wonWithoutShowdown", "sum(h.saw_flop AND NOT h.showdown AND h.collected)", count},
    {"showdownBb", "sum(CASE WHEN h.showdown THEN h.hero_net_bb ELSE 0 END)", real},
    {"preflop", "sum(h.acted)", count},
    {"vpip", "sum(h.hero_vpip)", count},
    {"pfr", "sum(h.hero_pfr)", count},
    {"unopened", "sum(h.acted AND h.raises = 0 AND h.first_move <> 'raise')", count},
    {"limps", "sum(h.acted AND h.raises = 0 AND h.first_move = 'call')", count},
    {"threeBetChances", "sum(h.three_bet IS NOT NULL)", count},
    {"threeBets", "sum(h.three_bet = 1)", count},
    {"rfiChances",
     "sum(h.spot IN ('open', 'openFold', 'openCall', 'openFourBet', 'limp', 'foldFirst'))", count},
    {"rfis", "sum(h.spot IN ('open', 'openFold', 'openCall', 'openFourBet'))", count},
    {"coldCallChances", "sum(h.raises >= 1 AND h.blind = 0)", count},
    {"coldCalls", "sum(h.raises >= 1 AND h.blind = 0 AND h.first_move = 'call')", count},
    {"stealsFaced", "sum(h.spot IN ('stealFold', 'stealCall', 'stealThreeBet'))", count},
    {"stealsCalled", "sum(h.spot = 'stealCall')", count},
    {"stealsThreeBet", "sum(h.spot = 'stealThreeBet')", count},
    {"cbetChances", "sum(h.cbet IS NOT NULL)", count},
    {"cbets", "sum(h.cbet = 1)", count},
    {"cbetIpChances", "sum(h.cbet IS NOT NULL AND h.ip = 1)", count},
    {"cbetsIp", "sum(h.cbet = 1 AND h.ip = 1)", count},
    {"cbetOopChances", "sum(h.cbet IS NOT NULL AND h.ip = 0)", count},
    {"cbetsOop", "sum(h.cbet = 1 AND h.ip = 0)", count},
    {"riverCbetChances", "sum(h.river_cbet IS NOT NULL)", count},
    {"riverCbets", "sum(h.river_cbet = 1)", count},
    {"checkRaisesFaced", "sum(h.fold_to_xr IS NOT NULL)", count},
    {"foldsToCheckRaise", "sum(h.fold_to_xr = 1)", count},
    {"postflopAggressive", "sum(h.aggressive)", count},
    {"postflopActions", "sum(h.aggressive + h.passive)", count},
    {"pfrChances", "sum(h.pfr_chance)", count},
}};

namespace {

// Nine columns, offsets 0 to 8. The trailing comma is needed because hand_sum_columns appends
// PENDING_ALL_IN right after it, as offset 9.
constexpr std::string_view REPORT_COLUMNS =
    "hands.hero_net, hands.currency, hands.day, hands.hero_net_bb, hands.big_blind, "
    "hands.hero_all_in_ev, hands.saw_flop, hands.showdown, hands.hero_collected, ";
// Fourteen columns, offsets 10 to 23. The text opens with a comma because the pending column
// before it ends the list when no habits are asked for.
constexpr std::string_view HABIT_COLUMNS =
    ",\nhands.hero_preflop_raises, hands.hero_first_move, hands.hero_position IN ('sb', 'bb'), "
    "hands.hero_vpip, hands.hero_pfr, hands.hero_spot, hands.hero_cbet, hands.hero_flop_ip, "
    "hands.hero_river_cbet, hands.hero_fold_to_xr, hands.hero_aggressive, hands.hero_passive, "
    "hands.hero_pfr_chance, hands.hero_three_bet";

// Typed reads of one row that keep the first failure instead of stopping at each.
class RowReader {
 public:
  // Offsets given to the reads count from `first`. The statement is held by reference and must
  // outlive the reader.
  RowReader(const sqlite::Statement& statement, int first) : s_(statement), first_(first) {}

  std::int64_t whole(int column) { return kept(s_.get<std::int64_t>(first_ + column), 0); }
  std::optional<std::int64_t> maybe_whole(int column) {
    return kept(s_.get<std::optional<std::int64_t>>(first_ + column), std::nullopt);
  }
  double real(int column) { return kept(s_.get<double>(first_ + column), 0.0); }
  std::optional<double> maybe_real(int column) {
    return kept(s_.get<std::optional<double>>(first_ + column), std::nullopt);
  }
  // A text as SQL compares it with a text; none for NULL.
  std::optional<std::string_view> maybe_text(int column) {
    // The result is a view, to be used while the row is current; HandSums::add spends it before
    // the pass steps on.
    if (s_.column_kind(first_ + column) == sqlite::ColumnKind::null) return std::nullopt;
    return s_.text_in_place(first_ + column);
  }
  const std::optional<Error>& error() const { return error_; }

 private:
  // Gives the value, or the fallback after a failure, so that a whole row can be read without
  // testing each column. A fallback can't be told from a real 0 or NULL, so error() must be
  // checked before the values are used.
  template <typename T, typename F>
  T kept(Result<T> value, F fallback) {
    if (value) return std::move(*value);
    if (!error_) error_ = value.error();
    return T(fallback);
  }

  const sqlite::Statement& s_;
  int first_;
  std::optional<Error> error_;
};

// A missing text is in no list, just as NULL IN (...) adds nothing to a SQL sum.
bool is_one_of(const std::optional<std::string_view>& text,
               std::initializer_list<std::string_view> names) {
  if (!text) return false;
  for (std::string_view name : names) {
    if (*text == name) return true;
  }
  return false;
}

void append_bytes(std::string& out, const void* bytes, std::size_t size) {
  out.append(static_cast<const char*>(bytes), size);
}

// The column's kind and value, as bytes that differ exactly when the values do.
void append_key(std::string& out, const sqlite::Statement& statement, int column) {
  // The kind goes first so that integer 1, real 1.0 and text '1' give three different keys. A NULL
  // is its kind byte alone.
  const sqlite::ColumnKind kind = statement.column_kind(column);
  out.push_back(static_cast<char>(kind));
  switch (kind) {
    case sqlite::ColumnKind::integer: {
      const std::int64_t value = statement.get<std::int64_t>(column).value_or(0);
      append_bytes(out, &value, sizeof value);
      break;
    }
    case sqlite::ColumnKind::real: {
      const double value = statement.get<double>(column).value_or(0);
      append_bytes(out, &value, sizeof value);
      break;
    }
    case sqlite::ColumnKind::text:
    case sqlite::ColumnKind::blob: {
      const std::string_view bytes = statement.text_in_place(column);
      // The length marks where the text ends. Without it, a text containing bytes that look like
      // the next column's key could make two different rows share one group.
      const auto size = static_cast<std::uint32_t>(bytes.size());
      append_bytes(out, &size, sizeof size);
      out.append(bytes);
      break;
    }
    case sqlite::ColumnKind::null: break;
  }
}

// A key as bytes that differ exactly when the keys do.
void append_key_view(std::string& out, const KeyView& key) {
  out.push_back(static_cast<char>(key.kind));
  switch (key.kind) {
    case sqlite::ColumnKind::null: break;
    case sqlite::ColumnKind::integer: append_bytes(out, &key.integer, sizeof key.integer); break;
    // A kind other than null and integer is written from the key's text, with its length in front.
    default: {
      const auto size = static_cast<std::uint32_t>(key.text.size());
      append_bytes(out, &size, sizeof size);
      out.append(key.text);
    }
  }
}

}  // namespace

// Adds both arrays at each position without looking at the kind, since the array a column does not
// use holds 0 on both sides.
void add_builder_row(BuilderRow& sum, const BuilderRow& added) {
  for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
    sum.whole[i] = saturating_sum(sum.whole[i], added.whole[i]);
    sum.real[i] += added.real[i];
  }
}

// The flag given here must match the one given to HandSums; otherwise add would read offsets 10 to
// 23 from columns that were not selected.
std::string hand_sum_columns(bool with_habits) {
  std::string columns(REPORT_COLUMNS);
  columns += PENDING_ALL_IN;
  if (with_habits) columns += HABIT_COLUMNS;
  return columns;
}

// Reads the columns into a HandSumValues before touching `row`, so a failed read leaves the sums
// as they were. With first = 4, as fold_hands passes it, stored_net comes from column 4, big_blind
// from column 8 and three_bet from column 27.
Result<bool> HandSums::add(const sqlite::Statement& statement, int first, BuilderRow& row) {
  RowReader read(statement, first);
  HandSumValues hand;
  hand.stored_net = read.whole(0);
  const std::optional<std::string_view> currency = read.maybe_text(1);
  hand.from = currency ? currency_from_name(*currency) : std::nullopt;
  // A currency name that is not recognised counts as none, and the day is then left unread, so its
  // type cannot fail the hand.
  hand.day = hand.from ? read.maybe_text(2) : std::nullopt;
  hand.net_bb = read.real(3);
  hand.big_blind = read.whole(4);
  hand.all_in_ev = read.maybe_real(5);
  hand.saw_flop = read.whole(6);
  hand.showdown = read.whole(7);
  hand.collected = read.whole(8);
  hand.awaiting = read.whole(9) != 0;
  if (with_habits_) {
    hand.raises = read.maybe_whole(10);
    hand.first_move = read.maybe_text(11);
    hand.blind = read.maybe_whole(12);
    hand.vpip = read.whole(13);
    hand.pfr = read.whole(14);
    hand.spot = read.maybe_text(15);
    hand.cbet = read.maybe_whole(16);
    hand.ip = read.maybe_whole(17);
    hand.river_cbet = read.maybe_whole(18);
    hand.fold_to_xr = read.maybe_whole(19);
    hand.aggressive = read.whole(20);
    hand.passive = read.whole(21);
    hand.pfr_chance = read.whole(22);
    hand.three_bet = read.maybe_whole(23);
  }
  if (read.error()) return std::unexpected(*read.error());
  add(hand, row);
  return hand.awaiting;
}

// Rows and digests both end here, so a change to a sum reaches both. A comparison adds 1 or 0, and
// an empty optional compared with == to a value is false, which keeps a NULL out of chances and
// actions alike.
void HandSums::add(const HandSumValues& hand, BuilderRow& row) {
  auto& whole = row.whole;
  auto& real = row.real;
  const double net_bb = hand.net_bb;
  // EV in big blinds: the all-in EV if there is one, else the net as played. With a big blind of
  // 100, a net of 250 and no all-in EV give 2.5, while an all-in EV of 180 gives 1.8. A big blind
  // of 0 gives 0.0 instead of a division by zero.
  const double ev = hand.big_blind > 0
                        ? hand.all_in_ev.value_or(static_cast<double>(hand.stored_net)) /
                              static_cast<double>(hand.big_blind)
                        : 0.0;
  const std::int64_t saw_flop = hand.saw_flop;
  const std::int64_t showdown = hand.showdown;
  const std::int64_t collected = hand.collected;

  whole[0] += 1;
  // Each hand's currency and day go into the conversion, so it has to happen here and not on the
  // group's total.
  whole[1] = saturating_sum(whole[1], shown_(hand.stored_net, hand.from, hand.day));
  real[2] += net_bb;
  real[3] += ev;
  real[4] += net_bb * net_bb;
  real[5] += ev * ev;
  whole[6] += saw_flop;
  whole[7] += showdown;
  whole[8] += showdown != 0 && collected != 0;
  whole[9] += saw_flop != 0 && showdown == 0 && collected != 0;
  real[10] += showdown != 0 ? net_bb : 0.0;
  // Positions 11 to 37 stay 0 when habits are not asked for.
  if (!with_habits_) return;
  const std::optional<std::int64_t>& raises = hand.raises;
  const std::optional<std::string_view>& first_move = hand.first_move;
  const std::optional<std::string_view>& spot = hand.spot;
  const std::optional<std::int64_t>& cbet = hand.cbet;
  const std::optional<std::int64_t>& ip = hand.ip;
  const bool unraised = raises == 0;
  // An absent raise count is neither unraised nor cold, and an absent blind is not a 0. Two
  // raises, blind 0 and a first move of 'call' add to both 20 and 21.
  const bool cold = raises && *raises >= 1 && hand.blind == 0;
  whole[11] += raises.has_value();
  whole[12] += hand.vpip;
  whole[13] += hand.pfr;
  // Presence is tested first because an empty optional does compare as different from 'raise'; the
  // hand would then be counted where SQL, comparing with NULL, leaves it out.
  whole[14] += unraised && first_move && *first_move != "raise";
  whole[15] += unraised && first_move == "call";
  whole[16] += hand.three_bet.has_value();
  whole[17] += hand.three_bet == 1;
  whole[18] +=
      is_one_of(spot, {"open", "openFold", "openCall", "openFourBet", "limp", "foldFirst"});
  whole[19] += is_one_of(spot, {"open", "openFold", "openCall", "openFourBet"});
  whole[20] += cold;
  whole[21] += cold && first_move == "call";
  whole[22] += is_one_of(spot, {"stealFold", "stealCall", "stealThreeBet"});
  whole[23] += spot == "stealCall";
  whole[24] += spot == "stealThreeBet";
  whole[25] += cbet.has_value();
  whole[26] += cbet == 1;
  // `cbet` on its own tests presence, not the value: cbet 0 with ip 1 adds to 25 and 27 but not to
  // 26 or 28. With ip absent, a chance enters 25 but neither 27 nor 29, so those two need not add
  // up to 25.
  whole[27] += cbet && ip == 1;
  whole[28] += cbet == 1 && ip == 1;
  whole[29] += cbet && ip == 0;
  whole[30] += cbet == 1 && ip == 0;
  whole[31] += hand.river_cbet.has_value();
  whole[32] += hand.river_cbet == 1;
  whole[33] += hand.fold_to_xr.has_value();
  whole[34] += hand.fold_to_xr == 1;
  whole[35] += hand.aggressive;
  whole[36] += hand.aggressive + hand.passive;
  whole[37] += hand.pfr_chance;
}

// The text fields of the result are views, so it must not outlive the texts behind the digest
// hand. The day is set on the same condition as in the row path.
HandSumValues hand_sum_values(const DigestHand& hand) {
  HandSumValues values;
  values.stored_net = hand.net;
  values.from = hand.currency ? currency_from_name(*hand.currency) : std::nullopt;
  if (values.from) values.day = hand.day;
  values.net_bb = hand.net_bb;
  values.big_blind = hand.big_blind;
  values.all_in_ev = hand.all_in_ev;
  values.saw_flop = hand.saw_flop;
  values.showdown = hand.showdown;
  values.collected = hand.collected;
  // The counterpart of the pending column that a row carries at offset 9: an all-in with no EV
  // yet, unless the hand is from the one site excepted by name.
  values.awaiting = hand.all_in == 1 && !hand.all_in_ev && hand.site != "winamax";
  values.raises = hand.preflop_raises;
  values.first_move = hand.first_move;
  // Stays empty without a position, as NULL IN ('sb', 'bb') is NULL; such a hand is then neither
  // in the blinds nor out of them.
  if (hand.position) values.blind = *hand.position == "sb" || *hand.position == "bb" ? 1 : 0;
  values.vpip = hand.vpip;
  values.pfr = hand.pfr;
  values.spot = hand.spot;
  values.cbet = hand.cbet;
  values.ip = hand.flop_ip;
  values.river_cbet = hand.river_cbet;
  values.fold_to_xr = hand.fold_to_xr;
  values.aggressive = hand.aggressive;
  values.passive = hand.passive;
  values.pfr_chance = hand.pfr_chance;
  values.three_bet = hand.three_bet;
  return values;
}

// The pointer leads into groups_, which may move when a later call adds a group, so use it before
// the next call; index_ holds positions for the same reason. Fill one HandGroups through one
// overload only: the two encode seats and money differently and would not find each other's
// groups.
Result<HandGroup*> HandGroups::group_of(const sqlite::Statement& statement) {
  probe_.clear();
  for (int column = 0; column < 4; ++column) append_key(probe_, statement, column);
  if (const auto found = index_.find(probe_); found != index_.end()) {
    return &groups_[found->second];
  }
  HandGroup group;
  group.first = read_group_key(statement, 0);
  group.second = read_group_key(statement, 1);
  // Read before index_ changes, so a table size of the wrong type fails without leaving an index
  // entry that has no group.
  TARVO_ASSIGN_OR_RETURN(group.seats, statement.get<std::int64_t>(2));
  if (statement.column_kind(3) != sqlite::ColumnKind::null) {
    group.money = std::string(statement.text_in_place(3));
  }
  // The size before the push is the position the new group is about to take.
  index_.emplace(probe_, groups_.size());
  groups_.push_back(std::move(group));
  return &groups_.back();
}

HandGroup* HandGroups::group_of(const KeyView& first, const KeyView& second, std::int64_t seats,
                                const std::optional<std::string_view>& money) {
  probe_.clear();
  append_key_view(probe_, first);
  append_key_view(probe_, second);
  // The seats have a fixed width and the money comes last, so neither needs a length. The 't' or
  // 'n' keeps an absent currency apart from an empty text.
  append_bytes(probe_, &seats, sizeof seats);
  probe_.push_back(money ? 't' : 'n');
  if (money) probe_.append(*money);
  // A hand with the same keys as the one before it is answered here without a hash lookup.
  if (!groups_.empty() && probe_ == last_probe_) return &groups_[last_];
  if (const auto found = index_.find(probe_); found != index_.end()) {
    last_probe_ = probe_;
    last_ = found->second;
    return &groups_[last_];
  }
  HandGroup group;
  group.first = first.key();
  group.second = second.key();
  group.seats = seats;
  if (money) group.money = std::string(*money);
  index_.emplace(probe_, groups_.size());
  last_probe_ = probe_;
  last_ = groups_.size();
  groups_.push_back(std::move(group));
  return &groups_.back();
}

// Runs after the last hand and not while adding: counts of -2 and then 3 must end at 1, where
// clamping on the way would give 3. Amounts and reals keep their sign, so a net of -250 stays.
void clamp_group_counts(std::vector<HandGroup>& groups) {
  for (HandGroup& group : groups) {
    for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
      if (BUILDER_COLUMNS[i].kind == count && group.sums.whole[i] < 0) group.sums.whole[i] = 0;
    }
  }
}

// The statement must already be bound and must select the four key columns followed by
// hand_sum_columns with the same flag. The first failure ends the pass with its error, and no
// partial groups are returned.
Result<std::vector<HandGroup>> fold_hands(const sqlite::Statement& statement,
                                          const std::optional<MoneyView>& money, bool with_habits) {
  HandSums sums(money, with_habits);
  HandGroups groups;
  TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(HandGroup * group, groups.group_of(row));
    TARVO_ASSIGN_OR_RETURN(bool awaiting, sums.add(row, 4, group->sums));
    group->awaiting += awaiting ? 1 : 0;
    return {};
  }));
  std::vector<HandGroup> folded = std::move(groups.groups());
  clamp_group_counts(folded);
  return folded;
}

}  // namespace tarvo
