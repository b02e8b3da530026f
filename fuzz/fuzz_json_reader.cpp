// Feeds any bytes to the JSON readers: the free-form parser and the readers of the stored
// records, from text and from the parsed value. What reads must write back and read again
// to the same value, a record read from text must read the same from the parsed text, and
// every refusal must point inside the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "db/practice_records.h"
#include "db/session_records.h"
#include "hands/hand_records_json.h"
#include "json/json.h"
#include "stats/hand_moves.h"
#include "stats/hand_summary.h"

using namespace tarvo;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void check_place(const json::TextError& error, std::string_view text) {
  check(error.line >= 1 && error.column <= text.size());
  check(!error.message.empty());
}

// A record read from text reads the same from the parsed text and writes back to a text
// that reads to the same record.
template <class T>
void check_record(std::string_view text,
                  const std::expected<nlohmann::json, json::TextError>& parsed) {
  const auto record = json::read_text<T>(text);
  if (!record) {
    check_place(record.error(), text);
    if (parsed) (void)json::from_value<T>(*parsed);
    return;
  }
  check(parsed.has_value());
  const auto from_value = json::from_value<T>(*parsed);
  check(from_value && *from_value == *record);
  const std::string written = json::to_compact(*record);
  const auto again = json::read_text<T>(written);
  check(again && *again == *record && json::to_compact(*again) == written);
  check(json::read_text<T>(json::to_pretty(*record)).value() == *record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = json::read_text<nlohmann::json>(text);
  if (parsed) {
    // Free-form values write and read back to the same text.
    const std::string compact = json::to_compact(*parsed);
    const auto again = json::read_text<nlohmann::json>(compact);
    check(again.has_value());
    check(json::to_compact(*again) == compact);
    const auto pretty = json::read_text<nlohmann::json>(json::to_pretty(*parsed));
    check(pretty && json::to_compact(*pretty) == compact);
  } else {
    check_place(parsed.error(), text);
  }
  check_record<HandSummary>(text, parsed);
  check_record<PracticeHand>(text, parsed);
  check_record<std::vector<StreetMove>>(text, parsed);
  check_record<std::vector<PreflopMove>>(text, parsed);
  check_record<std::vector<SessionFinish>>(text, parsed);
  check_record<std::vector<Stakes>>(text, parsed);
  check_record<std::map<SiteId, std::map<std::uint8_t, std::uint8_t>>>(text, parsed);
  check_record<std::optional<Currency>>(text, parsed);
  return 0;
}
