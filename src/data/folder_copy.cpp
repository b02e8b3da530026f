/*
 * Copies a folder by walking it depth first, calling itself for each subfolder. The first error
 * ends the copy, and what was already written stays in the destination.
 */
#include "data/folder_copy.h"

#include <system_error>

#include "core/system_errors.h"
#include "core/utf8.h"
#include "db/database_restore.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

Status failed(const std::error_code& ec) {
  return fail(ec);
}

}  // namespace

Status copy_folder_tree(const fs::path& source, const fs::path& destination, const fs::path& skip,
                        bool top) {
  std::error_code ec;
  fs::directory_iterator listing(source, ec);
  // Asked before the destination is created, so a missing source leaves no empty folder behind.
  if (ec) return ec == std::errc::no_such_file_or_directory ? Status{} : failed(ec);
  fs::create_directories(destination, ec);
  if (ec) return failed(ec);
  for (const fs::directory_iterator end; listing != end; listing.increment(ec)) {
    if (ec) return failed(ec);
    const fs::directory_entry& entry = *listing;
    const fs::file_status status = entry.symlink_status(ec);
    if (ec) return failed(ec);
    const fs::path name = entry.path().filename();
    // Paths are compared as written, so skip must be spelled with the same prefix as source.
    if (fs::is_symlink(status) || entry.path() == skip) continue;
    if (top && is_valid_utf8(name.native()) && is_database_file(name.native())) continue;
    if (fs::is_directory(status)) {
      if (auto copied = copy_folder_tree(entry.path(), destination / name, skip, false); !copied) {
        return copied;
      }
    } else if (fs::is_regular_file(status)) {
      fs::copy_file(entry.path(), destination / name, fs::copy_options::overwrite_existing, ec);
      if (ec) return failed(ec);
    }
  }
  // A failed increment makes the listing equal to end, so the loop stops without reaching its own
  // check.
  if (ec) return failed(ec);
  return {};
}

}  // namespace tarvo
