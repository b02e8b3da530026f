#pragma once
// File operations whose exact system calls matter: whole-file reads and writes, appends to a
// file that is never made again, a replacement that survives a crash or a power cut, a
// folder of this user's alone, and removal of a folder tree that never follows a link.
// Errors are the system's own codes; callers word them.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvo::platform {

// The error of a path that names something other than a regular file (a pipe, a device,
// a socket): "not a regular file".
std::error_code not_a_regular_file();

// The whole content of a regular file (links followed) of at most `max_bytes` bytes. Nothing
// else is read and nothing waits: the open does not block (a pipe without a writer), a folder
// answers "Is a directory", a pipe, device or socket `not_a_regular_file`, and a file that
// holds more bytes "File too large" (no more than `max_bytes` + 1 bytes are read).
std::expected<std::string, std::error_code> read_whole_file(
    const std::filesystem::path& path,
    std::uint64_t max_bytes = std::numeric_limits<std::uint64_t>::max() - 1);

// Writes `bytes` as the whole content of `path` (created, or cut to nothing first), without
// waiting for the disk. A link at its last component is not followed (an error).
std::error_code write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Appends `bytes` to the file `path` in one write, opened for it and closed after; a missing
// file is an error: it is not made.
std::error_code append_to_file(const std::filesystem::path& path, std::string_view bytes);

// Makes `folder` (and its missing parents) with rights for this user alone, and answers
// whether it then is a folder, not a link, that this user owns (its rights then cut to this
// user's alone). `error` is the system's when
// it could not be made; `owned` is false with no error for a link, a file, or another user's
// folder in its place.
struct OwnFolder {
  std::error_code error;
  bool owned = false;
};
OwnFolder make_own_folder(const std::filesystem::path& folder);

// Whether `path` (links followed) exists and belongs to another user.
bool owned_by_another_user(const std::filesystem::path& path);

// Writes `bytes` as the whole content of `partial` (created, or cut to nothing first; a link
// there is not followed, an error), flushes it to stable storage, renames it over `target` and
// flushes the folder that holds them, so that `target` holds either its old or its new content
// whatever happens, and the new content stays after the call answers. Both paths lie in the same
// folder, which must exist. On an error a partly written `partial` may stay; `target` is as it was
// unless the rename was done (only the folder flush failed).
std::error_code replace_file_durably(const std::filesystem::path& target,
                                     const std::filesystem::path& partial, std::string_view bytes);

// Renames `from` to `to` only when nothing is at `to` yet ("File exists" otherwise), so that a
// folder renamed into place never replaces an empty one of the same name.
std::error_code rename_without_replacing(const std::filesystem::path& from,
                                         const std::filesystem::path& to);

// Flushes every file and folder of the tree at `folder` to stable storage, the folder last;
// links are not followed. `sync_folder` flushes the folder's own entries only.
std::error_code sync_folder_tree(const std::filesystem::path& folder);
std::error_code sync_folder(const std::filesystem::path& folder);

// Removes `path`: a folder with everything in it, anything else (a link included) as one
// entry. No link is followed, at any depth, even when one is swapped in while the removal
// runs. A path that does not exist is no error.
std::error_code remove_without_following_links(const std::filesystem::path& path);

}  // namespace tarvo::platform
