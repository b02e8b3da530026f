/*
 * Ties each record to a constexpr table of JSON keys and member pointers, then gives that table to
 * the macro that defines the hooks declared in the header. The key strings are what the pages see,
 * so renaming a member leaves the JSON unchanged, while changing a key breaks its readers.
 */
#include "db/page_records.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto PLAYER_NOTE =
    json::record<PlayerNote>("PlayerNote", json::field("note", &PlayerNote::note),
                             json::field("updatedAt", &PlayerNote::updated_at));

constexpr auto IMPORT_RECORD = json::record<ImportRecord>(
    "ImportRecord", json::field("id", &ImportRecord::id),
    json::field("importedAt", &ImportRecord::imported_at),
    json::field("files", &ImportRecord::files), json::field("hands", &ImportRecord::hands));

constexpr auto SITE_HANDS = json::record<SiteHands>(
    "SiteHands", json::field("site", &SiteHands::site), json::field("hands", &SiteHands::hands));

constexpr auto DONE_TOTAL = json::record<DoneTotal>(
    "DoneTotal", json::field("done", &DoneTotal::done), json::field("total", &DoneTotal::total));

}  // namespace

// These stand outside the unnamed namespace because they must match the header's declarations in
// `tarvo`.
TARVO_JSON_DEFINE_HOOKS(PlayerNote, PLAYER_NOTE)
TARVO_JSON_DEFINE_HOOKS(ImportRecord, IMPORT_RECORD)
TARVO_JSON_DEFINE_HOOKS(SiteHands, SITE_HANDS)
TARVO_JSON_DEFINE_HOOKS(DoneTotal, DONE_TOTAL)

}  // namespace tarvo
