/*
 * Parses a strict subset of XML into flat tables and offers lookups over them. The reader makes
 * one forward pass, appending nodes and attributes in document order and linking children by
 * index, while character data stays a range of the source unless it had to be decoded or joined.
 * Elements are handles made of a document pointer and an index, so they need the document to stay
 * alive and in place. A failure anywhere ends the pass with a refusal that gives the line of the
 * offending offset.
 */
#include "hands/partypoker/ipoker_xml.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/unicode_properties.h"
#include "core/unicode_text.h"
#include "core/utf8.h"

namespace tarvo {
namespace {

constexpr std::string_view XML_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Which ASCII bytes are name characters: letters, digits and "_-:.".
constexpr std::array<bool, 128> ASCII_NAME_CHARS = [] {
  std::array<bool, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == ':' || c == '.';
  }
  return table;
}();

// Byte length of the name character that starts `text`, or 0.
std::size_t name_char_length(std::string_view text) {
  // Reads the first byte unchecked, so `text` must not be empty.
  const unsigned char c = static_cast<unsigned char>(text[0]);
  if (c < 0x80) return ASCII_NAME_CHARS[c] ? 1 : 0;
  const Utf8Char decoded = decode_utf8(text, 0);
  // Invalid UTF-8 counts as no name character, so it ends a name instead of raising a refusal of
  // its own.
  if (!decoded.valid || !is_letter_or_number(decoded.code_point)) return 0;
  return decoded.length;
}

// A numeric character reference's digits ("41", "+65") in base 16 or 10, as a code point.
std::optional<char32_t> character_reference(std::string_view digits, bool hex) {
  // Just one plus sign is dropped; a second one fails as a non-digit below.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    unsigned digit = 0;
    if (is_ascii_digit(c)) {
      digit = static_cast<unsigned>(c - '0');
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16 : 10) + digit;
    // Checking after each digit keeps the 64-bit value from wrapping on long input. For hex "41"
    // the steps are 4, then 4 * 16 + 1 = 65, the letter A.
    if (value > UINT32_MAX) return std::nullopt;
  }
  // Surrogates and values above 0x10FFFF are not characters and have no UTF-8 form.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(value);
}

