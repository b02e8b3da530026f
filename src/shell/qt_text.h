#pragma once
// The core's UTF-8 text as Qt strings.

#include <QString>
#include <string_view>

namespace tarvo::qt {

inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvo::qt
