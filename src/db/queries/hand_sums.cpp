#include "db/queries/hand_sums.h"

#include <cstring>
#include <utility>

#include "db/queries/count_reads.h"
#include "db/queries/report.h"
#include "db/row_reads.h"

namespace tarvo {

using enum BuilderSumKind;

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

constexpr std::string_view REPORT_COLUMNS =
    "hands.hero_net, hands.currency, hands.day, hands.hero_net_bb, hands.big_blind, "
    "hands.hero_all_in_ev, hands.saw_flop, hands.showdown, hands.hero_collected, ";
constexpr std::string_view HABIT_COLUMNS =
    ",\nhands.hero_preflop_raises, hands.hero_first_move, hands.hero_position IN ('sb', 'bb'), "
    "hands.hero_vpip, hands.hero_pfr, hands.hero_spot, hands.hero_cbet, hands.hero_flop_ip, "
    "hands.hero_river_cbet, hands.hero_fold_to_xr, hands.hero_aggressive, hands.hero_passive, "
    "hands.hero_pfr_chance, hands.hero_three_bet";

// Typed reads of one row that keep the first failure instead of stopping at each.
class RowReader {
 public:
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
    if (s_.column_kind(first_ + column) == sqlite::ColumnKind::null) return std::nullopt;
    return s_.text_in_place(first_ + column);
  }
  const std::optional<Error>& error() const { return error_; }

 private:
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
      const auto size = static_cast<std::uint32_t>(bytes.size());
      append_bytes(out, &size, sizeof size);
      out.append(bytes);
      break;
    }
    case sqlite::ColumnKind::null: break;
  }
}

}  // namespace

void add_builder_row(BuilderRow& sum, const BuilderRow& added) {
  for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
    sum.whole[i] = saturating_sum(sum.whole[i], added.whole[i]);
    sum.real[i] += added.real[i];
  }
}

std::string hand_sum_columns(bool with_habits) {
  std::string columns(REPORT_COLUMNS);
  columns += PENDING_ALL_IN;
  if (with_habits) columns += HABIT_COLUMNS;
  return columns;
}

Result<bool> HandSums::add(const sqlite::Statement& statement, int first, BuilderRow& row) {
  RowReader read(statement, first);
  auto& whole = row.whole;
  auto& real = row.real;
  const std::int64_t stored_net = read.whole(0);
  const std::optional<std::string_view> currency = read.maybe_text(1);
  const std::optional<Currency> from = currency ? currency_from_name(*currency) : std::nullopt;
  const std::optional<std::string_view> day = from ? read.maybe_text(2) : std::nullopt;
  const double net_bb = read.real(3);
  const std::int64_t big_blind = read.whole(4);
  const std::optional<double> all_in_ev = read.maybe_real(5);
  const std::int64_t saw_flop = read.whole(6);
  const std::int64_t showdown = read.whole(7);
  const std::int64_t collected = read.whole(8);
  const bool awaiting = read.whole(9) != 0;
  const double ev = big_blind > 0 ? all_in_ev.value_or(static_cast<double>(stored_net)) /
                                        static_cast<double>(big_blind)
                                  : 0.0;

  whole[0] += 1;
  whole[1] = saturating_sum(whole[1], shown_(stored_net, from, day));
  real[2] += net_bb;
  real[3] += ev;
  real[4] += net_bb * net_bb;
  real[5] += ev * ev;
  whole[6] += saw_flop;
  whole[7] += showdown;
  whole[8] += showdown != 0 && collected != 0;
  whole[9] += saw_flop != 0 && showdown == 0 && collected != 0;
  real[10] += showdown != 0 ? net_bb : 0.0;
  if (with_habits_) {
    const std::optional<std::int64_t> raises = read.maybe_whole(10);
    const std::optional<std::string_view> first_move = read.maybe_text(11);
    const std::optional<std::int64_t> blind = read.maybe_whole(12);
    const std::optional<std::string_view> spot = read.maybe_text(15);
    const std::optional<std::int64_t> cbet = read.maybe_whole(16);
    const std::optional<std::int64_t> ip = read.maybe_whole(17);
    const std::optional<std::int64_t> river_cbet = read.maybe_whole(18);
    const std::optional<std::int64_t> fold_to_xr = read.maybe_whole(19);
    const std::int64_t aggressive = read.whole(20);
    const std::optional<std::int64_t> three_bet = read.maybe_whole(23);
    const bool unraised = raises == 0;
    const bool cold = raises && *raises >= 1 && blind == 0;
    whole[11] += raises.has_value();
    whole[12] += read.whole(13);
    whole[13] += read.whole(14);
    whole[14] += unraised && first_move && *first_move != "raise";
    whole[15] += unraised && first_move == "call";
    whole[16] += three_bet.has_value();
    whole[17] += three_bet == 1;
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
    whole[27] += cbet && ip == 1;
    whole[28] += cbet == 1 && ip == 1;
    whole[29] += cbet && ip == 0;
    whole[30] += cbet == 1 && ip == 0;
    whole[31] += river_cbet.has_value();
    whole[32] += river_cbet == 1;
    whole[33] += fold_to_xr.has_value();
    whole[34] += fold_to_xr == 1;
    whole[35] += aggressive;
    whole[36] += aggressive + read.whole(21);
    whole[37] += read.whole(22);
  }
  if (read.error()) return std::unexpected(*read.error());
  return awaiting;
}

Result<HandGroup*> HandGroups::group_of(const sqlite::Statement& statement) {
  probe_.clear();
  for (int column = 0; column < 4; ++column) append_key(probe_, statement, column);
  if (const auto found = index_.find(probe_); found != index_.end()) {
    return &groups_[found->second];
  }
  HandGroup group;
  group.first = read_group_key(statement, 0);
  group.second = read_group_key(statement, 1);
  TARVO_ASSIGN_OR_RETURN(group.seats, statement.get<std::int64_t>(2));
  if (statement.column_kind(3) != sqlite::ColumnKind::null) {
    group.money = std::string(statement.text_in_place(3));
  }
  index_.emplace(probe_, groups_.size());
  groups_.push_back(std::move(group));
  return &groups_.back();
}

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
  for (HandGroup& group : folded) {
    for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
      if (BUILDER_COLUMNS[i].kind == count && group.sums.whole[i] < 0) group.sums.whole[i] = 0;
    }
  }
  return folded;
}

}  // namespace tarvo
