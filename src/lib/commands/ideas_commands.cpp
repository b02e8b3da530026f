/*
 * Answers the page's calls about the ideas board by turning each into one call of a board
 * function. The commands that reach the service get the shared board through `board_of` first,
 * then read and check their arguments, and only then run the operation, whose result `call.answer`
 * passes on. Every early return follows a refusal, so a call gets one answer on each path.
 */
#include "lib/commands/ideas_commands.h"

#include <memory>
#include <optional>
#include <string>

#include "ideas/ideas_arguments.h"
#include "ideas/ideas_client.h"
#include "ideas/ideas_operations.h"
#include "ideas/ideas_os.h"
#include "ideas/ideas_records.h"

namespace tarvo::commands {
namespace {

// The managed board, or the refusal already answered (none then).
std::shared_ptr<IdeasBoard> board_of(CommandCall& call) {
  // A null return means the call is already answered: the caller must just return, as a second
  // answer would be wrong.
  auto board = call.managed<IdeasBoard>("board");
  if (!board) {
    call.reject(board.error());
    return nullptr;
  }
  // Hands out a shared pointer, so the command keeps the board alive for as long as it waits on
  // the service.
  return *board;
}

}  // namespace

void ideas_available(CommandCall& call) {
  // Never fails: a board that was not registered is no board.
  const auto board = call.managed<IdeasBoard>("board");
  // The `&&` stops at a failed lookup, so `**board` is reached only with a board in hand. The
  // `tarvo::` is needed: without it the name would mean this command itself.
  call.resolve(board && tarvo::ideas_available(**board) ? "true" : "false");
}

void ideas_os(CommandCall& call) {
  call.resolve(json::to_compact(tarvo::ideas_os()));
}

void ideas_me(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  call.answer(fetch_board_account(*board));
}

void ideas_set_name(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  call.answer(set_board_name(*board, *name));
}

void ideas_list(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto query = call.argument<IdeasQuery>("query");
  if (!query) return call.reject(query.error());
  call.answer(fetch_ideas_page(*board, *query));
}

void ideas_similar(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto kind = call.argument<Kind>("kind");
  if (!kind) return call.reject(kind.error());
  auto title = call.argument<std::string>("title");
  if (!title) return call.reject(title.error());
  auto description = call.argument<std::string>("description");
  // With both `title` and `description` unreadable, only the error for `title` is reported, since
  // the checks stop at the first failure.
  if (!description) return call.reject(description.error());
  call.answer(fetch_similar_ideas(*board, *kind, *title, *description));
}

void idea_get(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto id = call.argument<std::string>("id");
  if (!id) return call.reject(id.error());
  call.answer(fetch_idea(*board, *id));
}

void idea_post(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto idea = call.argument<NewIdea>("idea");
  if (!idea) return call.reject(idea.error());
  call.answer(post_idea(*board, *idea));
}

void idea_attach(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  // A JSON payload carries no file: the operation answers that it did not reach the app.
  const RawBody* body = call.raw_body();
  // Declared outside the `if` because the upload gets a pointer into it; it has to live until that
  // call returns. Null stands for no file.
  std::optional<UploadedFile> file;
  if (body) file = UploadedFile{body->bytes, body->file_name, body->file_type};
  call.answer(upload_idea_attachment(*board, file ? &*file : nullptr));
}

void idea_vote(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto id = call.argument<std::string>("id");
  if (!id) return call.reject(id.error());
  auto voted = call.argument<bool>("voted");
  // This tests whether the argument could be read, not its value: a `voted` of false passes here
  // and is sent as `*voted`, withdrawing nothing by accident and never refused as missing.
  if (!voted) return call.reject(voted.error());
  call.answer(vote_on_idea(*board, *id, *voted));
}

void idea_follow(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto id = call.argument<std::string>("id");
  if (!id) return call.reject(id.error());
  auto following = call.argument<bool>("following");
  // As with a vote, false is a valid value and goes on to the operation; only an unreadable
  // argument is refused.
  if (!following) return call.reject(following.error());
  call.answer(follow_idea(*board, *id, *following));
}

void idea_reply(CommandCall& call) {
  const auto board = board_of(call);
  if (!board) return;
  auto id = call.argument<std::string>("id");
  if (!id) return call.reject(id.error());
  auto text = call.argument<std::string>("text");
  if (!text) return call.reject(text.error());
  auto status = call.argument<IdeaStatus>("status");
  if (!status) return call.reject(status.error());
  auto fixed_in = call.optional_argument<std::string>("fixedIn");
  // An optional argument can still fail to read, and that refuses the reply.
  if (!fixed_in) return call.reject(fixed_in.error());
  call.answer(reply_to_idea(*board, *id, *text, *status, *fixed_in));
}

}  // namespace tarvo::commands
