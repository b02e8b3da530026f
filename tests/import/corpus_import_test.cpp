// The real files of the four sites imported into a real database, one file per import (the
// GGPoker folder, which the import passes over, at once).
// Every stored hand that shows a form the readers take in only since they were mended
// (raked side pots and other players' cash-outs, later board cards after "] [", the fold
// lines of older summaries, freeroll and ticket buy-ins, iPoker sessions without their table
// facts, files written in Windows-1252) agrees with a small reading of its own text made
// here, apart from the parsers: the pot, the rake, the board, what each player collected
// and each player's net, and the stored net of the hero.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/unicode_text.h"
#include "core/utf8.h"
#include "db/open_database.h"
#include "db/row_reads.h"
#include "fakes/fake_processes.h"
#include "fakes/recording_refusal_reporter.h"
#include "hands/hand_dispatch.h"
#include "hands/hand_file_kind.h"
#include "import/import_run.h"
#include "stats/hand_money.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// ---- A reading of the hand texts of its own ----

std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  LineSplitter splitter(text);
  while (auto line = splitter.next()) lines.push_back(*line);
  return lines;
}

std::string_view after(std::string_view text, std::string_view marker) {
  const std::size_t at = text.find(marker);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + marker.size());
}

// The first word of a text ("$0.29 Main pot ..." gives "$0.29").
std::string_view first_word(std::string_view text) {
  return text.substr(0, text.find(' '));
}

// An amount as the texts write it, its signs, spaces and thousands commas left out: cents
// when `money` ("$1,234.5" is 123450), chips otherwise.
Amount read_amount(std::string_view text, bool money) {
  Amount whole = 0;
  Amount fraction = 0;
  int fraction_digits = -1;
  for (char c : text) {
    if (c == '.') {
      fraction_digits = 0;
    } else if (c >= '0' && c <= '9') {
      if (fraction_digits < 0) {
        whole = whole * 10 + static_cast<Amount>(c - '0');
      } else if (fraction_digits < 2) {
        fraction = fraction * 10 + static_cast<Amount>(c - '0');
        ++fraction_digits;
      }
    }
  }
  if (!money) return whole;
  if (fraction_digits == 1) fraction *= 10;
  return whole * 100 + fraction;
}

// What a text says of a hand's money and board.
struct Reading {
  Amount pot = 0;
  Amount rake = 0;
  std::map<std::string, Amount> collected;  // after bets returned uncalled; no zeros
  std::map<std::string, std::int64_t> net;
  std::vector<std::string> board;
};

std::vector<std::string> bracketed_cards(std::string_view text) {
  std::vector<std::string> cards;
  text = text.substr(text.find('[') + 1);
  text = text.substr(0, text.find(']'));
  while (!text.empty()) {
    cards.emplace_back(first_word(text));
    text.remove_prefix(std::min(text.size(), cards.back().size() + 1));
  }
  return cards;
}

// Chips put in by each player of a PokerStars or Winamax hand, street by street.
struct Stakes {
  std::map<std::string, Amount> put_in;
  std::map<std::string, Amount> street;

  void add(const std::string& player, Amount amount, bool live) {
    put_in[player] += amount;
    if (live) street[player] += amount;
  }
  void raise_to(const std::string& player, Amount to) {
    put_in[player] += to - street[player];
    street[player] = to;
  }
};

