#include "platform/linux/wine_registry.h"

#include <fstream>
#include <string>

#include "core/unicode_text.h"
#include "core/utf8_text.h"

namespace tarvo::platform {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Collects UTF-16 units from \x escapes and turns pairs of surrogates into one character.
class Utf16Joiner {
 public:
  explicit Utf16Joiner(std::string& out) : out_(out) {}
  void unit(char32_t u) {
    if (high_ != 0) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        append_utf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
        high_ = 0;
        return;
      }
      flush();
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
      high_ = u;
      return;
    }
    append_utf8(out_, u);
  }
  void flush() {
    if (high_ != 0) append_utf8(out_, 0xFFFD);
    high_ = 0;
  }

 private:
  std::string& out_;
  char32_t high_ = 0;
};

// Reads an escaped name or string from `text` up to the unescaped `close`; answers the
// decoded text and leaves `text` after the closing character, or none without one.
std::optional<std::string> read_escaped(std::string_view& text, char close) {
  std::string out;
  Utf16Joiner joiner(out);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == close) {
      joiner.flush();
      text.remove_prefix(i + 1);
      return out;
    }
    if (c != '\\' || i + 1 >= text.size()) {
      joiner.flush();
      out += c;
      ++i;
      continue;
    }
    const char e = text[i + 1];
    i += 2;
    if (e == 'x') {
      char32_t unit = 0;
      int digits = 0;
      while (digits < 4 && i < text.size() && hex_value(text[i]) >= 0) {
        unit = unit * 16 + static_cast<char32_t>(hex_value(text[i]));
        ++i;
        ++digits;
      }
      if (digits == 0) {
        joiner.flush();
        out += 'x';
      } else {
        joiner.unit(unit);
      }
      continue;
    }
    joiner.flush();
    if (e >= '0' && e <= '7') {
      unsigned value = static_cast<unsigned>(e - '0');
      for (int k = 0; k < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++k, ++i) {
        value = value * 8 + static_cast<unsigned>(text[i] - '0');
      }
      append_utf8(out, value);
      continue;
    }
    switch (e) {
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'v': out += '\v'; break;
      case 'f': out += '\f'; break;
      case 'r': out += '\r'; break;
      case 'e': out += '\x1B'; break;
      default: out += e; break;  // \\ \" \[ \] and anything else stand for themselves
    }
  }
  return std::nullopt;
}

// The string data of a value line's right side: "..." (REG_SZ) or str(2):"..." (REG_EXPAND_SZ).
std::optional<std::string> string_data(std::string_view data) {
  if (data.starts_with("str(2):")) data.remove_prefix(7);
  if (!data.starts_with('"')) return std::nullopt;
  data.remove_prefix(1);
  return read_escaped(data, '"');
}

// The parts of a key path split at "\", empty parts dropped.
std::vector<std::string_view> key_parts(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t cut = path.find('\\');
    std::string_view part = path.substr(0, cut);
    if (!part.empty()) parts.push_back(part);
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return parts;
}

// Whether `name` lower-cased equals `lower`; ASCII names are compared without folding
// the whole text first.
bool equals_lower(std::string_view name, std::string_view lower) {
  bool ascii = true;
  for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) return to_lower_unicode(name) == lower;
  if (name.size() != lower.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != lower[i]) return false;
  }
  return true;
}

// Whether `parts` begin with `wanted` (already lower case), part by part without regard to
// case.
bool begins_with_key(const std::vector<std::string_view>& parts,
                     const std::vector<std::string>& wanted) {
  if (parts.size() < wanted.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (!equals_lower(parts[i], wanted[i])) return false;
  }
  return true;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec) text.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return text;
}

enum class HeaderVerdict : unsigned char { not_below, below, undecided };

