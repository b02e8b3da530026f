// Passes of the rate refresh against the stand-in rate service: what is asked for and when,
// what an answer changes, failures, and the thread "rates".

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"
#include "rates/ecb_service.h"
#include "rates/exchange_rates.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ecb_day;
using testing::EcbRow;

// Everything before the start day. The thread test compares only this prefix, because there the
// day comes from the real clock.
constexpr std::string_view TARGET = "/service/data/EXR/D.USD+GBP+CAD.EUR.SP00.A?startPeriod=";

// The whole request is compared as one string, so a change in the series, the parameters or their
// order fails the tests.
std::string target_from(std::string_view day) {
  return std::string(TARGET) + std::string(day) + "&format=csvdata&detail=dataonly";
}

// Noon is far from both ends of the UTC day, so the three hours some tests add (12:00 to 15:00) do
// not change the date.
platform::WallTime noon_utc(std::chrono::year_month_day day) {
  return std::chrono::sys_days(day) + 12h;
}

// One pass's surroundings: the service, the folder, the clock and what the pass reads.
struct Pass {
  testing::EcbService service;
  testing::TempFolder folder;
  testing::FakeClock clock;
  bool currency = true;
  std::optional<std::string> first_day;
  int announced = 0;
  std::shared_ptr<ExchangeRates> rates;

  // The file has to be written before load_exchange_rates reads the folder. With an empty text no
  // file is made, which gives the state of a first run.
  explicit Pass(std::chrono::year_month_day today, const std::string& file = {}) {
    clock.wall = noon_utc(today);
    if (!file.empty()) testing::write_file(folder / "exchange-rates.csv", file);
    rates = load_exchange_rates(folder.path());
  }
  // The callbacks read the fields at the time of the call, so a test can change currency or
  // first_day between two passes. They hold this, so the Pass must stay in place while they are in
  // use.
  RatesSources sources() {
    return RatesSources{[this] { return currency; }, [this] { return first_day; },
                        [this] { ++announced; }};
  }
  // Runs one pass on the calling thread with the fake clock, so no test here depends on thread
  // timing. The 5s limits a request to the local service.
  RatesPass run() {
    return rates->refresh_pass(sources(), RatesService{service.base_url(), true, 5s}, clock,
                               RatesSchedule{});
  }
  // In the order the service recorded them. Their number also shows whether a pass asked at all.
  std::vector<std::string> targets() const {
    std::vector<std::string> out;
    for (const auto& request : service.requests()) out.push_back(request.target);
    return out;
  }
  std::string file() const { return testing::read_file_bytes(folder / "exchange-rates.csv"); }
};

using std::chrono::year;
// A Saturday, so the latest weekday before it is Friday 2024-03-15.
constexpr auto SATURDAY = year(2024) / 3 / 16;

TEST(RatesPassTest, WithoutADisplayCurrencyNothingIsAsked) {
  Pass pass(SATURDAY);
  pass.currency = false;
  EXPECT_EQ(pass.run(), RatesPass::no_display_currency);
  EXPECT_TRUE(pass.targets().empty());
  EXPECT_TRUE(pass.rates->snapshot()->empty());
}

TEST(RatesPassTest, AFirstRunWithoutHandsAsksFromTodayInUtcAndKeepsTheDay) {
  Pass pass(SATURDAY);
  // East of Greenwich it is already Sunday at this moment. A pass that took the local date there
  // would ask from 2024-03-17.
  pass.clock.wall = std::chrono::sys_days(SATURDAY) + 23h + 59min;  // still Saturday in UTC
  pass.service.set_rows(ecb_day("2024-03-16", "1.0887", "0.8556", "1.4757"));
  // Taken before the pass, to show that an update publishes a new table and leaves the one a
  // reader already holds alone.
  const auto before = pass.rates->snapshot();
  EXPECT_EQ(pass.run(), RatesPass::updated);
  EXPECT_EQ(pass.targets(), std::vector<std::string>{target_from("2024-03-16")});
  EXPECT_EQ(pass.file(), "2024-03-16,1.0887,0.8556,1.4757\n");
  // The partial file is a step of the write, so nothing of it may be left behind after a
  // successful one.
  EXPECT_FALSE(fs::exists(pass.folder / "exchange-rates.csv.partial"));
  EXPECT_EQ(pass.announced, 1);
  EXPECT_TRUE(before->empty()) << "a snapshot taken before stays as it was";
  EXPECT_EQ(pass.rates->snapshot()->size(), 1U);
}

// The latest row has the clock's own date, 2024-03-16, so there is no later day to ask for.
TEST(RatesPassTest, ATableReachingTodayAsksNothing) {
  Pass pass(SATURDAY, "2024-03-16,1,1,1\n");
  EXPECT_EQ(pass.run(), RatesPass::up_to_date);
  EXPECT_TRUE(pass.targets().empty());
}

