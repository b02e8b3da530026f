#include "hands/winamax/winamax_seats.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

constexpr std::string_view EXPECTED_SEAT = "expected a seat";
constexpr std::string_view WINAMAX_NO_STACK = "no stack";
constexpr std::string_view UNREADABLE_BOUNTY = "unreadable bounty";
constexpr std::string_view UNREADABLE_SEAT_NUMBER = "unreadable seat number";
constexpr std::string_view UNREADABLE_STACK = "unreadable stack";

}  // namespace

std::expected<SeatedPlayer, std::string_view> find_seated_player(const std::vector<HandSeat>& seats,
                                                                 std::string_view text) {
  SeatedPlayer found;
  for (const HandSeat& seat : seats) {
    const std::string_view name = seat.player;
    if (text.size() <= name.size() || text[name.size()] != ' ' || !text.starts_with(name)) {
      continue;
    }
    if (!found.seat || name.size() > found.name.size()) {
      found = {text.substr(0, name.size()), &seat};
    }
  }
  if (!found.seat) return std::unexpected(NOT_SEATED);
  return found;
}

std::expected<HandSeat, std::string_view> parse_winamax_seat(std::string_view line,
                                                             AmountKind kind) {
  if (!line.starts_with("Seat ")) return std::unexpected(EXPECTED_SEAT);
  auto number_and_rest = split_first(line.substr(5), ": ");
  if (!number_and_rest) return std::unexpected(EXPECTED_SEAT);
  auto name_and_stack = split_last(number_and_rest->second, " (");
  if (!name_and_stack || !name_and_stack->second.ends_with(')')) {
    return std::unexpected(WINAMAX_NO_STACK);
  }
  std::string_view stack = name_and_stack->second;
  stack.remove_suffix(1);
  if (auto stack_and_bounty = split_first(stack, ", ")) {
    constexpr std::string_view BOUNTY = " bounty";
    std::string_view bounty = stack_and_bounty->second;
    if (!bounty.ends_with(BOUNTY)) return std::unexpected(UNREADABLE_BOUNTY);
    bounty.remove_suffix(BOUNTY.size());
    if (!parse_euro_cents(bounty)) return std::unexpected(UNREADABLE_BOUNTY);
    stack = stack_and_bounty->first;
  }
  auto number = parse_u8(number_and_rest->first);
  if (!number) return std::unexpected(UNREADABLE_SEAT_NUMBER);
  auto chips = parse_winamax_amount(stack, kind);
  if (!chips) return std::unexpected(UNREADABLE_STACK);
  return HandSeat{*number, std::string(name_and_stack->first), *chips, false};
}

}  // namespace tarvo