// The seated names of a text whose seat lines read "Seat N: NAME (STACK...", longest first.
std::vector<std::string> seated_names(const std::vector<std::string_view>& lines,
                                      std::string_view stop) {
  std::vector<std::string> names;
  for (std::string_view line : lines) {
    if (line.starts_with(stop)) break;
    if (!line.starts_with("Seat ") || line.find(": ") == std::string_view::npos) continue;
    std::string_view rest = after(line, ": ");
    names.emplace_back(rest.substr(0, rest.rfind(" (")));
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return names;
}

// The player whose name and `separator` begin the line, and the rest after them.
std::optional<std::pair<std::string, std::string_view>> player_line(
    const std::vector<std::string>& names, std::string_view line, std::string_view separator) {
  for (const std::string& name : names) {
    if (line.starts_with(name) && line.substr(name.size()).starts_with(separator))
      return std::pair{name, line.substr(name.size() + separator.size())};
  }
  return std::nullopt;
}

// The betting line forms both sites share: calls, bets and raises to an amount.
bool read_bet(Stakes& stakes, const std::string& player, std::string_view rest, bool money) {
  if (rest.ends_with(" and is all-in")) rest.remove_suffix(14);
  if (rest.starts_with("calls ") || rest.starts_with("bets ")) {
    stakes.add(player, read_amount(after(rest, " "), money), true);
  } else if (rest.starts_with("raises ")) {
    stakes.raise_to(player, read_amount(after(rest, " to "), money));
  } else {
    return false;
  }
  return true;
}

void set_nets(Reading& reading, const std::map<std::string, Amount>& won,
              const std::map<std::string, Amount>& put_in) {
  for (const auto& [player, amount] : put_in)
    reading.net[player] -= static_cast<std::int64_t>(amount);
  for (const auto& [player, amount] : won) reading.net[player] += static_cast<std::int64_t>(amount);
}

Reading read_pokerstars_text(std::string_view text) {
  const std::vector<std::string_view> lines = text_lines(text);
  const bool money = lines[0].find("Tournament #") == std::string_view::npos &&
                     lines[0].find_first_of("$\xE2\xC2") != std::string_view::npos;
  const std::vector<std::string> names = seated_names(lines, "*** HOLE CARDS");
  const std::string_view stakes_text = first_word(after(lines[0], "("));
  const Amount small_blind = read_amount(stakes_text.substr(0, stakes_text.find('/')), money);
  Reading reading;
  Stakes stakes;
  std::map<std::string, Amount> won;
  for (std::string_view line : lines) {
    if (line.starts_with("*** ")) {
      stakes.street.clear();
    } else if (line.starts_with("Uncalled bet (")) {
      const std::string player(after(line, ") returned to "));
      stakes.put_in[player] -= read_amount(after(line, "("), money);
    } else if (line.starts_with("Total pot ")) {
      reading.pot = read_amount(first_word(after(line, "Total pot ")), money);
      reading.rake = read_amount(after(line, "| Rake "), money);
    } else if (line.starts_with("Board [") || line.starts_with("FIRST Board [")) {
      reading.board = bracketed_cards(line);
    } else if (auto said = player_line(names, line, ": ")) {
      const auto& [player, rest] = *said;
      if (rest.starts_with("posts small & big blinds ")) {
        const Amount both = read_amount(after(rest, "blinds "), money);
        stakes.add(player, small_blind, false);
        stakes.add(player, both - small_blind, true);
      } else if (rest.starts_with("posts the ante ")) {
        stakes.add(player, read_amount(after(rest, "ante "), money), false);
      } else if (rest.starts_with("posts ")) {
        stakes.add(player, read_amount(after(rest, "blind "), money), true);
      } else {
        read_bet(stakes, player, rest, money);
      }
    } else if (auto done = player_line(names, line, " ")) {
      const auto& [player, rest] = *done;
      if (rest.starts_with("collected ")) {
        won[player] += read_amount(first_word(after(rest, "collected ")), money);
      } else if (rest.starts_with("cashed out the hand for ")) {
        won[player] += read_amount(first_word(after(rest, " for ")), money);
      }
    }
  }
  reading.collected = won;
  set_nets(reading, won, stakes.put_in);
  return reading;
}

Reading read_winamax_text(std::string_view text) {
  const std::vector<std::string_view> lines = text_lines(text);
  const bool money = lines[0].find("Tournament \"") == std::string_view::npos &&
                     lines[0].find("\xE2\x82\xAC)") != std::string_view::npos;
  const std::vector<std::string> names = seated_names(lines, "*** ");
  Reading reading;
  Stakes stakes;
  std::map<std::string, Amount> won;
  std::map<std::string, Amount> returned;
  // A street's largest bet beyond the next largest goes back to its bettor.
  auto settle = [&] {
    std::vector<std::pair<Amount, std::string>> bets;
    for (const auto& [player, amount] : stakes.street) bets.emplace_back(amount, player);
    std::sort(bets.rbegin(), bets.rend());
    const Amount second = bets.size() > 1 ? bets[1].first : 0;
    if (!bets.empty() && bets[0].first > second) {
      returned[bets[0].second] += bets[0].first - second;
      stakes.put_in[bets[0].second] -= bets[0].first - second;
    }
    stakes.street.clear();
  };
  for (std::string_view line : lines) {
    if (line.starts_with("*** ")) {
      if (!line.starts_with("*** ANTE/BLINDS") && !line.starts_with("*** PRE-FLOP")) settle();
    } else if (line.starts_with("Total pot ")) {
      reading.rake = read_amount(after(line, "| Rake "), money);
    } else if (line.starts_with("Board: [")) {
      reading.board = bracketed_cards(line);
    } else if (line.starts_with("Seat ")) {
      continue;
    } else if (auto said = player_line(names, line, " ")) {
      const auto& [player, rest] = *said;
      // Antes and a small blind posted out of position are dead money.
      if (rest.starts_with("posts ante ")) {
        stakes.add(player, read_amount(first_word(after(rest, "ante ")), money), false);
      } else if (rest.starts_with("posts ")) {
        const bool dead = rest.starts_with("posts small blind ") && rest.ends_with(" position");
        stakes.add(player, read_amount(first_word(after(rest, "blind ")), money), !dead);
      } else if (rest.starts_with("collected ")) {
        won[player] += read_amount(first_word(after(rest, "collected ")), money);
      } else {
        read_bet(stakes, player, rest, money);
      }
    }
  }
  for (const auto& [player, amount] : stakes.put_in) reading.pot += amount;
  for (const auto& [player, amount] : won) {
    if (amount > returned[player]) reading.collected[player] = amount - returned[player];
  }
  set_nets(reading, won, stakes.put_in);
  for (const auto& [player, amount] : returned) reading.net[player] -= amount;
  return reading;
}

// The value of an XML attribute of the element that starts the text.
std::string_view attribute(std::string_view element, std::string_view name) {
  const std::string marker = " " + std::string(name) + "=\"";
  std::string_view value = after(element.substr(0, element.find('>')), marker);
  return value.substr(0, value.find('"'));
}

// An iPoker card ("D7", "C10", "HA") as the hands write it ("7d", "Tc", "Ah").
std::string ipoker_card(std::string_view card) {
  std::string rank(card.substr(1));
  if (rank == "10") rank = "T";
  return rank + static_cast<char>(card[0] - 'A' + 'a');
}

Reading read_ipoker_text(std::string_view text) {
  const bool money = text.find("<tournamentcode>") == std::string_view::npos &&
                     text.find("<mode>real</mode>") != std::string_view::npos;
  struct Player {
    std::string name;
    Amount bet = 0;
    Amount win = 0;
  };
  std::vector<Player> players;
  Reading reading;
  for (std::size_t at = text.find("<player "); at != std::string_view::npos;
       at = text.find("<player ", at + 1)) {
    const std::string_view element = text.substr(at);
    players.push_back({std::string(attribute(element, "name")),
                       read_amount(attribute(element, "bet"), money),
                       read_amount(attribute(element, "win"), money)});
    reading.rake += read_amount(attribute(element, "rakeamount"), money);
  }
  for (std::string_view street : {"Flop", "Turn", "River"}) {
    std::string_view cards = after(text, "<cards type=\"" + std::string(street) + "\"");
    cards = cards.substr(cards.find('>') + 1);
    cards = cards.substr(0, cards.find('<'));
    while (!cards.empty()) {
      reading.board.push_back(ipoker_card(first_word(cards)));
      cards.remove_prefix(std::min(cards.size(), first_word(cards).size() + 1));
    }
  }
  // The largest bet beyond the next largest goes back; the client may have written it into
  // that player's win.
  std::vector<std::size_t> order(players.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return players[a].bet > players[b].bet; });
  Amount uncalled = 0;
  if (!order.empty())
    uncalled = players[order[0]].bet - (order.size() > 1 ? players[order[1]].bet : 0);
  Amount bets = 0;
  Amount wins = 0;
  for (const Player& p : players) {
    bets += p.bet;
    wins += p.win;
  }
  reading.pot = bets - uncalled;
  const bool win_holds_return = uncalled > 0 && wins + reading.rake != reading.pot &&
                                wins - uncalled + reading.rake == reading.pot;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Player& p = players[i];
    const Amount back = !order.empty() && order[0] == i ? uncalled : 0;
    const Amount collected = win_holds_return ? p.win - back : p.win;
    if (collected > 0) reading.collected[p.name] = collected;
    reading.net[p.name] = static_cast<std::int64_t>(collected) - static_cast<std::int64_t>(p.bet) +
                          static_cast<std::int64_t>(back);
  }
  return reading;
}