TEST(RatesPassTest, OnASaturdayFridayIsAskedAgainAndAnUnchangedAnswerChangesNothing) {
  testing::LogCapture capture;
  const std::string file = "2024-03-14,1.0925,0.8546,1.4773\n2024-03-15,1.0887,0.8556,1.4757\n";
  Pass pass(SATURDAY, file);
  // Equal to the first day of the table, so the table reaches back far enough and only its end
  // decides where the request starts.
  pass.first_day = "2024-03-14";
  pass.service.set_rows(ecb_day("2024-03-15", "1.0887", "0.8556", "1.4757"));
  EXPECT_EQ(pass.run(), RatesPass::unchanged);
  // The request starts at the latest day the table has, not at the day after it.
  EXPECT_EQ(pass.targets(), std::vector<std::string>{target_from("2024-03-15")});
  EXPECT_EQ(pass.announced, 0);
  EXPECT_EQ(pass.file(), file);
  EXPECT_TRUE(capture.records().empty());

  // The next request waits three hours, however often the thread is woken.
  pass.clock.advance(3h - 1s);
  // One second short of three hours. The next step reaches exactly three hours, which is already
  // enough.
  EXPECT_EQ(pass.run(), RatesPass::too_soon);
  pass.clock.advance(1s);
  pass.service.set_rows(ecb_day("2024-03-18", "1.0893", "0.8551", "1.4719"));
  EXPECT_EQ(pass.run(), RatesPass::updated);
  EXPECT_EQ(pass.targets().size(), 2U);
  // The service was never given the row of 2024-03-14, so finding it here shows that an answer is
  // merged into the table and does not replace it.
  EXPECT_EQ(pass.file(), file + "2024-03-18,1.0893,0.8551,1.4719\n");
  EXPECT_EQ(pass.announced, 1);
}

// The first date in the table and the startPeriod expected for it, with the first played day fixed
// by the test.
struct CoverCase {
  const char* name;
  const char* table_start;
  const char* asked_from;
};

// Hands back to 2024-01-02: a table that starts 6 days later does not reach back, one that
// starts 5 days later does (its latest day is then asked for again).
TEST(RatesPassTest, TheRequestReachesBackToTheFirstPlayedDay) {
  // From 2 January, 8 January is 6 days on and 7 January is 5. The unreadable start counts as
  // reaching back: if its row were simply dropped, the table would begin on 2024-03-14 and the
  // request would have to start at 2024-01-02.
  const std::vector<CoverCase> cases = {
      {"6 days later", "2024-01-08", "2024-01-02"},
      {"5 days later", "2024-01-07", "2024-03-14"},
      {"not a date", "1999-13-40", "2024-03-14"},
  };
  for (const CoverCase& c : cases) {
    Pass pass(SATURDAY, std::string(c.table_start) + ",1,1,1\n2024-03-14,1,1,1\n");
    pass.first_day = "2024-01-02";
    pass.service.set_rows(ecb_day("2024-01-02", "1.0956", "0.8641", "1.4565"));
    // The result is not looked at, since it depends on which rows lie after the start. Only the
    // day asked for matters here.
    pass.run();
    EXPECT_EQ(pass.targets(), std::vector<std::string>{target_from(c.asked_from)}) << c.name;
  }
}

// With status 0 no status is forced on the service, and the 404 follows from its rows: 2024-03-01
// lies before the table's only day, 2024-03-14.
struct FailedCase {
  const char* name;
  int status;
  std::vector<EcbRow> rows;
};

TEST(RatesPassTest, AFailedRequestKeepsTheTableAndWaitsThreeHours) {
  const std::vector<FailedCase> cases = {
      {"503", 503, ecb_day("2024-03-15", "1", "1", "1")},
      {"404: nothing after the start", 0, ecb_day("2024-03-01", "1", "1", "1")},
  };
  for (const FailedCase& c : cases) {
    testing::LogCapture capture;
    Pass pass(SATURDAY, "2024-03-14,1,1,1\n");
    pass.service.set_status(c.status);
    pass.service.set_rows(c.rows);
    EXPECT_EQ(pass.run(), RatesPass::failed) << c.name;
    EXPECT_EQ(pass.file(), "2024-03-14,1,1,1\n") << c.name;
    EXPECT_EQ(pass.announced, 0) << c.name;
    bool warned = false;
    // Only the start of the message is compared, because the rest depends on how the request
    // failed.
    for (const auto& record : capture.records()) {
      warned |= record.level == logging::Level::warn && record.target == "tarvo_hud_lib::rates" &&
                record.message.starts_with("Could not fetch the exchange rates: ");
    }
    EXPECT_TRUE(warned) << c.name;
    pass.clock.advance(2h);
    // A failed attempt starts the same three hours as a good one, so two hours later the service
    // is still left alone.
    EXPECT_EQ(pass.run(), RatesPass::too_soon) << c.name;
    // One request in all also shows that the failing pass did not try again by itself.
    EXPECT_EQ(pass.targets().size(), 1U) << c.name;
  }
}

