/*
 * Reads, tidies, writes and describes the overlay section. Both json_read functions for the whole
 * section end in de_overlay_settings, which reads the record, answers overlay_fallback when that
 * fails, and otherwise runs tidy_overlay_settings. The readers of positions, heroSeats and
 * hudSites log and skip single bad entries instead of failing, so one bad seat costs neither its
 * table nor the section. Reading an entry checks its form; the range rules for sizes, seats and
 * points are applied afterwards by the tidying, which has to run last.
 */
#include "settings/overlay_settings.h"

#include <utility>

#include "json/json.h"
#include "json/number_text.h"
#include "json/record.h"
#include "logging/log.h"

namespace tarvo {
namespace {

// A plain defaulted() gives the type's own empty value, which is why a missing live reads as false
// although the member starts as true; for PanelSize that value would be xs, so m is supplied here.
PanelSize panel_size_m() {
  return PanelSize::m;
}
bool yes() {
  return true;
}

constexpr auto FRACTION = json::record<Fraction>("Fraction", json::field("x", &Fraction::x),
                                                 json::field("y", &Fraction::y));

// Every key may be left out; its value is then that of the column "when absent": the HUD
// off, no site list, nothing remembered, size m, no bar, table-only positions on.
constexpr auto OVERLAY_SETTINGS = json::record<OverlaySettings>(
    "OverlaySettings", json::field("live", &OverlaySettings::live).defaulted(),
    json::field("hudSites", &OverlaySettings::hud_sites).defaulted(),
    json::field("pokerstarsTesting", &OverlaySettings::pokerstars_testing).defaulted(),
    json::field("positions", &OverlaySettings::positions).defaulted(),
    json::field("heroSeats", &OverlaySettings::hero_seats).defaulted(),
    json::field("panelSize", &OverlaySettings::panel_size).defaulted(&panel_size_m),
    json::field("barAt", &OverlaySettings::bar_at).defaulted(),
    json::field("tableOnlyPositions", &OverlaySettings::table_only_positions).defaulted(&yes));

void leave_entry_out(std::string_view section, std::string_view refusal) {
  logging::event(logging::Level::warn, TARGET_OVERLAY_POSITIONS,
                 "Could not read the overlay's settings: " + std::string(refusal) +
                     ". Left that entry of " + std::string(section) + " out.");
}

template <class T>
inline constexpr bool is_std_map = false;
template <class K, class V, class C, class A>
inline constexpr bool is_std_map<std::map<K, V, C, A>> = true;

template <class K, class V>
void read_entries(const nlohmann::json& object, std::map<K, V>& out, std::string_view section);

// One entry's value: a nested map (an object whose own entries are read one by one), or a
// leaf read by its codec. False with the refusal when it does not read.
template <class V>
bool read_entry_value(const nlohmann::json& source, V& value, std::string_view section,
                      std::string& refusal) {
  // For positions this goes site, table size, seat, then the Fraction leaf, so an unreadable point
  // for seat 3 of size 6 drops seat 3 and keeps the table's other seats.
  if constexpr (is_std_map<V>) {
    if (!source.is_object()) {
      refusal = json::message::invalid_type(json::ValueReader::describe(source),
                                            json::message::EXPECTED_MAP);
      return false;
    }
    // The entries below log their own failures, so this level succeeds even when none was
    // readable; the empty map left behind is erased by tidy_overlay_settings.
    read_entries(source, value, section);
    return true;
  } else {
    json::ValueReader reader;
    if (!json::Codec<V>::read(reader, source, value)) {
      refusal = reader.message();
      return false;
    }
    return true;
  }
}

template <class K, class V>
void read_entries(const nlohmann::json& object, std::map<K, V>& out, std::string_view section) {
  out.clear();
  std::string refusal;
  for (auto it = object.begin(); it != object.end(); ++it) {
    K key{};
    V value{};
    // The value is read only once the key has parsed, so refusal holds the reason of whichever
    // failed first.
    if (!json::detail::MapKey<K>::parse(it.key(), key, refusal) ||
        !read_entry_value(it.value(), value, section, refusal)) {
      leave_entry_out(section, refusal);
      continue;
    }
    out[key] = std::move(value);
  }
}

template <class Map>
bool read_site_map(json::ValueReader& reader, const nlohmann::json& source, Map& value,
                   std::string_view section) {
  if (!source.is_object()) return reader.fail_invalid_type(source, json::message::EXPECTED_MAP);
  read_entries(source, static_cast<typename Map::map&>(value), section);
  return true;
}

bool table_size_known(std::uint8_t size) {
  return size >= 2 && size <= 10;
}

template <class Map, class Keep>
void erase_unless(Map& map, Keep&& keep) {
  // erase returns the iterator after the removed entry; stepping on from the erased one would be
  // invalid, so each turn takes just one of the two ways.
  for (auto it = map.begin(); it != map.end();) {
    it = keep(*it) ? std::next(it) : map.erase(it);
  }
}

// The debug text of the shared pieces, in the form the messages show them.
std::string describe_fraction(const Fraction& point) {
  return "Fraction { x: " + json::float_text(point.x) + ", y: " + json::float_text(point.y) + " }";
}

// Nested maps are rendered by passing another describe_map as value: hero seat 3 at size 6 for
// Winamax gives {Winamax: {6: 3}}.
template <class Map, class Value>
std::string describe_map(const Map& map, Value&& value) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, entry] : map) {
    if (!first) out += ", ";
    first = false;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, SiteId>) {
      out += site_label(key);
    } else {
      out += std::to_string(key);
    }
    out += ": ";
    out += value(entry);
  }
  return out + "}";
}

