# The headers that every target precompiles: the standard library's most used ones and the
# heavy libraries of the core. Each target's sources see them as if included first.
set(TARVO_CORE_PCH
  <algorithm> <array> <chrono> <cstddef> <cstdint> <expected> <filesystem> <functional> <map>
  <memory> <optional> <set> <span> <string> <string_view> <system_error> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp> <spdlog/spdlog.h>)
# The tests add GoogleTest and GoogleMock.
set(TARVO_TEST_PCH ${TARVO_CORE_PCH} <gtest/gtest.h> <gmock/gmock.h>)
# The application adds the Qt headers most of its sources use.
set(TARVO_APP_PCH ${TARVO_CORE_PCH} <QApplication> <QJsonDocument> <QObject> <QString>
  <QWebEnginePage> <QWebEngineProfile> <QWebEngineView> <QWidget>)
