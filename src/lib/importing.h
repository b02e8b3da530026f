#pragma once
// Managed state of the imports: whether an import runs, and whether the user asked it to stop.
// The import command sets `running` for its length and clears `stop_asked` when it starts;
// `cancel_import` only sets `stop_asked`, which the import looks at before each file.

#include <atomic>

namespace tarvo {

struct Importing {
  std::atomic<bool> running{false};
  std::atomic<bool> stop_asked{false};
};

}  // namespace tarvo
