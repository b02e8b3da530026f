/*
 * Describes how the board's answers map onto C++ records: each constant pairs JSON names with
 * members, and the hook macros at the end make it available to the JSON code. board_request
 * decodes an answer through these hooks; when that fails, the user gets the sentence that the app
 * does not understand the answer. The names are therefore a contract with the service, and a
 * change to one must match what the service sends.
 */
#include "ideas/ideas_records.h"

#include "json/record.h"
#include "json/tagged.h"

namespace tarvo {
namespace {

constexpr auto PERSON = json::record<Person>("Person", json::field("name", &Person::name),
                                             json::field("team", &Person::team));

// The record that upload_idea_attachment returns. Its id is what a later post lists in
// NewIdea::attachment_ids, so the upload has to come before the post.
constexpr auto ATTACHMENT = json::record<Attachment>(
    "Attachment", json::field("id", &Attachment::id), json::field("name", &Attachment::name),
    json::field("bytes", &Attachment::bytes), json::field("contentType", &Attachment::content_type),
    json::field("url", &Attachment::url));

// One struct serves both kinds of update, and the "kind" member tells which it is. The variants
// list the JSON names that belong to each: author and atMs are in both, text and emailed go with a
// reply, to and fixedIn with a status change. A new field needs its json::field entry below and
// its name in the list of each variant that carries it.
constexpr auto UPDATE = json::tagged<Update>(
    "Update", &Update::kind,
    std::array{json::variant("reply", "Reply", {"author", "atMs", "text", "emailed"}),
               json::variant("status", "Status", {"author", "atMs", "to", "fixedIn"})},
    json::field("author", &Update::author), json::field("atMs", &Update::at_ms),
    json::field("text", &Update::text), json::field("emailed", &Update::emailed),
    json::field("to", &Update::to), json::field("fixedIn", &Update::fixed_in));

constexpr auto SYSTEM =
    json::record<System>("System", json::field("version", &System::version),
                         json::field("os", &System::os), json::field("scale", &System::scale));

constexpr auto TALLY = json::record<Tally>("Tally", json::field("name", &Tally::name),
                                           json::field("count", &Tally::count));

constexpr auto SEEN_ON = json::record<SeenOn>("SeenOn", json::field("os", &SeenOn::os),
                                              json::field("versions", &SeenOn::versions));

// The full post, as fetch_idea, post_idea and reply_to_idea return it. Here kind alone is marked
// defaulted(), as it is in the summary below; keep the two alike so that a post reads the same in
// the list and on its own.
constexpr auto IDEA = json::record<Idea>(
    "Idea", json::field("id", &Idea::id), json::field("kind", &Idea::kind).defaulted(),
    json::field("title", &Idea::title), json::field("description", &Idea::description),
    json::field("author", &Idea::author), json::field("createdMs", &Idea::created_ms),
    json::field("votes", &Idea::votes), json::field("voted", &Idea::voted),
    json::field("following", &Idea::following), json::field("status", &Idea::status),
    json::field("fixedIn", &Idea::fixed_in), json::field("attachments", &Idea::attachments),
    json::field("updates", &Idea::updates), json::field("voters", &Idea::voters),
    json::field("followers", &Idea::followers), json::field("reportedWith", &Idea::reported_with),
    json::field("seenOn", &Idea::seen_on));

// The shorter form used for similar ideas, with an excerpt where the full post has its
// description. Names shared with Idea are written out again here, so renaming one on the service's
// side means changing both records.
constexpr auto IDEA_SUMMARY = json::record<IdeaSummary>(
    "IdeaSummary", json::field("id", &IdeaSummary::id),
    json::field("kind", &IdeaSummary::kind).defaulted(), json::field("title", &IdeaSummary::title),
    json::field("excerpt", &IdeaSummary::excerpt), json::field("author", &IdeaSummary::author),
    json::field("createdMs", &IdeaSummary::created_ms), json::field("votes", &IdeaSummary::votes),
    json::field("voted", &IdeaSummary::voted), json::field("following", &IdeaSummary::following),
    json::field("status", &IdeaSummary::status), json::field("fixedIn", &IdeaSummary::fixed_in),
    json::field("attachments", &IdeaSummary::attachments),
    json::field("thumbnailUrl", &IdeaSummary::thumbnail_url),
    json::field("teamReplies", &IdeaSummary::team_replies),
    json::field("lastTeamReplyMs", &IdeaSummary::last_team_reply_ms));

// Apart from "all", the keys are the same words as IDEA_STATUS_NAMES. A new status needs its
// enumerator, its name at the same position in that array and a count here. Each count is marked
// defaulted(), unlike most fields of the other records.
constexpr auto STATUS_COUNTS = json::record<StatusCounts>(
    "StatusCounts", json::field("all", &StatusCounts::all).defaulted(),
    json::field("review", &StatusCounts::review).defaulted(),
    json::field("planned", &StatusCounts::planned).defaulted(),
    json::field("progress", &StatusCounts::progress).defaulted(),
    json::field("shipped", &StatusCounts::shipped).defaulted(),
    json::field("declined", &StatusCounts::declined).defaulted(),
    json::field("confirmed", &StatusCounts::confirmed).defaulted(),
    json::field("fixed", &StatusCounts::fixed).defaulted(),
    json::field("cantReproduce", &StatusCounts::cant_reproduce).defaulted(),
    json::field("notBug", &StatusCounts::not_bug).defaulted());

// nextCursor is the value to hand back as IdeasQuery::cursor when asking for the page after this
// one.
constexpr auto IDEAS_PAGE = json::record<IdeasPage>(
    "IdeasPage", json::field("ideas", &IdeasPage::ideas), json::field("counts", &IdeasPage::counts),
    json::field("nextCursor", &IdeasPage::next_cursor));

// The answer to a vote also carries the follow state. follow_idea does not use this record; it
// looks up "following" in the plain JSON itself.
constexpr auto VOTE = json::record<Vote>("Vote", json::field("votes", &Vote::votes),
                                         json::field("voted", &Vote::voted),
                                         json::field("following", &Vote::following));

// Both reading the account and setting the board name answer with this record, so a change of name
// returns the account's fields without a second request.
constexpr auto IDEAS_ME = json::record<IdeasMe>("IdeasMe", json::field("name", &IdeasMe::name),
                                                json::field("email", &IdeasMe::email),
                                                json::field("team", &IdeasMe::team));

}  // namespace

// The hooks stand outside the unnamed namespace so that other source files can link to them, while
// the record constants stay private to this one.
TARVO_JSON_DEFINE_HOOKS(Person, PERSON)
TARVO_JSON_DEFINE_HOOKS(Attachment, ATTACHMENT)
TARVO_JSON_DEFINE_HOOKS(Update, UPDATE)
TARVO_JSON_DEFINE_HOOKS(System, SYSTEM)
TARVO_JSON_DEFINE_HOOKS(Tally, TALLY)
TARVO_JSON_DEFINE_HOOKS(SeenOn, SEEN_ON)
TARVO_JSON_DEFINE_HOOKS(Idea, IDEA)
TARVO_JSON_DEFINE_HOOKS(IdeaSummary, IDEA_SUMMARY)
TARVO_JSON_DEFINE_HOOKS(StatusCounts, STATUS_COUNTS)
TARVO_JSON_DEFINE_HOOKS(IdeasPage, IDEAS_PAGE)
TARVO_JSON_DEFINE_HOOKS(Vote, VOTE)
TARVO_JSON_DEFINE_HOOKS(IdeasMe, IDEAS_ME)

}  // namespace tarvo
