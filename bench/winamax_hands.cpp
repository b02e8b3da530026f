// Throughput of the Winamax hand parser on one core: the files under the given folders that
// hold at least one hand that parses are read into memory and parsed again and again.
//   build/bench/winamax_hands [--repeat N] FOLDER...
// Prints the files, hands and parsed hands of one pass and the parsed hands per second.

#include "hands/winamax/winamax_hands.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hands/winamax/winamax_summary.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

}  // namespace

int main(int argc, char** argv) {
  long repeat = 1000;
  std::vector<std::filesystem::path> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::strtol(argv[++i], nullptr, 10);
    } else {
      folders.emplace_back(arg);
    }
  }
  if (folders.empty() || repeat < 1) {
    std::cerr << "usage: winamax_hands [--repeat N] FOLDER...\n";
    return 2;
  }

  std::vector<std::string> texts;
  std::size_t hands = 0;
  std::size_t parsed = 0;
  for (const auto& folder : folders) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string text = read_file(it->path());
      if (tarvo::is_winamax_summary(text)) continue;
      std::size_t file_parsed = 0;
      const auto results = tarvo::parse_winamax_hands(text);
      for (const auto& result : results) file_parsed += result.has_value() ? 1 : 0;
      if (file_parsed == 0) continue;
      hands += results.size();
      parsed += file_parsed;
      texts.push_back(std::move(text));
    }
  }
  if (parsed == 0) {
    std::cerr << "no parseable Winamax hands under the folders given\n";
    return 1;
  }

  std::size_t total_parsed = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long r = 0; r < repeat; ++r) {
    for (const std::string& text : texts) {
      for (const auto& pair : tarvo::parse_winamax_hand_results(text)) {
        total_parsed += pair.result.has_value() ? 1 : 0;
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("files %zu\nhands %zu\nparsed %zu\nrepeat %ld\nseconds %.3f\nparsedPerSecond %.0f\n",
              texts.size(), hands, parsed, repeat, seconds,
              static_cast<double>(total_parsed) / seconds);
  return 0;
}