// `body` is what stands between "&" and ";". Entity names are matched in exact case, and nothing
// is appended when the result is false.
bool append_entity(std::string& out, std::string_view body) {
  if (body == "lt") {
    out.push_back('<');
  } else if (body == "gt") {
    out.push_back('>');
  } else if (body == "amp") {
    out.push_back('&');
  } else if (body == "quot") {
    out.push_back('"');
  } else if (body == "apos") {
    out.push_back('\'');
  } else if (body.size() > 2 && (body.starts_with("#x") || body.starts_with("#X"))) {
    auto code = character_reference(body.substr(2), true);
    if (!code) return false;
    append_utf8(out, *code);
  } else if (body.size() > 1 && body[0] == '#') {
    auto code = character_reference(body.substr(1), false);
    if (!code) return false;
    append_utf8(out, *code);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Appends to `out` as it goes, so after a failure `out` may already hold the part before the bad
// entity. Output is not scanned again: "&amp;lt;" becomes the text "&lt;", not "<".
bool append_decoded_xml(std::string& out, std::string_view run) {
  while (true) {
    const std::size_t amp = run.find('&');
    if (amp == std::string_view::npos) {
      out.append(run);
      return true;
    }
    out.append(run.substr(0, amp));
    const std::size_t semi = run.find(';', amp + 1);
    // A bare "&" with no ";" after it is an error, not literal text.
    if (semi == std::string_view::npos) return false;
    if (!append_entity(out, run.substr(amp + 1, semi - amp - 1))) return false;
    run.remove_prefix(semi + 1);
  }
}

std::optional<std::string> decode_xml_entities(std::string_view run) {
  std::string out;
  if (!append_decoded_xml(out, run)) return std::nullopt;
  return out;
}

namespace {

// `line_feeds` line feeds stand before the offset; the line starts at `line_start`.
HandRefusal refusal_on_line(std::string_view text, std::size_t line_feeds, std::size_t line_start,
                            std::string_view reason) {
  HandRefusal refusal;
  refusal.reason = std::string(reason);
  // Lines count from 1, and the number is capped instead of wrapping when it exceeds 32 bits.
  refusal.line_number =
      static_cast<std::uint32_t>(std::min<std::size_t>(line_feeds + 1, UINT32_MAX));
  refusal.line = std::string(trim(first_line_of(text.substr(line_start))));
  return refusal;
}

}  // namespace

HandRefusal refusal_at(std::string_view text, std::size_t offset, std::string_view reason) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t line_feeds =
      static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t last_feed = before.rfind('\n');
  return refusal_on_line(text, line_feeds, last_feed == std::string_view::npos ? 0 : last_feed + 1,
                         reason);
}

// Gives the same answer as the free function, but the first call indexes every line feed so that
// later calls need just a binary search.
HandRefusal TextLines::refusal_at(std::size_t offset, std::string_view reason) {
  if (!indexed_) {
    for (std::size_t at = text_.find('\n'); at != std::string_view::npos;
         at = text_.find('\n', at + 1)) {
      feeds_.push_back(at);
    }
    indexed_ = true;
  }
  const std::size_t position = std::min(offset, text_.size());
  const auto before = std::lower_bound(feeds_.begin(), feeds_.end(), position);
  const auto line_feeds = static_cast<std::size_t>(before - feeds_.begin());
  return refusal_on_line(text_, line_feeds, line_feeds == 0 ? 0 : feeds_[line_feeds - 1] + 1,
                         reason);
}

// Reads one document in a single forward pass, keeping the open elements on an explicit
// stack so that deep nesting never deepens the call stack.
class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {
    document_.source_ = text;
    // These sizes are estimates that save reallocations; the vectors still grow when a text is
    // denser.
    document_.nodes_.reserve(text.size() / 48 + 4);
    document_.attributes_.reserve(text.size() / 24 + 4);
  }

  // Moves the document out, so a reader serves for one call. A helper that returns false has
  // already stored the refusal that `fail` hands over.
  std::expected<XmlDocument, HandRefusal> read() {
    if (!skip_misc()) return fail();
    if (at_end() || text_[pos_] != '<') return refuse(XML_NO_ELEMENT, pos_);
    if (!read_element_tree()) return fail();
    if (!skip_misc()) return fail();
    if (!at_end()) return refuse(XML_MORE_AFTER, pos_);
    return std::move(document_);
  }

 private:
  using Node = XmlDocument::Node;
  static constexpr std::uint32_t NONE = XmlDocument::NONE;

  struct Frame {
    std::uint32_t node = 0;
    std::uint32_t last_child = NONE;
    // Character data: a single entity-free run stays a view into the source; anything
    // more is gathered in the depth's scratch buffer.
    std::size_t run_offset = 0;
    // Zero also means that no run has been seen yet, which works because an empty run is not
    // recorded.
    std::size_t run_length = 0;
    bool gathered = false;
  };

  bool at_end() const { return pos_ >= text_.size(); }
  bool looking_at(std::string_view s) const { return text_.substr(pos_).starts_with(s); }

  std::unexpected<HandRefusal> refuse(std::string_view reason, std::size_t offset) {
    return std::unexpected(refusal_at(text_, offset, reason));
  }
  // Returns false so that a helper can store the refusal and leave in one statement.
  bool set_refusal(std::string_view reason, std::size_t offset) {
    refusal_ = refusal_at(text_, offset, reason);
    return false;
  }
  std::unexpected<HandRefusal> fail() { return std::unexpected(std::move(refusal_)); }

  // White space of the reader: Unicode White_Space and the byte-order mark.
  void skip_space() {
    while (pos_ < text_.size()) {
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        ++pos_;
        continue;
      }
      // Vertical tab and form feed are the ASCII spaces not handled above; they go on to the
      // general lookup.
      if (c < 0x80 && c != '\v' && c != '\f') return;
      const std::string_view rest = text_.substr(pos_);
      if (rest.starts_with(XML_BYTE_ORDER_MARK)) {
        pos_ += XML_BYTE_ORDER_MARK.size();
        continue;
      }
      const std::size_t n = white_space_prefix_length(rest);
      if (n == 0) return;
      pos_ += n;
    }
  }
  // The standard White_Space set only.
  void skip_standard_space() {
    while (pos_ < text_.size()) {
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == ' ' || (c >= '\t' && c <= '\r')) {
        ++pos_;
        continue;
      }
      if (c < 0x80) return;
      const std::size_t n = white_space_prefix_length(text_.substr(pos_));
      if (n == 0) return;
      pos_ += n;
    }
  }

  // Moves past the first `marker` searched from the "<" at the cursor.
  bool skip_past(std::string_view marker) {
    const std::size_t found = text_.find(marker, pos_);
    // The refusal points at the start of the unfinished construct, not at the end of the text.
    if (found == std::string_view::npos) return set_refusal(XML_ENDS_TOO_SOON, pos_);
    pos_ = found + marker.size();
    return true;
  }

  // White space, comments and processing instructions around the root element.
  bool skip_misc() {
    while (true) {
      skip_space();
      if (looking_at("<?")) {
        if (!skip_past("?>")) return false;
      } else if (looking_at("<!--")) {
        if (!skip_past("-->")) return false;
      } else {
        return true;
      }
    }
  }

  // A name is any non-empty run of name characters, with no stricter rule for the first one, so
  // "1a" is accepted.
  std::optional<std::string_view> read_name() {
    const std::size_t begin = pos_;
    while (pos_ < text_.size()) {
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c < 0x80) {
        if (!ASCII_NAME_CHARS[c]) break;
        ++pos_;
        continue;
      }
      const std::size_t n = name_char_length(text_.substr(pos_));
      if (n == 0) break;
      pos_ += n;
    }
    if (pos_ == begin) {
      set_refusal(XML_BAD_NAME, pos_);
      return std::nullopt;
    }
    return text_.substr(begin, pos_ - begin);
  }

  // `node` refers into the node table, which must not grow during this call; only the attribute
  // table does.
  bool read_attribute(Node& node) {
    auto name = read_name();
    if (!name) return false;
    skip_space();
    if (at_end() || text_[pos_] != '=') return set_refusal(XML_BAD_ATTRIBUTE, pos_);
    // Kept so that a missing opening quote is reported at the "=" and not after the blanks that
    // follow it.
    const std::size_t equals = pos_++;
    skip_standard_space();
    if (at_end() || (text_[pos_] != '"' && text_[pos_] != '\'')) {
      return set_refusal(XML_BAD_ATTRIBUTE, equals);
    }
    const char quote = text_[pos_++];
    const std::size_t value_start = pos_;
    const std::size_t close = text_.find(quote, value_start);
    if (close == std::string_view::npos) return set_refusal(XML_ENDS_TOO_SOON, value_start);
    // The value is stored raw, entities included; decoding and its errors are left to
    // `attribute_value`.
    document_.attributes_.push_back({*name, text_.substr(value_start, close - value_start)});
    ++node.attribute_count;
    pos_ = close + 1;
    return true;
  }

  // Reads a start tag at the cursor ("<" already checked). An empty-element tag is
  // complete at once; otherwise the element is pushed and its content follows.
  bool open_element() {
    // The stack holds the open elements, so at the limit even an empty-element tag is refused.
    if (stack_.size() >= MAX_XML_DEPTH) return set_refusal(XML_TOO_DEEP, pos_);
    const std::size_t start = pos_++;
    auto name = read_name();
    if (!name) return false;
    // An index stays valid when the node table reallocates, which a pointer or reference would
    // not.
    const auto index = static_cast<std::uint32_t>(document_.nodes_.size());
    {
      Node node;
      node.name = *name;
      node.start = start;
      // All attributes of a tag are read before another element starts, so this position and a
      // count describe them as one contiguous range.
      node.first_attribute = static_cast<std::uint32_t>(document_.attributes_.size());
      document_.nodes_.push_back(node);
    }
    // The first child hangs on its parent and each later one on the sibling before it. Remembering
    // the last child avoids walking the chain for every addition.
    if (!stack_.empty()) {
      Frame& parent = stack_.back();
      if (parent.last_child == NONE) {
        document_.nodes_[parent.node].first_child = index;
      } else {
        document_.nodes_[parent.last_child].next_sibling = index;
      }
      parent.last_child = index;
    }
    while (true) {
      skip_space();
      if (looking_at("/>")) {
        pos_ += 2;
        Node& node = document_.nodes_[index];
        // An empty element has its content start equal to its end and keeps an empty text.
        node.content_start = pos_;
        node.end = pos_;
        return true;
      }
      if (!at_end() && text_[pos_] == '>') {
        ++pos_;
        document_.nodes_[index].content_start = pos_;
        Frame frame;
        frame.node = index;
        stack_.push_back(frame);
        // The buffers are not released on closing, so later elements at the same depth reuse their
        // memory.
        if (scratch_.size() < stack_.size()) scratch_.resize(stack_.size());
        return true;
      }
      // No blank is required between attributes, since `skip_space` may move by nothing.
      if (!read_attribute(document_.nodes_[index])) return false;
    }
  }

  // Called for each stretch of text directly inside the innermost open element. In "a<b/>c" the
  // run "a" stays a range of the source; "c" then makes the element gathered, and its text becomes
  // "ac". An entity in the very first run has the same effect.
  bool add_character_data(std::size_t begin, std::size_t length) {
    Frame& frame = stack_.back();
    std::string& scratch = scratch_[stack_.size() - 1];
    const std::string_view run = text_.substr(begin, length);
    const bool plain = run.find('&') == std::string_view::npos;
    if (!frame.gathered && frame.run_length == 0 && plain) {
      frame.run_offset = begin;
      frame.run_length = length;
      return true;
    }
    if (!frame.gathered) {
      // An earlier element at this depth may have left its text in the buffer.
      scratch.clear();
      scratch.append(text_.substr(frame.run_offset, frame.run_length));
      frame.gathered = true;
    }
    if (!append_decoded_xml(scratch, run)) return set_refusal(XML_BAD_ENTITY, begin);
    return true;
  }

  void close_element() {
    // The frame and its scratch buffer are read here, so the pop has to come last.
    const Frame& frame = stack_.back();
    Node& node = document_.nodes_[frame.node];
    // The cursor already stands behind the end tag's ">", so the range from start to end covers
    // the whole element.
    node.end = pos_;
    if (frame.gathered) {
      const std::string& scratch = scratch_[stack_.size() - 1];
      node.text_decoded = true;
      // The offset must be taken before the append, while the size still marks where this text
      // will begin.
      node.text_offset = document_.decoded_text_.size();
      node.text_length = scratch.size();
      document_.decoded_text_.append(scratch);
    } else {
      node.text_offset = frame.run_offset;
      node.text_length = frame.run_length;
    }
    stack_.pop_back();
  }

  // The root element and everything inside it.
  bool read_element_tree() {
    // An empty-element root leaves the stack empty, and the loop does not run.
    if (!open_element()) return false;
    while (!stack_.empty()) {
      if (at_end()) return set_refusal(XML_ENDS_TOO_SOON, text_.size());
      if (looking_at("</")) {
        pos_ += 2;
        const std::string_view name = document_.nodes_[stack_.back().node].name;
        // Only a prefix is compared here. For an open "a", the tag "</ab>" passes this test but
        // fails below, where "b" stands instead of ">".
        if (!text_.substr(pos_).starts_with(name)) return set_refusal(XML_WRONG_END, pos_);
        pos_ += name.size();
        skip_space();
        if (at_end() || text_[pos_] != '>') return set_refusal(XML_WRONG_END, pos_);
        ++pos_;
        close_element();
      } else if (looking_at("<!--")) {
        if (!skip_past("-->")) return false;
      } else if (looking_at("<!") || looking_at("<?")) {
        // Tested after comments, which share the "<!" start. CDATA sections and processing
        // instructions inside the root are therefore refused, not skipped.
        return set_refusal(XML_UNREAD_PART, pos_);
      } else if (text_[pos_] == '<') {
        if (!open_element()) return false;
      } else {
        const std::size_t begin = pos_;
        // The current byte is not "<", so the run has at least one byte and the loop moves
        // forward.
        const void* lt = std::memchr(text_.data() + pos_, '<', text_.size() - pos_);
        const std::size_t stop =
            lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - text_.data())
               : text_.size();
        if (!add_character_data(begin, stop - begin)) return false;
        pos_ = stop;
      }
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  XmlDocument document_;
  std::vector<Frame> stack_;
  std::vector<std::string> scratch_;  // one buffer per depth, reused
  HandRefusal refusal_;
};

