#pragma once
// The one request sequence of every ideas-board operation: the address (the client's base and
// the operation's path), the headers in their order ("X-App-Version", "X-OS", "Accept", then a
// JSON body's "Content-Type" or the upload's own two), the send with the ordinary or the
// upload limit, and the reading of the answer into the record expected or into one of the
// board's sentences. Nothing is retried or kept. The log lines (target
// `tarvo_hud_lib::ideas`) carry no idea id, query value or value quoted from an answer.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "http/http_request.h"
#include "ideas/ideas_client.h"
#include "json/json.h"

namespace tarvo {

inline constexpr std::string_view BOARD_NOT_OPEN =
    "The ideas board is not open in this version of the app.";
inline constexpr std::string_view BOARD_UNREACHABLE =
    "The ideas board could not be reached. Check your connection and try again.";
inline constexpr std::string_view BOARD_GONE = "That is no longer on the board.";
inline constexpr std::string_view BOARD_TOO_MUCH = "Too much at once: wait a minute and try again.";
inline constexpr std::string_view BOARD_UNDERSTOOD =
    "The ideas board answered something this version of the app does not understand. Update "
    "the app and try again.";

enum class BoardAgent : std::uint8_t { ordinary, upload };

// What a request carries: nothing, an empty body, a JSON text (sent with its content type),
// or raw bytes with headers of their own.
struct BoardBody {
  enum class Kind : std::uint8_t { none, empty, json, raw };
  Kind kind = Kind::none;
  std::string bytes;
  std::vector<std::pair<std::string, std::string>> headers{};

  static BoardBody empty() { return {Kind::empty, {}}; }
  // The record written with two spaces per level.
  template <class T>
  static BoardBody json_of(const T& value) {
    return {Kind::json, json::to_pretty(value)};
  }
};

struct BoardCall {
  http::Method method = http::Method::get;
  std::string path;  // begins with "/"; ids and query values already percent-encoded
  BoardAgent agent = BoardAgent::ordinary;
  BoardBody body{};
};

// The request as it goes out (address, headers in order, body, limit).
http::Request board_http_request(const IdeasClient& client, const BoardCall& call);

// The sentence of a refused request (a status outside 200 to 299), logged at info level: the
// service's non-empty "message", else by status.
Error refused_request_error(long status, std::string_view body);

// The path with ids and the query left out, for log lines: "/ideas/:id/vote", "/ideas".
std::string path_for_log(std::string_view path);

// Every text between a pair of double quotes replaced by "…".
std::string mask_quoted_text(std::string_view text);

// Steps of reading an answer up to the JSON to decode: no answer (logged at warning level)
// and refused requests fail with their sentences; a 2xx answer gives its text ("null" when
// blank or unreadable).
Result<std::string> board_answer_json(const Result<http::Answer>& outcome);

// The sentence of an answer that does not decode, logged at error level with the path and
// the decoder's masked error.
Error undecodable_answer(std::string_view path, std::string_view decoder_error);

// The outcome of one send read into a T, or the board's sentence.
template <class T>
Result<T> read_board_answer(const Result<http::Answer>& outcome, std::string_view path) {
  TARVO_ASSIGN_OR_RETURN(const std::string text, board_answer_json(outcome));
  auto value = json::read_text<T>(text);
  if (!value) return std::unexpected(undecodable_answer(path, value.error().text()));
  return std::move(*value);
}

// One request of an operation and its answer read into a T.
template <class T>
Result<T> board_request(const IdeasBoard& board, const BoardCall& call) {
  if (!board.client) return fail(std::string(BOARD_NOT_OPEN));
  return read_board_answer<T>(http::send(board_http_request(*board.client, call)), call.path);
}

}  // namespace tarvo
