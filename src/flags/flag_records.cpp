/*
 * Reads and writes the flag records as JSON, with one table of fields per record that the hooks
 * and the functions below work from.
 */
#include "flags/flag_records.h"

#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SAVED_FLAGS =
    json::record<SavedFlags>("Saved", json::field("installId", &SavedFlags::install_id).defaulted(),
                             json::field("flags", &SavedFlags::flags).defaulted());

// Not defaulted, unlike the saved flags: a missing "flags" taken as an empty map would make the
// store drop the flags it holds.
constexpr auto FLAGS_ANSWER =
    json::record<FlagsAnswer>("Answer", json::field("flags", &FlagsAnswer::flags));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SavedFlags, SAVED_FLAGS)
TARVO_JSON_DEFINE_HOOKS(FlagsAnswer, FLAGS_ANSWER)

Result<SavedFlags> read_saved_flags(std::string_view text) {
  return json::from_text<SavedFlags>(text);
}

Result<FlagsAnswer> read_flags_answer(std::string_view text) {
  return json::from_text<FlagsAnswer>(text);
}

std::string saved_flags_text(const SavedFlags& saved) {
  return json::to_pretty(saved);
}

}  // namespace tarvo
