/*
 * Keeps a page call's delivery function and spends it on the first answer; an empty `deliver_`
 * marks a call that is settled or moved away.
 */
#include "lib/command_dispatcher.h"

#include <utility>

namespace tarvo {

Responder::Responder(Deliver deliver) : deliver_(std::move(deliver)) {}

// A moved-from `std::function` may still hold its target, so the exchange empties the source;
// otherwise its destructor could answer the call too.
Responder::Responder(Responder&& other) noexcept : deliver_(std::exchange(other.deliver_, {})) {}

Responder& Responder::operator=(Responder&& other) noexcept {
  if (this != &other) {
    if (deliver_) settle(CommandAnswer::failure("the command gave no answer"));
    deliver_ = std::exchange(other.deliver_, {});
  }
  return *this;
}

Responder::~Responder() {
  if (deliver_) settle(CommandAnswer::failure("the command gave no answer"));
}

void Responder::resolve(std::string json) {
  settle(CommandAnswer::success(std::move(json)));
}

void Responder::reject(std::string sentence) {
  settle(CommandAnswer::failure(std::move(sentence)));
}

void Responder::settle(CommandAnswer answer) {
  // Emptied before delivery, so a settle made during it finds nothing left to call.
  Deliver deliver = std::exchange(deliver_, {});
  if (deliver) deliver(std::move(answer));
}

std::string not_allowed_sentence(std::string_view command) {
  std::string sentence = "Command ";
  sentence.append(command).append(" not allowed by ACL");
  return sentence;
}

}  // namespace tarvo
