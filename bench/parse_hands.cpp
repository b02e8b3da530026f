// Parses hand-history files and folders (walked recursively) and prints on its last line
// one JSON object with the counts and the speed:
//   {"files":N,"unrecognised":N,"hands":N,"parsed":N,"refused":N,"summaries":N,
//    "reasons":{"<reason with digit runs as N>":N},"bytes":N,"seconds":S,
//    "handsPerSecond":R,"parsedPerSecond":R}
// `hands` counts hand results (parsed + refused); `summaries` counts tournament-summary
// files (read, refused or in another language); a refused summary adds its reason to
// `reasons`. A file that is not UTF-8 or is over 52,428,800 bytes is unrecognised.
//   parse_hands [--repeat K] [--refusals] [--json-out DIR] [--hero NAME...] PATH...
//   --repeat K      parse everything K times (the counts are of one pass; the speed of all)
//   --refusals      first print one line per refusal: file, line number, reason, line
//   --json-out DIR  write the parsed hands of each file, as the pages receive them, into
//                   DIR/<file number>.json (a JSON array; files without hands get none);
//                   the files are numbered in the order read, so no screen name reaches a
//                   file name
//   --hero NAME     the user's screen names, for tournament summaries

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/digit_mask.h"
#include "core/utf8.h"
#include "hands/ggpoker/ggpoker_files.h"
#include "hands/ggpoker/ggpoker_summary.h"
#include "hands/hand_dispatch.h"
#include "hands/hand_file_kind.h"
#include "hands/hand_records.h"
#include "hands/parsed_hand_json.h"
#include "hands/partypoker/ipoker_tournament.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars/pokerstars_summary.h"
#include "hands/winamax/winamax_hands.h"
#include "hands/winamax/winamax_summary.h"
#include "json/json.h"

namespace fs = std::filesystem;
using namespace tarvo;

