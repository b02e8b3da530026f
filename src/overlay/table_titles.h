#pragma once
// Table-window titles: whether a client's window title names a table at all, whether it names
// one hand-history table, and the text rules under both. Titles are compared as they are,
// never trimmed or normalised; whole words are bounded by characters that are neither
// letters nor numbers in Unicode.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/types.h"
#include "overlay/history_table.h"

namespace tarvo {

// The first run of ASCII digits, unless a letter or number follows it, or "." or "," and
// then an ASCII digit; later runs are not tried.
std::optional<std::string_view> find_digit_run(std::string_view text);

// "$0.01", "0.02€", "1,000": money signs at either end, then digits, "." and "," that begin
// with a digit.
bool is_amount_text(std::string_view word);

// Some whitespace-separated word is two amounts joined by `separator` (its first one).
bool has_amount_pair_word(std::string_view title, std::string_view separator);

// "Winamax " then a name and a table number of ASCII digits after the last space.
bool is_winamax_table_title(std::string_view title);

// The title of a window of `site`'s client names a table (lobbies, cashiers and fast-fold
// windows never do; partypoker's and GGPoker's are never followed).
bool is_table_title(SiteId site, std::string_view title);

// The title names this table: its name as a whole word (cash), its tournament and table
// numbers (tournaments).
bool title_names_table(std::string_view title, const HistoryTable& table);

// The title shows `amount` (cents when `money`, else chips) in one of its written forms.
bool title_shows_amount(std::string_view title, Amount amount, bool money);

// Both blinds of the table are shown by the title.
bool title_shows_stakes(std::string_view title, const HistoryTable& table);

}  // namespace tarvo
