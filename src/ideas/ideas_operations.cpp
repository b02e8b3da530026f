/*
 * Carries out the operations of the ideas board: each function checks or trims its input where
 * needed, assembles a BoardCall from method, path, limit and body, and passes it to board_request,
 * which sends it and decodes the answer into the type named in the call. Small helpers build the
 * paths, query strings and header values. The functions keep no state; they read the client from
 * the board passed in, and without one board_request fails before anything is sent.
 */
#include "ideas/ideas_operations.h"

#include <nlohmann/json.hpp>

#include "core/unicode_text.h"
#include "http/header_values.h"
#include "ideas/board_request.h"
#include "ideas/percent_encoding.h"
#include "json/record.h"

namespace tarvo {
namespace {

// The bodies the board is sent besides a new post.
struct SimilarDraft {
  Kind kind = Kind::idea;
  std::string title;
  std::string description;
};

struct ReplyBody {
  std::string text;
  IdeaStatus status = IdeaStatus::review;
  std::optional<std::string> fixed_in;
};

struct BoardName {
  std::string name;
};

// These bodies are sent and not read back, so they get writer hooks instead of the full hooks that
// NewIdea has.
TARVO_JSON_WRITER(SimilarDraft);
TARVO_JSON_WRITER(ReplyBody);
TARVO_JSON_WRITER(BoardName);

constexpr auto SIMILAR_DRAFT =
    json::record<SimilarDraft>("SimilarDraft", json::field("kind", &SimilarDraft::kind),
                               json::field("title", &SimilarDraft::title),
                               json::field("description", &SimilarDraft::description));

// With no fixed_in the "fixedIn" key is absent from the JSON, which is why reply_to_idea turns a
// blank one into none.
constexpr auto REPLY_BODY = json::record<ReplyBody>(
    "ReplyBody", json::field("text", &ReplyBody::text), json::field("status", &ReplyBody::status),
    json::field("fixedIn", &ReplyBody::fixed_in).left_out_when_none());

constexpr auto BOARD_NAME =
    json::record<BoardName>("BoardName", json::field("name", &BoardName::name));

TARVO_JSON_DEFINE_WRITER(SimilarDraft, SIMILAR_DRAFT)
TARVO_JSON_DEFINE_WRITER(ReplyBody, REPLY_BODY)
TARVO_JSON_DEFINE_WRITER(BoardName, BOARD_NAME)

// The JSON text of an enumeration value, as a query value.
template <class E>
std::string_view name_of(E value) {
  // The enumerator's number is the index, so each name array must keep the order of its
  // enumeration: IdeasSort::new_ is 1 and gives "new".
  return json_enum_names(value)[static_cast<std::size_t>(value)];
}

// The id alone is encoded; rest is appended as it stands and must already be valid path text, such
// as "/vote".
std::string idea_path(std::string_view id, std::string_view rest = {}) {
  return "/ideas/" + percent_encode_segment(id) + std::string(rest);
}

void add_pair(std::string& query, std::string_view key, std::string_view value) {
  // Skipping comes before the separator is chosen, so the first pair actually written gets '?'
  // whichever ones were left out.
  if (value.empty()) return;
  query.push_back(query.empty() ? '?' : '&');
  query.append(key).push_back('=');
  query.append(percent_encode_segment(value));
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é" (C3 A9) counts
  // once. This counts code points: a letter followed by a combining accent counts as two.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A header of the upload as it came, when every byte of it passes on as it is.
std::optional<std::string> plain_header(const std::optional<std::string>& value) {
  // A value that does not pass is dropped whole, not repaired; the caller puts its own fallback in
  // its place.
  if (!value || !http::is_plain_header_value(*value)) return std::nullopt;
  return value;
}

}  // namespace

Result<IdeasPage> fetch_ideas_page(const IdeasBoard& board, const IdeasQuery& query) {
  std::string pairs;
  // A default query ends up as "/ideas?kind=idea&sort=top": status and cursor are none, mine is
  // false, and the empty search text is skipped by add_pair.
  add_pair(pairs, "kind", name_of(query.kind));
  if (query.status) add_pair(pairs, "status", name_of(*query.status));
  add_pair(pairs, "sort", name_of(query.sort));
  add_pair(pairs, "q", trim(query.query));
  if (query.mine) add_pair(pairs, "mine", "1");
  if (query.cursor) add_pair(pairs, "cursor", *query.cursor);
  return board_request<IdeasPage>(board, {http::Method::get, "/ideas" + pairs});
}

Result<std::vector<IdeaSummary>> fetch_similar_ideas(const IdeasBoard& board, Kind kind,
                                                     std::string_view title,
                                                     std::string_view description) {
  const SimilarDraft draft{kind, std::string(title), std::string(description)};
  return board_request<std::vector<IdeaSummary>>(
      board,
      {http::Method::post, "/ideas/similar", BoardAgent::ordinary, BoardBody::json_of(draft)});
}

Result<Idea> fetch_idea(const IdeasBoard& board, std::string_view id) {
  return board_request<Idea>(board, {http::Method::get, idea_path(id)});
}

Result<Idea> post_idea(const IdeasBoard& board, const NewIdea& idea) {
  return board_request<Idea>(
      board, {http::Method::post, "/ideas", BoardAgent::ordinary, BoardBody::json_of(idea)});
}

Result<Vote> vote_on_idea(const IdeasBoard& board, std::string_view id, bool voted) {
  return board_request<Vote>(
      board, {voted ? http::Method::put : http::Method::delete_, idea_path(id, "/vote"),
              BoardAgent::ordinary, voted ? BoardBody::empty() : BoardBody{}});
}

Result<bool> follow_idea(const IdeasBoard& board, std::string_view id, bool following) {
  TARVO_ASSIGN_OR_RETURN(
      const nlohmann::json answer,
      board_request<nlohmann::json>(
          board, {following ? http::Method::put : http::Method::delete_, idea_path(id, "/follow"),
                  BoardAgent::ordinary, following ? BoardBody::empty() : BoardBody{}}));
  // A failed request has already returned above. The answer is read as plain JSON because its
  // shape is not fixed: a blank 2xx body arrives as null, which is no object, so the state asked
  // for is returned.
  if (answer.is_object()) {
    const auto found = answer.find("following");
    if (found != answer.end() && found->is_boolean()) return found->get<bool>();
  }
  return following;
}

Result<Idea> reply_to_idea(const IdeasBoard& board, std::string_view id, std::string_view text,
                           IdeaStatus status, const std::optional<std::string>& fixed_in) {
  ReplyBody body{std::string(trim(text)), status, std::nullopt};
  if (fixed_in && !trim(*fixed_in).empty()) body.fixed_in = std::string(trim(*fixed_in));
  return board_request<Idea>(board, {http::Method::post, idea_path(id, "/updates"),
                                     BoardAgent::ordinary, BoardBody::json_of(body)});
}

Result<Attachment> upload_idea_attachment(const IdeasBoard& board, const UploadedFile* file) {
  // Both checks come before the bytes are copied and before board_request looks for a client, so a
  // missing file is reported even when the board is not open. Exactly 10,000,000 bytes still pass.
  if (!file) return fail(std::string(FILE_MISSING));
  if (file->bytes.size() > MAX_ATTACHMENT_BYTES) return fail(std::string(FILE_TOO_BIG));
  BoardBody body;
  body.kind = BoardBody::Kind::raw;
  // The file is just a view of bytes held elsewhere, so the body takes its own copy. The explicit
  // length keeps zero bytes inside the file.
  body.bytes.assign(reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size());
  body.headers = {
      {"Content-Type", plain_header(file->file_type).value_or("application/octet-stream")},
      {"X-File-Name", plain_header(file->file_name).value_or("file")}};
  return board_request<Attachment>(
      board, {http::Method::post, "/attachments", BoardAgent::upload, std::move(body)});
}

Result<IdeasMe> fetch_board_account(const IdeasBoard& board) {
  return board_request<IdeasMe>(board, {http::Method::get, "/me"});
}

Result<IdeasMe> set_board_name(const IdeasBoard& board, std::string_view name) {
  const std::string_view trimmed = trim(name);
  const std::size_t characters = character_count(trimmed);
  // Both bounds are inclusive and apply to the trimmed name in characters, not bytes: "  Zoé "
  // counts as 3 and passes, though "Zoé" takes 4 bytes.
  if (characters < 3 || characters > 24) return fail(std::string(BAD_BOARD_NAME));
  return board_request<IdeasMe>(board, {http::Method::put, "/v2/me", BoardAgent::ordinary,
                                        BoardBody::json_of(BoardName{std::string(trimmed)})});
}

}  // namespace tarvo
