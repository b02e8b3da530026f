#pragma once
// Bounded walks for the PokerStars client's text files: hand histories "HH*.txt" and
// tournament summaries "TS*.txt" (case counts). Links are not followed inside a walk; with
// depth 2 the folder and two levels of subfolders are searched.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarvo {

struct NewestFile {
  std::filesystem::path path;
  std::filesystem::file_time_type written;
};

// Whether a "<prefix>*.txt" file lies within `depth` levels below `folder`.
bool has_prefixed_text_file(const std::filesystem::path& folder, int depth,
                            std::string_view prefix = "TS");

// Carries in `best` the matching file with the latest last-write time; among equal times
// the first met stays.
void newest_prefixed_text_file(const std::filesystem::path& folder, int depth,
                               std::string_view prefix, std::optional<NewestFile>& best);

}  // namespace tarvo
