/*
 * Decides whether a page's mail link may go to the system by matching the scheme, then the
 * address, then each query key against what is allowed. The first mismatch refuses the whole link.
 */
#include "lib/support_mail.h"

namespace tarvo {
namespace {

constexpr std::string_view MAILTO = "mailto:";

// `lower` must already be lower case: only `text` is folded, and only its ASCII letters.
bool lower_equal(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool is_support_mail_link(std::string_view address) {
  if (address.size() < MAILTO.size() || !lower_equal(address.substr(0, MAILTO.size()), MAILTO)) {
    return false;
  }
  address.remove_prefix(MAILTO.size());
  const std::size_t query_at = address.find('?');
  // Without a "?" `query_at` is npos, so the whole rest must be the address.
  if (!lower_equal(address.substr(0, query_at), SUPPORT_ADDRESS)) return false;
  if (query_at == std::string_view::npos) return true;
  std::string_view query = address.substr(query_at + 1);
  bool subject = false;
  bool body = false;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const std::string_view key = pair.substr(0, pair.find('='));
    bool* seen = lower_equal(key, "subject") ? &subject
                 : lower_equal(key, "body")  ? &body
                                             : nullptr;
    // "subject=a&cc=b" is refused at "cc", "body=a&body=b" at the second "body".
    if (seen == nullptr || *seen) return false;
    *seen = true;
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace tarvo
