/*
 * Checks the XML reader under the iPoker parsers, from whole documents down to entities and
 * offsets. A good text gives a document whose root leads to names, attributes, children, decoded
 * text and positions in the source. A bad one gives a refusal with a reason, a line number counted
 * from 1 and that line without its outer blanks. The last test covers the helpers that turn an
 * offset into such a refusal.
 */
#include "hands/partypoker/ipoker_xml.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

std::vector<std::string> child_names(XmlElement element) {
  std::vector<std::string> names;
  for (XmlElement child : element.children()) names.emplace_back(child.name());
  return names;
}

TEST(IpokerXml, RefusesWithReasonAndLine) {
  struct Case {
    std::string text;
    std::string_view reason;
    std::uint32_t line;
    std::string line_text;
  };
  // Some reasons are less obvious. A DOCTYPE fails as a bad name because "!" cannot start one.
  // D800 is a surrogate and 110000 lies just above 10FFFF, the last Unicode code point, so neither
  // is a character. In "1 & 2<b/>;" the text ends at the child tag, so the semicolon behind it
  // does not complete the entity.
  const Case cases[] = {
      {"", XML_NO_ELEMENT, 1, ""},
      {"  \n \t", XML_NO_ELEMENT, 2, ""},
      {"text", XML_NO_ELEMENT, 1, "text"},
      {"<!DOCTYPE session>\n<session/>", XML_BAD_NAME, 1, "<!DOCTYPE session>"},
      {"<a b></a>", XML_BAD_ATTRIBUTE, 1, "<a b></a>"},
      {"<a b=c></a>", XML_BAD_ATTRIBUTE, 1, "<a b=c></a>"},
      {"<a b=", XML_BAD_ATTRIBUTE, 1, "<a b="},
      {"<a\n b=\"x></a>", XML_ENDS_TOO_SOON, 2, "b=\"x></a>"},
      {"<a>", XML_ENDS_TOO_SOON, 1, "<a>"},
      {"<a>\n<b>text</b>\n", XML_ENDS_TOO_SOON, 3, ""},
      {"<a></ab>", XML_WRONG_END, 1, "<a></ab>"},
      {"<ab></a>", XML_WRONG_END, 1, "<ab></a>"},
      {"<a></b>", XML_WRONG_END, 1, "<a></b>"},
      {"<a></a x>", XML_WRONG_END, 1, "<a></a x>"},
      {"<a><![CDATA[x]]></a>", XML_UNREAD_PART, 1, "<a><![CDATA[x]]></a>"},
      {"<a>\n  <?pi x?>\n</a>", XML_UNREAD_PART, 2, "<?pi x?>"},
      {"<a>&bogus;</a>", XML_BAD_ENTITY, 1, "<a>&bogus;</a>"},
      {"<a>&#xD800;</a>", XML_BAD_ENTITY, 1, "<a>&#xD800;</a>"},
      {"<a>&#x110000;</a>", XML_BAD_ENTITY, 1, "<a>&#x110000;</a>"},
      {"<a>&#-65;</a>", XML_BAD_ENTITY, 1, "<a>&#-65;</a>"},
      {"<a>&#99999999999;</a>", XML_BAD_ENTITY, 1, "<a>&#99999999999;</a>"},
      {"<a>&;</a>", XML_BAD_ENTITY, 1, "<a>&;</a>"},
      {"<a>&#;</a>", XML_BAD_ENTITY, 1, "<a>&#;</a>"},
      {"<a>1 & 2<b/>;</a>", XML_BAD_ENTITY, 1, "<a>1 & 2<b/>;</a>"},
      {"<a/>x", XML_MORE_AFTER, 1, "<a/>x"},
      {"<a/>\n<b/>", XML_MORE_AFTER, 2, "<b/>"},
      {"<!-- open", XML_ENDS_TOO_SOON, 1, "<!-- open"},
      {"<?xml version=\"1.0\"", XML_ENDS_TOO_SOON, 1, "<?xml version=\"1.0\""},
      {"<a>\n<!-- x</a>", XML_ENDS_TOO_SOON, 2, "<!-- x</a>"},
      {"\r\n\r\n  <a></b>  \r\n", XML_WRONG_END, 3, "<a></b>"},
  };
  for (const Case& c : cases) {
    auto read = read_xml_document(c.text);
    ASSERT_FALSE(read) << c.text;
    EXPECT_EQ(read.error().reason, c.reason) << c.text;
    EXPECT_EQ(read.error().line_number, c.line) << c.text;
    EXPECT_EQ(read.error().line, c.line_text) << c.text;
  }
}

