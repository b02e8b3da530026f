/*
 * Builds tournament results from session rows in three stages: `tournament_result_of_row` derives
 * entries, place and prizes from the finishes, `merge_tournament_summary` lets a stored summary
 * fill or replace values, and `shown_tournament_money` converts the amounts. The order matters,
 * because a summary's amounts must be merged before conversion. Cost and net are derived values:
 * `recount` sets both after the first two stages, and the last stage takes the net again from the
 * converted amounts. `read_tournaments` wraps the work in a transaction of its own, while
 * `tournaments_in_snapshot` runs inside the caller's.
 */
#include "db/queries/tournaments.h"

#include <limits>
#include <map>
#include <utility>

#include "db/stored_hand_texts.h"
#include "json/json.h"
#include "json/record.h"
#include "stats/local_time.h"

namespace tarvo {
namespace {

constexpr auto TOURNAMENT_RESULT = json::record<TournamentResult>(
    "TournamentResult", json::field("id", &TournamentResult::id),
    json::field("sessionId", &TournamentResult::session_id),
    json::field("tournamentId", &TournamentResult::tournament_id),
    json::field("site", &TournamentResult::site), json::field("buyIn", &TournamentResult::buy_in),
    json::field("buyInCents", &TournamentResult::buy_in_cents),
    json::field("currency", &TournamentResult::currency),
    json::field("entries", &TournamentResult::entries),
    json::field("costCents", &TournamentResult::cost_cents),
    json::field("startedAt", &TournamentResult::started_at),
    json::field("startedMs", &TournamentResult::started_ms),
    json::field("durationMinutes", &TournamentResult::duration_minutes),
    json::field("hands", &TournamentResult::hands), json::field("place", &TournamentResult::place),
    json::field("finished", &TournamentResult::finished),
    json::field("prizeCents", &TournamentResult::prize_cents),
    json::field("bountiesCents", &TournamentResult::bounties_cents),
    json::field("prizeUnknown", &TournamentResult::prize_unknown),
    json::field("netCents", &TournamentResult::net_cents),
    json::field("title", &TournamentResult::title),
    json::field("fromSummary", &TournamentResult::from_summary));

// The largest signed amount, held as unsigned so that it compares with the cents without a cast.
constexpr std::uint64_t INT64_TOP = std::numeric_limits<std::int64_t>::max();

std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) {
  // Dividing the maximum tests for overflow without causing it, and the check for zero keeps that
  // division valid.
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return a * b;
}

// prize + bounties − cost as a signed amount, saturating.
std::optional<std::int64_t> net_of(const TournamentResult& result) {
  // Without a known cost the net stays empty instead of showing the winnings as pure profit. A
  // missing prize, by contrast, counts as 0.
  if (!result.cost_cents) return std::nullopt;
  const std::uint64_t won = result.prize_cents.value_or(0);
  // The subtraction cannot wrap, as the bounties are capped first. With bounties above the cap and
  // no prize the sum can still exceed INT64_TOP, which the later `min` brings down.
  const std::uint64_t gains = won > INT64_TOP - std::min(result.bounties_cents, INT64_TOP)
                                  ? INT64_TOP
                                  : won + result.bounties_cents;
  const std::uint64_t cost = std::min(*result.cost_cents, INT64_TOP);
  // Both sides lie between 0 and INT64_TOP, so the lowest result is -INT64_TOP, which still fits.
  return static_cast<std::int64_t>(std::min(gains, INT64_TOP)) - static_cast<std::int64_t>(cost);
}

// Must run after a change to the buy-in, entries, prize or bounties. A buy-in of 500 with 3
// entries costs 1,500; a prize of 2,000 and bounties of 250 then leave a net of 750.
void recount(TournamentResult& result) {
  result.cost_cents = result.buy_in_cents
                          ? std::optional(saturating_product(*result.buy_in_cents, result.entries))
                          : std::nullopt;
  result.net_cents = net_of(result);
}

// The amount in the display currency, never below 0.
std::uint64_t shown_not_negative(const MoneyView& money, std::uint64_t cents, Currency from,
                                 const std::string& day) {
  // Capped before the cast, since a larger unsigned value would turn negative.
  const std::int64_t shown =
      shown_amount(money, static_cast<std::int64_t>(std::min(cents, INT64_TOP)), from, day);
  return shown < 0 ? 0 : static_cast<std::uint64_t>(shown);
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(TournamentResult, TOURNAMENT_RESULT)

std::optional<TournamentResult> tournament_result_of_row(const SessionRow& row) {
  if (!row.tournament_id || !row.buy_in) return std::nullopt;
  TournamentResult result;
  // A finish closes the session only when its time equals the session's end. Otherwise play went
  // on after it, so one more entry is counted: two finishes give 2 entries when the second is at
  // the end, and 3 when it is earlier. A session without finishes has 1.
  const bool final_finish = !row.finishes.empty() && row.finishes.back().ms == row.ended;
  result.entries = static_cast<std::uint32_t>(row.finishes.size() + (final_finish ? 0 : 1));
  if (final_finish) {
    result.place = row.finishes.back().place;
    result.finished = true;
    result.prize_unknown = row.finishes.back().place == 1u && !row.finishes.back().prize;
  }
  // Prizes of earlier entries count too. The sum stays empty when no finish carries a prize, which
  // keeps an unrecorded prize apart from one of 0.
  for (const SessionFinish& finish : row.finishes) {
    if (finish.prize) result.prize_cents = result.prize_cents.value_or(0) + *finish.prize;
  }
  if (row.buy_in->cents) {
    // A negative amount becomes 0 before the cast, which would otherwise make it huge.
    result.buy_in_cents = static_cast<std::uint64_t>(std::max<std::int64_t>(*row.buy_in->cents, 0));
  }
  result.bounties_cents = static_cast<std::uint64_t>(std::max<std::int64_t>(row.bounties, 0));
  result.currency = row.buy_in->currency;
  // An amount above 0 without a currency is taken as euro. A buy-in of 0 keeps its currency empty,
  // and the merge may fill it from the summary.
  if (!result.currency && result.buy_in_cents && *result.buy_in_cents != 0) {
    result.currency = Currency::eur;
  }
  result.site = site_id_from_stored_name(row.site);
  result.tournament_id = static_cast<std::uint64_t>(*row.tournament_id);
  result.id = "tournament:" + std::string(site_name(result.site)) + ":" +
              std::to_string(*row.tournament_id);
  result.session_id = row.id.value_or(0);
  result.buy_in = row.buy_in->text;
  result.started_ms = row.started;
  result.started_at = utc_timestamp_text(row.started);
  result.duration_minutes = duration_minutes(row.started, row.ended);
  result.hands = row.hands;
  recount(result);
  return result;
}

TournamentResult merge_tournament_summary(TournamentResult result,
                                          const StoredTournamentSummary& summary) {
  result.title = summary.title();
  result.from_summary = true;
  // The session's own buy-in wins over the summary's. When it is missing, amount, currency and
  // text are taken together, so that they describe the same price.
  if (result.buy_in_cents) {
    if (!result.currency && *result.buy_in_cents == 0) result.currency = summary.currency;
  } else {
    result.buy_in_cents = summary.buy_in_cents;
    result.currency = summary.currency;
    result.buy_in = summary.buy_in;
  }
  // A summary with a place replaces the session's finish. One without leaves entries, bounties,
  // place and prize as the session gave them.
  if (summary.place) {
    if (summary.entries) result.entries = *summary.entries;
    if (summary.bounties_cents) result.bounties_cents = *summary.bounties_cents;
    result.place = summary.place;
    result.finished = true;
    // Here a missing prize means 0, so the prize no longer counts as unknown.
    result.prize_cents = summary.prize_cents.value_or(0);
    result.prize_unknown = false;
  }
  recount(result);
  return result;
}

TournamentResult shown_tournament_money(TournamentResult result,
                                        const std::optional<MoneyView>& money) {
  if (!money || !result.currency) return result;
  // One day, that of the start in the view's time zone, serves for the whole result, so a
  // tournament running past midnight is not converted at two rates.
  const std::string day = local_time_parts(result.started_ms, money->zone).day;
  const Currency from = *result.currency;
  auto convert = [&](std::uint64_t cents) { return shown_not_negative(*money, cents, from, day); };
  if (result.buy_in_cents) result.buy_in_cents = convert(*result.buy_in_cents);
  if (result.cost_cents) result.cost_cents = convert(*result.cost_cents);
  if (result.prize_cents) result.prize_cents = convert(*result.prize_cents);
  result.bounties_cents = convert(result.bounties_cents);
  // Taken from the converted amounts rather than converted itself, so that the shown prize,
  // bounties and cost add up to the shown net.
  result.net_cents = net_of(result);
  result.currency = money->display;
  return result;
}

Result<std::vector<TournamentResult>> read_tournaments(
    const sqlite::Connection& connection, const Period& period, std::optional<std::uint8_t> seats,
    std::span<const SiteId> sites, const QueryClock& clock, const std::optional<MoneyView>& money) {
  // Sessions and summaries come from separate statements; the transaction lets them see the same
  // state of the data. A failed read returns before the commit.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  TARVO_ASSIGN_OR_RETURN(auto results,
                         tournaments_in_snapshot(connection, period, seats, sites, clock, money));
  TARVO_TRY(snapshot.commit());
  return results;
}

Result<std::vector<TournamentResult>> tournaments_in_snapshot(
    const sqlite::Connection& connection, const Period& period, std::optional<std::uint8_t> seats,
    std::span<const SiteId> sites, const QueryClock& clock, const std::optional<MoneyView>& money) {
  WhereBuilder where;
  where.push_condition("format = 'tournament'");
  // Both bounds test the start, so a tournament that begins inside the period and ends after it is
  // kept.
  push_period(where, "started_ms", "started_ms", period, clock);
  push_site_list(where, "site", sites);
  if (seats) {
    where.push_bound("EXISTS (SELECT 1 FROM json_each(sessions.max_seats) WHERE value = {})",
                     std::int64_t{*seats});
  }
  // The id settles the order of equal starts. The loops below keep this order.
  TARVO_ASSIGN_OR_RETURN(auto rows,
                         read_sessions_where(connection, where, "started_ms DESC, id DESC"));
  std::vector<TournamentResult> results;
  // Tournament ids are grouped by site because the summaries are looked up for one site at a time,
  // and the same number may stand under two sites.
  std::map<SiteId, std::vector<std::int64_t>> ids;
  for (const SessionRow& row : rows) {
    auto result = tournament_result_of_row(row);
    if (!result) continue;
    ids[result->site].push_back(static_cast<std::int64_t>(result->tournament_id));
    results.push_back(std::move(*result));
  }
  std::map<SiteId, std::map<std::int64_t, StoredTournamentSummary>> summaries;
  for (const auto& [site, site_ids] : ids) {
    TARVO_ASSIGN_OR_RETURN(summaries[site],
                           tournament_summaries_by_ids(connection, site_name(site), site_ids));
  }
  for (TournamentResult& result : results) {
    const auto& of_site = summaries[result.site];
    const auto found = of_site.find(static_cast<std::int64_t>(result.tournament_id));
    // Two sessions of one tournament both find the same summary here, and each is merged with it.
    if (found != of_site.end()) result = merge_tournament_summary(std::move(result), found->second);
    result = shown_tournament_money(std::move(result), money);
  }
  return results;
}

}  // namespace tarvo
