#pragma once
// The ideas board's records as the service answers them and as the pages receive them: an
// idea or bug report with its history, one row of the list, a page of the list with its
// counts, the user's vote and account, and an uploaded attachment. Every key is written, an
// absent value as null, in the order below. A missing "kind" of an idea or a row reads as
// "idea" (null is refused); a missing count reads 0, also at the end of the array form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ideas/ideas_arguments.h"
#include "json/fwd.h"

namespace tarvo {

struct Person {
  std::string name;
  bool team = false;  // one of the board's staff

  friend bool operator==(const Person&, const Person&) = default;
};

struct Attachment {
  std::string id;
  std::string name;
  std::uint64_t bytes = 0;
  std::string content_type;
  std::string url;

  friend bool operator==(const Attachment&, const Attachment&) = default;
};

// One entry of an idea's history, tagged by "kind": a reply {"kind":"reply","author","atMs",
// "text","emailed"} or a status change {"kind":"status","author","atMs","to","fixedIn"}.
struct Update {
  enum class Kind : std::uint8_t { reply, status };
  Kind kind = Kind::reply;
  Person author;
  std::uint64_t at_ms = 0;
  std::string text;                     // reply
  std::uint64_t emailed = 0;            // reply
  IdeaStatus to = IdeaStatus::review;   // status
  std::optional<std::string> fixed_in;  // status

  friend bool operator==(const Update&, const Update&) = default;
};

// The app an idea was reported from.
struct System {
  std::optional<std::string> version;
  std::optional<std::string> os;
  std::optional<std::uint32_t> scale;

  friend bool operator==(const System&, const System&) = default;
};

struct Tally {
  std::string name;
  std::uint64_t count = 0;

  friend bool operator==(const Tally&, const Tally&) = default;
};

// Where a bug was seen too: by system and by app version.
struct SeenOn {
  std::vector<Tally> os;
  std::vector<Tally> versions;

  friend bool operator==(const SeenOn&, const SeenOn&) = default;
};

struct Idea {
  std::string id;
  Kind kind = Kind::idea;
  std::string title;
  std::string description;
  Person author;
  std::uint64_t created_ms = 0;
  std::uint64_t votes = 0;
  bool voted = false;
  bool following = false;
  IdeaStatus status = IdeaStatus::review;
  std::optional<std::string> fixed_in;
  std::vector<Attachment> attachments;
  std::vector<Update> updates;
  std::vector<Person> voters;
  std::uint64_t followers = 0;
  std::optional<System> reported_with;
  std::optional<SeenOn> seen_on;

  friend bool operator==(const Idea&, const Idea&) = default;
};

// One row of the list.
struct IdeaSummary {
  std::string id;
  Kind kind = Kind::idea;
  std::string title;
  std::string excerpt;
  Person author;
  std::uint64_t created_ms = 0;
  std::uint64_t votes = 0;
  bool voted = false;
  bool following = false;
  IdeaStatus status = IdeaStatus::review;
  std::optional<std::string> fixed_in;
  std::uint64_t attachments = 0;  // how many
  std::optional<std::string> thumbnail_url;
  std::uint64_t team_replies = 0;
  std::optional<std::uint64_t> last_team_reply_ms;

  friend bool operator==(const IdeaSummary&, const IdeaSummary&) = default;
};

struct StatusCounts {
  std::uint64_t all = 0, review = 0, planned = 0, progress = 0, shipped = 0, declined = 0,
                confirmed = 0, fixed = 0, cant_reproduce = 0, not_bug = 0;

  friend bool operator==(const StatusCounts&, const StatusCounts&) = default;
};

struct IdeasPage {
  std::vector<IdeaSummary> ideas;
  StatusCounts counts;
  std::optional<std::string> next_cursor;  // none on the last page

  friend bool operator==(const IdeasPage&, const IdeasPage&) = default;
};

struct Vote {
  std::uint64_t votes = 0;
  bool voted = false;
  bool following = false;

  friend bool operator==(const Vote&, const Vote&) = default;
};

// The user's account on the board.
struct IdeasMe {
  std::optional<std::string> name;  // none while no display name is set
  std::string email;
  bool team = false;

  friend bool operator==(const IdeasMe&, const IdeasMe&) = default;
};

TARVO_JSON_HOOKS(Person);
TARVO_JSON_HOOKS(Attachment);
TARVO_JSON_HOOKS(Update);
TARVO_JSON_HOOKS(System);
TARVO_JSON_HOOKS(Tally);
TARVO_JSON_HOOKS(SeenOn);
TARVO_JSON_HOOKS(Idea);
TARVO_JSON_HOOKS(IdeaSummary);
TARVO_JSON_HOOKS(StatusCounts);
TARVO_JSON_HOOKS(IdeasPage);
TARVO_JSON_HOOKS(Vote);
TARVO_JSON_HOOKS(IdeasMe);

}  // namespace tarvo
