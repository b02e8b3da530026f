#pragma once
// The filter of the hands list (`filter` of `hands_page` and `hand_ids`) with its two slices,
// opened from the habits page (`HabitSlice`) and from a report row (`ReportSlice`, made of
// `ReportCut`s). Records are read from a JSON object (unknown keys passed over, an optional
// key missing or null gives none) or from an array of the values in declaration order; the
// text fields are taken as they come and given meaning by the hand list query.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "db/period.h"
#include "db/query_enums.h"
#include "json/fwd.h"

namespace tarvo {

struct ReportCut {
  ReportGrouping grouping = ReportGrouping::position;
  std::string key;  // the row's key under that grouping, as the report gave it

  friend bool operator==(const ReportCut&, const ReportCut&) = default;
};

// The hands of one report row: every cut holds, and the hero sat in one of the positions
// (an empty list restricts nothing).
struct ReportSlice {
  std::vector<ReportCut> cuts;
  std::vector<std::string> positions;

  friend bool operator==(const ReportSlice&, const ReportSlice&) = default;
};

// The hands in which the hero met one habit spot; with `worst`, only that many of them, the
// biggest losses.
struct HabitSlice {
  std::string spot;
  std::optional<std::uint32_t> worst;

  friend bool operator==(const HabitSlice&, const HabitSlice&) = default;
};

struct HandFilter {
  Period period;
  GameFilter game = GameFilter::all;
  std::string stakes;      // "all" or one cash stake level's key
  std::string position;    // "any", "early", "middle" or a position name
  std::string players;     // "any" or a player count in digits
  std::string seats;       // "any" or a table size in digits
  std::string result;      // "any", "won", "lost"
  std::string showdown;    // "any", "yes", "no"
  std::string hero_cards;  // "" or the hero's cards as typed ("AKs", "QQ", "A")
  std::string source;      // "all", "folder", "imported"
  std::optional<std::int64_t> import_id;
  std::optional<std::int64_t> tournament_id;
  std::optional<std::string> player;
  std::optional<ReportSlice> report;
  std::optional<std::string> money;  // "eur", "usd", "gbp", "cad" or "play"
  std::optional<HabitSlice> habit;
  std::optional<SiteId> site;
  std::optional<std::vector<SiteId>> sites;  // an empty list is a list

  friend bool operator==(const HandFilter&, const HandFilter&) = default;
};

TARVO_JSON_HOOKS(ReportCut);
TARVO_JSON_HOOKS(ReportSlice);
TARVO_JSON_HOOKS(HabitSlice);
TARVO_JSON_HOOKS(HandFilter);

}  // namespace tarvo
