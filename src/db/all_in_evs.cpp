#include "db/all_in_evs.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "db/digests/digest_store.h"
#include "db/row_reads.h"
#include "hands/hand_dispatch.h"

namespace tarvo {
namespace {

constexpr std::string_view SELECT_PENDING =
    "SELECT id, raw_text, site FROM hands WHERE (hands.hero_all_in = 1 AND hands.hero_all_in_ev "
    "IS NULL AND hands.site <> 'winamax') ORDER BY played_at_ms DESC LIMIT ?1";
// Settles one row (its site and id) at its net.
constexpr std::string_view SETTLE_AT_NET =
    "UPDATE hands SET hero_all_in_ev = coalesce(hero_net, 0) WHERE id = ?1 AND site = ?2 AND "
    "hero_all_in = 1";
constexpr std::string_view KEEP_EV =
    "UPDATE hands SET hero_all_in_ev = ?1 WHERE id = ?2 AND hero_all_in = 1 AND site <> 'winamax' "
    "AND (?3 IS NULL OR site = ?3)";

using PendingRow = std::tuple<std::int64_t, std::string, std::string>;

// One hand per id: where rows of two sites carry one id, the first site's.
std::vector<PendingAllIn> one_row_per_id(std::vector<PendingAllIn> hands) {
  std::vector<PendingAllIn> kept;
  kept.reserve(hands.size());
  for (PendingAllIn& hand : hands) {
    const bool earlier_site = std::ranges::any_of(hands, [&](const PendingAllIn& other) {
      return other.id == hand.id && other.site < hand.site;
    });
    if (!earlier_site) kept.push_back(std::move(hand));
  }
  return kept;
}

}  // namespace

Result<std::vector<PendingAllIn>> read_pending_all_ins(const sqlite::Connection& connection,
                                                       std::uint32_t limit) {
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto select, connection.prepare_cached(SELECT_PENDING));
    TARVO_TRY(select.bind(1, limit));
    TARVO_ASSIGN_OR_RETURN(auto rows, sqlite::collect_rows<PendingRow>(select));
    std::vector<PendingAllIn> answered;
    std::size_t settled = 0;
    for (const auto& [id, text, site_text] : rows) {
      const std::optional<SiteId> site = site_from_name(site_text);
      if (!site) continue;
      HandResult parsed = parse_stored_hand(text);
      if (!parsed) {
        log_parser_refusal(detect_hand_site(text), RefusalLogLevel::warning,
                           ALL_IN_STORED_HAND_NO_LONGER_PARSES, parsed.error());
        TARVO_TRY(connection.execute(SETTLE_AT_NET, id, site_text));
        const std::int64_t settled_id[] = {id};
        TARVO_TRY(refresh_hand_digests(connection, site_text, settled_id));
        ++settled;
        continue;
      }
      parsed->id = static_cast<std::uint64_t>(id);
      answered.push_back(PendingAllIn{*site, id, std::move(*parsed)});
    }
    answered = one_row_per_id(std::move(answered));
    // A round whose rows were all settled is followed by the next: the settled rows no
    // longer qualify, so it reads the next candidates.
    if (!answered.empty() || settled == 0) return answered;
  }
}

Status store_all_in_evs(const sqlite::Connection& connection, std::span<const AllInValue> values) {
  // The hands whose EV may have changed, by site, for their digests.
  std::map<std::string_view, std::vector<std::int64_t>> kept;
  for (const AllInValue& value : values) {
    std::optional<std::string_view> site;
    if (value.site) site = site_name(*value.site);
    TARVO_TRY(connection.execute(KEEP_EV, value.ev, value.id, site));
    for (SiteId each : ALL_SITES) {
      if (!site || *site == site_name(each)) kept[site_name(each)].push_back(value.id);
    }
  }
  for (const auto& [site, ids] : kept) TARVO_TRY(refresh_hand_digests(connection, site, ids));
  return {};
}

}  // namespace tarvo
