#pragma once
// The ten operations of the ideas board, each one request through the board's request
// sequence (ideas/board_request.h) and one record, a boolean or one of the board's sentences:
// a page of the list, similar ideas for a draft, one idea, a new post, a vote, a follow, a
// reply, an attachment upload, the user's board account and the user's board name. Ids and
// query values are percent-encoded byte by byte. The upload's and the name's own checks come
// first and send and log nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "ideas/ideas_arguments.h"
#include "ideas/ideas_client.h"
#include "ideas/ideas_records.h"

namespace tarvo {

inline constexpr std::string_view FILE_MISSING = "The file did not reach the app.";
inline constexpr std::string_view FILE_TOO_BIG = "That file is over 10 MB.";
inline constexpr std::string_view BAD_BOARD_NAME = "A name of 3 to 24 characters.";
inline constexpr std::size_t MAX_ATTACHMENT_BYTES = 10'000'000;

// GET "/ideas" with kind, status, sort, q (trimmed), mine and cursor, the empty ones left
// out.
Result<IdeasPage> fetch_ideas_page(const IdeasBoard& board, const IdeasQuery& query);

// POST "/ideas/similar" with the draft as typed; the answer is a bare array.
Result<std::vector<IdeaSummary>> fetch_similar_ideas(const IdeasBoard& board, Kind kind,
                                                     std::string_view title,
                                                     std::string_view description);

// GET "/ideas/" and the id.
Result<Idea> fetch_idea(const IdeasBoard& board, std::string_view id);

// POST "/ideas" with the post as given.
Result<Idea> post_idea(const IdeasBoard& board, const NewIdea& idea);

// PUT (true, an empty body) or DELETE (false) ".../vote".
Result<Vote> vote_on_idea(const IdeasBoard& board, std::string_view id, bool voted);

// PUT or DELETE ".../follow": the answer's "following" when it is an object holding a
// boolean one, otherwise the state asked for.
Result<bool> follow_idea(const IdeasBoard& board, std::string_view id, bool following);

// POST ".../updates" with the text trimmed, the status and the trimmed fixedIn when it is not
// empty; the answer is the idea after the reply.
Result<Idea> reply_to_idea(const IdeasBoard& board, std::string_view id, std::string_view text,
                           IdeaStatus status, const std::optional<std::string>& fixed_in);

// The file a page sent as the call's raw body, with its "x-file-name" and "x-file-type"
// headers as they came.
struct UploadedFile {
  std::span<const std::uint8_t> bytes;
  std::optional<std::string> file_name;
  std::optional<std::string> file_type;
};

// POST "/attachments" with the upload limit; `file` null: the call carried no raw body.
Result<Attachment> upload_idea_attachment(const IdeasBoard& board, const UploadedFile* file);

// GET "/me".
Result<IdeasMe> fetch_board_account(const IdeasBoard& board);

// PUT "/v2/me" with the name trimmed, which must hold 3 to 24 characters.
Result<IdeasMe> set_board_name(const IdeasBoard& board, std::string_view name);

}  // namespace tarvo
