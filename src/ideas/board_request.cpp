/*
 * Builds the outgoing request of a board operation and sorts its outcome into JSON text or a
 * sentence for the user. board_http_request runs before the send; board_answer_json takes the
 * outcome and hands a status outside 2xx to refused_request_error. When the text it returns does
 * not decode, undecodable_answer logs that through path_for_log and mask_quoted_text.
 */
#include "ideas/board_request.h"

#include <nlohmann/json.hpp>

#include "core/unicode_text.h"
#include "ideas/ideas_os.h"
#include "logging/log.h"

namespace tarvo {
namespace {

constexpr std::string_view TARGET_IDEAS = "tarvo_hud_lib::ideas";
constexpr std::string_view APP_VERSION = TARVO_VERSION;

}  // namespace

http::Request board_http_request(const IdeasClient& client, const BoardCall& call) {
  http::Request request;
  request.method = call.method;
  // The base already ends in "/ideas", so the path "/me" goes to "/ideas/me" on the host and
  // "/ideas" to "/ideas/ideas".
  request.url = client.base + call.path;
  request.headers = {{"X-App-Version", std::string(APP_VERSION)},
                     {"X-OS", ideas_os()},
                     {"Accept", "application/json"}};
  switch (call.body.kind) {
    case BoardBody::Kind::none: break;
    case BoardBody::Kind::empty: request.body = std::string(); break;
    case BoardBody::Kind::json:
      request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
      request.body = call.body.bytes;
      break;
    case BoardBody::Kind::raw: request.body = call.body.bytes; break;
  }
  // The raw case above adds no content type, so an upload's "Content-Type" arrives through this
  // loop.
  for (const auto& header : call.body.headers) request.headers.push_back(header);
  request.limit = call.agent == BoardAgent::upload ? client.upload_limit : client.ordinary_limit;
  request.allow_loopback_http = client.allow_loopback_http;
  return request;
}

Error refused_request_error(long status, std::string_view body) {
  std::string message;
  // With false for exceptions, text that is not JSON gives a discarded value; is_object() is false
  // for it and the status decides.
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_object()) {
    const auto found = parsed.find("message");
    if (found != parsed.end() && found->is_string()) message = found->get<std::string>();
  }
  logging::event(logging::Level::info, TARGET_IDEAS,
                 "The ideas board refused a request (" + std::to_string(status) + ")");
  // The service's wording wins over the status: a 404 with a "message" shows that message, one
  // without shows BOARD_GONE.
  if (!message.empty()) return Error{std::move(message)};
  if (status == 404) return Error{std::string(BOARD_GONE)};
  if (status == 429) return Error{std::string(BOARD_TOO_MUCH)};
  return Error{std::string(BOARD_UNREACHABLE)};
}

std::string path_for_log(std::string_view path) {
  path = path.substr(0, path.find('?'));
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t slash = path.find('/', at);
    pieces.push_back(path.substr(at, slash == std::string_view::npos ? slash : slash - at));
    if (slash == std::string_view::npos) break;
    at = slash + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out.push_back('/');
    // The leading slash makes piece 0 empty, so the id sits at index 2: "/ideas/a1/vote" splits
    // into "", "ideas", "a1" and "vote". "similar" is a fixed route and stays readable.
    const bool id = i == 2 && pieces.size() >= 3 && pieces[1] == "ideas" && pieces[2] != "similar";
    out.append(id ? ":id" : pieces[i]);
  }
  return out;
}

std::string mask_quoted_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inside = false;
  for (std::size_t at = 0;;) {
    const std::size_t quote = text.find('"', at);
    const std::string_view piece =
        text.substr(at, quote == std::string_view::npos ? quote : quote - at);
    // The bytes are the UTF-8 ellipsis. After an unclosed quote the rest of the text is masked
    // too.
    out.append(inside ? "\xE2\x80\xA6" : piece);
    if (quote == std::string_view::npos) break;
    out.push_back('"');
    inside = !inside;
    at = quote + 1;
  }
  return out;
}

Result<std::string> board_answer_json(const Result<http::Answer>& outcome) {
  if (!outcome) {
    logging::event(logging::Level::warn, TARGET_IDEAS,
                   "The ideas board could not be reached: " + outcome.error().message);
    return fail(std::string(BOARD_UNREACHABLE));
  }
  // A body that could not be read whole, or is not UTF-8, counts as the empty text.
  const std::string_view text = outcome->text().value_or(std::string_view());
  if (outcome->status < 200 || outcome->status > 299)
    return std::unexpected(refused_request_error(outcome->status, text));
  // A blank success becomes JSON null so that the decoder still gets valid JSON; refusals have
  // already left above.
  if (trim(text).empty()) return std::string("null");
  return std::string(text);
}

Error undecodable_answer(std::string_view path, std::string_view decoder_error) {
  logging::event(logging::Level::error, TARGET_IDEAS,
                 "The ideas board's " + path_for_log(path) +
                     " answered what the app does not read: " + mask_quoted_text(decoder_error));
  return Error{std::string(BOARD_UNDERSTOOD)};
}

}  // namespace tarvo
