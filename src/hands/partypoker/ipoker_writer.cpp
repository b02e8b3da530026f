#include "hands/partypoker/ipoker_writer.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// A name as an attribute value in either kind of quotes.
void append_escaped(std::string& out, std::string_view name) {
  for (char c : name) {
    switch (c) {
      case '&': out.append("&amp;"); break;
      case '<': out.append("&lt;"); break;
      case '>': out.append("&gt;"); break;
      case '"': out.append("&quot;"); break;
      case '\'': out.append("&apos;"); break;
      default: out.push_back(c);
    }
  }
}

// The new name of the player whose name in the file is `value`, if any.
const IpokerPlayerName* player_of_value(std::span<const IpokerPlayerName> names,
                                        std::string_view raw_value) {
  std::optional<std::string> decoded;
  std::string_view value = raw_value;
  if (raw_value.find('&') != std::string_view::npos) {
    decoded = decode_xml_entities(raw_value);
    if (!decoded) return nullptr;
    value = *decoded;
  }
  for (const IpokerPlayerName& name : names) {
    if (name.file_name == value) return &name;
  }
  return nullptr;
}

// The text before an attribute's "=" without the blanks the reader allows there.
std::string_view before_equals(std::string_view text) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  while (true) {
    if (text.ends_with(BYTE_ORDER_MARK)) {
      text.remove_suffix(BYTE_ORDER_MARK.size());
    } else if (std::size_t n = white_space_suffix_length(text)) {
      text.remove_suffix(n);
    } else {
      return text;
    }
  }
}

// Every `name` and `player` attribute, in double or single quotes and with or without
// blanks around its "=", whose value names a player of the game gets the player's name in
// the hand. Values are compared decoded, so a name written with other entities than in its
// `player` element is found too.
void append_renamed(std::string& out, std::string_view game,
                    std::span<const IpokerPlayerName> names) {
  std::size_t copied = 0;
  std::size_t search = 0;
  // Once a kind of quote has no closing one left, no later value in it can close either.
  bool no_double_left = false;
  bool no_single_left = false;
  while (true) {
    const std::size_t equals = game.find('=', search);
    if (equals == std::string_view::npos) break;
    search = equals + 1;
    const std::string_view after = trim_start(game.substr(equals + 1));
    if (after.empty() || (after[0] != '"' && after[0] != '\'')) continue;
    const char quote = after[0];
    bool& none_left = quote == '"' ? no_double_left : no_single_left;
    if (none_left) continue;
    const std::string_view before = before_equals(game.substr(0, equals));
    if (!before.ends_with("name") && !before.ends_with("player")) continue;
    const std::size_t value_start = game.size() - after.size() + 1;
    const std::size_t close = game.find(quote, value_start);
    if (close == std::string_view::npos) {
      none_left = true;
      continue;
    }
    const IpokerPlayerName* player =
        player_of_value(names, game.substr(value_start, close - value_start));
    if (!player) continue;
    out.append(game.substr(copied, value_start - copied));
    append_escaped(out, player->display_name);
    copied = close;
    search = close + 1;
  }
  out.append(game.substr(copied));
}

}  // namespace

std::string write_one_game_session(std::string_view session_text, XmlElement root,
                                   XmlElement session_general, XmlElement game,
                                   std::span<const IpokerPlayerName> names,
                                   std::optional<std::uint32_t> level) {
  std::string_view game_text = session_text.substr(game.start(), game.end() - game.start());
  std::string with_level;
  if (level) {
    auto general = first_child(game, "general");
    if (general && !first_child(*general, "level")) {
      // Right after the general part's start tag, wherever its ">" stands.
      const std::size_t at = general->content_start() - game.start();
      with_level.reserve(game_text.size() + 32);
      with_level.append(game_text.substr(0, at));
      with_level.append("\n   <level>").append(std::to_string(*level)).append("</level>");
      with_level.append(game_text.substr(at));
      game_text = with_level;
    }
  }
  const std::string_view general_text =
      session_text.substr(session_general.start(), session_general.end() - session_general.start());
  std::string out;
  out.reserve(general_text.size() + game_text.size() + 128);
  out.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<session sessioncode=\"");
  // The code is copied raw; a double quote of a single-quoted value is escaped so that
  // the attribute still closes where it should.
  for (char c : raw_attribute(root, "sessioncode").value_or("")) {
    if (c == '"') {
      out.append("&quot;");
    } else {
      out.push_back(c);
    }
  }
  out.append("\">\n ");
  out.append(general_text);
  out.append("\n ");
  append_renamed(out, game_text, names);
  out.append("\n</session>\n");
  return out;
}

}  // namespace tarvo
