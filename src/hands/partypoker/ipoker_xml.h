#pragma once
// A small XML reader for iPoker session files: one whole text becomes a tree of elements,
// or one refusal naming the reason, the line and its text. It reads a prolog of processing
// instructions and comments, elements with attributes, character data with the five named
// entities and numeric character references, and comments inside elements; anything else
// (document types, CDATA, processing instructions inside elements) is refused.
//
// The tree lives in one XmlDocument: elements are stored flat and linked by index, so the
// document is built without recursion and torn down without it. Names and raw attribute
// values are views into the source text, which must outlive the document.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// Elements nest at most this deep; a deeper one is refused with XML_TOO_DEEP.
inline constexpr std::size_t MAX_XML_DEPTH = 256;

inline constexpr std::string_view XML_NO_ELEMENT = "text where an element should be";
inline constexpr std::string_view XML_BAD_NAME = "a name that does not read";
inline constexpr std::string_view XML_BAD_ATTRIBUTE = "an attribute that does not read";
inline constexpr std::string_view XML_ENDS_TOO_SOON = "the file ends too soon";
inline constexpr std::string_view XML_WRONG_END = "an element closed by another's end";
inline constexpr std::string_view XML_UNREAD_PART = "a part of XML not read";
inline constexpr std::string_view XML_BAD_ENTITY = "an entity that does not read";
inline constexpr std::string_view XML_MORE_AFTER = "more after the end of the session";
inline constexpr std::string_view XML_TOO_DEEP = "elements nested too deeply";

struct XmlAttribute {
  std::string_view name;
  std::string_view raw_value;  // between the quotes, entities not decoded
};

class XmlDocument;
class XmlChildren;

// A handle to one element of a document; valid while the document lives and stays put.
class XmlElement {
 public:
  std::string_view name() const;
  // In the order written; duplicate names are kept.
  std::span<const XmlAttribute> attributes() const;
  // All character data directly inside the element, entities decoded, the runs before,
  // between and after its children joined as written.
  std::string_view text() const;
  // Offset of the "<" that opens the element.
  std::size_t start() const;
  // Offset just past the ">" that ends its start tag (the same as `end` for "<a/>").
  std::size_t content_start() const;
  // Offset just past the ">" of its end tag, or past the "/>" of an empty-element tag.
  std::size_t end() const;
  XmlChildren children() const;

  friend bool operator==(const XmlElement& a, const XmlElement& b) {
    return a.document_ == b.document_ && a.index_ == b.index_;
  }

 private:
  friend class XmlDocument;
  friend class XmlChildren;
  XmlElement(const XmlDocument* document, std::uint32_t index)
      : document_(document), index_(index) {}

  const XmlDocument* document_;
  std::uint32_t index_;
};

// The child elements of one element, in document order.
class XmlChildren {
 public:
  class iterator {
   public:
    using value_type = XmlElement;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    XmlElement operator*() const { return XmlElement(document_, index_); }
    iterator& operator++();
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }

   private:
    friend class XmlChildren;
    iterator(const XmlDocument* document, std::uint32_t index)
        : document_(document), index_(index) {}
    const XmlDocument* document_ = nullptr;
    std::uint32_t index_ = UINT32_MAX;
  };

  iterator begin() const { return iterator(document_, first_); }
  iterator end() const { return iterator(document_, UINT32_MAX); }

 private:
  friend class XmlElement;
  XmlChildren(const XmlDocument* document, std::uint32_t first)
      : document_(document), first_(first) {}
  const XmlDocument* document_;
  std::uint32_t first_;
};

class XmlDocument {
 public:
  XmlElement root() const { return XmlElement(this, 0); }
  std::string_view source() const { return source_; }

 private:
  friend class XmlElement;
  friend class XmlChildren;
  friend class XmlReader;

  static constexpr std::uint32_t NONE = UINT32_MAX;

  struct Node {
    std::string_view name;
    std::uint32_t first_attribute = 0;
    std::uint32_t attribute_count = 0;
    std::uint32_t first_child = NONE;
    std::uint32_t next_sibling = NONE;
    bool text_decoded = false;  // the text lies in decoded_text_, else in the source
    std::size_t text_offset = 0;
    std::size_t text_length = 0;
    std::size_t start = 0;
    std::size_t content_start = 0;
    std::size_t end = 0;
  };

  std::string_view source_;
  std::vector<Node> nodes_;
  std::vector<XmlAttribute> attributes_;
  std::string decoded_text_;
};

// Reads a whole text: one element with only white space, comments and processing
// instructions around it.
std::expected<XmlDocument, HandRefusal> read_xml_document(std::string_view text);

// The first child element whose name equals `name` byte for byte.
std::optional<XmlElement> first_child(XmlElement element, std::string_view name);

// The raw value of the first attribute of that name, entities not decoded.
std::optional<std::string_view> raw_attribute(XmlElement element, std::string_view name);

// The decoded value of the first attribute of that name; a value whose entities do not
// decode counts as absent.
std::optional<std::string> attribute_value(XmlElement element, std::string_view name);

// The element's text without white space at either end (U+FEFF is kept).
std::string_view trimmed_text(XmlElement element);

// The trimmed text of the first child of that name.
std::optional<std::string_view> child_text(XmlElement element, std::string_view name);

// Decodes the entities of one run of character data or one attribute value.
std::optional<std::string> decode_xml_entities(std::string_view run);
// The same, appending to `out`; false (with `out` partly written) when they do not decode.
bool append_decoded_xml(std::string& out, std::string_view run);

// A refusal for a byte offset of the source: the line number and trimmed text of the line
// the offset falls on (the last line, or an empty one, past the end).
HandRefusal refusal_at(std::string_view text, std::size_t offset, std::string_view reason);

// The same for many refusals of one text (one per refused game of a session): the line
// feeds are found once, on the first refusal, so a large session stays linear.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  std::string_view text() const { return text_; }
  HandRefusal refusal_at(std::size_t offset, std::string_view reason);

 private:
  std::string_view text_;
  std::vector<std::size_t> feeds_;  // offsets of every "\n"
  bool indexed_ = false;
};

}  // namespace tarvo
