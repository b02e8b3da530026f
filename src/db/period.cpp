/*
 * Converts a Period to and from JSON in two forms: a bare name for the fixed kinds and an object
 * for a range of days. Both readers pass through `read_period`, so they accept the same values and
 * differ only in how they report a mismatch.
 */
#include "db/period.h"

#include <nlohmann/json.hpp>

#include "json/codec.h"

namespace tarvo {
namespace {

bool read_period(const nlohmann::json& source, Period& value) {
  json::ValueReader names;
  std::size_t index = 0;
  // The index found is the Kind itself, so PERIOD_NAMES must keep the order of the enum: "30d" is
  // index 2, last30Days.
  if (json::detail::read_enum_index(names, source, PERIOD_NAMES, index)) {
    value = Period{static_cast<Period::Kind>(index), {}, {}};
    return true;
  }
  if (!source.is_object()) return false;
  const auto from = source.find("from");
  const auto to = source.find("to");
  if (from == source.end() || to == source.end() || !from->is_string() || !to->is_string())
    return false;
  value = Period{Period::Kind::days, from->get<std::string>(), to->get<std::string>()};
  return true;
}

}  // namespace

void json_write(json::Writer& writer, const Period& value) {
  // `days` is 5, one past the last of the five names, so it must not reach the lookup.
  if (value.kind != Period::Kind::days)
    return writer.string(PERIOD_NAMES[static_cast<std::size_t>(value.kind)]);
  writer.begin_object();
  writer.plain_key("from");
  writer.string(value.from);
  writer.plain_key("to");
  writer.string(value.to);
  writer.end_object();
}

bool json_read(json::ValueReader& reader, const nlohmann::json& source, Period& value) {
  if (read_period(source, value)) return true;
  return reader.fail(std::string(PERIOD_MISMATCH));
}

bool json_read(json::TextReader& reader, Period& value) {
  nlohmann::json source;
  if (!reader.read_free_value(source)) return false;
  if (read_period(source, value)) return true;
  return reader.fail_here(std::string(PERIOD_MISMATCH));
}

}  // namespace tarvo
