// A process killed by SIGSEGV leaves a crash record only while reports are on, and the next
// start sends it as one event, then deletes it.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "logging/crash_handler.h"
#include "reporting/crash_record.h"
#include "reporting/report_client.h"
#include "reporting/start_error_reports.h"
#include "support/ingest_double.h"
#include "support/killed_child.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;

// Ends with the signal, through the crash handler.
[[noreturn]] void fault(int ready_fd) {
  testing::tell_parent_ready(ready_fd);
  volatile int* nowhere = nullptr;
  *nowhere = 1;
  _exit(98);
}

TEST(CrashReportTest, ASegmentationFaultIsSentByTheNextStartOnlyWithReportsOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "reports on" : "reports off");
    testing::TempFolder data;
    const pid_t child = testing::start_child([&](int ready_fd) {
      logging::install_crash_handler();
      logging::arm_crash_record(data.path(), std::make_shared<std::atomic<bool>>(on));
      fault(ready_fd);
    });
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(std::filesystem::exists(data.path() / logging::CRASH_RECORD_FILE), on);

    // The next start, reports on.
    testing::IngestDouble ingest;
    ReportBuild build;
    build.dsn = ingest.dsn();
    build.allow_loopback_http = true;
    ReportStart start = start_error_reports(std::make_shared<std::atomic<bool>>(true), build);
    send_crash_record(*start.gate, data.path());
    ASSERT_TRUE(start.gate->client->flush(5000ms));
    EXPECT_FALSE(std::filesystem::exists(data.path() / logging::CRASH_RECORD_FILE));
    const auto events = ingest.events();
    ASSERT_EQ(events.size(), on ? 1u : 0u);
    if (on) {
      const auto& exception = events[0].event["exception"]["values"][0];
      EXPECT_EQ(exception["type"], "SIGSEGV");
      EXPECT_EQ(exception["value"], "the program crashed with SIGSEGV at 0x0");
      EXPECT_FALSE(exception["stacktrace"]["frames"].empty());
    }
    start.gate->client->close(0ms);
  }
}

}  // namespace
}  // namespace tarvo
