/*
 * Chooses a built-in sample for a site, parses it into hands, and makes numbered copies of its
 * table under a matching file name. It also works out the folder for a hand from its site and
 * hero.
 */
#include "table_sim/sample_hands.h"

#include <fmt/format.h>

#include "hands/hand_dispatch.h"
#include "table_sim/sample_texts.h"

namespace tarvo::table_sim {

SampleFile pick_sample_hands(SiteId site) {
  if (site == SiteId::winamax) return {"table-winamax-6.txt", WINAMAX_SAMPLE_TEXT};
  return {"table-6.txt", POKERSTARS_SAMPLE_TEXT};
}

std::expected<std::vector<HandTextPair>, std::string> read_sample_hands(const SampleFile& sample) {
  std::vector<HandTextPair> hands;
  // The site is detected from the text itself, so the sample needs to carry no site of its own.
  const SiteId site = detect_hand_site(sample.text);
  for (HandTextResult& read : parse_hand_results_of_site(site, sample.text)) {
    // Hands the parser rejects are dropped; it is an error only when none remain, so a successful
    // answer is never empty.
    if (read.result) hands.push_back({std::move(read.text), std::move(*read.result)});
  }
  if (hands.empty())
    return std::unexpected(fmt::format("{} holds no hand the parser reads", sample.name));
  return hands;
}

SampleCopy copy_sample_table(std::string_view file_name, std::vector<HandTextPair> hands,
                             std::uint32_t number) {
  while (file_name.ends_with(".txt")) file_name.remove_suffix(4);
  // "table-6.txt" with number 2 becomes "table-6 - table 2.txt".
  return {fmt::format("{} - table {}.txt", file_name, number),
          rename_hand_tables(std::move(hands), number)};
}

// A hand without a hero still gets a folder name, "Hero".
std::string hero_folder_name(const ParsedHand& hand) {
  return hand.hero ? hand.hero->player : std::string("Hero");
}

std::filesystem::path hand_folder(const std::filesystem::path& folder, const ParsedHand& hand) {
  const char* history = hand.site == SiteId::winamax ? "WinamaxHistory" : "HandHistory";
  return folder / history / hero_folder_name(hand);
}

}  // namespace tarvo::table_sim
