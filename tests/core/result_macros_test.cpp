// Passing errors on with TARVO_TRY and TARVO_ASSIGN_OR_RETURN: a value goes on, an error
// is returned as it was (also into another error type it converts to), and the expression
// is evaluated once.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/result.h"

namespace tarvo {
namespace {

struct Calls {
  int count = 0;

  Result<int> number(bool ok) {
    ++count;
    if (!ok) return fail("no number", ErrorCode::not_found);
    return 42;
  }
  Status done(bool ok) {
    ++count;
    if (!ok) return fail("not done", ErrorCode::busy);
    return {};
  }
  Result<std::unique_ptr<std::string>> owned(bool ok) {
    ++count;
    if (!ok) return fail("nothing owned");
    return std::make_unique<std::string>("kept");
  }
};

Result<int> doubled(Calls& calls, bool ok) {
  TARVO_ASSIGN_OR_RETURN(const int n, calls.number(ok));
  return 2 * n;
}

Status both(Calls& calls, bool first, bool second) {
  TARVO_TRY(calls.done(first));
  TARVO_TRY(calls.done(second));
  return {};
}

// A move-only value, and a variable assigned rather than declared; two uses on one line
// need temporaries of their own.
Result<std::string> owned_text(Calls& calls, bool ok) {
  std::unique_ptr<std::string> text;
  TARVO_ASSIGN_OR_RETURN(text, calls.owned(ok));
  // clang-format off
  TARVO_ASSIGN_OR_RETURN(int a, calls.number(true)); TARVO_ASSIGN_OR_RETURN(int b, calls.number(true));
  // clang-format on
  return *text + std::to_string(a + b);
}

// The error converts into the enclosing function's error type.
struct Wrapped {
  Error cause;
  Wrapped(Error e) : cause(std::move(e)) {}
};

std::expected<int, Wrapped> wrapped(Calls& calls, bool ok) {
  TARVO_TRY(calls.done(ok));
  TARVO_ASSIGN_OR_RETURN(int n, calls.number(ok));
  return n;
}

TEST(ResultMacros, PassValuesOnAndErrorsBack) {
  Calls calls;
  EXPECT_EQ(doubled(calls, true), 84);
  EXPECT_EQ(calls.count, 1) << "evaluated once";
  EXPECT_EQ(doubled(calls, false).error(), (Error{"no number", ErrorCode::not_found}));
  EXPECT_EQ(calls.count, 2);

  calls = {};
  EXPECT_TRUE(both(calls, true, true).has_value());
  EXPECT_EQ(calls.count, 2);
  calls = {};
  EXPECT_EQ(both(calls, false, true).error(), (Error{"not done", ErrorCode::busy}));
  EXPECT_EQ(calls.count, 1) << "stops at the first error";
  calls = {};
  EXPECT_EQ(both(calls, true, false).error().message, "not done");
  EXPECT_EQ(calls.count, 2);

  calls = {};
  EXPECT_EQ(owned_text(calls, true), "kept84");
  EXPECT_EQ(calls.count, 3);
  EXPECT_EQ(owned_text(calls, false).error().message, "nothing owned");

  calls = {};
  EXPECT_EQ(wrapped(calls, true), 42);
  EXPECT_EQ(calls.count, 2);
  EXPECT_EQ(wrapped(calls, false).error().cause, (Error{"not done", ErrorCode::busy}));
}

TEST(ResultMacros, TryCopiesTheErrorOfANamedResult) {
  Result<int> kept = fail("kept error", ErrorCode::io);
  const auto check = [&kept]() -> Status {
    TARVO_TRY(kept);
    return {};
  };
  EXPECT_EQ(check().error(), (Error{"kept error", ErrorCode::io}));
  EXPECT_EQ(kept.error().message, "kept error") << "not moved from";
  kept = 7;
  EXPECT_TRUE(check().has_value());
}

}  // namespace
}  // namespace tarvo
