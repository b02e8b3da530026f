/*
 * Ties the members of the list query and the new post to their JSON names, through constant
 * records handed to the hook macros.
 */
#include "ideas/ideas_arguments.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto IDEAS_QUERY = json::record<IdeasQuery>(
    "IdeasQuery", json::field("kind", &IdeasQuery::kind),
    json::field("status", &IdeasQuery::status), json::field("sort", &IdeasQuery::sort),
    json::field("query", &IdeasQuery::query), json::field("mine", &IdeasQuery::mine),
    json::field("cursor", &IdeasQuery::cursor));

// post_idea also writes this record as its request body, so a name changed here changes what the
// board is sent.
constexpr auto NEW_IDEA = json::record<NewIdea>(
    "NewIdea", json::field("kind", &NewIdea::kind), json::field("title", &NewIdea::title),
    json::field("description", &NewIdea::description),
    json::field("attachmentIds", &NewIdea::attachment_ids), json::field("follow", &NewIdea::follow),
    json::field("scale", &NewIdea::scale));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(IdeasQuery, IDEAS_QUERY)
TARVO_JSON_DEFINE_HOOKS(NewIdea, NEW_IDEA)

}  // namespace tarvo
