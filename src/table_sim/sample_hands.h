#pragma once
// The hands the simulator plays: one built-in sample per site, read by the site's parser into
// hands that keep their own text (lines joined by line feeds, no byte-order mark, no blank
// lines) with their parsed form, and a numbered copy of them whose table has another name.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_table_rename.h"

namespace tarvo::table_sim {

struct SampleFile {
  std::string_view name;  // the hand file's name: "table-6.txt", "table-winamax-6.txt"
  std::string_view text;
};

// The sample of "--site": Winamax's for winamax, PokerStars' for every other site.
SampleFile pick_sample_hands(SiteId site);

// The hands of the sample that the parser reads, in file order; refused hands are left out.
// Fails with "<name> holds no hand the parser reads".
std::expected<std::vector<HandTextPair>, std::string> read_sample_hands(const SampleFile& sample);

struct SampleCopy {
  std::string file_name;  // "table-6 - table 2.txt"
  std::vector<HandTextPair> hands;
};

// "--copy n": the file name without its trailing ".txt" (each one), " - table n.txt"; every
// hand's table renamed (hands/hand_table_rename.h).
SampleCopy copy_sample_table(std::string_view file_name, std::vector<HandTextPair> hands,
                             std::uint32_t number);

// The hand's hero, "Hero" when it names none: the folder the hands go into, and the title's
// "Logged In as".
std::string hero_folder_name(const ParsedHand& hand);

// "<folder>/HandHistory/<hero>" for PokerStars, "<folder>/WinamaxHistory/<hero>" for Winamax.
std::filesystem::path hand_folder(const std::filesystem::path& folder, const ParsedHand& hand);

}  // namespace tarvo::table_sim