std::string_view panel_size_label(PanelSize size) {
  // Indexed by the enumerator's number, so the labels must keep PanelSize's order: PanelSize::m is
  // 2 and gives M.
  static constexpr std::string_view LABELS[] = {"Xs", "S", "M", "L", "Xl"};
  return LABELS[static_cast<std::size_t>(size)];
}

std::string_view bool_text(bool value) {
  return value ? "true" : "false";
}

}  // namespace

TARVO_JSON_DEFINE_HOOKS(Fraction, FRACTION)

void json_write(json::Writer& writer, const PanelPositions& value) {
  json::Codec<PanelPositions::map>::write(writer, value);
}
void json_write(json::Writer& writer, const HeroSeats& value) {
  json::Codec<HeroSeats::map>::write(writer, value);
}
void json_write(json::Writer& writer, const HudSites& value) {
  json::Codec<HudSites::set>::write(writer, value);
}

bool json_read(json::ValueReader& reader, const nlohmann::json& source, PanelPositions& value) {
  return read_site_map(reader, source, value, "positions");
}
bool json_read(json::ValueReader& reader, const nlohmann::json& source, HeroSeats& value) {
  return read_site_map(reader, source, value, "heroSeats");
}
bool json_read(json::ValueReader& reader, const nlohmann::json& source, HudSites& value) {
  if (!source.is_array()) return reader.fail_invalid_type(source, json::message::EXPECTED_SEQUENCE);
  // Cleared first so that nothing the caller held before mixes with what is read; an array whose
  // elements all fail gives an empty set, not a failure.
  value.clear();
  for (const nlohmann::json& element : source) {
    json::ValueReader site_reader;
    SiteId site{};
    if (!json::Codec<SiteId>::read(site_reader, element, site)) {
      leave_entry_out("hudSites", site_reader.message());
      continue;
    }
    value.insert(site);
  }
  return true;
}

TARVO_JSON_DEFINE_WRITER(OverlaySettings, OVERLAY_SETTINGS)

bool json_read(json::TextReader& reader, OverlaySettings& value) {
  // Taken whole first: only text that is not JSON refuses; its content never does.
  nlohmann::json parsed;
  if (!reader.read_free_value(parsed)) return false;
  value = de_overlay_settings(parsed);
  return true;
}

// The enclosing reader is left untouched, so a bad overlay section can't make the reading of the
// record around it fail.
bool json_read(json::ValueReader&, const nlohmann::json& source, OverlaySettings& value) {
  value = de_overlay_settings(source);
  return true;
}