namespace {

struct File {
  std::string path;
  std::string text;
  RecognisedFile kind;
};

struct Counts {
  std::uint64_t hands = 0;
  std::uint64_t parsed = 0;
  std::uint64_t refused = 0;
  std::uint64_t summaries = 0;
  std::map<std::string, std::uint64_t> reasons;
};

// ---- Reading a recognised file, per site. Sites still to come add their readers here. ----

// The summary's refusal, if any.
std::optional<HandRefusal> read_site_summary(SiteId site, std::string_view text,
                                             std::span<const std::string> heroes) {
  switch (site) {
    case SiteId::pokerstars: {
      if (is_pokerstars_summary(text) != PokerStarsSummaryKind::english) return std::nullopt;
      auto summary = parse_pokerstars_summary(text, heroes);
      if (!summary) return summary.error();
      return std::nullopt;
    }
    case SiteId::winamax: {
      auto summary = parse_winamax_summary(text, heroes);
      if (!summary) return summary.error();
      return std::nullopt;
    }
    case SiteId::ggpoker: {
      auto summary = parse_ggpoker_summary(text);
      if (!summary) return summary.error();
      return std::nullopt;
    }
    case SiteId::partypoker: {
      auto part = parse_ipoker_tournament(text, heroes);
      if (part && !*part) return part->error();
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// ---- End of the site readers. ----

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out.append(escaped);
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

void collect(const fs::path& path, std::vector<fs::path>& out) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    for (auto it = fs::recursive_directory_iterator(
             path, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (error) break;
      if (it->is_regular_file(error)) out.push_back(it->path());
    }
  } else if (fs::is_regular_file(path, error)) {
    out.push_back(path);
  } else {
    std::cerr << "parse_hands: not a file or folder: " << path << "\n";
  }
}

std::optional<std::string> read_file(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error || size > MAX_HAND_FILE_BYTES) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(size, '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (!is_valid_utf8(text)) return std::nullopt;
  return text;
}

// Writes `hands` as one JSON array into `folder`/<number>.json; false when it cannot.
bool write_hands_json(const fs::path& folder, std::size_t number,
                      const std::vector<const ParsedHand*>& hands) {
  std::string out = "[";
  for (const ParsedHand* hand : hands) {
    if (out.size() > 1) out.push_back(',');
    json::write_compact(out, *hand);
  }
  out += "]\n";
  std::ofstream file(folder / (std::to_string(number) + ".json"), std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

// `json_out`, when given, receives the parsed hands of each file (see --json-out).
void parse_once(const std::vector<File>& files, std::span<const std::string> heroes, bool print,
                const std::optional<fs::path>& json_out, Counts& counts) {
  for (std::size_t index = 0; index < files.size(); ++index) {
    const File& file = files[index];
    if (file.kind.kind == HandFileKind::hands) {
      // An iPoker session carries its tournament part beside its games.
      if (file.kind.site == SiteId::partypoker &&
          parse_ipoker_tournament(file.text, heroes).has_value()) {
        ++counts.summaries;
        if (auto r = read_site_summary(file.kind.site, file.text, heroes)) {
          ++counts.reasons[mask_digits(r->reason)];
          if (print)
            std::cout << file.path << "\t" << r->line_number << "\t" << r->reason << "\t" << r->line
                      << "\n";
        }
      }
      const std::vector<HandResult> results = parse_hands_of_site(file.kind.site, file.text);
      std::vector<const ParsedHand*> parsed;
      for (const HandResult& result : results) {
        ++counts.hands;
        if (result.has_value()) {
          ++counts.parsed;
          parsed.push_back(&*result);
          continue;
        }
        ++counts.refused;
        const HandRefusal& r = result.error();
        ++counts.reasons[mask_digits(r.reason)];
        if (print)
          std::cout << file.path << "\t" << r.line_number << "\t" << r.reason << "\t" << r.line
                    << "\n";
      }
      if (json_out && !parsed.empty() && !write_hands_json(*json_out, index, parsed))
        std::cerr << "parse_hands: cannot write into " << *json_out << "\n";
    } else if (file.kind.kind == HandFileKind::summary) {
      ++counts.summaries;
      if (auto r = read_site_summary(file.kind.site, file.text, heroes)) {
        ++counts.reasons[mask_digits(r->reason)];
        if (print)
          std::cout << file.path << "\t" << r->line_number << "\t" << r->reason << "\t" << r->line
                    << "\n";
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t repeat = 1;
  bool refusals = false;
  std::optional<fs::path> json_out;
  std::vector<std::string> heroes;
  std::vector<fs::path> paths;
  bool in_heroes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max<std::uint64_t>(1, std::stoull(argv[++i]));
      in_heroes = false;
    } else if (arg == "--refusals") {
      refusals = true;
      in_heroes = false;
    } else if (arg == "--json-out" && i + 1 < argc) {
      json_out = fs::path(argv[++i]);
      in_heroes = false;
    } else if (arg == "--hero") {
      in_heroes = true;
    } else if (in_heroes && !fs::exists(arg)) {
      heroes.push_back(arg);
    } else {
      in_heroes = false;
      paths.emplace_back(arg);
    }
  }
  if (paths.empty()) {
    std::cerr << "usage: parse_hands [--repeat K] [--refusals] [--json-out DIR] [--hero NAME...] "
                 "PATH...\n";
    return 2;
  }
  if (json_out) {
    std::error_code error;
    fs::create_directories(*json_out, error);
    if (error) {
      std::cerr << "parse_hands: cannot make the folder " << *json_out << ": " << error.message()
                << "\n";
      return 1;
    }
  }

  std::vector<fs::path> found;
  for (const fs::path& p : paths) collect(p, found);
  std::vector<File> files;
  std::uint64_t unrecognised = 0;
  std::uint64_t bytes = 0;
  for (const fs::path& p : found) {
    auto text = read_file(p);
    RecognisedFile kind = text ? recognise_hand_file(*text) : RecognisedFile{};
    if (kind.kind == HandFileKind::unrecognised || kind.kind == HandFileKind::other_language) {
      ++unrecognised;
      continue;
    }
    bytes += text->size();
    files.push_back({p.string(), std::move(*text), kind});
  }

  Counts counts;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t pass = 0; pass < repeat; ++pass) {
    Counts pass_counts;
    parse_once(files, heroes, refusals && pass == 0, pass == 0 ? json_out : std::nullopt,
               pass_counts);
    if (pass == 0) counts = std::move(pass_counts);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double total_hands = static_cast<double>(counts.hands * repeat);
  const double total_parsed = static_cast<double>(counts.parsed * repeat);

  std::string reasons;
  for (const auto& [reason, n] : counts.reasons) {
    if (!reasons.empty()) reasons.push_back(',');
    reasons += json_string(reason) + ":" + std::to_string(n);
  }
  std::printf(
      "{\"files\":%zu,\"unrecognised\":%llu,\"hands\":%llu,\"parsed\":%llu,\"refused\":%llu,"
      "\"summaries\":%llu,\"reasons\":{%s},\"bytes\":%llu,\"seconds\":%.6f,\"handsPerSecond\":%.1f,"
      "\"parsedPerSecond\":%.1f}\n",
      found.size(), static_cast<unsigned long long>(unrecognised),
      static_cast<unsigned long long>(counts.hands), static_cast<unsigned long long>(counts.parsed),
      static_cast<unsigned long long>(counts.refused),
      static_cast<unsigned long long>(counts.summaries), reasons.c_str(),
      static_cast<unsigned long long>(bytes), seconds, seconds > 0 ? total_hands / seconds : 0.0,
      seconds > 0 ? total_parsed / seconds : 0.0);
  return 0;
}
