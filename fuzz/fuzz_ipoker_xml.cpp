// Fuzzes the iPoker XML reader and the partypoker session parser on arbitrary bytes.
// Besides crashes, hangs and sanitizer findings it stops on broken promises: element
// offsets out of order, a refused game with a stored text, and a stored one-game text
// that does not read back to the hand it was written for.
//   build-fuzz/fuzz/fuzz_ipoker_xml -dict=fuzz/ipoker_xml.dict -max_total_time=600 SEEDS/

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hands/partypoker/ipoker_session.h"
#include "hands/partypoker/ipoker_tournament.h"
#include "hands/partypoker/ipoker_xml.h"

namespace {

void walk_tree(const tarvo::XmlDocument& document, std::size_t size) {
  std::vector<tarvo::XmlElement> pending = {document.root()};
  while (!pending.empty()) {
    const tarvo::XmlElement element = pending.back();
    pending.pop_back();
    if (!(element.start() < element.content_start() && element.content_start() <= element.end() &&
          element.end() <= size)) {
      __builtin_trap();
    }
    for (const tarvo::XmlAttribute& attribute : element.attributes()) {
      (void)tarvo::decode_xml_entities(attribute.raw_value);
    }
    (void)tarvo::trimmed_text(element);
    for (tarvo::XmlElement child : element.children()) {
      if (child.start() < element.content_start() || child.end() > element.end()) __builtin_trap();
      pending.push_back(child);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto document = tarvo::read_xml_document(text)) walk_tree(*document, size);
  (void)tarvo::is_ipoker_session(text);
  for (const tarvo::HandTextResult& item : tarvo::parse_ipoker_session(text)) {
    if (!item.result.has_value()) {
      if (!item.text.empty()) __builtin_trap();
      continue;
    }
    if (!tarvo::is_ipoker_session(item.text)) __builtin_trap();
    if (!(tarvo::parse_one_partypoker_hand(item.text) == item.result)) __builtin_trap();
  }
  const std::vector<std::string> screen_names = {"Hero"};
  (void)tarvo::parse_ipoker_tournament(text, screen_names);
  return 0;
}
