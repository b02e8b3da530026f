#pragma once
// Why the database is not usable: the answer of an open that gave no connection, and of the
// check of a backup before it is restored.

#include <cstdint>

namespace tarvo {

// The newest schema version this build knows: the number of migrations.
inline constexpr std::uint32_t LATEST_SCHEMA_VERSION = 26;

struct DatabaseCheck {
  enum class Kind : std::uint8_t {
    couldNotOpen,  // every failure but a newer version; the cause is only in the log
    newerVersion,  // written by a newer build: `found` is its version, `supported` ours
  };
  Kind kind = Kind::couldNotOpen;
  std::uint32_t found = 0;
  std::uint32_t supported = 0;

  static DatabaseCheck could_not_open() { return {}; }
  static DatabaseCheck newer_version(std::uint32_t found) {
    return {Kind::newerVersion, found, LATEST_SCHEMA_VERSION};
  }

  friend bool operator==(const DatabaseCheck&, const DatabaseCheck&) = default;
};

}  // namespace tarvo
