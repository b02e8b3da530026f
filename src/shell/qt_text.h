#pragma once
// The core's UTF-8 text as Qt strings.

#include <string_view>

#include <QString>

namespace tarvo::qt {

inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvo::qt
