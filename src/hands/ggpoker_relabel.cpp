#include "hands/ggpoker_relabel.h"

#include <algorithm>

#include "hands/hand_text.h"

namespace tarvo {
namespace {

// Whether `name` stands at `at` in `line` and is followed by its end or one of `after`.
bool name_at(std::string_view line, std::size_t at, std::string_view name,
             std::string_view after) {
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
  if (line.size() >= RETURNED_TO.size() + name.size() && line.ends_with(name)) {
    const std::size_t at = line.size() - name.size() - RETURNED_TO.size();
    if (line.compare(at, RETURNED_TO.size(), RETURNED_TO) == 0 &&
        line.find(RETURNED_TO, at + 1) == std::string_view::npos) {
      return at + RETURNED_TO.size();
    }
  }
  return std::string_view::npos;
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
  stable_sort_small(labels, [](const SeatLabel& a, const SeatLabel& b) {
    return a.name.size() > b.name.size();
  });
}

HandBlock relabel_lines(const HandBlock& block, const std::vector<SeatLabel>& labels,
                        std::string& text) {
  // Room for the longest possible text, so that the views made below stay valid while
  // the text grows: each line grows at most by the largest growth of one replacement.
  std::size_t growth = 0;
  for (const SeatLabel& label : labels) {
    if (label.label.size() > label.name.size()) {
      growth = std::max(growth, label.label.size() - label.name.size());
    }
  }
  std::size_t room = block.size() * (1 + growth);
  for (const auto& line : block) room += line.second.size();
  text.clear();
  text.reserve(room);
  HandBlock relabelled;
  relabelled.reserve(block.size());
  for (const auto& [number, line] : block) {
    if (!relabelled.empty()) text.push_back('\n');
    const std::size_t start = text.size();
    bool replaced = false;
    const NamePlaces places = labels.empty() ? NamePlaces{} : name_places(line);
    for (const SeatLabel& label : labels) {
      const std::size_t at = name_position(line, places, label.name);
      if (at == std::string_view::npos) continue;
      text.append(line.substr(0, at)).append(label.label).append(line.substr(at + label.name.size()));
      replaced = true;
      break;
    }
    if (!replaced) text.append(line);
    relabelled.emplace_back(number, std::string_view(text).substr(start));
  }
  return relabelled;
}

HandBlock relabel_ggpoker_players(const HandBlock& block, std::string& text) {
  std::vector<SeatLabel> labels = collect_seat_labels(block);
  sort_labels_longest_first(labels);
  return relabel_lines(block, labels, text);
}

}  // namespace tarvo
