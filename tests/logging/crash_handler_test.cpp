// Crashes are logged with their place, target `panic`, then the earlier handler ends the process.

#include "logging/crash_handler.h"

#include <signal.h>

#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace tarvo::logging {
namespace {

TEST(CrashHandler, ThePayloadAsText) {
  // Text is found in a standard exception, a std::string and a C string. Any other payload, and an
  // empty exception pointer, has none, which log_panic replaces with a fixed sentence.
  EXPECT_EQ(exception_text(std::make_exception_ptr(std::runtime_error("boom"))), "boom");
  EXPECT_EQ(exception_text(std::make_exception_ptr(std::string("owned text"))), "owned text");
  EXPECT_EQ(exception_text(std::make_exception_ptr("borrowed text")), "borrowed text");
  EXPECT_EQ(exception_text(std::make_exception_ptr(42)), std::nullopt);
  EXPECT_EQ(exception_text(nullptr), std::nullopt);
}

TEST(CrashHandler, TheEventOfOneCrash) {
  testing::LogCapture log;
  log_panic(std::string("index out of range"), location_text(std::source_location::current()));
  log_panic(std::nullopt, location_text(std::nullopt));
  const auto records = log.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].level, Level::error);
  EXPECT_EQ(records[0].target, "panic");
  EXPECT_EQ(records[0].message, "index out of range");
  ASSERT_NE(records[0].field("location"), nullptr);
  // The location starts with the bare file name, without its folders, so it does not depend on
  // where the sources were built.
  EXPECT_TRUE(records[0].field("location")->starts_with("crash_handler_test.cpp:"))
      << *records[0].field("location");
  EXPECT_EQ(records[1].message, "panicked with a payload that is not text");
  EXPECT_EQ(*records[1].field("location"), "unknown");
}

class CrashHandlerDeath : public ::testing::Test {
 protected:
  // In this style GoogleTest starts the test program afresh for the dying statement instead of
  // only forking. That suits tests that start threads, and the crash handler is installed in the
  // child alone.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CrashHandlerDeath, AnUncaughtExceptionIsLogged) {
  // The exception is thrown on a thread of its own because GoogleTest may catch one thrown in the
  // test's body. Leaving a thread's function uncaught, it leads to std::terminate. The text is a
  // pattern looked for in the child's error output.
  EXPECT_DEATH(
      {
        install_crash_handler();
        std::thread([] { throw std::runtime_error("boom"); }).join();
      },
      "panic: boom location=");
  EXPECT_DEATH(
      {
        install_crash_handler();
        std::thread([] { throw 42; }).join();
      },
      "panic: panicked with a payload that is not text location=");
}

TEST_F(CrashHandlerDeath, ABrokenInvariantAndAFatalSignal) {
  // Here panic is called without installing the handler first: it logs and ends the process by
  // itself. The line number is matched as any digits, so moving the code does not break the test.
  EXPECT_DEATH(panic("the seat is not at the table"),
               "panic: the seat is not at the table location=\"crash_handler_test.cpp:[0-9]+\"");
  // A signal carries no exception, so the message names the signal instead. Raising it by hand
  // avoids relying on undefined behaviour to cause the crash.
  EXPECT_DEATH(
      {
        install_crash_handler();
        ::raise(SIGSEGV);
      },
      "panic: the program crashed with SIGSEGV location=");
}

}  // namespace
}  // namespace tarvo::logging
