/*
 * Checks the text rules that tie a poker client's window title to a table from the hand histories:
 * whether a title belongs to a table at all, what counts as an amount or a digit run, and whether
 * a title holds a table's name and stakes. The pairing tests then go through
 * match_windows_to_tables, which takes windows, tables and the ids of visible windows, and returns
 * pairs of window id and table index plus notes on what stayed ambiguous.
 */
#include "overlay/table_titles.h"

#include <gtest/gtest.h>

#include "overlay/table_pairing.h"

namespace tarvo {
namespace {

// Money is counted in hundredths, so blinds of 5 and 10 appear in a title as $0.05/$0.10.
HistoryTable cash_table(std::string name, Amount small, Amount big,
                        SiteId site = SiteId::pokerstars,
                        std::optional<Currency> currency = Currency::usd) {
  HistoryTable t;
  t.site = site;
  t.name = std::move(name);
  t.small_blind = small;
  t.big_blind = big;
  t.currency = currency;
  return t;
}

// No currency is set, because tournament blinds are chips and not money.
HistoryTable tournament_table(std::string name, SiteId site) {
  HistoryTable t = cash_table(std::move(name), 10, 20, site, std::nullopt);
  t.in_tournament = true;
  return t;
}

// The site is part of the input since each client has its own title form: "Winamax Oak 05" is a
// table for Winamax but not for GGPoker.
struct TitleCase {
  SiteId site;
  const char* title;
  bool table;
};

TEST(TableTitles, TellTableWindowsFromOthers) {
  // Many rows are near misses of a row that passes. A PokerStars cash title needs both the amount
  // pair and the login part, and loses its standing without either; the Zoom row has both and is
  // still no table. A tournament number may be absent but may not contain a letter. For Winamax
  // the prefix is case-sensitive, extra spaces do not matter, and a cash pair is joined by a dash
  // instead of a slash.
  const TitleCase cases[] = {
      {SiteId::pokerstars, "Lobby", false},
      {SiteId::pokerstars, "PokerStars Lobby - Logged In as player1", false},
      {SiteId::pokerstars, "Zoom table - $0.05/$0.10 - Logged In as p", false},
      {SiteId::winamax, "CASHIER", false},
      {SiteId::winamax, "Zoomed Oak 05 (#12)", false},
      {SiteId::partypoker, "Oak 12 - $0.05/$0.10 - Logged In as player1", false},
      {SiteId::ggpoker, "Winamax Oak 05", false},
      {SiteId::pokerstars, "Tournament 1234567 Table 5 - 10/20", true},
      {SiteId::pokerstars, "Tournament Table 5", true},
      {SiteId::pokerstars, "Tournaments 123 Table 4", false},
      {SiteId::pokerstars, "Tournament 1234567b Table 5", false},
      {SiteId::pokerstars, "Oak 12 - $0.05/$0.10 USD - No Limit Hold'em - Logged In as player1",
       true},
      {SiteId::pokerstars, "Oak 12 - $0.05/$0.10 USD - No Limit Hold'em", false},
      {SiteId::pokerstars, "Oak 12 - five/ten USD - No Limit Hold'em - Logged In as player1",
       false},
      {SiteId::winamax, "Winamax Oak 05", true},
      {SiteId::winamax, "Winamax   Oak 05  ", true},
      {SiteId::winamax, "Winamax Oak", false},
      {SiteId::winamax, "Winamax 05", false},
      {SiteId::winamax, "winamax Oak 05", false},
      {SiteId::winamax, "Winamax Oak 05a", false},
      {SiteId::winamax, "Oak 05 - 0.01€-0.02€", true},
      {SiteId::winamax, "Oak 05 - 0.01€/0.02€", false},
      {SiteId::winamax, "Oak 05 0.01€-0.02€", false},
      {SiteId::winamax, "Test Cup(987654)(#012)", true},
      {SiteId::pokerstars, "Tisch é ♠ - €0.05/€0.10 - Logged In as ♠", true},
  };
  for (const TitleCase& c : cases) {
    EXPECT_EQ(is_table_title(c.site, c.title), c.table) << c.title;
  }
}

TEST(TableTitles, AmountTextsAndDigitRuns) {
  // Currency signs may stand on either side, repeated or mixed. What remains must start with a
  // digit, so "€€5" and "2." pass while ".5" and "€" fail.
  for (const char* amount : {"$0.01", "0.02€", "€€5", "1,000", "2.", "£3$"}) {
    EXPECT_TRUE(is_amount_text(amount)) << amount;
  }
  for (const char* other : {".5", "$", "1/2", "5k", "", "€"}) {
    EXPECT_FALSE(is_amount_text(other)) << other;
  }
  // The first run of digits decides: in "12a 13" the 12 runs into a letter, and the 13 is not
  // tried instead. A point or comma ends a run unless a digit follows, so "7," gives 7 but "3,000"
  // gives nothing.
  const std::pair<const char*, std::optional<std::string_view>> runs[] = {
      {"Table 12", "12"},
      {"x 5)", "5"},
      {"12a 13", std::nullopt},
      {"1.5 x", std::nullopt},
      {"1. x", "1"},
      {"none", std::nullopt},
      {"7,", "7"},
      {"3,000", std::nullopt},
      {"4²", std::nullopt},
  };
  for (const auto& [text, run] : runs) EXPECT_EQ(find_digit_run(text), run) << text;
  EXPECT_TRUE(has_amount_pair_word("a $1/$2 b", "/"));
  // The pair has to fill the whole word; here a second separator is left over.
  EXPECT_FALSE(has_amount_pair_word("a $1/$2/$3 b", "/"));
}

TEST(TableTitles, NameTablesAsWholeWords) {
  const HistoryTable oak = cash_table("Oak 12", 5, 10);
  // The name holds the tournament number and the table number, separated by a space. A title must
  // show both as whole words, so table 5 is not found in "Table 15" or "Table 5b".
  const HistoryTable stars_tournament = tournament_table("1234567 5", SiteId::pokerstars);
  // The name ends in "#012" while the title writes "(#012)", so the comparison has to allow for
  // the brackets. The closing one is required: "(#012 x" does not match.
  const HistoryTable winamax_tournament = tournament_table("Test Cup(987654)#012", SiteId::winamax);
  // Without a space there is no table number to look for, so the right tournament number alone
  // names nothing.
  const HistoryTable no_space = tournament_table("1234567", SiteId::pokerstars);
  const std::tuple<const char*, const HistoryTable*, bool> cases[] = {
      {"Oak 12 - $0.05/$0.10", &oak, true},
      {"Oak 123 - $0.05/$0.10", &oak, false},
      {"BigOak 12", &oak, false},
      {"(Oak 12)", &oak, true},
      {"Tournament 1234567 Table 5 - x", &stars_tournament, true},
      {"Tournament 1234567 Table 15", &stars_tournament, false},
      {"Tournament 1234567 Table 5b", &stars_tournament, false},
      {"Tournament 1234567 Table 5", &no_space, false},
      {"Winamax Test Cup(987654)(#012) 10/20", &winamax_tournament, true},
      {"Winamax Test Cup(987654)(#012 x", &winamax_tournament, false},
      {"Winamax Test Cup(987654)(#) x", &winamax_tournament, false},
  };
  for (const auto& [title, table, named] : cases) {
    EXPECT_EQ(title_names_table(title, *table), named) << title;
  }
  // An empty text is contained in every title, so an empty name has to be refused explicitly.
  EXPECT_FALSE(title_names_table("anything", cash_table("", 1, 2)));
}

TEST(TableTitles, ShowAmountsInTheirWrittenForms) {
  // The first flag says whether the amount is money. If so, 100 may be written "1" or "1.00" and
  // 10 may be "0.1"; if not, the number is whole chips. The amount must be a complete number, so
  // 50 is not found in "150" or "50.5", but a full stop or comma after it is mere punctuation.
  // Grouping commas are skipped: "1,234.56" shows 123456.
  const std::tuple<const char*, Amount, bool, bool> cases[] = {
      {"$0.05", 5, true, true},
      {"$0.050", 5, true, false},
      {"0.10 x", 10, true, true},
      {"0.1", 10, true, true},
      {"1", 100, true, true},
      {"1.00", 100, true, true},
      {"$1", 100, true, true},
      {"1234.56", 123456, true, true},
      {"1,234.56", 123456, true, true},
      {"1000", 1000, false, true},
      {"1,000 chips", 1000, false, true},
      {"150", 50, false, false},
      {"50.5", 50, false, false},
      {"1.50", 100, true, false},
      {"blinds 50. end", 50, false, true},
      {"50,", 50, false, true},
  };
  for (const auto& [title, amount, money, shown] : cases) {
    EXPECT_EQ(title_shows_amount(title, amount, money), shown) << title << " " << amount;
  }
}

TEST(TablePairing, LongestNameStakesAndVisibilityDecide) {
  const std::vector<HistoryTable> oak_and_oak12 = {cash_table("Oak", 5, 10),
                                                   cash_table("Oak 12", 5, 10)};
  const std::vector<TitledWindow> one = {{7, "Oak 12 - no stakes"}};
  // "Oak" and "Oak 12" both occur in the title and no stakes are shown, so the longer name
  // decides: window 7 goes with index 1. The beaten name leaves no note.
  auto longest = match_windows_to_tables(one, oak_and_oak12, {});
  EXPECT_EQ(longest.pairs, (std::vector<std::pair<std::uint64_t, std::size_t>>{{7, 1}}));
  EXPECT_TRUE(longest.notes.empty());

  const std::vector<HistoryTable> single = {cash_table("Oak 12", 5, 10)};
  const std::vector<TitledWindow> two = {{9, "Oak 12 - a"}, {3, "Oak 12 - b"}};
  // Neither title shows the stakes, so the one visible window, 9, breaks the tie for the table at
  // index 0.
  EXPECT_EQ(match_windows_to_tables(two, single, {9}).pairs,
            (std::vector<std::pair<std::uint64_t, std::size_t>>{{9, 0}}));
  // Visibility helps only if it leaves exactly one window. With none or both of them visible the
  // tie stands, and no window is picked at random.
  for (const std::set<std::uint64_t>& visible :
       {std::set<std::uint64_t>{}, std::set<std::uint64_t>{3, 9}}) {
    auto none = match_windows_to_tables(two, single, visible);
    EXPECT_TRUE(none.pairs.empty());
    ASSERT_EQ(none.notes.size(), 1u);
    EXPECT_EQ(table_note_message(none.notes[0]),
              "2 windows name the table Oak 12: none gets an overlay");
  }
  // Only window 3 shows the blinds 5 and 10, so it wins although the visible set is empty.
  const std::vector<TitledWindow> stakes = {{9, "Oak 12 - a"}, {3, "Oak 12 - $0.05/$0.10"}};
  EXPECT_EQ(match_windows_to_tables(stakes, single, {}).pairs,
            (std::vector<std::pair<std::uint64_t, std::size_t>>{{3, 0}}));

  // Both names are five characters long and both tables have the same stakes, so neither length
  // nor stakes can choose. The window being visible does not help either, as the doubt is about
  // the table.
  const std::vector<HistoryTable> equal_names = {cash_table("Oak 1", 5, 10),
                                                 cash_table("Elm 2", 5, 10)};
  const std::vector<TitledWindow> both = {{4, "Oak 1 Elm 2 $0.05/$0.10"}};
  auto ambiguous = match_windows_to_tables(both, equal_names, {4});
  EXPECT_TRUE(ambiguous.pairs.empty());
  ASSERT_EQ(ambiguous.notes.size(), 1u);
  EXPECT_EQ(table_note_message(ambiguous.notes[0]),
            "A window names several tables being played ([\"Elm 2\", \"Oak 1\"]): it gets no "
            "overlay");
}

TEST(TablePairing, NotesSortByKindThenContent) {
  // The kind is compared first, so the two notes at variant index 0 come before the one at index
  // 1. Within a kind the name goes before the count: A with 3 sorts ahead of B with 2.
  std::vector<TableNote> notes = {WindowNamesSeveralTables{{"A"}}, SeveralWindowsNameTable{"B", 2},
                                  SeveralWindowsNameTable{"A", 3}};
  std::sort(notes.begin(), notes.end());
  EXPECT_EQ(std::get<SeveralWindowsNameTable>(notes[0]).name, "A");
  EXPECT_EQ(std::get<SeveralWindowsNameTable>(notes[1]).name, "B");
  EXPECT_EQ(notes[2].index(), 1u);
  // Names are quoted and escaped, so a quote, backslash or tab inside one cannot be mistaken for
  // the message's own punctuation.
  EXPECT_EQ(table_note_message(WindowNamesSeveralTables{{"a\"b\\c\td"}}),
            "A window names several tables being played ([\"a\\\"b\\\\c\\td\"]): it gets no "
            "overlay");
}

}  // namespace
}  // namespace tarvo