std::expected<XmlDocument, HandRefusal> read_xml_document(std::string_view text) {
  return XmlReader(text).read();
}

std::string_view XmlElement::name() const {
  return document_->nodes_[index_].name;
}

std::span<const XmlAttribute> XmlElement::attributes() const {
  const auto& node = document_->nodes_[index_];
  return std::span<const XmlAttribute>(document_->attributes_)
      .subspan(node.first_attribute, node.attribute_count);
}

std::string_view XmlElement::text() const {
  const auto& node = document_->nodes_[index_];
  // The same offset field means a place in the decoded text or in the source, depending on this
  // flag.
  const std::string_view from =
      node.text_decoded ? std::string_view(document_->decoded_text_) : document_->source_;
  return from.substr(node.text_offset, node.text_length);
}

std::size_t XmlElement::start() const {
  return document_->nodes_[index_].start;
}
std::size_t XmlElement::content_start() const {
  return document_->nodes_[index_].content_start;
}
std::size_t XmlElement::end() const {
  return document_->nodes_[index_].end;
}

XmlChildren XmlElement::children() const {
  return XmlChildren(document_, document_->nodes_[index_].first_child);
}

XmlChildren::iterator& XmlChildren::iterator::operator++() {
  // Must not be called on an iterator at the end, as its index names no node.
  index_ = document_->nodes_[index_].next_sibling;
  return *this;
}

// Looks at direct children only; among several with the same name the first wins.
std::optional<XmlElement> first_child(XmlElement element, std::string_view name) {
  for (XmlElement child : element.children()) {
    if (child.name() == name) return child;
  }
  return std::nullopt;
}

// A repeated attribute is kept in the table, and this returns its first occurrence.
std::optional<std::string_view> raw_attribute(XmlElement element, std::string_view name) {
  for (const XmlAttribute& attribute : element.attributes()) {
    if (attribute.name == name) return attribute.raw_value;
  }
  return std::nullopt;
}

// Nothing is returned both for an absent attribute and for one whose entities do not decode.
std::optional<std::string> attribute_value(XmlElement element, std::string_view name) {
  auto raw = raw_attribute(element, name);
  if (!raw) return std::nullopt;
  return decode_xml_entities(*raw);
}

std::string_view trimmed_text(XmlElement element) {
  return trim(element.text());
}

// Nothing means there is no such child; an empty child gives an empty view. The view must not be
// used after the document is gone, since it may point into its decoded text.
std::optional<std::string_view> child_text(XmlElement element, std::string_view name) {
  auto child = first_child(element, name);
  if (!child) return std::nullopt;
  return trimmed_text(*child);
}

}  // namespace tarvo
