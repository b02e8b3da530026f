/*
 * Lays out compact JSON in one pass over its characters, without parsing it, and parses free-form
 * text through the record layer's own reader.
 */
#include "json/json.h"

namespace tarvo::json {

std::string pretty_from_compact(std::string_view compact) {
  std::string out;
  out.reserve(compact.size() * 2);
  // Unsigned, so the brackets in the input must balance: a stray closing one would wrap it.
  std::size_t depth = 0;
  auto new_line = [&] {
    out.push_back('\n');
    out.append(depth * 2, ' ');
  };
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    switch (c) {
      case '"': {
        // Copy the string whole: its brackets, commas and colons are text.
        const std::size_t start = i++;
        while (i < compact.size() && compact[i] != '"') i += compact[i] == '\\' ? 2 : 1;
        // Here i is on the closing quote, and the loop's own step moves past it.
        out.append(compact.substr(start, i - start + 1));
        break;
      }
      case '{':
      case '[':
        // Taking both brackets at once leaves depth unchanged.
        if (i + 1 < compact.size() && compact[i + 1] == (c == '{' ? '}' : ']')) {
          out.push_back(c);
          out.push_back(compact[++i]);
          break;
        }
        out.push_back(c);
        ++depth;
        new_line();
        break;
      case '}':
      case ']':
        // Lowered before the line break, so the bracket aligns with the line that opened it.
        --depth;
        new_line();
        out.push_back(c);
        break;
      case ',':
        out.push_back(',');
        new_line();
        break;
      case ':': out.append(": "); break;
      default: out.push_back(c);
    }
  }
  return out;
}

Result<nlohmann::json> parse_text(std::string_view text) {
  return from_text<nlohmann::json>(text);
}

}  // namespace tarvo::json
