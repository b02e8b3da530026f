#pragma once
// The table of embedded pages that the build generates from the pages' build output.

#include <span>

#include "lib/embedded_pages.h"

namespace tarvo::qt {

std::span<const EmbeddedFile> embedded_files();

}  // namespace tarvo::qt