// Decides from a section header as written (after its "[") whether it is the key or below
// it, without decoding, when the wanted key is ASCII (`escaped_lower`: its parts lower-cased
// and joined by an escaped separator). Escapes other than the separator are undecided.
HeaderVerdict raw_header_verdict(std::string_view raw, std::string_view escaped_lower) {
  std::size_t i = 0;
  while (i < escaped_lower.size()) {
    if (i >= raw.size()) return HeaderVerdict::not_below;
    const char want = escaped_lower[i];
    const char c = raw[i];
    if (static_cast<unsigned char>(c) >= 0x80) return HeaderVerdict::undecided;
    if (c == '\\') {
      if (want != '\\' || i + 1 >= raw.size() || raw[i + 1] != '\\') {
        return HeaderVerdict::undecided;
      }
      i += 2;
      continue;
    }
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != want) {
      return HeaderVerdict::not_below;
    }
    ++i;
  }
  const std::string_view rest = raw.substr(i);
  if (rest.starts_with(']') || rest.starts_with("\\\\")) return HeaderVerdict::below;
  if (rest.starts_with('\\')) return HeaderVerdict::undecided;
  return HeaderVerdict::not_below;
}

}  // namespace

std::optional<std::vector<RegistrySubkey>> reg_file_subkeys(std::string_view reg_text,
                                                            std::string_view key) {
  std::vector<std::string> wanted;
  std::string escaped_lower;
  bool ascii_key = true;
  for (std::string_view part : key_parts(key)) {
    wanted.push_back(to_lower_unicode(part));
    if (!escaped_lower.empty()) escaped_lower += "\\\\";
    escaped_lower += wanted.back();
    for (char c : part) ascii_key = ascii_key && static_cast<unsigned char>(c) < 0x80;
  }
  std::vector<RegistrySubkey> subkeys;
  std::vector<std::string> lower_names;
  bool key_seen = false;
  constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  std::size_t current = NONE;  // the direct subkey whose values follow, if any

  LineSplitter lines(reg_text);
  while (auto line = lines.next()) {
    std::string_view l = *line;
    if (l.starts_with('[')) {
      current = NONE;
      l.remove_prefix(1);
      if (ascii_key && raw_header_verdict(l, escaped_lower) == HeaderVerdict::not_below) continue;
      const auto name = read_escaped(l, ']');
      if (!name) continue;
      const auto parts = key_parts(*name);
      if (!begins_with_key(parts, wanted)) continue;
      key_seen = true;
      if (parts.size() == wanted.size()) continue;
      const std::string_view child = parts[wanted.size()];
      const std::string child_lower = to_lower_unicode(child);
      std::size_t index = 0;
      while (index < lower_names.size() && lower_names[index] != child_lower) ++index;
      if (index == lower_names.size()) {
        lower_names.push_back(child_lower);
        subkeys.push_back(RegistrySubkey{std::string(child), {}});
      }
      if (parts.size() == wanted.size() + 1) current = index;
      continue;
    }
    if (current == NONE) continue;
    if (!l.starts_with('"')) continue;  // comments, metadata, the default value, hex lines
    l.remove_prefix(1);
    auto value_name = read_escaped(l, '"');
    if (!value_name || !l.starts_with('=')) continue;
    l.remove_prefix(1);
    if (auto data = string_data(l)) {
      subkeys[current].strings.emplace_back(std::move(*value_name), std::move(*data));
    }
  }
  if (!key_seen) return std::nullopt;
  return subkeys;
}

WineRegistry::WineRegistry(std::optional<std::filesystem::path> prefix)
    : prefix_(std::move(prefix)) {}

std::optional<std::vector<RegistrySubkey>> WineRegistry::read_subkeys(RegistryRoot root,
                                                                      std::string_view key) const {
  if (!prefix_) return std::nullopt;
  const char* file = root == RegistryRoot::local_machine ? "system.reg" : "user.reg";
  const auto text = read_file(*prefix_ / file);
  if (!text) return std::nullopt;
  return reg_file_subkeys(*text, key);
}

}  // namespace tarvo::platform
