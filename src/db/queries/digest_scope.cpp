/*
 * Applies report scopes and groupings to hand digests in plain C++. A `DigestScope` works out its
 * limits once; `pick` then narrows the chunks to load and `takes` tests the single hands. For the
 * keys, `read_grouping_facts` loads session and tournament rows up front, and `digest_group_key`
 * looks them up while it fills a `KeyView` that can be reused from hand to hand. The results must
 * equal those of the SQL forms, so a rule changed here has to change there as well.
 */
#include "db/queries/digest_scope.h"

#include <algorithm>

#include "db/queries/report_scope_where.h"
#include "db/row_reads.h"

namespace tarvo {
namespace {

constexpr std::int64_t HOUR_MS = 3'600'000;

// Stores a view and no copy, so the characters must outlive the use of the key.
void set_text(KeyView& key, std::string_view text) {
  key.kind = sqlite::ColumnKind::text;
  key.text = text;
}

void set_whole(KeyView& key, std::int64_t value) {
  key.kind = sqlite::ColumnKind::integer;
  key.integer = value;
}

void set_maybe_text(KeyView& key, const std::optional<std::string_view>& text) {
  if (text) {
    set_text(key, *text);
  } else {
    key.kind = sqlite::ColumnKind::null;
  }
}

// substr(text, 1, count): the first `count` characters of UTF-8 text.
std::string_view first_characters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  // One round takes one character: its first byte, then the bytes of the form 10xxxxxx that
  // continue it. With a count of 2, "éab" gives the three bytes of "éa", and a text that is too
  // short comes back whole.
  for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

// lower(text) LIKE '%spin%': SQLite folds the case of ASCII letters only.
bool names_a_spin(std::string_view name) {
  std::string lowered(name);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered.find("spin") != std::string::npos;
}

// The tournament format's CASE: none for a cash hand, else spin, sng, mtt or other.
std::optional<std::string_view> tournament_format(const DigestHand& hand,
                                                  std::optional<std::int64_t> session,
                                                  const GroupingFacts& facts) {
  // The order of the tests below decides the answer, as a hand can fit several of them; the first
  // match wins.
  if (!hand.tournament_id) return std::nullopt;
  const GroupingFacts::Summary* summary = nullptr;
  if (auto found = facts.summaries.find(std::pair{std::string(hand.site), *hand.tournament_id});
      found != facts.summaries.end()) {
    summary = &found->second;
  }
  const std::optional<std::int64_t> players = summary ? summary->players : std::nullopt;
  const bool spin_name = summary && summary->name && names_a_spin(*summary->name);
  // An unknown player count passes as 3 here, so a three-seat hand without a summary is a spin.
  // With 18 players known it is not, and falls through to "mtt", unless the name says spin.
  if (spin_name || (hand.max_seats == 3 && players.value_or(3) == 3)) return "spin";
  if (players && *players <= hand.max_seats) return "sng";
  std::optional<std::int64_t> tables;
  if (session) {
    if (auto found = facts.sessions.find(*session); found != facts.sessions.end()) {
      tables = found->second.tables;
    }
  }
  // A player count that is known here exceeds the seats of one table, as 45 does at 9 seats, which
  // makes it "mtt". When it is unknown the session decides: two tables give "mtt", one table or no
  // session gives "other".
  if (players || (tables && *tables > 1)) return "mtt";
  return "other";
}

}  // namespace

// A hand without a currency stays "play" even when a display currency is set. With one set, all
// other hands share its name as their key, whatever currency they were played in. The result may
// view the hand's own currency text, so it must not outlive that.
std::string_view shown_money_key(const std::optional<std::string_view>& currency,
                                 const std::optional<MoneyView>& money) {
  if (!currency) return "play";
  if (money) return currency_name(money->display);
  return *currency;
}

// `format_` is a view, which is fine for the two literals it can point to.
DigestScope::DigestScope(const ReportScope& scope, const QueryClock& clock, bool short_form)
    : format_(scope.game == ReportGame::cash ? "cash" : "tournament"),
      bounds_(period_bounds(scope.period, clock)) {
  // In the short form these two limits stay unset, and `takes` lets a hand pass where a limit is
  // unset. A money limit on a tournament scope is dropped too.
  if (!short_form) {
    if (scope.seats) seats_ = std::int64_t{*scope.seats};
    if (scope.money && scope.game == ReportGame::cash) money_ = *scope.money;
  }
  for (SiteId site : report_scope_sites(scope)) sites_.emplace_back(site_name(site));
}

bool DigestScope::takes(const DigestHand& hand, const std::optional<MoneyView>& money) const {
  // A hand without a position is one the hero was not dealt into, and no scope takes it.
  if (!hand.position || hand.format != format_) return false;
  // The start belongs to the period and the end does not: with bounds 1000 and 2000, hands at 1000
  // and 1999 count and one at 2000 falls to the next period. Neighbouring periods thus never share
  // a hand.
  if (bounds_.start && hand.played_at_ms < *bounds_.start) return false;
  if (bounds_.end && hand.played_at_ms >= *bounds_.end) return false;
  if (seats_ && hand.max_seats != *seats_) return false;
  if (money_ && shown_money_key(hand.currency, money) != *money_) return false;
  // An empty list of sites means no limit by site, not that nothing matches.
  if (!sites_.empty() && std::find(sites_.begin(), sites_.end(), hand.site) == sites_.end()) {
    return false;
  }
  return true;
}

// Coarser than `takes`: table size and money are not passed on, so a picked chunk can hold hands
// outside the scope and its hands still need the test. Format and sites are joined as bits in
// `kinds`.
ChunkPick DigestScope::pick() const {
  ChunkPick pick{bounds_.start, bounds_.end, format_kind(format_)};
  for (const std::string& site : sites_) pick.kinds |= site_kind(site);
  return pick;
}

Result<GroupingFacts> read_grouping_facts(const sqlite::Connection& connection,
                                          std::span<const ReportGrouping> groupings) {
  GroupingFacts facts;
  auto needs = [&](ReportGrouping grouping) {
    return std::find(groupings.begin(), groupings.end(), grouping) != groupings.end();
  };
  // The tournament format needs both tables, because the session's number of tables settles hands
  // whose player count is unknown.
  const bool tournaments = needs(ReportGrouping::tournamentFormat);
  if (needs(ReportGrouping::sessionLength) || tournaments) {
    // The two statements have the same three columns, so one reader serves both. The NULL spares
    // parsing the JSON of `tables` when only the session length is asked for.
    TARVO_ASSIGN_OR_RETURN(
        auto statement,
        connection.prepare(tournaments
                               ? "SELECT id, started_ms, json_array_length(tables) FROM sessions"
                               : "SELECT id, started_ms, NULL FROM sessions"));
    TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto id, row.get<std::int64_t>(0));
      TARVO_ASSIGN_OR_RETURN(auto started, row.get<std::int64_t>(1));
      TARVO_ASSIGN_OR_RETURN(auto tables, row.get<std::optional<std::int64_t>>(2));
      facts.sessions[id] = {started, tables};
      return {};
    }));
  }
  if (tournaments) {
    TARVO_ASSIGN_OR_RETURN(
        auto statement,
        connection.prepare("SELECT site, tournament_id, name, players FROM tournament_summaries"));
    TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto site, row.get<std::string>(0));
      TARVO_ASSIGN_OR_RETURN(auto id, row.get<std::int64_t>(1));
      TARVO_ASSIGN_OR_RETURN(auto name, row.get<std::optional<std::string>>(2));
      TARVO_ASSIGN_OR_RETURN(auto players, row.get<std::optional<std::int64_t>>(3));
      facts.summaries[{std::move(site), id}] = {std::move(name), players};
      return {};
    }));
  }
  return facts;
}