OverlaySettings overlay_fallback() {
  OverlaySettings fallback;
  // The member's own initial value is true, so the HUD has to be switched off here.
  fallback.live = false;
  return fallback;
}

OverlaySettings de_overlay_settings(const nlohmann::json& value) {
  json::ValueReader reader;
  OverlaySettings overlay;
  if (!OVERLAY_SETTINGS.read(reader, value, overlay)) {
    logging::event(logging::Level::warn, TARGET_OVERLAY_POSITIONS,
                   "Could not read the overlay's settings: " + reader.message() +
                       ". Panels are at their defaults.");
    // Fields read before the failure are thrown away with the local overlay, even those that were
    // readable.
    return overlay_fallback();
  }
  tidy_overlay_settings(overlay);
  return overlay;
}

// Works from the innermost map outwards: seats are dropped first, then tables left empty, then
// sites left empty. An outer map can only be judged empty once its inner ones have been cleaned.
void tidy_overlay_settings(OverlaySettings& overlay) {
  if (overlay.bar_at && !is_on_table(*overlay.bar_at)) overlay.bar_at.reset();
  erase_unless(overlay.positions, [](auto& site) {
    erase_unless(site.second, [](auto& table) {
      const std::uint8_t size = table.first;
      erase_unless(table.second, [&](const auto& seat) {
        // Seats count from 0, so at size 6 seat 5 stays and seat 6 goes; at size 11 every seat
        // goes, which empties the table and has it erased below.
        return table_size_known(size) && seat.first < size && is_on_table(seat.second);
      });
      return !table.second.empty();
    });
    return !site.second.empty();
  });
  erase_unless(overlay.hero_seats, [](auto& site) {
    erase_unless(site.second, [](const auto& entry) {
      // Here an entry maps a size to one seat: 6 to 5 stays, 6 to 6 goes.
      return table_size_known(entry.first) && entry.second < entry.first;
    });
    return !site.second.empty();
  });
}

bool is_on_table(const Fraction& point) {
  // Each comparison is false for NaN, so a NaN coordinate fails without a test of its own.
  return point.x >= 0.0 && point.x <= 1.0 && point.y >= 0.0 && point.y <= 1.0;
}

bool overlay_settings_equal(const OverlaySettings& a, const OverlaySettings& b) {
  return a == b;
}

std::string_view site_label(SiteId site) {
  static constexpr std::string_view LABELS[] = {"PokerStars", "Winamax", "Partypoker", "GgPoker"};
  return LABELS[static_cast<std::size_t>(site)];
}

std::string describe_overlay_settings(const OverlaySettings& overlay) {
  std::string out = "OverlaySettings { live: ";
  out += bool_text(overlay.live);
  out += ", hud_sites: ";
  if (overlay.hud_sites) {
    // An empty set prints Some({}) and no set prints None, so the two states stay apart in the
    // text.
    out += "Some({";
    bool first = true;
    for (const SiteId site : *overlay.hud_sites) {
      if (!first) out += ", ";
      first = false;
      out += site_label(site);
    }
    out += "})";
  } else {
    out += "None";
  }
  out += ", pokerstars_testing: ";
  out += bool_text(overlay.pokerstars_testing);
  out += ", positions: ";
  out += describe_map(overlay.positions, [](const TablePositions& tables) {
    return describe_map(
        tables, [](const SeatPositions& seats) { return describe_map(seats, describe_fraction); });
  });
  out += ", hero_seats: ";
  out += describe_map(overlay.hero_seats, [](const auto& seats) {
    return describe_map(seats, [](std::uint8_t seat) { return std::to_string(seat); });
  });
  out += ", panel_size: ";
  out += panel_size_label(overlay.panel_size);
  out += ", bar_at: ";
  out += overlay.bar_at ? "Some(" + describe_fraction(*overlay.bar_at) + ")" : std::string("None");
  out += ", table_only_positions: ";
  out += bool_text(overlay.table_only_positions);
  return out + " }";
}

}  // namespace tarvo
