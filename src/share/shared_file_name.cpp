/*
 * Turns a name suggested by a page into one that fits a save dialog, then picks the dialog for it.
 * Cutting comes first, then replacing, trimming and the extension check, so the check sees the
 * name as it will be offered.
 */
#include "share/shared_file_name.h"

#include <algorithm>

#include "core/text_filters.h"
#include "core/unicode_properties.h"
#include "core/utf8.h"

namespace tarvo {
namespace {

constexpr std::size_t MAX_NAME_CHARS = 120;

std::string_view extension_of(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  return name.substr(dot + 1);
}

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay whole.
std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

}  // namespace

std::string clean_file_name(std::string_view suggested) {
  const std::string head = chars_to_string(suggested, MAX_NAME_CHARS);
  std::string name;
  name.reserve(head.size());
  for (std::size_t at = 0; at < head.size();) {
    const Utf8Char c = decode_utf8(head, at);
    const bool kept = c.valid && (c.code_point == '-' || c.code_point == '.' ||
                                  c.code_point == '_' || is_letter_or_number(c.code_point));
    if (kept) {
      name.append(head, at, c.length);
    } else {
      name.push_back('-');
    }
    at += c.length;
  }
  // Trimming runs after replacing, so dashes made from refused characters go too: "../My
  // hand?.TXT" becomes "..-My-hand-.TXT", then "My-hand-.TXT". The extension is read only
  // afterwards: ".png" is trimmed to "png", has no dot left and ends as "png.txt".
  const std::size_t first = name.find_first_not_of(".-");
  if (first == std::string::npos) return "hand.txt";
  name = name.substr(first, name.find_last_not_of(".-") - first + 1);
  const std::string extension = ascii_lower(extension_of(name));
  if (extension != "txt" && extension != "csv" && extension != "png" && extension != "mp4")
    name += ".txt";
  return name;
}

SaveDialogChoice save_dialog_for(std::string_view cleaned_name) {
  const std::string extension(extension_of(cleaned_name));
  if (extension == "csv") return {"Save the table", {"CSV", {"csv"}}};
  if (extension == "png") return {"Save the hand", {"Picture", {"png"}}};
  return {"Save the hand", {"Text", {extension}}};
}

}  // namespace tarvo
