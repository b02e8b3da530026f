#include "hands/ggpoker/ggpoker_relabel.h"

#include <bitset>
#include <cstdint>
#include <optional>

#include "core/small_sort.h"
#include "hands/ggpoker/ggpoker_name_index.h"
#include "hands/hand_text.h"

namespace tarvo {
namespace {

// Whether `name` stands at `at` in `line` and is followed by its end or one of `after`.
[[gnu::always_inline]] inline bool name_at(std::string_view line, std::size_t at,
                                           std::string_view name, std::string_view after) {
  if (line.size() - at < name.size()) return false;
  // The first byte turns most names away without a call.
  if (!name.empty() && line[at] != name[0]) return false;
  if (line.compare(at, name.size(), name) != 0) return false;
  const std::size_t end = at + name.size();
  return end == line.size() || after.find(line[end]) != std::string_view::npos;
}

constexpr std::string_view RETURNED_TO = ") returned to ";

// The places in one line where a player's name may stand after a fixed text: after
// "Dealt to " and after the first ": " of a "Seat " line. Found once per line, then tried
// for every name.
struct NamePlaces {
  std::size_t dealt = std::string_view::npos;
  std::size_t seat = std::string_view::npos;
};

NamePlaces name_places(std::string_view line) {
  NamePlaces places;
  constexpr std::string_view DEALT_TO = "Dealt to ";
  if (line.starts_with(DEALT_TO)) places.dealt = DEALT_TO.size();
  if (line.starts_with("Seat ")) {
    const std::size_t colon = line.find(": ");
    if (colon != std::string_view::npos && colon >= 5) places.seat = colon + 2;
  }
  return places;
}

// Where the name to replace starts in `line`, or npos: the four places a player's name
// stands, tried in order.
std::size_t name_position(std::string_view line, const NamePlaces& places, std::string_view name) {
  if (name_at(line, 0, name, " :")) return 0;
  if (places.dealt != std::string_view::npos && name_at(line, places.dealt, name, " :")) {
    return places.dealt;
  }
  if (places.seat != std::string_view::npos && name_at(line, places.seat, name, " ")) {
    return places.seat;
  }
  // The text after the last ") returned to " is exactly the name: the line ends with that
  // text and the name, and no later one starts inside them.
  if (line.size() >= RETURNED_TO.size() + name.size() &&
      (name.empty() || line.back() == name.back()) && line.ends_with(name)) {
    const std::size_t at = line.size() - name.size() - RETURNED_TO.size();
    if (line.compare(at, RETURNED_TO.size(), RETURNED_TO) == 0 &&
        line.find(RETURNED_TO, at + 1) == std::string_view::npos) {
      return at + RETURNED_TO.size();
    }
  }
  return std::string_view::npos;
}

// The first label, in order, whose name one of the four places of `line` holds, with where
// that name starts.
using Replacement = std::pair<std::uint32_t, std::size_t>;

// The first and last bytes of the names: a line none of whose places begins with a first
// byte, and whose last byte is no last byte, holds no name, and is passed over at once.
struct NameBytes {
  std::bitset<256> first;
  std::bitset<256> last;
  bool empty_name = false;

  explicit NameBytes(const std::vector<SeatLabel>& labels) {
    for (const SeatLabel& label : labels) {
      if (label.name.empty()) {
        empty_name = true;
        continue;
      }
      first.set(static_cast<unsigned char>(label.name.front()));
      last.set(static_cast<unsigned char>(label.name.back()));
    }
  }

