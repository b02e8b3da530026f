/*
 * Constructing the fixture makes the folder, names a database file in it and opens that file, so a
 * test body starts with an open connection. Tests pass db() to the code they try and check the
 * rows with count(), text() and version(). A test that needs a second handle on the same file
 * takes path().
 */
#pragma once
// A fresh database on disk, opened and migrated as the application opens it, for the hand
// store's tests.

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "db/open_database.h"
#include "db/sqlite_connection.h"
#include "fakes/recording_refusal_reporter.h"
#include "stats/local_time.h"
#include "support/temp_folder.h"

namespace tarvo::testing {

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() : path_(folder_ / "tarvo-hud.sqlite"), connection_(open()) {}

  // Runs in the initializer list, where ADD_FAILURE alone cannot stop the test and there is no
  // connection to return, hence the abort.
  sqlite::Connection open() {
    auto opened = open_database(path_);
    if (!opened) {
      ADD_FAILURE() << "the test database did not open";
      std::abort();
    }
    return std::move(*opened);
  }

  const sqlite::Connection& db() const { return connection_; }
  const std::filesystem::path& path() const { return path_; }

  // A failed query fails the test and gives -1, which no count(*) yields.
  std::int64_t count(std::string_view sql) const {
    auto n = sqlite::query_value<std::int64_t>(connection_, sql);
    if (!n) ADD_FAILURE() << sql << ": " << n.error().message;
    return n.value_or(-1);
  }

  std::string text(std::string_view sql) const {
    auto t = sqlite::query_value<std::string>(connection_, sql);
    if (!t) ADD_FAILURE() << sql << ": " << t.error().message;
    return t.value_or("?");
  }

  // Gives 0 without a failure both when the row is absent and when the query fails.
  std::int64_t version() const {
    auto v = sqlite::query_row<std::int64_t>(connection_,
                                             "SELECT value FROM meta WHERE key = 'version'");
    return v && *v ? **v : 0;
  }

  UserZone zone_ = *UserZone::named("UTC");
  RecordingRefusalReporter reporter_;

 private:
  // The order matters: path_ is built from folder_, and open() reads path_. Destruction runs
  // backwards, so the connection goes before its folder.
  TempFolder folder_;
  std::filesystem::path path_;
  sqlite::Connection connection_;
};

}  // namespace tarvo::testing
