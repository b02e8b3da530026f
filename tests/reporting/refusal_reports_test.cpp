/*
 * Checks how a parser's refusal of a hand becomes a report event. A refusal goes into
 * ReportedRefusals, which looks at the gate's switch, the sink and the site, masks the reason and
 * the offending line, and hands the event to the sink. The sink here keeps the events in memory,
 * so a test can compare each field or find that nothing came. The tests also check that refusals
 * of one kind get equal fingerprints and that names, amounts and cards do not get through.
 */
#include "reporting/refusal_reports.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Takes the place of the client behind the reporter. Setting client_runs to false plays a client
// that is not running, and send keeps the events in the order they came.
class RecordingSink final : public RefusalEventSink {
 public:
  bool running() const override { return client_runs; }
  bool send(ReportEvent event) override {
    events.push_back(std::move(event));
    return true;
  }
  bool client_runs = true;
  std::vector<ReportEvent> events;
};

// The members are built in the order they stand, so gate and sink exist before reporter takes
// them, and the constructor body sets the switch last. Tests keep changing gate and sink through
// the shared pointers afterwards.
struct Reporter {
  explicit Reporter(bool reports_on) {
    gate->report_switch = std::make_shared<std::atomic<bool>>(reports_on);
  }
  std::shared_ptr<ReportGate> gate = std::make_shared<ReportGate>();
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  ReportedRefusals reporter{gate, sink};
};

// The amount 1500 stands in both the reason and the line, so both have to be masked.
const HandRefusal SEAT_REFUSAL{.reason = "seat 3 holds 1500 chips twice",
                               .line_number = 4,
                               .line = "Seat 3: Ann (1500 in chips)"};

TEST(ParserRefusalReports, EventCarriesTheShapeAndTheMaskedReason) {
  Reporter r(true);
  r.reporter.report_parser_refusal(SiteId::pokerstars, "Seat 3: Ann (1500 in chips)\nAnn: folds",
                                   SEAT_REFUSAL);
  ASSERT_EQ(r.sink->events.size(), 1u);
  const ReportEvent& event = r.sink->events.front();
  EXPECT_EQ(event.level, ReportLevel::warning);
  EXPECT_EQ(event.message, "parser refused a hand: seat N holds N chips twice");
  EXPECT_EQ(event.logger, "refusals");
  // The site, the masked reason and the shape, in this order. "seat 3 holds 1500 chips twice"
  // becomes "seat N holds N chips twice", and Ann becomes <?>.
  EXPECT_EQ(event.fingerprint, (std::vector<std::string>{"pokerstars", "seat N holds N chips twice",
                                                         "Seat N: <?> (N in chips)"}));
  EXPECT_EQ(event.tags, (std::map<std::string, std::string>{{"site", "pokerstars"}}));
  EXPECT_EQ(event.extra, (nlohmann::json{{"shape", "Seat N: <?> (N in chips)"}}));
}

TEST(ParserRefusalReports, NamesTheClientLanguageWhenOneIsSet) {
  Reporter r(true);
  r.gate->pokerstars_locale.with([](std::optional<std::string>& locale) { locale = "de_DE"; });
  r.reporter.report_parser_refusal(SiteId::partypoker, "", SEAT_REFUSAL);
  ASSERT_EQ(r.sink->events.size(), 1u);
  const ReportEvent& event = r.sink->events.front();
  // The PartyPoker words do not include "Seat" or "in chips", so the same line masks further, and
  // the closing bracket goes with the masked words. The locale is added although the refusal is
  // from another site than PokerStars.
  EXPECT_EQ(event.extra, (nlohmann::json{{"shape", "<?> N: <?> (N <?>"}, {"locale", "de_DE"}}));
  EXPECT_EQ(event.tags.at("site"), "partypoker");
  EXPECT_EQ(event.fingerprint.front(), "partypoker");
}

TEST(ParserRefusalReports, NothingIsSentWhenOffWithoutClientOrForOtherSites) {
  struct Case {
    const char* name;
    bool reports_on;
    bool client_runs;
    SiteId site;
  };
  // Each case fails one condition and meets the others, so no case can pass for another's reason.
  for (const Case& c : {Case{"reports off", false, true, SiteId::pokerstars},
                        Case{"no client runs", true, false, SiteId::pokerstars},
                        Case{"winamax", true, true, SiteId::winamax},
                        Case{"ggpoker", true, true, SiteId::ggpoker}}) {
    Reporter r(c.reports_on);
    r.sink->client_runs = c.client_runs;
    r.reporter.report_parser_refusal(c.site, "", SEAT_REFUSAL);
    EXPECT_TRUE(r.sink->events.empty()) << c.name;
  }
  // No client at all, and a gate without a switch.
  ReportedRefusals without_sink(std::make_shared<ReportGate>(), nullptr);
  // There is no sink to look into, so the check is that the call returns.
  without_sink.report_parser_refusal(SiteId::pokerstars, "", SEAT_REFUSAL);
  auto gate = std::make_shared<ReportGate>();
  // With the switch on and a reported site, only the null sink is left to stop the report.
  gate->report_switch = std::make_shared<std::atomic<bool>>(true);
  ReportedRefusals null_sink(gate, nullptr);
  null_sink.report_parser_refusal(SiteId::pokerstars, "", SEAT_REFUSAL);
}

TEST(ParserRefusalReports, RefusalsOfOneKindShareTheirFingerprint) {
  Reporter r(true);
  r.reporter.report_parser_refusal(SiteId::pokerstars, "", SEAT_REFUSAL);
  // Differs from SEAT_REFUSAL in seat, amount, line number and the number of words in the name.
  // Three words mask to a single <?>, just as Ann does.
  const HandRefusal other{.reason = "seat 5 holds 20 chips twice",
                          .line_number = 9,
                          .line = "Seat 5: Bo Lee Ray (20 in chips)"};
  r.reporter.report_parser_refusal(SiteId::pokerstars, "", other);
  // Both events reach the sink: the reporter does not hold back repeats, it only marks them as
  // alike.
  ASSERT_EQ(r.sink->events.size(), 2u);
  EXPECT_EQ(r.sink->events[0].fingerprint, r.sink->events[1].fingerprint);
  EXPECT_EQ(r.sink->events[0].message, r.sink->events[1].message);
}

TEST(ParserRefusalReports, ReadsNeitherTheHandTextNorNamesOrAmounts) {
  Reporter r(true);
  const HandRefusal refusal{.reason = "an amount 25.50 it cannot read",
                            .line_number = 2,
                            .line = "Ann: bets 25.50 and is all-in [Ah Kd]"};
  r.reporter.report_parser_refusal(SiteId::pokerstars, "SecretHero: wins 99", refusal);
  ASSERT_EQ(r.sink->events.size(), 1u);
  const ReportEvent& event = r.sink->events.front();
  // Collects the message, the extras and the fingerprint, the parts built from the refusal.
  std::string all = event.message.value_or("") + event.extra.dump();
  for (const std::string& part : event.fingerprint) all += part;
  // 25 and 50 are looked for separately, so an amount masked only on one side of its point is
  // found too.
  for (const char* secret : {"SecretHero", "99", "25", "50", "Kd"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(event.extra.at("shape"), "<?>: bets N.N and is <?> [cards]");
}

}  // namespace
}  // namespace tarvo
