#include "core/types.h"

namespace tarvo {

std::string_view site_name(SiteId site) {
  switch (site) {
    case SiteId::winamax: return "winamax";
    case SiteId::partypoker: return "partypoker";
    case SiteId::ggpoker: return "ggpoker";
    case SiteId::pokerstars: break;
  }
  return "pokerstars";
}

std::optional<SiteId> site_from_name(std::string_view name) {
  for (SiteId site : ALL_SITES) {
    if (site_name(site) == name) return site;
  }
  return std::nullopt;
}

std::string_view currency_name(Currency currency) {
  switch (currency) {
    case Currency::usd: return "usd";
    case Currency::gbp: return "gbp";
    case Currency::cad: return "cad";
    case Currency::eur: break;
  }
  return "eur";
}

std::optional<Currency> currency_from_name(std::string_view name) {
  for (Currency c : {Currency::eur, Currency::usd, Currency::gbp, Currency::cad}) {
    if (currency_name(c) == name) return c;
  }
  return std::nullopt;
}

}  // namespace tarvo
