/*
 * Turns a phrase and a cause into one sentence, logs it and returns the same text; the overloads
 * for typed errors only fetch the cause's text and pass it to the string form.
 */
#include "lib/error_sentence.h"

#include "logging/log.h"

namespace tarvo {

std::string log_failure(std::string_view what, std::string_view cause) {
  std::string sentence;
  // The 2 is the length of ": ", so the three appends need no second allocation.
  sentence.reserve(what.size() + 2 + cause.size());
  sentence.append(what).append(": ").append(cause);
  logging::event(logging::Level::error, logging::TARGET_APP, sentence);
  return sentence;
}

std::string log_failure(std::string_view what, const Error& cause) {
  return log_failure(what, cause.message);
}

std::string log_failure(std::string_view what, const DbError& cause) {
  return log_failure(what, cause.text());
}

std::string log_failure(std::string_view what, const std::error_code& cause) {
  return log_failure(what, cause.message());
}

}  // namespace tarvo
