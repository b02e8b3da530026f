/*
 * Builds the list of live tables from hand-history files: it lists the folders, drops cache
 * entries of files no longer listed, reads a file again only when its size or time changed, and
 * turns its newest hand into a table record. `table_of_hand` decides whether the hand is the
 * user's and who is still in, from the seats, the finishes and the net chips. The cache is the
 * state carried from call to call; it belongs to the caller, and no lock is taken for it here.
 */
#include "overlay/latest_table_hands.h"

#include <algorithm>

#include "core/utf8.h"
#include "hands/hand_dispatch.h"
#include "platform/file_operations.h"
#include "settings/overlay_settings.h"
#include "settings/screen_names.h"
#include "stats/hand_money.h"

namespace tarvo {
namespace {

using WallTime = std::chrono::system_clock::time_point;

WallTime wall_time_of(const FileTime& time) {
  return WallTime(std::chrono::duration_cast<WallTime::duration>(
      std::chrono::seconds(time.seconds) + std::chrono::nanoseconds(time.nanoseconds)));
}

// An unreadable file, text that is not UTF-8, a file without a hand and a last hand that does not
// parse all give the same empty answer.
std::optional<ParsedHand> newest_hand_of_file(const std::filesystem::path& path) {
  auto text = platform::read_whole_file(path);
  if (!text || !is_valid_utf8(*text)) return std::nullopt;
  std::optional<HandResult> last = last_hand_of_file(*text);
  if (!last || !last->has_value()) return std::nullopt;
  return std::move(**last);
}

bool is_finished(const ParsedHand& hand, std::string_view player) {
  return std::any_of(hand.finishes.begin(), hand.finishes.end(),
                     [&](const Finish& f) { return f.player == player; });
}

// Whether the seat still holds chips once the hand's net result is applied to its stack.
bool has_chips_after(const ParsedHand& hand, const HandSeat& seat,
                     const std::vector<std::pair<std::string_view, Amount>>& chips) {
  const std::int64_t net = player_net(hand, seat.player, chips);
  if (net >= 0) return seat.stack > 0 || net > 0;
  // Negates without overflow, even for the smallest 64-bit value, whose plain negation does not
  // fit. A net of -500 gives 499, then 500, so a stack of 500 has nothing left while 501 still has
  // a chip.
  const auto lost = static_cast<std::uint64_t>(-(net + 1)) + 1;
  return seat.stack > lost;
}

struct DatedTable {
  HistoryTable table;
  std::optional<FileTime> modified;
};

// Newest first: a dated file goes before an undated one, and two undated ones are equal, which
// keeps the ordering strict as std::sort requires.
bool later(const std::optional<FileTime>& a, const std::optional<FileTime>& b) {
  if (!a || !b) return a.has_value() && !b.has_value();
  return std::pair(a->seconds, a->nanoseconds) > std::pair(b->seconds, b->nanoseconds);
}

}  // namespace

std::optional<HistoryTable> table_of_hand(const ParsedHand& hand,
                                          std::span<const std::string> users) {
  if (!hand.hero) return std::nullopt;
  const std::string& hero = hand.hero->player;
  if (std::find(users.begin(), users.end(), hero) == users.end()) return std::nullopt;
  if (hand.format != TableFormat::regular) return std::nullopt;
  const auto hero_seat = std::find_if(hand.seats.begin(), hand.seats.end(),
                                      [&](const HandSeat& s) { return s.player == hero; });
  if (hero_seat == hand.seats.end()) return std::nullopt;

  HistoryTable table;
  table.hero_seat = hero_seat->number;
  for (const HandSeat& s : hand.seats) {
    if (s.number == table.hero_seat) {
      table.hero_stack = s.stack;
      break;
    }
  }
  table.key = std::string(site_label(hand.site)) + "/" + hand.table;
  // Cash keys end in the blinds, so one table name at 50-100 and at 100-200 makes two records.
  // Tournament keys leave them out and stay the same when the blinds rise.
  if (!hand.tournament) {
    table.key += "/" + std::to_string(hand.small_blind) + "-" + std::to_string(hand.big_blind);
  }
  table.name = hand.table;
  table.site = hand.site;
  table.currency = hand.currency;
  table.table_size = hand.max_seats;
  table.small_blind = hand.small_blind;
  table.big_blind = hand.big_blind;
  table.hand_id = hand.id;
  if (hand.tournament) {
    table.tournament_id = hand.tournament->id;
    table.buy_in = hand.tournament->buy_in;
    table.level = hand.tournament->level;
    table.in_tournament = true;
  }
  const auto chips = player_chips_put_in(hand);
  for (const HandSeat& s : hand.seats) {
    // The hero stays in the list even when out, which `hero_out` tells separately; another player
    // needs both no finish and chips left.
    if (s.number == table.hero_seat ||
        (!is_finished(hand, s.player) && has_chips_after(hand, s, chips))) {
      table.players.push_back({s.player, s.number});
    }
  }
  table.hero_out = is_finished(hand, hero) || !has_chips_after(hand, *hero_seat, chips);
  return table;
}

Result<std::vector<HistoryTable>> latest_table_hands(HandCache& cache,
                                                     std::span<const FolderEntry> folders,
                                                     const UserNames& names, bool simulated,
                                                     std::chrono::system_clock::time_point now) {
  std::vector<std::pair<SiteId, HandHistoryFile>> files;
  std::optional<Error> error;
  bool listed_any = false;
  for (const FolderEntry& folder : folders) {
    auto listed = list_hand_history_files(folder.folder);
    if (!listed) {
      error = std::move(listed.error());
      continue;
    }
    listed_any = true;
    for (HandHistoryFile& file : *listed) files.emplace_back(folder.site, std::move(file));
  }
  // With no folders at all there is no error to return, so the result is an empty list.
  if (!listed_any && error) return std::unexpected(std::move(*error));

  // Files of a folder that failed to list are missing from `files` too, so their entries go as
  // well and are read anew once the folder lists again.
  std::erase_if(cache, [&](const auto& entry) {
    return std::none_of(files.begin(), files.end(),
                        [&](const auto& file) { return file.second.path == entry.first; });
  });

  std::vector<DatedTable> found;
  for (const auto& [site, file] : files) {
    // An old file loses its entry, so its last hand is parsed again if it becomes recent. A
    // modification time in the future gives a negative age and counts as recent.
    if (!file.modified || now - wall_time_of(*file.modified) > RECENT_HAND_FILE_AGE) {
      cache.erase(file.path);
      continue;
    }
    auto cached = cache.find(file.path);
    if (cached == cache.end() || cached->second.size != file.size ||
        cached->second.modified != file.modified) {
      std::optional<ParsedHand> newest = newest_hand_of_file(file.path);
      // A file that grew while its client is still writing the next hand ends in half a
      // hand: the table is still the one of the hand before, not gone for a moment.
      if (!newest && cached != cache.end() && file.size > cached->second.size)
        newest = std::move(cached->second.hand);
      // The entry is stored even without a hand, so an unchanged file that gave none is not opened
      // again on the next call.
      cached =
          cache.insert_or_assign(file.path, CachedHand{file.size, file.modified, std::move(newest)})
              .first;
    }
    const std::optional<ParsedHand>& hand = cached->second.hand;
    if (!hand) continue;
    std::vector<std::string> users;
    if (simulated) {
      // The simulator's hero counts as the user under whatever name the hand gives; the names from
      // the settings are not consulted.
      if (hand->hero) users.push_back(hand->hero->player);
    } else {
      users = collect_screen_names(names.screen_names, names.account_sites, hand->site);
    }
    if (auto table = table_of_hand(*hand, users)) {
      found.push_back({std::move(*table), file.modified});
    }
  }

  // Sorting by key, then newest file first, puts the record to keep at the head of each run of
  // equal keys; the loop below skips the rest of the run.
  std::sort(found.begin(), found.end(), [](const DatedTable& a, const DatedTable& b) {
    if (a.table.key != b.table.key) return a.table.key < b.table.key;
    return later(a.modified, b.modified);
  });
  std::vector<HistoryTable> tables;
  for (DatedTable& dated : found) {
    if (!tables.empty() && tables.back().key == dated.table.key) continue;
    tables.push_back(std::move(dated.table));
  }
  return tables;
}

}  // namespace tarvo
