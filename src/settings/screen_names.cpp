/*
 * Decides for which sites a user's screen name counts and edits the lists behind that. A name in
 * screen_names without an entry in accounts_on_some_sites counts for every site, and an entry
 * narrows it to the sites listed. Adding, fully removing or answering about a restored name
 * updates screen_names and removed_screen_names together, so that the name doesn't end up in both.
 * The savers make their whole edit inside one store.update.
 */
#include "settings/screen_names.h"

#include <algorithm>

#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "settings/settings_store.h"

namespace tarvo {
namespace {

// The sites a name keeps when one is taken from a name without an entry.
constexpr SiteId SITES_OF_A_NAME_WITHOUT_ENTRY[] = {SiteId::pokerstars, SiteId::winamax,
                                                    SiteId::partypoker};

bool holds(const std::vector<std::string>& list, const std::string& name) {
  return std::ranges::find(list, name) != list.end();
}

void remove_all(std::vector<std::string>& list, const std::string& name) {
  std::erase(list, name);
}

void append_once(std::vector<std::string>& list, const std::string& name) {
  if (!holds(list, name)) list.push_back(name);
}

// Adds the site unless it is there; the list is kept in site order.
void add_site_sorted(std::vector<SiteId>& sites, SiteId site) {
  if (std::ranges::find(sites, site) != sites.end()) return;
  sites.push_back(site);
  std::ranges::sort(sites);
}

// U+0000 to U+001F, U+007F, and U+0080 to U+009F (C2 80 to C2 9F in UTF-8).
bool holds_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 bytes above 0x7F can be negative as plain char and would then count as below 0x20,
    // hence the cast.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // C2 85 is refused and C2 A0 passes; a C2 in the last place has no next byte to look at.
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

void add_name(Settings& s, const std::string& name, std::optional<SiteId> site) {
  remove_all(s.removed_screen_names, name);
  auto& accounts = s.accounts_on_some_sites;
  if (holds(s.screen_names, name)) {
    // Without a site the name is to count everywhere, and that is what a missing entry means.
    if (!site) {
      accounts.erase(name);
    } else if (auto entry = accounts.find(name); entry != accounts.end()) {
      // A listed name with no entry already counts for every site, so that case adds nothing;
      // creating an entry would narrow it to this one site.
      add_site_sorted(entry->second, *site);
    }
    return;
  }
  if (site) {
    add_site_sorted(accounts[name], *site);
  } else {
    accounts.erase(name);
  }
  s.screen_names.push_back(name);
}

void remove_name(Settings& s, const std::string& name, std::optional<SiteId> site) {
  // A name that isn't listed is not recorded as removed either.
  if (!holds(s.screen_names, name)) return;
  auto& accounts = s.accounts_on_some_sites;
  if (site) {
    const auto entry = accounts.find(name);
    // A copy is edited, so a name with no entry can start from the fixed list: taking winamax from
    // it leaves pokerstars and partypoker.
    std::vector<SiteId> kept = entry != accounts.end()
                                   ? entry->second
                                   : std::vector<SiteId>(std::begin(SITES_OF_A_NAME_WITHOUT_ENTRY),
                                                         std::end(SITES_OF_A_NAME_WITHOUT_ENTRY));
    std::erase(kept, *site);
    // When the last site is taken, the name falls through to full removal; an empty entry would
    // keep a listed name that counts nowhere.
    if (!kept.empty()) {
      accounts[name] = std::move(kept);
      return;
    }
  }
  remove_all(s.screen_names, name);
  accounts.erase(name);
  s.removed_screen_names.push_back(name);
}

}  // namespace

std::vector<std::string> collect_screen_names(
    std::span<const std::string> screen_names,
    const std::map<std::string, std::vector<SiteId>>& account_sites, SiteId site) {
  std::vector<std::string> names;
  for (const std::string& name : screen_names) {
    const auto entry = account_sites.find(name);
    if (entry == account_sites.end() ||
        std::ranges::find(entry->second, site) != entry->second.end()) {
      names.push_back(name);
    }
  }
  return names;
}

std::vector<std::string> collect_screen_names(const Settings& settings, SiteId site) {
  return collect_screen_names(settings.screen_names, settings.accounts_on_some_sites, site);
}

bool is_users_name(const Settings& settings, std::string_view name, SiteId site) {
  if (std::ranges::find(settings.screen_names, name) == settings.screen_names.end()) return false;
  const auto entry = settings.accounts_on_some_sites.find(std::string(name));
  return entry == settings.accounts_on_some_sites.end() ||
         std::ranges::find(entry->second, site) != entry->second.end();
}

Result<std::string> validate_screen_name(std::string_view text) {
  // Trimming comes first, so that outer white space counts neither towards the 64 characters nor
  // as content: a text of three spaces is refused as empty.
  const std::string_view name = trim(text);
  if (name.empty()) return fail(std::string(SCREEN_NAME_EMPTY));
  if (char_count(name) > MAX_SCREEN_NAME_CHARS) return fail(std::string(SCREEN_NAME_TOO_LONG));
  if (holds_control_character(name)) return fail(std::string(SCREEN_NAME_CONTROL));
  return std::string(name);
}

Result<Settings> save_added_screen_name(SettingsStore& store, const std::string& name,
                                        std::optional<SiteId> site) {
  return store.update([&](Settings& s) { add_name(s, name, site); });
}

Result<Settings> save_removed_screen_name(SettingsStore& store, const std::string& name,
                                          std::optional<SiteId> site) {
  return store.update([&](Settings& s) { remove_name(s, name, site); });
}

Result<Settings> save_restored_names(SettingsStore& store, std::span<const std::string> names) {
  return store.update([&](Settings& s) {
    // Both loops copy before the clear, which would otherwise lose the names still to be carried
    // over.
    for (const std::string& name : s.screen_names) append_once(s.restored_accounts, name);
    for (const std::string& name : names) append_once(s.restored_accounts, name);
    s.screen_names.clear();
  });
}

Result<Settings> save_restored_account_answer(SettingsStore& store, const std::string& name,
                                              bool mine) {
  return store.update([&](Settings& s) {
    // An answer for a name that isn't waiting, such as a second answer, changes nothing.
    if (!holds(s.restored_accounts, name)) return;
    remove_all(s.restored_accounts, name);
    if (mine) {
      remove_all(s.removed_screen_names, name);
      append_once(s.screen_names, name);
    } else {
      remove_all(s.screen_names, name);
      append_once(s.removed_screen_names, name);
    }
  });
}

}  // namespace tarvo
