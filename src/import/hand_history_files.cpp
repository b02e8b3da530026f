/*
 * Lists hand-history files by walking the folder tree with a stack of folders still to open. Names
 * are tested first, and stat then supplies size and time for those that pass. Callers compare
 * these entries with earlier ones to find changes, and file_time_text gives the time a fixed text
 * form for that.
 */
#include "import/hand_history_files.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include <sys/stat.h>

#include "core/system_errors.h"
#include "import/import_files.h"
#include "logging/log.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// "History", "Data", then "Tables" or "Tournaments": the folders partypoker writes into.
bool in_partypoker_history(const fs::path& file) {
  // Compares the three nearest folder names, letter case included: "History/Data/Tables/a.xml"
  // passes, "History/data/Tables/a.xml" does not.
  const fs::path folder = file.parent_path();
  const fs::path& last = folder.filename();
  if (last != "Tables" && last != "Tournaments") return false;
  const fs::path data = folder.parent_path();
  return data.filename() == "Data" && data.parent_path().filename() == "History";
}

bool is_hand_history_name(const fs::path& file) {
  if (has_extension(file, "txt")) return true;
  const std::string name = file.filename().native();
  // The length test refuses a file named just ".xml".
  return name.size() > 4 && name.ends_with(".xml") && in_partypoker_history(file);
}

}  // namespace

Result<std::vector<HandHistoryFile>> list_hand_history_files(const fs::path& root) {
  std::vector<HandHistoryFile> files;
  std::vector<fs::path> folders{root};
  bool at_root = true;
  while (!folders.empty()) {
    const fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // The root is popped first, so at_root is still true just for its own failure; once it has
    // opened, a failure costs one subfolder.
    if (ec) {
      if (at_root) return fail(ec);
      logging::event(logging::Level::warn, "tarvo_hud_lib::hands",
                     "Left out a folder that could not be read: " + ec.message());
      continue;
    }
    at_root = false;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const fs::file_type type = listed_entry_type(*it);
      if (type == fs::file_type::none) continue;
      // A link has the type symlink here, so one to a folder is not walked and cannot lead into a
      // loop.
      if (type == fs::file_type::directory) {
        folders.push_back(it->path());
        continue;
      }
      if (!is_hand_history_name(it->path())) continue;
      // Size and time of the file itself (through a link to it).
      struct stat info{};
      // stat follows links: a link to a regular file is listed with its target's size and time,
      // while a link to a folder or a missing target is left out.
      if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      HandHistoryFile& file = files.emplace_back();
      file.path = it->path();
      file.size = static_cast<std::uint64_t>(info.st_size);
      file.modified =
          FileTime{info.st_mtim.tv_sec, static_cast<std::uint32_t>(info.st_mtim.tv_nsec)};
    }
  }
  // Directory order is unspecified, and same_history_folders compares lists element by element, so
  // unsorted lists could differ with no file changed.
  std::sort(files.begin(), files.end(),
            [](const HandHistoryFile& a, const HandHistoryFile& b) { return a.path < b.path; });
  return files;
}

std::string file_time_text(const std::optional<FileTime>& time) {
  if (!time || time->seconds < 0) return {};
  char text[40];
  // Nine padded digits keep the fraction exact: 5 seconds and 40 nanoseconds give "5.000000040".
  // The longest result, 19 digits, a dot and 10 digits, fits the buffer.
  std::snprintf(text, sizeof text, "%lld.%09u", static_cast<long long>(time->seconds),
                time->nanoseconds);
  return text;
}

}  // namespace tarvo
