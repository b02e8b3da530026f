#pragma once
// Copying one of the application's folders into a user backup.

#include <filesystem>

#include "core/result.h"

namespace tarvo {

// Copies `source` into `destination` (created with its parents), replacing files of the same
// name. Left out: links at any depth, entries that are neither files nor folders, the folder
// `skip` wherever it lies, and at the top level (`top`) the live database files and the
// automatic backups. A source that does not exist copies nothing and creates nothing.
Status copy_folder_tree(const std::filesystem::path& source,
                        const std::filesystem::path& destination, const std::filesystem::path& skip,
                        bool top);

}  // namespace tarvo
