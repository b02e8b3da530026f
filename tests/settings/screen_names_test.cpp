// Screen names: which count for a site, the rule of a valid name, and the savers that change
// the name lists (through a store on a real file).

#include "settings/screen_names.h"

#include <atomic>

#include <gtest/gtest.h>

#include "settings/settings_store.h"
#include "site_short_names.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using Names = std::vector<std::string>;
using Sites = std::vector<SiteId>;
constexpr SiteId GG = SiteId::ggpoker;

TEST(ScreenNameRule, TrimmedAndChecked) {
  struct Case {
    std::string text;
    Result<std::string> answer;
  };
  // Each letter takes two bytes in UTF-8, so this name has 64 characters in 128 bytes. It passes
  // while one more character fails, which shows that the limit counts characters.
  std::string long_name;
  for (int i = 0; i < 64; ++i) long_name += "\xC3\xA9";
  // Trimming comes before the control check: a tab at the edge is removed, a tab inside refuses
  // the name. Unicode spaces are trimmed at the edges too, but kept inside. The name with a zero
  // byte needs its length given, or the string would end at "an".
  const Case cases[] = {
      {"  ann  ", "ann"},
      {"\tann\n", "ann"},
      {"\xE3\x80\x80"
       "ann"
       "\xC2\xA0",
       "ann"},  // ideographic and no-break spaces
      {"an\xC2\xA0n", "an\xC2\xA0n"},
      {long_name, long_name},
      {"   ", fail(std::string(SCREEN_NAME_EMPTY))},
      {long_name + "x", fail(std::string(SCREEN_NAME_TOO_LONG))},
      {"an\tn", fail(std::string(SCREEN_NAME_CONTROL))},
      {std::string("an\0n", 4), fail(std::string(SCREEN_NAME_CONTROL))},
      {"an\x7Fn", fail(std::string(SCREEN_NAME_CONTROL))},
      {"an\xC2\x9Fn", fail(std::string(SCREEN_NAME_CONTROL))},
  };
  for (const Case& c : cases) EXPECT_EQ(validate_screen_name(c.text), c.answer) << c.text;
}

TEST(ScreenNameRule, TheNamesThatCountForASite) {
  Settings s;
  s.screen_names = {"a", "b", "c", "d"};
  // A listed name without an entry, such as "a", counts on every site. "b" counts on WM only, and
  // "c", whose entry is empty, counts nowhere.
  s.accounts_on_some_sites = {{"b", {WM}}, {"c", {}}, {"x", {PS}}};
  EXPECT_EQ(collect_screen_names(s, PS), (Names{"a", "d"}));
  EXPECT_EQ(collect_screen_names(s, WM), (Names{"a", "b", "d"}));
  EXPECT_TRUE(is_users_name(s, "b", WM));
  EXPECT_FALSE(is_users_name(s, "b", PS));
  EXPECT_FALSE(is_users_name(s, "c", PS));
  EXPECT_FALSE(is_users_name(s, "x", PS));  // an entry alone makes no name the user's
  EXPECT_FALSE(is_users_name(s, "A", PS));
}

class ScreenNameSaverTest : public ::testing::Test {
 protected:
  // Starts a test, or a new part of one, from exactly `s`: a new store is opened on the same
  // folder and its settings are replaced whole, whatever an earlier part left in the file.
  Settings given(Settings s) {
    store_ = std::make_unique<SettingsStore>(temp_.path(), nullptr);
    EXPECT_TRUE(store_->update([&](Settings& live) { live = s; }));
    return s;
  }
  testing::TempFolder temp_;
  std::unique_ptr<SettingsStore> store_;
};

TEST_F(ScreenNameSaverTest, Adding) {
  Settings s;
  s.screen_names = {"ann", "bo", "cy"};
  s.removed_screen_names = {"dee", "x", "dee"};
  s.accounts_on_some_sites = {{"bo", {WM}}, {"cy", {PP}}, {"dee", {GG}}};
  given(s);
  {
    // Captured only after `given` has made its own save, so an empty log means that this call
    // wrote nothing.
    testing::LogCapture log;
    const Settings same = save_added_screen_name(*store_, "ann", WM).value();  // already everywhere
    EXPECT_TRUE(settings_equal(same, store_->snapshot()));
    EXPECT_TRUE(log.records().empty());
  }
  // No site means all sites, which is stored as having no entry, so the entry that limited "bo" to
  // WM is erased.
  auto now = save_added_screen_name(*store_, "bo", std::nullopt).value();
  EXPECT_FALSE(now.accounts_on_some_sites.contains("bo"));
  // PS is added after PP but stands before it: an entry's sites are kept in site order.
  now = save_added_screen_name(*store_, "cy", PS).value();
  EXPECT_EQ(now.accounts_on_some_sites.at("cy"), (Sites{PS, PP}));
  // "dee" is not listed yet, so it goes to the end of the names, and both of its copies leave the
  // removed list.
  now = save_added_screen_name(*store_, "dee", WM).value();
  EXPECT_EQ(now.screen_names, (Names{"ann", "bo", "cy", "dee"}));
  EXPECT_EQ(now.accounts_on_some_sites.at("dee"),
            (Sites{WM, GG}));  // the old entry keeps its sites
  EXPECT_EQ(now.removed_screen_names, Names{"x"});
  now = save_added_screen_name(*store_, "eve", std::nullopt).value();
  EXPECT_EQ(now.screen_names.back(), "eve");
  EXPECT_FALSE(now.accounts_on_some_sites.contains("eve"));
}

