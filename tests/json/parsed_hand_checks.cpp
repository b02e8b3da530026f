/*
 * Compares the JSON text written for a ParsedHand with the hand itself, member by member,
 * including key order and number kinds. expect_parsed_hand_json first checks the top-level key
 * list and then works through the members, passing nested parts to small helpers for amounts,
 * optional numbers, currencies, cards and actions. Each helper takes the caller's `where` text and
 * adds it to its failures, so that a mismatch can be traced to its hand. Parsing into ordered_json
 * is essential, as a sorted object type would hide a wrong order of members.
 */
#include "parsed_hand_checks.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Json = nlohmann::ordered_json;

// Returns the keys as they stood in the text, because ordered_json keeps insertion order.
std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Requires exactly these keys in this order, so an extra, missing or moved member fails. An ASSERT
// leaves only this helper; the calling function carries on.
void expect_keys(const Json& object, std::initializer_list<const char*> keys,
                 const std::string& where) {
  ASSERT_TRUE(object.is_object()) << where;
  EXPECT_EQ(keys_of(object), std::vector<std::string>(keys.begin(), keys.end())) << where;
}

// Checks the kind before the value, because get would also convert a float: 5.0 would compare
// equal to 5 but is not an unsigned integer. It also serves for ids, seat numbers and levels.
void expect_amount(const Json& value, Amount amount, const std::string& where) {
  EXPECT_TRUE(value.is_number_unsigned()) << where;
  EXPECT_EQ(value.get<std::uint64_t>(), amount) << where;
}

// An absent number must be written as null, not left out or written as zero. A present one is
// widened to 64 bits, so one helper serves optionals of different integer types.
template <class T>
void expect_optional_number(const Json& value, const std::optional<T>& number,
                            const std::string& where) {
  if (!number) {
    EXPECT_TRUE(value.is_null()) << where;
  } else {
    EXPECT_TRUE(value.is_number_unsigned()) << where;
    EXPECT_EQ(value.get<std::uint64_t>(), static_cast<std::uint64_t>(*number)) << where;
  }
}

// Follows the same rule as optional numbers: null when there is no currency, otherwise its name.
void expect_currency(const Json& value, const std::optional<Currency>& currency,
                     const std::string& where) {
  if (!currency) {
    EXPECT_TRUE(value.is_null()) << where;
  } else {
    EXPECT_EQ(value, currency_name(*currency)) << where;
  }
}

void expect_cards(const Json& value, const std::vector<Card>& cards, const std::string& where) {
  ASSERT_TRUE(value.is_array()) << where;
  // The sizes must agree before the loop, which uses one index for both sequences; the order of
  // the cards counts too.
  ASSERT_EQ(value.size(), cards.size()) << where;
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(value[i], cards[i].text()) << where;
}

void expect_player_cards(const Json& value, const PlayerCards& cards, const std::string& where) {
  expect_keys(value, {"player", "cards"}, where);
  EXPECT_EQ(value["player"], cards.player) << where;
  expect_cards(value["cards"], cards.cards, where);
}

void expect_player_amounts(const Json& value, const std::vector<PlayerAmount>& amounts,
                           const std::string& where) {
  ASSERT_TRUE(value.is_array()) << where;
  // Equal sizes are required first, since the loop bound comes from the expected list and indexes
  // the written one.
  ASSERT_EQ(value.size(), amounts.size()) << where;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    expect_keys(value[i], {"player", "amount"}, where);
    EXPECT_EQ(value[i]["player"], amounts[i].player) << where;
    expect_amount(value[i]["amount"], amounts[i].amount, where);
  }
}

// The members of an action depend on its type: fold and check have only the kind, a raise has "by"
// and "to", and the remaining types have one amount.
void expect_action_kind(const Json& value, const ActionKind& kind, const std::string& where) {
  ASSERT_TRUE(value.is_object()) << where;
  EXPECT_EQ(value["kind"], action_type_name(kind.type)) << where;
  switch (kind.type) {
    case ActionType::fold:
    case ActionType::check: expect_keys(value, {"kind"}, where); break;
    // A raise carries two figures and no "amount", so both are compared, each with its own field.
    case ActionType::raise:
      expect_keys(value, {"kind", "by", "to"}, where);
      expect_amount(value["by"], kind.by, where);
      expect_amount(value["to"], kind.to, where);
      break;
    // A newly added action type lands here and is expected to have a single amount; one with other
    // members needs its own case.
    default:
      expect_keys(value, {"kind", "amount"}, where);
      expect_amount(value["amount"], kind.amount, where);
  }
}

}  // namespace

