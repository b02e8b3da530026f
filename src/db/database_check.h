#pragma once
// Why the database is not usable: the answer of an open that gave no connection, and of the
// check of a backup before it is restored. As the page asks for it (`database_problem`):
// tagged by "kind", {"kind":"newerVersion","found":27,"supported":26} or
// {"kind":"couldNotOpen"}; a usable database answers null.

#include <cstdint>

#include "json/fwd.h"

namespace tarvo {

// The newest schema version this build knows: the number of migrations.
inline constexpr std::uint32_t LATEST_SCHEMA_VERSION = 28;

struct DatabaseCheck {
  enum class Kind : std::uint8_t {
    newerVersion,  // written by a newer build: `found` is its version, `supported` ours
    couldNotOpen,  // every other failure; the cause is only in the log
  };
  Kind kind = Kind::couldNotOpen;
  std::uint32_t found = 0;      // newerVersion: the file's schema version
  std::uint32_t supported = 0;  // newerVersion: the newest version this build reads

  static DatabaseCheck newer_version(std::uint32_t found, std::uint32_t supported) {
    return {Kind::newerVersion, found, supported};
  }
  static DatabaseCheck could_not_open() { return {Kind::couldNotOpen, 0, 0}; }

  friend bool operator==(const DatabaseCheck&, const DatabaseCheck&) = default;
};

TARVO_JSON_WRITER(DatabaseCheck);

}  // namespace tarvo
