/*
 * Writes and reads the pair as a JSON array of hand id and EV. Text input is first parsed into a
 * JSON value and then read by the same function as a ready value, so both routes apply the same
 * checks and messages.
 */
#include "db/all_in_worth.h"

#include <nlohmann/json.hpp>

#include "json/codec.h"

namespace tarvo {
namespace {

constexpr std::string_view EXPECTED_PAIR = "a tuple of size 2";

}  // namespace

void json_write(json::Writer& writer, const AllInWorth& value) {
  writer.begin_array();
  writer.u64(value.hand);
  writer.f64(value.worth);
  writer.end_array();
}

bool json_read(json::ValueReader& reader, const nlohmann::json& source, AllInWorth& value) {
  if (!source.is_array()) return reader.fail_invalid_type(source, EXPECTED_PAIR);
  if (source.size() < 2)
    return reader.fail(json::message::invalid_length(source.size(), EXPECTED_PAIR));
  if (!json::Codec<std::uint64_t>::read(reader, source[0], value.hand) ||
      !json::Codec<double>::read(reader, source[1], value.worth)) {
    return false;
  }
  // Checked after both elements are read, so ["x", 1, 2] is refused for its first element and not
  // for its length.
  if (source.size() > 2)
    return reader.fail(json::message::invalid_length(source.size(), json::message::EXPECTED_FEWER));
  return true;
}

bool json_read(json::TextReader& reader, AllInWorth& value) {
  nlohmann::json source;
  if (!reader.read_free_value(source)) return false;
  json::ValueReader values;
  if (json_read(values, source, value)) return true;
  return reader.fail_here(values.message());
}

}  // namespace tarvo
