#pragma once
// The error sentence: a command whose work fails because of another part answers one English
// sentence, a phrase that begins "Could not " and names the action and its object, ": " and
// the cause ("Could not read the player: the database is not open"), and logs it at error
// level (target `tarvo_hud_lib`) on the way. Every command body makes its failures here.
//
// A refusal that is no failure ("An import is already running", a screen name the checks
// turn down) is answered as its plain text, without that phrase and without a log line:
// `refusal`.

#include <string>
#include <string_view>
#include <system_error>

#include "core/result.h"
#include "db/database_error.h"

namespace tarvo {

// The sentence `what` + ": " + cause, logged at error level. One form per kind of cause: a
// text, the program's own error, a database operation's error ("the database is not open" or
// the database's text) and a system error.
std::string log_failure(std::string_view what, std::string_view cause);
std::string log_failure(std::string_view what, const Error& cause);
std::string log_failure(std::string_view what, const DbError& cause);
std::string log_failure(std::string_view what, const std::error_code& cause);

// The same as the failed result of a command body.
template <class Cause>
std::unexpected<Error> command_failure(std::string_view what, const Cause& cause) {
  return std::unexpected<Error>(Error{log_failure(what, cause)});
}

// A refusal answered as its text alone; nothing is logged.
inline std::unexpected<Error> refusal(std::string_view text) {
  return fail(std::string(text));
}

}  // namespace tarvo
