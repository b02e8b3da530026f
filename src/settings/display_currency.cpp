/*
 * Reads the display currency from loosely typed settings, checking each level's type first, so a
 * malformed section gives none.
 */
#include "settings/display_currency.h"

namespace tarvo {

std::optional<Currency> display_currency(const Settings& settings) {
  if (!settings.money || !settings.money->is_object()) return std::nullopt;
  const auto entry = settings.money->find("currency");
  if (entry == settings.money->end() || !entry->is_string()) return std::nullopt;
  return currency_from_name(entry->get_ref<const std::string&>());
}

}  // namespace tarvo
