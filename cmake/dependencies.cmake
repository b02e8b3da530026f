# Libraries of the core, all from Debian packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
# The database engine, through its C API.
find_package(SQLite3 REQUIRED)
# IANA time zones from the system's tzdata (libhowardhinnant-date-dev, target date::date-tz).
find_package(date REQUIRED)
# ZIP archives of hand histories, read entry by entry from the file (libzip-dev).
find_package(libzip REQUIRED)
# brotli: the pages embedded in the executable stay compressed until served.
pkg_check_modules(BROTLIDEC REQUIRED IMPORTED_TARGET libbrotlidec)
# The HTTP client (libcurl4-openssl-dev) and the update packages' signatures (libsodium-dev).
find_package(CURL REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# X11 window tracking: libxcb with its EWMH, ICCCM and SHAPE helpers.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-ewmh xcb-icccm xcb-shape)

add_library(tarvo_deps INTERFACE)
target_link_libraries(tarvo_deps INTERFACE
  Threads::Threads fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json
  SQLite::SQLite3 date::date-tz libzip::zip PkgConfig::BROTLIDEC CURL::libcurl
  PkgConfig::SODIUM PkgConfig::XCB)

# The command tasks' thread pool: standalone asio (libasio-dev), headers only.
find_path(ASIO_INCLUDE_DIR asio/thread_pool.hpp REQUIRED)
target_include_directories(tarvo_deps INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(tarvo_deps INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