std::int64_t net_of(const Reading& reading, const std::string& player) {
  const auto net = reading.net.find(player);
  return net == reading.net.end() ? 0 : net->second;
}

// ---- The forms the mends let through ----

enum class Mend : std::uint8_t {
  raked_side_pots,
  spaced_board,
  older_folds,
  free_buy_in,
  ipoker_table_facts,
  cash_out,
  windows_1252,
};

const char* mend_name(Mend mend) {
  switch (mend) {
    case Mend::raked_side_pots: return "raked side pots";
    case Mend::spaced_board: return "board cards after \"] [\"";
    case Mend::older_folds: return "fold lines of older summaries";
    case Mend::free_buy_in: return "freeroll and ticket buy-ins";
    case Mend::ipoker_table_facts: return "iPoker sessions without table facts";
    case Mend::cash_out: return "another player's cash-out";
    case Mend::windows_1252: return "files in Windows-1252";
  }
  return "";
}

std::set<Mend> mended_forms(SiteId site, std::string_view text, bool windows_1252) {
  std::set<Mend> forms;
  if (windows_1252) forms.insert(Mend::windows_1252);
  const std::vector<std::string_view> lines = text_lines(text);
  for (std::string_view line : lines) {
    if (site == SiteId::pokerstars) {
      if (line.starts_with("Total pot ") && line.find(" Main pot ") != std::string_view::npos &&
          read_amount(after(line, "| Rake "), true) != 0) {
        forms.insert(Mend::raked_side_pots);
      }
      if (line.find(" cashed out the hand for ") != std::string_view::npos)
        forms.insert(Mend::cash_out);
    } else if (site == SiteId::winamax) {
      if ((line.starts_with("*** TURN *** ") || line.starts_with("*** RIVER *** ")) &&
          line.find("] [") != std::string_view::npos) {
        forms.insert(Mend::spaced_board);
      }
      if (line.starts_with("Seat ") && line.find(" folded on the ") != std::string_view::npos)
        forms.insert(Mend::older_folds);
    }
  }
  if (site == SiteId::winamax) {
    for (std::string_view buy_in :
         {"buyIn: Ticket only ", "buyIn: 0 + 0 ", "buyIn: 0\xE2\x82\xAC + 0"}) {
      if (lines[0].find(buy_in) != std::string_view::npos) forms.insert(Mend::free_buy_in);
    }
  }
  if (site == SiteId::partypoker) {
    for (std::string_view fact : {"<tablesize>", "<tablecurrency>", "<smallblind>"}) {
      if (text.find(fact) == std::string_view::npos) forms.insert(Mend::ipoker_table_facts);
    }
    if (text.find("<gametype>Holdem SL") != std::string_view::npos)
      forms.insert(Mend::ipoker_table_facts);
  }
  return forms;
}