  bool may_hold_name(std::string_view line, const NamePlaces& places) const {
    if (empty_name) return true;
    auto begins_name = [&](std::size_t at) {
      return at < line.size() && first.test(static_cast<unsigned char>(line[at]));
    };
    return begins_name(0) ||
           (places.dealt != std::string_view::npos && begins_name(places.dealt)) ||
           (places.seat != std::string_view::npos && begins_name(places.seat)) ||
           (!line.empty() && last.test(static_cast<unsigned char>(line.back())));
  }
};

std::optional<Replacement> first_replacement(const std::vector<SeatLabel>& labels,
                                             const NameBytes& bytes, std::string_view line) {
  const NamePlaces places = name_places(line);
  if (!bytes.may_hold_name(line, places)) return std::nullopt;
  for (std::uint32_t l = 0; l < labels.size(); ++l) {
    const std::size_t at = name_position(line, places, labels[l].name);
    if (at != std::string_view::npos) return Replacement{l, at};
  }
  return std::nullopt;
}

// The same choice through the index of many names: of all names any place holds, the
// first label; for one label, the first of the four places.
std::optional<Replacement> indexed_replacement(const PlayerNameIndex& index,
                                               std::string_view line) {
  const NamePlaces places = name_places(line);
  std::optional<Replacement> best;
  auto consider = [&](std::uint32_t rank, std::size_t at) {
    if (!best || rank < best->first) best = Replacement{rank, at};
  };
  index.for_each_at(line, 0, " :", [&](std::uint32_t rank, std::size_t) { consider(rank, 0); });
  if (places.dealt != std::string_view::npos) {
    index.for_each_at(line, places.dealt, " :",
                      [&](std::uint32_t rank, std::size_t) { consider(rank, places.dealt); });
  }
  if (places.seat != std::string_view::npos) {
    index.for_each_at(line, places.seat, " ",
                      [&](std::uint32_t rank, std::size_t) { consider(rank, places.seat); });
  }
  if (const std::size_t at = line.rfind(RETURNED_TO); at != std::string_view::npos) {
    const std::size_t name_at = at + RETURNED_TO.size();
    if (auto rank = index.find(line.substr(name_at))) consider(*rank, name_at);
  }
  return best;
}

}  // namespace

std::vector<SeatLabel> collect_seat_labels(const HandBlock& block) {
  std::vector<SeatLabel> labels;
  for (const auto& [number, line] : block) {
    if (auto pair = seat_label_of_line(line)) {
      labels.push_back(SeatLabel{pair->first, std::move(pair->second)});
    }
  }
  return labels;
}

void sort_labels_longest_first(std::vector<SeatLabel>& labels) {
  stable_sort_list(
      labels, [](const SeatLabel& a, const SeatLabel& b) { return a.name.size() > b.name.size(); });
}

HandBlock relabel_lines(const HandBlock& block, const std::vector<SeatLabel>& labels,
                        std::string& text) {
  // First the replacement of each line (the label and where its name starts), so that the
  // text can be made at its exact size and the views into it stay valid.
  constexpr std::uint32_t UNCHANGED = UINT32_MAX;
  std::vector<std::pair<std::uint32_t, std::size_t>> replacements(block.size(), {UNCHANGED, 0});
  std::size_t size = block.empty() ? 0 : block.size() - 1;
  std::optional<PlayerNameIndex> index;
  if (labels.size() > PlayerNameIndex::FEW_NAMES) {
    index.emplace();
    for (std::uint32_t l = 0; l < labels.size(); ++l) index->add(labels[l].name, l);
  }
  const NameBytes bytes(labels);
  for (std::size_t i = 0; i < block.size(); ++i) {
    const std::string_view line = block[i].second;
    size += line.size();
    if (labels.empty()) continue;
    const auto replacement =
        index ? indexed_replacement(*index, line) : first_replacement(labels, bytes, line);
    if (!replacement) continue;
    replacements[i] = *replacement;
    size = size - labels[replacement->first].name.size() + labels[replacement->first].label.size();
  }
  text.clear();
  text.reserve(size);
  HandBlock relabelled;
  relabelled.reserve(block.size());
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (i != 0) text.push_back('\n');
    const std::string_view line = block[i].second;
    const std::size_t start = text.size();
    const auto [l, at] = replacements[i];
    if (l == UNCHANGED) {
      text.append(line);
    } else {
      text.append(line.substr(0, at))
          .append(labels[l].label)
          .append(line.substr(at + labels[l].name.size()));
    }
    relabelled.emplace_back(block[i].first, std::string_view(text).substr(start));
  }
  return relabelled;
}

HandBlock relabel_ggpoker_players(const HandBlock& block, std::string& text) {
  std::vector<SeatLabel> labels = collect_seat_labels(block);
  sort_labels_longest_first(labels);
  return relabel_lines(block, labels, text);
}

}  // namespace tarvo
