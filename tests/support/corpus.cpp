/*
 * Picks the first candidate path that is a directory, lists the files under a folder and reads a
 * file as raw bytes, with a missing directory answered as nullopt so that a caller can skip.
 */
#include "support/corpus.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarvo::testing {

std::optional<std::filesystem::path> corpus_dir() {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  // An empty variable counts as unset. One that names no directory is passed over too, and the
  // next candidate is tried.
  if (const char* env = std::getenv("TARVO_CORPUS_DIR"); env && *env) candidates.emplace_back(env);
  candidates.emplace_back(fs::path(TARVO_SOURCE_DIR) / ".." / "shared" / "corpus" / "hh");
  candidates.emplace_back("/work/shared/corpus/hh");
  for (const fs::path& p : candidates) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) return fs::canonical(p, ec);
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> files_under(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // The iterator promises no order, so the sort is what makes runs comparable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string read_file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

}  // namespace tarvo::testing