TEST_F(ScreenNameSaverTest, Removing) {
  Settings s;
  s.screen_names = {"ann", "bo"};
  s.removed_screen_names = {"bo"};
  s.accounts_on_some_sites = {{"bo", {WM}}, {"zed", {WM}}};
  given(s);
  // "ann" had no entry, so taking away one site has to write out the others. The entry gets PS and
  // WM; GG is not put in it.
  auto now = save_removed_screen_name(*store_, "ann", PP).value();
  EXPECT_EQ(now.accounts_on_some_sites.at("ann"), (Sites{PS, WM}));
  EXPECT_EQ(now.screen_names, (Names{"ann", "bo"}));
  now = save_removed_screen_name(*store_, "ann", std::nullopt).value();
  EXPECT_EQ(now.screen_names, Names{"bo"});
  EXPECT_FALSE(now.accounts_on_some_sites.contains("ann"));
  // WM was the only site of "bo", so the name itself goes. It is appended to the removed names
  // although it is there already, so that list can hold duplicates.
  now = save_removed_screen_name(*store_, "bo", WM).value();
  EXPECT_TRUE(now.screen_names.empty());
  EXPECT_EQ(now.removed_screen_names, (Names{"bo", "ann", "bo"}));
  const Settings before = store_->snapshot();
  now = save_removed_screen_name(*store_, "zed", WM).value();  // not listed: nothing
  EXPECT_TRUE(settings_equal(now, before));

  given(Settings{});
  ASSERT_TRUE(save_added_screen_name(*store_, "gus", std::nullopt));
  now = save_removed_screen_name(*store_, "gus", GG).value();
  EXPECT_EQ(now.accounts_on_some_sites.at("gus"), (Sites{PS, WM, PP}));
}

TEST_F(ScreenNameSaverTest, RestoredNamesAndAnswers) {
  Settings s;
  s.screen_names = {"A", "B"};
  s.restored_accounts = {"C"};
  s.removed_screen_names = {"D"};
  s.accounts_on_some_sites = {{"A", {WM}}};
  given(s);
  // Every listed name moves behind the restored ones, even "A", which was not passed in. "C" was
  // restored already and is not doubled. The entry that limits "A" to WM stays.
  auto now = save_restored_names(*store_, Names{"B", "C"}).value();
  EXPECT_EQ(now.restored_accounts, (Names{"C", "A", "B"}));
  EXPECT_TRUE(now.screen_names.empty());
  EXPECT_EQ(now.accounts_on_some_sites.size(), 1u);

  const Settings before = store_->snapshot();
  // "D" is among the removed names but not the restored ones, so there is no question to answer
  // and nothing changes.
  EXPECT_TRUE(settings_equal(save_restored_account_answer(*store_, "D", true).value(), before));
  ASSERT_TRUE(store_->update([](Settings& live) { live.removed_screen_names = {"A", "x"}; }));
  // Yes moves the name from the restored accounts to the screen names and also clears it from the
  // removed ones.
  now = save_restored_account_answer(*store_, "A", true).value();
  EXPECT_EQ(now.screen_names, Names{"A"});
  EXPECT_EQ(now.restored_accounts, (Names{"C", "B"}));
  EXPECT_EQ(now.removed_screen_names, Names{"x"});
  // No sends the name to the end of the removed list instead. Neither answer touches the entries
  // of `accounts_on_some_sites`.
  now = save_restored_account_answer(*store_, "B", false).value();
  EXPECT_EQ(now.removed_screen_names, (Names{"x", "B"}));
  EXPECT_EQ(now.restored_accounts, Names{"C"});
  EXPECT_EQ(now.accounts_on_some_sites.size(), 1u);
}

}  // namespace
}  // namespace tarvo
