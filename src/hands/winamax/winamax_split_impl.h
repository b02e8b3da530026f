#pragma once
// The block walk behind split_winamax_hands, a template so that the file parsers need not
// keep every block at once.

#include "core/unicode_text.h"

namespace tarvo {

template <typename OnBlock>
void for_each_winamax_block(std::string_view text, OnBlock&& on_block) {
  LineSplitter lines(skip_byte_order_marks(text));
  HandBlock block;
  std::uint32_t number = 0;
  while (auto line = lines.next()) {
    ++number;
    const std::string_view kept = trim_end(*line);
    if (kept.empty()) {
      if (!block.empty()) {
        on_block(static_cast<const HandBlock&>(block));
        block.clear();
      }
      continue;
    }
    block.emplace_back(number, kept);
  }
  if (!block.empty()) on_block(static_cast<const HandBlock&>(block));
}

}  // namespace tarvo
