#include "hands/ggpoker_relabel.h"

#include <algorithm>

#include "hands/hand_text.h"

namespace tarvo {
namespace {

// Whether `name` stands at `at` in `line` and is followed by its end or one of `after`.
bool name_at(std::string_view line, std::size_t at, std::string_view name,
             std::string_view after) {
  if (line.size() - at < name.size() || line.compare(at, name.size(), name) != 0) return false;
  const std::size_t end = at + name.size();
  return end == line.size() || after.find(line[end]) != std::string_view::npos;
}

// Where the name to replace starts in `line`, or npos: the four places a player's name
// stands, tried in order.
std::size_t name_position(std::string_view line, std::string_view name) {
  if (name_at(line, 0, name, " :")) return 0;
  constexpr std::string_view DEALT_TO = "Dealt to ";
  if (line.starts_with(DEALT_TO) && name_at(line, DEALT_TO.size(), name, " :")) {
    return DEALT_TO.size();
  }
  if (const std::size_t colon = line.find(": "); colon != std::string_view::npos) {
    if (colon >= 5 && line.starts_with("Seat ") && name_at(line, colon + 2, name, " ")) {
      return colon + 2;
    }
  }
  constexpr std::string_view RETURNED_TO = ") returned to ";
  if (const std::size_t returned = line.rfind(RETURNED_TO); returned != std::string_view::npos) {
    const std::size_t at = returned + RETURNED_TO.size();
    if (line.substr(at) == name) return at;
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
  std::stable_sort(labels.begin(), labels.end(), [](const SeatLabel& a, const SeatLabel& b) {
    return a.name.size() > b.name.size();
  });
}

HandBlock relabel_lines(const HandBlock& block, const std::vector<SeatLabel>& labels,
                        std::string& text) {
  std::size_t room = block.size();
  for (const auto& line : block) room += line.second.size();
  text.clear();
  text.reserve(room + labels.size() * 8);
  // Offsets first: views are made once the text has stopped growing.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  spans.reserve(block.size());
  for (const auto& [number, line] : block) {
    if (!spans.empty()) text.push_back('\n');
    const std::size_t start = text.size();
    bool replaced = false;
    for (const SeatLabel& label : labels) {
      const std::size_t at = name_position(line, label.name);
      if (at == std::string_view::npos) continue;
      text.append(line.substr(0, at)).append(label.label).append(line.substr(at + label.name.size()));
      replaced = true;
      break;
    }
    if (!replaced) text.append(line);
    spans.emplace_back(start, text.size() - start);
  }
  HandBlock relabelled;
  relabelled.reserve(block.size());
  const std::string_view all = text;
  for (std::size_t i = 0; i < block.size(); ++i) {
    relabelled.emplace_back(block[i].first, all.substr(spans[i].first, spans[i].second));
  }
  return relabelled;
}

HandBlock relabel_ggpoker_players(const HandBlock& block, std::string& text) {
  std::vector<SeatLabel> labels = collect_seat_labels(block);
  sort_labels_longest_first(labels);
  return relabel_lines(block, labels, text);
}

}  // namespace tarvo