TEST(IpokerXml, ReadsProlog) {
  const std::string text =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made by hand -->\n"
      "<session sessioncode=\"12\"><general/></session>\n<!-- after -->\n";
  // The mark, the declaration and the comments on both sides of the root are skipped; only a
  // second element or text after the root is refused.
  auto doc = read_xml_document(text);
  ASSERT_TRUE(doc) << doc.error().reason;
  EXPECT_EQ(doc->root().name(), "session");
  EXPECT_EQ(raw_attribute(doc->root(), "sessioncode"), "12");
  EXPECT_EQ(child_names(doc->root()), std::vector<std::string>{"general"});
  // End markers are searched from the opening "<", so these short forms are complete.
  EXPECT_TRUE(read_xml_document("<!--><a/>"));
  EXPECT_TRUE(read_xml_document("<?><a/>"));
}

TEST(IpokerXml, ReadsAttributes) {
  // No blank is needed between y and z, and a repeated name is kept, which makes five attributes.
  // An unknown entity in an attribute does not stop the reading, as it would in element text.
  auto doc =
      read_xml_document("<a x = \"1\" y='say \"hi\"'z=\"&amp;&lt;\" x=\"2\" bad=\"&nope;\" />");
  ASSERT_TRUE(doc) << doc.error().reason;
  const XmlElement a = doc->root();
  ASSERT_EQ(a.attributes().size(), 5u);
  EXPECT_EQ(a.attributes()[1].raw_value, "say \"hi\"");
  EXPECT_EQ(raw_attribute(a, "z"), "&amp;&lt;");
  EXPECT_EQ(attribute_value(a, "z"), "&<");
  EXPECT_EQ(attribute_value(a, "x"), "1");  // the first of two
  // An undecodable value and a missing attribute both give nullopt. A caller who must tell them
  // apart needs raw_attribute.
  EXPECT_EQ(attribute_value(a, "bad"), std::nullopt);
  EXPECT_EQ(attribute_value(a, "missing"), std::nullopt);
  EXPECT_TRUE(a.children().begin() == a.children().end());
  EXPECT_EQ(a.text(), "");
}

