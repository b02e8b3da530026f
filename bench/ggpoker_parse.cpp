// Reads every GGPoker hand-history file under a folder into memory, then parses them all
// (cutting, relabelling, reading) `--repeat` times on one thread and prints the figures.
//   build/bench/ggpoker_parse [folder] [--repeat N]
// The folder defaults to the corpus's ggpoker/bulk-10000.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "hands/ggpoker/ggpoker_files.h"

namespace {

// Separates disk work from parsing: main first loads the texts that is_ggpoker_hand accepts, and
// only then starts the clocks and sends each text through split_ggpoker_hands and
// collect_ggpoker_blocks. Hands are counted over all rounds, bytes just once while loading. With
// no accepted text the program ends with exit code 1.
std::string read_file(const std::filesystem::path& path) {
  // Binary mode keeps line endings as stored, so text sizes are file sizes. A file that does not
  // open gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = "/work/shared/corpus/hh/ggpoker/bulk-10000";
  // An empty variable counts as unset; a folder on the command line overrides both paths.
  if (const char* env = std::getenv("TARVO_CORPUS_DIR"); env && *env) {
    folder = std::filesystem::path(env) / "ggpoker" / "bulk-10000";
  }
  int repeat = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      // Zero, negative or non-numeric counts become 1.
      repeat = std::max(1, std::atoi(argv[++i]));
    } else {
      folder = arg;
    }
  }
  std::vector<std::string> texts;
  std::size_t bytes = 0;
  std::error_code ec;
  // The error_code forms do not throw: a folder that cannot be opened ends the loop at once and is
  // reported below as having no files.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string text = read_file(it->path());
    // Files turned down here add nothing to the byte count.
    if (!tarvo::is_ggpoker_hand(text)) continue;
    bytes += text.size();
    texts.push_back(std::move(text));
  }
  if (texts.empty()) {
    std::fprintf(stderr, "no GGPoker hand-history files under %s\n", folder.c_str());
    return 1;
  }
  std::size_t hands = 0;
  std::size_t parsed = 0;
  const auto started = std::chrono::steady_clock::now();
  // std::clock counts processor time, the steady clock elapsed time.
  const std::clock_t cpu_started = std::clock();
  for (int round = 0; round < repeat; ++round) {
    for (const std::string& text : texts) {
      for (const tarvo::HandTextResult& pair :
           tarvo::collect_ggpoker_blocks(tarvo::split_ggpoker_hands(text))) {
        // Grows in every round: 1,000 hands with --repeat 3 are reported as 3,000, and the rates
        // use that total.
        ++hands;
        if (pair.result.has_value()) ++parsed;
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // On a busy machine the wall clock also counts time spent waiting for the core.
  const double cpu_seconds = static_cast<double>(std::clock() - cpu_started) / CLOCKS_PER_SEC;
  std::printf("files %zu, bytes %zu, repeat %d\n", texts.size(), bytes, repeat);
  std::printf("hands %zu, parsed %zu, refused %zu\n", hands, parsed, hands - parsed);
  // bytes covers one round, hence the factor: 100,000,000 bytes parsed 3 times in 2 seconds print
  // as 150.0 MB/s.
  std::printf("seconds %.3f, parsedPerSecond %.0f, MB/s %.1f\n", seconds,
              static_cast<double>(parsed) / seconds,
              static_cast<double>(bytes) * repeat / seconds / 1e6);
  std::printf("cpuSeconds %.3f, parsedPerCpuSecond %.0f\n", cpu_seconds,
              static_cast<double>(parsed) / cpu_seconds);
  return 0;
}
