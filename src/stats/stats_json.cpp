// The JSON form of a player's statistics, as the pages and the HUD read them.

#include "json/json.h"
#include "json/record.h"
#include "stats/stats_table.h"

namespace tarvo {
namespace {

constexpr auto COUNT_TOTAL =
    json::record<CountTotal>("CountTotal", json::field("count", &CountTotal::count),
                             json::field("total", &CountTotal::total));

}  // namespace

TARVO_JSON_DEFINE_WRITER(CountTotal, COUNT_TOTAL)

TARVO_JSON_WRITER(Stats) {
  writer.begin_object();
  writer.key("hands");
  writer.u64(value.hands);
  for (const StatEntry& entry : STATS) {
    writer.key(entry.json_key);
    json_write(writer, value.*entry.field);
  }
  writer.end_object();
}

}  // namespace tarvo