// The day has usable USD and GBP rates, but its CAD value is no number and JPY is not a column of
// the table. An incomplete day gives no row, so the table keeps its single one.
TEST(RatesPassTest, AnAnswerOfOtherLinesOnlyChangesNothing) {
  Pass pass(SATURDAY, "2024-03-14,1,1,1\n");
  pass.service.set_layout(testing::EcbLayout::full_detail);
  pass.service.set_rows({{"USD", "2024-03-15", "1.0887"},
                         {"GBP", "2024-03-15", "0.8556"},
                         {"JPY", "2024-03-15", "161.69"},
                         {"CAD", "2024-03-15", "NaN"}});
  EXPECT_EQ(pass.run(), RatesPass::unchanged);
  EXPECT_EQ(pass.rates->snapshot()->size(), 1U);
}

TEST(RatesPassTest, AFileThatCannotBeWrittenStillGivesTheNewTable) {
  testing::LogCapture capture;
  Pass pass(SATURDAY, "2024-03-14,1,1,1\n");
  pass.service.set_layout(testing::EcbLayout::reordered);
  pass.service.set_rows(ecb_day("2024-03-15", "1.0887", "0.8556", "1.4757"));
  // A directory under the partial file's name makes the write fail, while the answer itself is
  // good.
  fs::create_directory(pass.folder / "exchange-rates.csv.partial");
  EXPECT_EQ(pass.run(), RatesPass::updated);
  EXPECT_EQ(pass.announced, 1);
  // Memory and file differ from here on: two rows in the snapshot, the old single row on disk. The
  // announcement follows the table in memory.
  EXPECT_EQ(pass.rates->snapshot()->size(), 2U);
  EXPECT_EQ(pass.file(), "2024-03-14,1,1,1\n");
  bool warned = false;
  for (const auto& record : capture.records()) {
    warned |= record.level == logging::Level::warn &&
              record.message.starts_with("Could not keep the exchange rates: ");
  }
  EXPECT_TRUE(warned);
}

TEST(RatesLoading, AFileThatIsNotUtf8GivesAnEmptyTable) {
  testing::TempFolder folder;
  // The byte 0xff never occurs in UTF-8. The first line is well formed, yet the whole file is
  // refused rather than the bad line alone.
  testing::write_file(folder / "exchange-rates.csv", "2024-03-14,1,1,1\n\xff\n");
  EXPECT_TRUE(load_exchange_rates(folder.path())->snapshot()->empty());
  // A folder that does not exist gives an empty table as well.
  EXPECT_TRUE(load_exchange_rates(folder / "none")->snapshot()->empty());
}

TEST(RatesRefreshThread, APassRunsWhenWoken) {
  testing::EcbService service;
  service.set_rows(ecb_day("2024-03-15", "1.0887", "0.8556", "1.4757"));
  testing::TempFolder folder;
  auto rates = load_exchange_rates(folder.path());
  // The callbacks run on the refresh thread while the test reads and writes here, hence the
  // atomics. They are captured by reference, so the thread has to be stopped before they go out of
  // scope.
  std::atomic<int> announced = 0;
  std::atomic<bool> chosen = false;
  RatesSources sources{[&] { return chosen.load(); }, [] { return std::optional<std::string>(); },
                       [&] { ++announced; }};
  rates->start_refresh(sources, RatesService{service.base_url(), true, 1min},
                       std::make_shared<platform::SystemClock>());
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(service.requests().empty()) << "no display currency yet";
  // Set before the wake. In the other order the woken pass could still see false and go back to
  // waiting.
  chosen = true;
  rates->wake_rates_refresh();
  // Waits up to 4 seconds (400 times 10 ms) and ends as soon as the request is recorded.
  for (int i = 0; i < 400 && service.requests().empty(); ++i) std::this_thread::sleep_for(10ms);
  rates->stop_refresh();
  ASSERT_EQ(service.requests().size(), 1U);
  EXPECT_TRUE(service.requests()[0].target.starts_with(TARGET));
}

TEST(RatesRefreshThread, AStopEndsTheThreadWhileARequestHangs) {
  std::atomic<bool> arrived = false;
  // The handler runs on the server's side, so arrived is atomic. The hanging reply keeps the
  // client inside its request.
  testing::LoopbackServer server([&](const testing::LoopbackRequest&) {
    arrived = true;
    testing::LoopbackReply reply;
    reply.hang = true;
    return reply;
  });
  testing::TempFolder folder;
  auto rates = load_exchange_rates(folder.path());
  RatesSources sources{[] { return true; }, [] { return std::optional<std::string>(); }, [] {}};
  rates->start_refresh(sources, RatesService{server.url(""), true, 1min},
                       std::make_shared<platform::SystemClock>());
  for (int i = 0; i < 2000 && !arrived; ++i) std::this_thread::sleep_for(5ms);
  // Without a request under way, a quick stop would prove nothing about interrupting one.
  ASSERT_TRUE(arrived);
  const auto before = std::chrono::steady_clock::now();
  rates->stop_refresh();
  // Well before the request's own limit of a minute.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

}  // namespace
}  // namespace tarvo
