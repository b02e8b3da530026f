#include "hands/winamax/winamax_split.h"

#include "hands/hand_text.h"

namespace tarvo {

std::vector<HandBlock> split_winamax_hands(std::string_view text) {
  std::vector<HandBlock> blocks;
  for_each_winamax_block(text, [&](const HandBlock& block) { blocks.push_back(block); });
  return blocks;
}

std::string winamax_hand_text(const HandBlock& block) {
  std::size_t size = 0;
  for (const HandLine& line : block) size += line.second.size() + 1;
  std::string text;
  text.reserve(size);
  for (const HandLine& line : block) {
    if (!text.empty()) text.push_back('\n');
    text.append(line.second);
  }
  return text;
}

bool is_winamax_hand_start(std::string_view text) {
  auto line = first_nonempty_line(text);
  constexpr std::string_view PREFIX = "Winamax Poker - ";
  if (!line || !line->starts_with(PREFIX)) return false;
  const std::string_view rest = line->substr(PREFIX.size());
  if (rest.size() < 8) return false;
  const bool game = rest.starts_with("Tournament \"") || rest.starts_with("ESCAPE \"") ||
                    rest.starts_with("CashGame");
  return game && rest.find("HandId: #") != std::string_view::npos;
}

}  // namespace tarvo