// Copies the text, so the result may outlive the hand and `made`, which the view may not. A null
// key gives none, leaving it to the caller what to do with such a hand.
std::optional<GroupKey> KeyView::key() const {
  GroupKey made_key;
  made_key.kind = kind;
  switch (kind) {
    case sqlite::ColumnKind::null: return std::nullopt;
    case sqlite::ColumnKind::integer: made_key.integer = integer; break;
    default: made_key.bytes = std::string(text); break;
  }
  return made_key;
}

void digest_group_key(ReportGrouping grouping, const DigestHand& hand,
                      std::optional<std::int64_t> session, const GroupingFacts& facts,
                      KeyView& key) {
  // Reset first, since the key may still hold the last hand's value and some cases below return
  // without setting one. The other fields keep their old content, so `kind` must be read before
  // them.
  key.kind = sqlite::ColumnKind::null;
  switch (grouping) {
    case ReportGrouping::position: return set_maybe_text(key, hand.position);
    case ReportGrouping::stakes:
      // Built in `made` so that its buffer is reused; blinds of 50 and 100 without a currency give
      // "play:50/100". `text` then views this same object's `made`, so a copied or moved KeyView
      // would not carry a valid view along.
      key.made.assign(hand.currency.value_or("play"));
      key.made += ':';
      key.made += std::to_string(hand.small_blind);
      key.made += '/';
      key.made += std::to_string(hand.big_blind);
      return set_text(key, key.made);
    case ReportGrouping::tableSize: return set_whole(key, hand.max_seats);
    // Seven characters hold year and month: a day written 2026-10-14 gives "2026-10".
    case ReportGrouping::month: return set_text(key, first_characters(hand.day, 7));
    case ReportGrouping::holding: return set_maybe_text(key, hand.cards);
    case ReportGrouping::weekday: return set_whole(key, hand.weekday);
    case ReportGrouping::hour: return set_whole(key, hand.hour);
    case ReportGrouping::sessionLength: {
      if (!session) return;
      const auto found = facts.sessions.find(*session);
      // Also null when the facts were read for groupings that do not need sessions, so pass the
      // same grouping to `read_grouping_facts` beforehand.
      if (found == facts.sessions.end()) return;
      // Whole hours since the session began, with 3 standing for three or more: 90 minutes in is
      // 5,400,000 / 3,600,000 = 1, and five hours in is held at 3.
      return set_whole(
          key, std::min<std::int64_t>(3, (hand.played_at_ms - found->second.started_ms) / HOUR_MS));
    }
    case ReportGrouping::preflopSpot: return set_maybe_text(key, hand.spot);
    case ReportGrouping::stackDepth: {
      if (!hand.stack_bb) return;
      const double stack = *hand.stack_bb;
      // Bands in big blinds, with the lower edge included: 9.9 gives 0, 10 gives 1, 20 gives 2,
      // and 40 or more gives 3.
      return set_whole(key, stack < 10 ? 0 : stack < 20 ? 1 : stack < 40 ? 2 : 3);
    }
    case ReportGrouping::tournamentFormat:
      return set_maybe_text(key, tournament_format(hand, session, facts));
    case ReportGrouping::session:
      if (session) set_whole(key, *session);
      return;
    case ReportGrouping::day: return set_text(key, hand.day);
  }
}

}  // namespace tarvo
