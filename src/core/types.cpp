#include "core/types.h"

namespace tarvo {

std::string_view site_name(SiteId site) {
  return SITE_NAMES[static_cast<std::size_t>(site)];
}

std::optional<SiteId> site_from_name(std::string_view name) {
  for (SiteId site : ALL_SITES) {
    if (site_name(site) == name) return site;
  }
  return std::nullopt;
}

std::string_view currency_name(Currency currency) {
  return CURRENCY_NAMES[static_cast<std::size_t>(currency)];
}

std::optional<Currency> currency_from_name(std::string_view name) {
  // Every name has three letters; compared letter by letter, as SQL functions call this for
  // every row.
  if (name.size() != 3) return std::nullopt;
  for (Currency c : {Currency::eur, Currency::usd, Currency::gbp, Currency::cad}) {
    const std::string_view known = currency_name(c);
    if (known[0] == name[0] && known[1] == name[1] && known[2] == name[2]) return c;
  }
  return std::nullopt;
}

}  // namespace tarvo
