#pragma once
// File operations whose exact system calls matter: whole-file reads, a replacement that
// survives a crash or a power cut, and removal of a folder tree that never follows a link.
// Errors are the system's own codes; callers word them.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvo::platform {

// The whole content of a file (links followed).
std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path);

// Writes `bytes` as the whole content of `partial` (created, or cut to nothing first),
// flushes it to stable storage, renames it over `target` and flushes the folder that holds
// them, so that `target` holds either its old or its new content whatever happens, and the
// new content stays after the call answers. Both paths lie in the same folder, which must
// exist. On an error a partly written `partial` may stay; `target` is as it was unless the
// rename was done (only the folder flush failed).
std::error_code replace_file_durably(const std::filesystem::path& target,
                                     const std::filesystem::path& partial, std::string_view bytes);

// Removes `path`: a folder with everything in it, anything else (a link included) as one
// entry. No link is followed, at any depth, even when one is swapped in while the removal
// runs. A path that does not exist is no error.
std::error_code remove_without_following_links(const std::filesystem::path& path);

}  // namespace tarvo::platform
