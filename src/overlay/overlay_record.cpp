/*
 * Creates overlay records and converts between an overlay number and its window label. Both
 * directions share one prefix, so a label made from a number parses back to that number.
 */
#include "overlay/overlay_record.h"

#include <string_view>

namespace tarvo {
namespace {

constexpr std::string_view OVERLAY_LABEL_PREFIX = "overlay-";

}  // namespace

OverlayRecord new_overlay_record(std::uint32_t number, HistoryTable table,
                                 const WindowRect& frame) {
  // Fields not set below keep their defaults: scale 1.0, not ready, not shown, and a fresh push
  // lock.
  OverlayRecord record;
  record.number = number;
  record.table = std::move(table);
  record.label = overlay_label(number);
  record.frame = frame;
  return record;
}

std::string overlay_label(std::uint32_t number) {
  std::string label(OVERLAY_LABEL_PREFIX);
  label.append(std::to_string(number));
  return label;
}

std::optional<std::uint32_t> overlay_label_number(std::string_view label) {
  if (!label.starts_with(OVERLAY_LABEL_PREFIX)) return std::nullopt;
  std::string_view rest = label.substr(OVERLAY_LABEL_PREFIX.size());
  if (rest.starts_with('+')) rest.remove_prefix(1);
  if (rest.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the label is.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace tarvo
