#pragma once
// The argument sets bench/page_queries times, the command contexts they are answered in
// (euros shown, or no display currency; rates for a few days; the user's zone UTC), and the
// checksum of an answer, shared with the test that compares the answers of two ways of
// computing them on one database.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "lib/command_call.h"
#include "lib/managed_state.h"

namespace tarvo::page_sets {

struct ArgumentSet {
  std::string command;
  std::string name;
  std::string payload;
  bool unconverted = false;  // called with no display currency set
};

// Every set, named after what the database holds (its newest hand gives the clock; its
// largest session, busiest player, nine players of the most hands and newest summarised
// tournament are named by the session and player sets).
Result<std::vector<ArgumentSet>> argument_sets(const Database& database);

// The two contexts the sets are answered in, with their settings in folders under `folder`,
// and each site's hand-history folder there (empty) as the user's own.
class PageQueryContexts {
 public:
  PageQueryContexts(std::shared_ptr<Database> database, const std::filesystem::path& folder);
  PageQueryContexts(const PageQueryContexts&) = delete;
  PageQueryContexts& operator=(const PageQueryContexts&) = delete;

  const CommandContext& of(const ArgumentSet& set) const {
    return set.unconverted ? plain_context_ : money_context_;
  }

  // The hand-history folder of `site` in the settings of both contexts.
  std::filesystem::path site_folder(SiteId site) const;

 private:
  std::filesystem::path folder_;
  NoEvents events_;
  ManagedState money_state_;
  ManagedState plain_state_;
  CommandContext money_context_;
  CommandContext plain_context_;
};

// Calls the set's command body here and now, as the dispatcher would.
CommandAnswer call_page_query(const PageQueryContexts& contexts, const ArgumentSet& set);

// A checksum of the answer (64-bit FNV-1a in hex) over its values in order, every real number
// written with 9 significant digits: answers made by another build, whose sums may add the
// same reals in another order, compare by their checksums.
std::string answer_checksum(const std::string& text);

}  // namespace tarvo::page_sets
