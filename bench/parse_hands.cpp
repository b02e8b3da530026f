// Parses hand-history files and folders (walked recursively) and prints on its last line
// one JSON object with the counts and the speed, in all and per site:
//   {"files":N,"unrecognised":N,"hands":N,"parsed":N,"refused":N,"summaries":N,
//    "reasons":{"<reason with digit runs as N>":N},"bytes":N,"seconds":S,
//    "handsPerSecond":R,"parsedPerSecond":R,
//    "sites":{"<site>":{"files":N,"hands":N,"parsed":N,"refused":N,"summaries":N,
//             "reasons":{...},"bytes":N,"seconds":S,"handsPerSecond":R}}}
// `hands` counts hand results (parsed + refused); `summaries` counts tournament-summary
// files (read, refused or in another language); a refused summary adds its reason to
// `reasons`. Files are read as the import reads them (Windows-1252 text becomes UTF-8); a
// file that is no text or is over 52,428,800 bytes is unrecognised. A site's seconds are the
// time spent parsing its files.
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
#include "import/import_reading.h"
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
  std::uint64_t files = 0;
  std::uint64_t hands = 0;
  std::uint64_t parsed = 0;
  std::uint64_t refused = 0;
  std::uint64_t summaries = 0;
  std::uint64_t bytes = 0;
  double seconds = 0;
  std::map<std::string, std::uint64_t> reasons;
};

using SiteCounts = std::map<SiteId, Counts>;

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
  ImportFileContent content = read_text_file(path, MAX_HAND_FILE_BYTES);
  auto* text = std::get_if<std::string>(&content);
  if (!text) return std::nullopt;
  return std::move(*text);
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

// One file's counts; `json_out`, when given, receives its parsed hands (see --json-out).
void parse_file(const File& file, std::size_t index, std::span<const std::string> heroes,
                bool print, const std::optional<fs::path>& json_out, Counts& counts) {
  auto refused = [&](const HandRefusal& r) {
    ++counts.reasons[mask_digits(r.reason)];
    if (print)
      std::cout << file.path << "\t" << r.line_number << "\t" << r.reason << "\t" << r.line << "\n";
  };
  // An iPoker session carries its tournament part beside its games.
  const bool summary =
      file.kind.kind == HandFileKind::summary ||
      (file.kind.kind == HandFileKind::hands && file.kind.site == SiteId::partypoker &&
       parse_ipoker_tournament(file.text, heroes).has_value());
  if (summary) {
    ++counts.summaries;
    if (auto r = read_site_summary(file.kind.site, file.text, heroes)) refused(*r);
  }
  if (file.kind.kind != HandFileKind::hands) return;
  const std::vector<HandResult> results = parse_hands_of_site(file.kind.site, file.text);
  std::vector<const ParsedHand*> parsed;
  for (const HandResult& result : results) {
    ++counts.hands;
    if (result.has_value()) {
      ++counts.parsed;
      parsed.push_back(&*result);
    } else {
      ++counts.refused;
      refused(result.error());
    }
  }
  if (json_out && !parsed.empty() && !write_hands_json(*json_out, index, parsed))
    std::cerr << "parse_hands: cannot write into " << *json_out << "\n";
}

void add_counts(Counts& total, const Counts& more) {
  total.files += more.files;
  total.hands += more.hands;
  total.parsed += more.parsed;
  total.refused += more.refused;
  total.summaries += more.summaries;
  total.bytes += more.bytes;
  total.seconds += more.seconds;
  for (const auto& [reason, n] : more.reasons) total.reasons[reason] += n;
}

// One pass over every file; each file's counts go to its site, and so does the time of each
// run of files of one site (the clock is read only where the site changes).
void parse_once(const std::vector<File>& files, std::span<const std::string> heroes, bool print,
                const std::optional<fs::path>& json_out, SiteCounts& counts) {
  Counts* timed = nullptr;
  auto start = std::chrono::steady_clock::now();
  auto stop_clock = [&] {
    const auto now = std::chrono::steady_clock::now();
    if (timed) timed->seconds += std::chrono::duration<double>(now - start).count();
    start = now;
  };
  for (std::size_t index = 0; index < files.size(); ++index) {
    const File& file = files[index];
    Counts& site = counts[file.kind.site];
    if (&site != timed) {
      stop_clock();
      timed = &site;
    }
    ++site.files;
    site.bytes += file.text.size();
    parse_file(file, index, heroes, print, json_out, site);
  }
  stop_clock();
}

std::string reasons_json(const Counts& counts) {
  std::string reasons;
  for (const auto& [reason, n] : counts.reasons) {
    if (!reasons.empty()) reasons.push_back(',');
    reasons += json_string(reason) + ":" + std::to_string(n);
  }
  return "{" + reasons + "}";
}

// One site's figures; the counts are of one pass, the seconds of `repeat` passes.
std::string site_json(const Counts& counts, std::uint64_t repeat) {
  char speed[96];
  std::snprintf(
      speed, sizeof speed, "\"seconds\":%.6f,\"handsPerSecond\":%.1f", counts.seconds,
      counts.seconds > 0 ? static_cast<double>(counts.hands * repeat) / counts.seconds : 0.0);
  return "{\"files\":" + std::to_string(counts.files) +
         ",\"hands\":" + std::to_string(counts.hands) +
         ",\"parsed\":" + std::to_string(counts.parsed) +
         ",\"refused\":" + std::to_string(counts.refused) +
         ",\"summaries\":" + std::to_string(counts.summaries) +
         ",\"reasons\":" + reasons_json(counts) + ",\"bytes\":" + std::to_string(counts.bytes) +
         "," + speed + "}";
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

  SiteCounts counts;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t pass = 0; pass < repeat; ++pass) {
    SiteCounts pass_counts;
    parse_once(files, heroes, refusals && pass == 0, pass == 0 ? json_out : std::nullopt,
               pass_counts);
    if (pass == 0) {
      counts = std::move(pass_counts);
    } else {
      // Only the time of the later passes adds up.
      for (auto& [site, site_counts] : counts) site_counts.seconds += pass_counts[site].seconds;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Counts all;
  for (const auto& [site, site_counts] : counts) add_counts(all, site_counts);
  const double total_hands = static_cast<double>(all.hands * repeat);
  const double total_parsed = static_cast<double>(all.parsed * repeat);

  std::string sites;
  for (const auto& [site, site_counts] : counts) {
    if (!sites.empty()) sites.push_back(',');
    sites += json_string(site_name(site)) + ":" + site_json(site_counts, repeat);
  }
  std::printf(
      "{\"files\":%zu,\"unrecognised\":%llu,\"hands\":%llu,\"parsed\":%llu,\"refused\":%llu,"
      "\"summaries\":%llu,\"reasons\":%s,\"bytes\":%llu,\"seconds\":%.6f,\"handsPerSecond\":%.1f,"
      "\"parsedPerSecond\":%.1f,\"sites\":{%s}}\n",
      found.size(), static_cast<unsigned long long>(unrecognised),
      static_cast<unsigned long long>(all.hands), static_cast<unsigned long long>(all.parsed),
      static_cast<unsigned long long>(all.refused), static_cast<unsigned long long>(all.summaries),
      reasons_json(all).c_str(), static_cast<unsigned long long>(bytes), seconds,
      seconds > 0 ? total_hands / seconds : 0.0, seconds > 0 ? total_parsed / seconds : 0.0,
      sites.c_str());
  return 0;
}