TEST(IpokerXml, ReadsTextAndEntities) {
  auto doc = read_xml_document(
      "<a> 1 &amp; 2 <b>&#65;&#x42;&#X43;&#+65;&apos;&quot;&gt;</b>x<!-- c -->y<c/>\n</a>");
  ASSERT_TRUE(doc) << doc.error().reason;
  const XmlElement a = doc->root();
  // Only the element's own text counts: " 1 & 2 ", "x", "y" and the line end are joined, while the
  // text of b and the comment are left out.
  EXPECT_EQ(a.text(), " 1 & 2 xy\n");
  EXPECT_EQ(trimmed_text(a), "1 & 2 xy");
  // 65, hex 42 and hex 43 are A, B and C. The hex mark may be a small or capital x, and a plus
  // sign before the number is accepted, though a minus is refused.
  EXPECT_EQ(child_text(a, "b"), "ABCA'\">");
  EXPECT_EQ(child_names(a), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(first_child(a, "d"), std::nullopt);
  EXPECT_EQ(decode_xml_entities("&#x20AC;5"),
            "\xE2\x82\xAC"
            "5");
  EXPECT_EQ(decode_xml_entities("a&b"), std::nullopt);
}

TEST(IpokerXml, KeepsOffsets) {
  const std::string text = "<s>\n <g x=\"1\" >t</g>\n <e />\n</s >";
  auto doc = read_xml_document(text);
  ASSERT_TRUE(doc) << doc.error().reason;
  // Here g starts at offset 5, its content at 15, and its end is 20, one past the closing ">".
  // Half-open ranges like this let a caller cut an element out of the source unchanged.
  const XmlElement g = *first_child(doc->root(), "g");
  EXPECT_EQ(text.substr(g.start(), g.end() - g.start()), "<g x=\"1\" >t</g>");
  EXPECT_EQ(text.substr(g.start(), g.content_start() - g.start()), "<g x=\"1\" >");
  const XmlElement e = *first_child(doc->root(), "e");
  EXPECT_EQ(text.substr(e.start(), e.end() - e.start()), "<e />");
  // An empty-element tag has no content, so both offsets fall behind its "/>".
  EXPECT_EQ(e.content_start(), e.end());
  EXPECT_EQ(doc->root().end(), text.size());
}

TEST(IpokerXml, ReadsUnicodeNames) {
  // The reader is looser than the XML standard, which does not let a name start with a digit as
  // "1x" does.
  auto doc = read_xml_document("<caf\xC3\xA9 1x=\"\" _-.:=\"\"><\xE4\xB8\xAD/></caf\xC3\xA9>");
  ASSERT_TRUE(doc) << doc.error().reason;
  EXPECT_EQ(doc->root().name(), "caf\xC3\xA9");
  EXPECT_EQ(child_names(doc->root()), std::vector<std::string>{"\xE4\xB8\xAD"});
  // A symbol is no name character.
  auto refused = read_xml_document("<\xE2\x82\xAC/>");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().reason, XML_BAD_NAME);
}

// With closed false the text also ends too soon, so a test can see which of the two faults is
// reported.
std::string nested(std::size_t depth, bool closed) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "<e>";
  if (closed) {
    for (std::size_t i = 0; i < depth; ++i) text += "</e>";
  }
  return text;
}

TEST(IpokerXml, BoundsNesting) {
  auto deepest = read_xml_document(nested(MAX_XML_DEPTH, true));
  ASSERT_TRUE(deepest) << deepest.error().reason;
  // The texts are left open, yet the reason is the depth: the limit is checked as tags open,
  // before the end of the text is reached. A reader that recursed without a limit could run out of
  // stack at a million levels.
  for (std::size_t depth : {MAX_XML_DEPTH + 1, std::size_t{1'000'000}}) {
    auto refused = read_xml_document(nested(depth, false));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().reason, XML_TOO_DEEP);
  }
  // An empty-element tag one level too deep is refused as well.
  auto empty_deep = read_xml_document(nested(MAX_XML_DEPTH, false) + "<e/>");
  ASSERT_FALSE(empty_deep);
  EXPECT_EQ(empty_deep.error().reason, XML_TOO_DEEP);
}

TEST(IpokerXml, RefusalAtOffsets) {
  const std::string text = "one\r\n  two  \r\nthree";
  EXPECT_EQ(refusal_at(text, 0, "r"), (HandRefusal{"r", 1, "one"}));
  // Offset 7 is the "t" of "two", behind the two blanks that the refusal trims.
  EXPECT_EQ(refusal_at(text, 7, "r"), (HandRefusal{"r", 2, "two"}));
  // An offset past the end counts as the last line.
  EXPECT_EQ(refusal_at(text, 999, "r"), (HandRefusal{"r", 3, "three"}));
  EXPECT_EQ(refusal_at("a\n", 2, "r"), (HandRefusal{"r", 2, ""}));
  // The indexed form finds the same lines.
  TextLines lines(text);
  // Runs one past the end, so offsets on the "\r" and "\n" characters and beyond the text are
  // compared as well.
  for (std::size_t offset = 0; offset <= text.size() + 1; ++offset) {
    EXPECT_EQ(lines.refusal_at(offset, "r"), refusal_at(text, offset, "r")) << offset;
  }
}

}  // namespace
}  // namespace tarvo