Reading read_text(SiteId site, std::string_view text) {
  switch (site) {
    case SiteId::pokerstars: return read_pokerstars_text(text);
    case SiteId::winamax: return read_winamax_text(text);
    case SiteId::partypoker: return read_ipoker_text(text);
    case SiteId::ggpoker: break;
  }
  return {};
}

// ---- The import ----

// The user's names in the texts: whom cards are dealt to, and the iPoker nickname.
void add_hero_names(std::string_view text, std::set<std::string>& names) {
  for (std::string_view line : text_lines(text)) {
    if (line.starts_with("Dealt to ") && line.rfind(" [") != std::string_view::npos) {
      names.emplace(line.substr(9, line.rfind(" [") - 9));
    }
    if (std::string_view nick = after(line, "<nickname>"); !nick.empty()) {
      names.emplace(nick.substr(0, nick.find('<')));
    }
  }
}

// Checks a hand the readers gave against the reading of its text; answers whether it shows
// a mended form at all (and so was checked).
bool check_mended_hand(SiteId site, const ParsedHand& hand, std::string_view text,
                       bool windows_1252, const std::string& where, std::map<Mend, int>& checked) {
  const std::set<Mend> forms = mended_forms(site, text, windows_1252);
  if (forms.empty()) return false;
  for (Mend mend : forms) ++checked[mend];
  const Reading reading = read_text(site, text);
  EXPECT_EQ(hand.total_pot, reading.pot) << where;
  EXPECT_EQ(hand.rake, reading.rake) << where;
  std::vector<std::string> board;
  for (const Card& card : hand.board) board.push_back(card.text());
  EXPECT_EQ(board, reading.board) << where;
  std::map<std::string, Amount> collected;
  for (const PlayerAmount& c : hand.collected) collected[c.player] += c.amount;
  std::erase_if(collected, [](const auto& entry) { return entry.second == 0; });
  EXPECT_EQ(collected, reading.collected) << where;
  for (const HandSeat& seat : hand.seats) {
    EXPECT_EQ(player_total_in_hand(hand, seat.player), net_of(reading, seat.player))
        << where << ", seat " << int{seat.number};
  }
  return true;
}

