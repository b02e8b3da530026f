/*
 * Makes a uniquely named folder and removes its whole tree at the end, even where tests took
 * rights away.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace tarvo::testing {

TempFolder::TempFolder() {
  // mkdtemp writes the name it chose over the six X's, so it needs this writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Tests take rights away from some folders; give them back before removing.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(path_, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Changing rights follows links, so linked folders are skipped: their targets may lie outside
    // this tree.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
  }
  fs::remove_all(path_, ec);
}

}  // namespace tarvo::testing
