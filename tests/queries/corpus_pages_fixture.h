#pragma once
// A database of the corpus's hands as an import stores them (the PokerStars and GGPoker
// files), with kept all-in EVs, notes (one that the bench's search finds) and labels, for the
// tests that answer bench/page_queries's sets on it. It skips without the corpus.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/all_in_evs.h"
#include "db/database.h"
#include "db/digests/digest_store.h"
#include "db/labels.h"
#include "db/open_database.h"
#include "db/player_notes.h"
#include "store/derived_rows.h"
#include "support/corpus.h"
#include "support/stored_corpus.h"
#include "support/temp_folder.h"

namespace tarvo::testing {

class CorpusPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto corpus = corpus_dir();
    if (!corpus) GTEST_SKIP() << "no corpus of hand histories on this machine";
    const auto path = folder_.path() / "tarvo-hud.sqlite";
    db_ = std::make_shared<Database>(path, open_database(path), *UserZone::named("UTC"));
    ASSERT_TRUE(db_->is_open());
    auto stored = db_->write([&](const sqlite::Connection& c) -> Result<bool> {
      store_pokerstars_corpus(c, *corpus);
      const UserZone zone = *UserZone::named("UTC");
      for (const auto& file : files_under(*corpus / "ggpoker")) {
        store_file(c, read_file_bytes(file), SiteId::ggpoker, {"Hero"}, zone, FileSource::folder());
      }
      // A few kept all-in EVs, notes (one that a search finds) and labels.
      TARVO_ASSIGN_OR_RETURN(auto pending, read_pending_all_ins(c, 30));
      std::vector<AllInValue> evs;
      for (const PendingAllIn& hand : pending) evs.push_back({hand.id, -2.5, hand.site});
      TARVO_TRY(store_all_in_evs(c, evs));
      TARVO_ASSIGN_OR_RETURN(auto players,
                             c.prepare("SELECT site, player FROM counters GROUP BY site, player "
                                       "ORDER BY sum(hands) DESC, player LIMIT 6"));
      int n = 0;
      TARVO_TRY(sqlite::each_row(players, [&](const sqlite::Statement& row) -> Status {
        TARVO_ASSIGN_OR_RETURN(auto site_text, row.get<std::string>(0));
        TARVO_ASSIGN_OR_RETURN(auto player, row.get<std::string>(1));
        const SiteId site = site_from_name(site_text).value_or(SiteId::pokerstars);
        if (n % 2 == 0) TARVO_TRY(store_player_note(c, site, player, n == 0 ? "grab" : "tight"));
        if (n % 3 != 2) TARVO_TRY(write_player_label(c, site, player, n < 3 ? 1 : 4));
        ++n;
        return {};
      }));
      return true;
    });
    ASSERT_TRUE(stored) << stored.error().cause.message;
    auto hands = db_->read([](const sqlite::Connection& c) {
      return sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hands");
    });
    ASSERT_TRUE(hands);
    ASSERT_GT(*hands, 10'000);
  }

  // Marks the digests complete or not, without touching them.
  void set_digests_complete(bool complete) {
    auto done = db_->write([&](const sqlite::Connection& c) {
      return complete ? c.execute("INSERT OR REPLACE INTO meta (key, value) VALUES ('digests', ?1)",
                                  DIGESTS_VERSION)
                      : c.execute("DELETE FROM meta WHERE key = 'digests'");
    });
    ASSERT_TRUE(done);
  }

  TempFolder folder_;
  std::shared_ptr<Database> db_;
};

}  // namespace tarvo::testing