struct StoredHand {
  std::string site;
  std::string raw_text;
  std::string hero;
  std::int64_t hero_net = 0;
};

DbResult<std::vector<StoredHand>> hands_of_import(Database& db, std::int64_t import_id) {
  return db.read([&](const sqlite::Connection& c) -> Result<std::vector<StoredHand>> {
    TARVO_ASSIGN_OR_RETURN(auto statement,
                           c.prepare("SELECT site, raw_text, hero, hero_net FROM hands "
                                     "WHERE import_id = ?1 ORDER BY id"));
    TARVO_TRY(statement.bind_all(import_id));
    TARVO_ASSIGN_OR_RETURN(
        auto rows,
        sqlite::collect_rows<std::tuple<std::string, std::string, std::string, std::int64_t>>(
            statement));
    std::vector<StoredHand> out;
    for (auto& [site, raw_text, hero, net] : rows)
      out.push_back({std::move(site), std::move(raw_text), std::move(hero), net});
    return out;
  });
}

SiteId stored_site(std::string_view name) {
  if (name == "winamax") return SiteId::winamax;
  if (name == "partypoker") return SiteId::partypoker;
  return SiteId::pokerstars;
}

TEST(CorpusImport, HandsReadByTheMendsAgreeWithTheirText) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  testing::LogCapture quiet;  // an import logs a line per file

  // The files of the four sites as the import reads them, and the user's names in them.
  struct File {
    fs::path path;
    std::string name;
    ImportFileContent content;
  };
  std::vector<File> files;
  std::set<std::string> names;
  for (const char* site : {"pokerstars", "winamax", "ipoker"}) {
    for (const fs::path& path : testing::files_under(*corpus / site)) {
      File& file = files.emplace_back(File{path, fs::relative(path, *corpus).string(), {}});
      file.content = read_text_file(path);
      if (const auto* text = std::get_if<std::string>(&file.content)) add_hero_names(*text, names);
    }
  }

  testing::TempFolder temp;
  Database db(temp / "tarvo-hud.sqlite", open_database(temp / "tarvo-hud.sqlite"));
  const UserAccounts accounts{{names.begin(), names.end()}, {}};
  testing::FakeProcesses processes;
  testing::RecordingRefusalReporter refusals;
  const ImportServices services{processes, refusals, [](std::string_view, std::string) {}};
  std::atomic<bool> stop = false;

  auto import = [&](const fs::path& path) {
    const std::vector<fs::path> paths = {path};
    return run_import(db, paths, accounts, std::string("UTC"), db.note_generation(), stop,
                      services);
  };

  // The import takes no GGPoker files: the folder gives skips only.
  auto ggpoker = import(*corpus / "ggpoker");
  ASSERT_TRUE(ggpoker.has_value()) << ggpoker.error().text();
  EXPECT_EQ(ggpoker->imported, 0u);
  EXPECT_GT(ggpoker->skipped.size(), 0u);

  std::map<Mend, int> checked;         // hands read, by form
  std::map<Mend, int> checked_stored;  // hands stored, by form
  std::map<std::string, int> stored_by_site;
  for (const File& file : files) {
    auto report = import(file.path);
    ASSERT_TRUE(report.has_value()) << report.error().text();
    const auto* text = std::get_if<std::string>(&file.content);
    if (!text) continue;
    const bool windows_1252 = !is_valid_utf8(testing::read_file_bytes(file.path));

    // Every hand the readers give, the user's or not.
    const RecognisedFile kind = recognise_hand_file(*text);
    if (kind.kind == HandFileKind::hands) {
      for (const HandTextResult& pair : parse_hand_results_of_site(kind.site, *text)) {
        if (pair.result.has_value())
          check_mended_hand(kind.site, *pair.result, pair.text, windows_1252, file.name, checked);
      }
    }

    // The hands stored, read again from their stored text.
    if (!report->import_id) continue;
    auto hands = hands_of_import(db, *report->import_id);
    ASSERT_TRUE(hands.has_value()) << hands.error().text();
    for (const StoredHand& stored : *hands) {
      ++stored_by_site[stored.site];
      EXPECT_TRUE(is_valid_utf8(stored.raw_text)) << file.name;
      EXPECT_EQ(stored.raw_text.find("\xEF\xBF\xBD"), std::string::npos) << file.name;
      const SiteId site = stored_site(stored.site);
      const HandResult parsed = parse_stored_hand(stored.raw_text);
      ASSERT_TRUE(parsed.has_value()) << file.name << ": " << parsed.error().reason;
      if (!check_mended_hand(site, *parsed, stored.raw_text, windows_1252, file.name + " (stored)",
                             checked_stored)) {
        continue;
      }
      EXPECT_EQ(stored.hero_net, net_of(read_text(site, stored.raw_text), stored.hero))
          << file.name;
    }
  }

  std::printf("stored hands:");
  for (const auto& [site, n] : stored_by_site) std::printf(" %s %d", site.c_str(), n);
  std::printf("\nhands checked against their text (read, of them stored), by their form:\n");
  for (const auto& [mend, n] : checked)
    std::printf("  %4d %4d  %s\n", n, checked_stored[mend], mend_name(mend));
  // Every form but raked side pots is in hold'em hands of the corpus (those it carries in
  // Omaha hands only); some forms only in hands that name no user, which are not stored.
  for (Mend mend : {Mend::spaced_board, Mend::older_folds, Mend::free_buy_in,
                    Mend::ipoker_table_facts, Mend::cash_out, Mend::windows_1252}) {
    EXPECT_GT(checked[mend], 0) << mend_name(mend);
  }
  for (Mend mend :
       {Mend::older_folds, Mend::ipoker_table_facts, Mend::cash_out, Mend::windows_1252}) {
    EXPECT_GT(checked_stored[mend], 0) << mend_name(mend);
  }
}

}  // namespace
}  // namespace tarvo
