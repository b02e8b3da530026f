/*
 * Replaces the executable in two rounds through one hidden temporary file, first empty to set its
 * mode, then with the package's bytes.
 */
#include "update/package_install.h"

#include <string_view>
#include <system_error>

#include "platform/file_operations.h"

namespace tarvo {

std::filesystem::path install_partial_path(const std::filesystem::path& executable) {
  // For an executable named tarvo this is .tarvo.update in the same folder.
  return executable.parent_path() / ("." + executable.filename().string() + ".update");
}

Status replace_executable(const std::filesystem::path& executable,
                          std::span<const std::uint8_t> package) {
  namespace fs = std::filesystem;
  const fs::path partial = install_partial_path(executable);
  const std::string_view bytes(reinterpret_cast<const char*>(package.data()), package.size());
  // Creates the file empty, so that the permissions are set before any byte of the package is
  // written.
  std::error_code error = platform::replace_file_durably(partial, partial, {});
  if (!error) {
    fs::permissions(partial,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
  }
  if (!error) error = platform::replace_file_durably(executable, partial, bytes);
  if (error) {
    std::error_code ignored;
    // fs::remove would also delete an empty folder of that name, so folders are left alone. The
    // separate error code keeps the first failure for the message.
    if (!fs::is_directory(partial, ignored)) fs::remove(partial, ignored);
    return fail("the program's folder could not be written: " + error.message());
  }
  return {};
}

}  // namespace tarvo
