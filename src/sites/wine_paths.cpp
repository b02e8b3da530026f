/*
 * Translates Windows drive paths to host paths inside a Wine prefix, and finds the prefix from a
 * folder inside it. The translation walks the text part by part and looks each one up on disk,
 * because the host's file system may tell upper from lower case where Windows does not.
 */
#include "sites/wine_paths.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/path_text.h"
#include "core/unicode_text.h"
#include "core/utf8_text.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

// The entry of `folder` named `part`: exactly, else by Unicode lower case; first in listing
// order. A folder that cannot be listed has no entries.
std::optional<fs::path> matching_entry(const fs::path& folder, std::string_view part) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  const std::string lower_part = to_lower_unicode(part);
  std::optional<fs::path> folded;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path file_name = it->path().filename();
    const std::string& name = file_name.native();
    // An exact match ends the search at once, even after a looser one was met: with "winamax"
    // listed before "Winamax", the part "Winamax" still gets the second.
    if (name == part) return it->path();
    if (!folded && to_lower_unicode(lossy_utf8(name)) == lower_part) folded = it->path();
  }
  return folded;
}

}  // namespace

std::optional<WinePath> map_wine_windows_path(const fs::path& prefix, std::string_view text) {
  // A separator must follow the colon, so "C:" and "C:games" are refused.
  if (text.size() < 3 || !is_ascii_letter(text[0]) || text[1] != ':' ||
      (text[2] != '\\' && text[2] != '/')) {
    return std::nullopt;
  }
  // Setting this bit turns an ASCII capital into its small letter, 'C' (0x43) into 'c' (0x63); it
  // is valid only because the text was checked to start with a letter.
  const char letter = static_cast<char>(text[0] | 0x20);
  fs::path drive;
  if (letter == 'z') {
    drive = "/";
  } else if (letter == 'c') {
    drive = prefix / "drive_c";
  } else {
    drive = prefix / "dosdevices" / std::string{letter, ':'};
  }

  // The folders reached below the drive, one per part still in force.
  std::vector<fs::path> reached;
  std::string_view rest = text.substr(3);
  while (true) {
    const std::size_t cut = rest.find_first_of("\\/");
    const std::string_view part = rest.substr(0, cut);
    if (part == "..") {
      // Goes back to the folder reached before; at the drive's root there is nothing to drop and
      // the part has no effect.
      if (!reached.empty()) reached.pop_back();
    } else if (!part.empty() && part != ".") {
      const fs::path& current = reached.empty() ? drive : reached.back();
      auto entry = matching_entry(current, part);
      // A part without a match is kept as written, so a path that does not exist yet still gets a
      // host path. "C:\Games\..\Poker" reaches Games, drops it, and ends at drive_c/Poker.
      reached.push_back(entry ? *entry : current / fs::path(std::string(part)));
    }
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  if (reached.empty()) return WinePath{drive, true};
  return WinePath{reached.back(), false};
}

std::optional<fs::path> wine_windows_path(const fs::path& prefix, std::string_view text) {
  auto mapped = map_wine_windows_path(prefix, text);
  if (!mapped) return std::nullopt;
  return std::move(mapped->host);
}

std::optional<fs::path> wine_prefix_above(const fs::path& folder) {
  fs::path current = folder;
  while (true) {
    // From "/home/u/.wine/drive_c/users" the climb stops at drive_c and answers "/home/u/.wine".
    if (current.filename() == "drive_c") return current.parent_path();
    fs::path parent = current.parent_path();
    // An absolute path ends at the root, which is its own parent, and a relative one at the empty
    // path.
    if (parent == current || parent.empty()) return std::nullopt;
    current = std::move(parent);
  }
}

}  // namespace tarvo