void expect_parsed_hand_json(const std::string& written, const ParsedHand& hand,
                             const std::string& where) {
  // Malformed text makes parse throw, which ends the check before any comparison.
  const Json j = Json::parse(written);
  // The full list in written order. Changing the record's members means changing this list and
  // adding a comparison below.
  std::vector<std::string> keys = {"site",       "id",       "siteNumber", "format",   "smallBlind",
                                   "bigBlind",   "currency", "playedAt",   "table",    "maxSeats",
                                   "buttonSeat", "seats",    "hero",       "actions",  "board",
                                   "shown",      "uncalled", "collected",  "totalPot", "rake",
                                   "tournament", "finishes", "bounties",   "cashDrop"};
  // siteNumber and cashDrop are left out of the object when the hand lacks them, so 24 expected
  // keys shrink to as few as 22. Other optional members, such as hero, currency and tournament,
  // keep their key and hold null.
  if (!hand.site_number) std::erase(keys, "siteNumber");
  if (!hand.cash_drop) std::erase(keys, "cashDrop");
  // Must stop the function on a mismatch: j is const, and its operator[] requires the key to
  // exist, so the lookups below depend on this check.
  ASSERT_EQ(keys_of(j), keys) << where;

  EXPECT_EQ(j["site"], site_name(hand.site)) << where;
  expect_amount(j["id"], hand.id, where);
  // The key exists only when the hand has a site number, so it may be looked up only under this
  // condition.
  if (hand.site_number) {
    EXPECT_EQ(j["siteNumber"], *hand.site_number) << where;
  }
  EXPECT_EQ(j["format"], table_format_name(hand.format)) << where;
  expect_amount(j["smallBlind"], hand.small_blind, where);
  expect_amount(j["bigBlind"], hand.big_blind, where);
  expect_currency(j["currency"], hand.currency, where);
  expect_keys(j["playedAt"], {"local", "zone"}, where);
  EXPECT_EQ(j["playedAt"]["local"], hand.played_at.local) << where;
  EXPECT_EQ(j["playedAt"]["zone"], hand.played_at.zone) << where;
  EXPECT_EQ(j["table"], hand.table) << where;
  expect_amount(j["maxSeats"], hand.max_seats, where);
  expect_amount(j["buttonSeat"], hand.button_seat, where);

  // Sizes are compared before the loop so that indexing by the hand's seats cannot run past the
  // written list.
  ASSERT_EQ(j["seats"].size(), hand.seats.size()) << where;
  for (std::size_t i = 0; i < hand.seats.size(); ++i) {
    const Json& seat = j["seats"][i];
    expect_keys(seat, {"number", "player", "stack", "sittingOut"}, where);
    expect_amount(seat["number"], hand.seats[i].number, where);
    EXPECT_EQ(seat["player"], hand.seats[i].player) << where;
    expect_amount(seat["stack"], hand.seats[i].stack, where);
    EXPECT_EQ(seat["sittingOut"], hand.seats[i].sitting_out) << where;
  }
  // A hand without a hero still has the key, with null as its value.
  if (hand.hero) {
    expect_player_cards(j["hero"], *hand.hero, where);
  } else {
    EXPECT_TRUE(j["hero"].is_null()) << where;
  }
  ASSERT_EQ(j["actions"].size(), hand.actions.size()) << where;
  for (std::size_t i = 0; i < hand.actions.size(); ++i) {
    const Json& action = j["actions"][i];
    // The action type sits in a nested "kind" object, while allIn stays beside it and is present
    // for each type of action.
    expect_keys(action, {"street", "player", "kind", "allIn"}, where);
    EXPECT_EQ(action["street"], street_name(hand.actions[i].street)) << where;
    EXPECT_EQ(action["player"], hand.actions[i].player) << where;
    expect_action_kind(action["kind"], hand.actions[i].kind, where);
    EXPECT_EQ(action["allIn"], hand.actions[i].all_in) << where;
  }
  expect_cards(j["board"], hand.board, where);
  ASSERT_EQ(j["shown"].size(), hand.shown.size()) << where;
  for (std::size_t i = 0; i < hand.shown.size(); ++i)
    expect_player_cards(j["shown"][i], hand.shown[i], where);
  expect_player_amounts(j["uncalled"], hand.uncalled, where);
  expect_player_amounts(j["collected"], hand.collected, where);
  expect_amount(j["totalPot"], hand.total_pot, where);
  expect_amount(j["rake"], hand.rake, where);
  // The nested tournament object is examined only when the hand has one; otherwise the member must
  // be null.
  if (hand.tournament) {
    const Json& t = j["tournament"];
    expect_keys(t, {"id", "buyIn", "level", "buyInCents", "currency"}, where);
    expect_amount(t["id"], hand.tournament->id, where);
    EXPECT_EQ(t["buyIn"], hand.tournament->buy_in) << where;
    expect_amount(t["level"], hand.tournament->level, where);
    // Within a tournament the price in cents and the currency may each be unknown, independently
    // of the other, and are then null.
    expect_optional_number(t["buyInCents"], hand.tournament->buy_in_cents, where);
    expect_currency(t["currency"], hand.tournament->currency, where);
  } else {
    EXPECT_TRUE(j["tournament"].is_null()) << where;
  }
  ASSERT_EQ(j["finishes"].size(), hand.finishes.size()) << where;
  for (std::size_t i = 0; i < hand.finishes.size(); ++i) {
    const Json& finish = j["finishes"][i];
    expect_keys(finish, {"player", "place", "prize"}, where);
    EXPECT_EQ(finish["player"], hand.finishes[i].player) << where;
    // Place and prize are separately optional, so a finish may have one without the other; the
    // missing one is null.
    expect_optional_number(finish["place"], hand.finishes[i].place, where);
    expect_optional_number(finish["prize"], hand.finishes[i].prize, where);
  }
  expect_player_amounts(j["bounties"], hand.bounties, where);
  // Mirrors the removal from the key list above: without a cash drop there is no key to look up.
  if (hand.cash_drop) {
    expect_amount(j["cashDrop"], *hand.cash_drop, where);
  }
}

}  // namespace tarvo::testing
