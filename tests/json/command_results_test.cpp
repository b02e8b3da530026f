// The JSON the pages receive: results of commands and payloads of events, every
// key written in its order, absent values as null.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/backup_size.h"
#include "data/restore_outcome.h"
#include "db/page_records.h"
#include "ideas/ideas_records.h"
#include "json/json.h"
#include "lib/system_permissions.h"
#include "lib/update_records.h"
#include "overlay/overlay_source.h"
#include "overlay/panel_rect.h"
#include "sites/import_phase.h"

namespace tarvo {
namespace {

using json::to_compact;

// Pins the exact compact JSON that records for the pages turn into. The tests build records,
// positionally or field by field, pass them to to_compact and compare the whole string, so a
// renamed key, a changed order or a null that goes missing makes them fail. The idea is also read
// back from its own JSON and must equal the record it came from. The tests share no state and can
// run in any order.
TEST(CommandResults, UpdatesLocatingAndPermissions) {
  EXPECT_EQ(
      to_compact(UpdateInfo{"0.8.0", "0.7.4", std::nullopt, true, "updates.example.com"}),
      R"({"version":"0.8.0","currentVersion":"0.7.4","notes":null,"required":true,"website":"updates.example.com"})");
  // A download of unknown size still reports its bytes: total stays in the object as null instead
  // of being dropped.
  EXPECT_EQ(to_compact(UpdateProgress{262144, std::nullopt}),
            R"({"downloaded":262144,"total":null})");
  EXPECT_EQ(to_compact(UpdateProgress{10, 100}), R"({"downloaded":10,"total":100})");
  EXPECT_EQ(to_compact(ImportPhase::located()), R"({"kind":"located"})");
  EXPECT_EQ(to_compact(ImportPhase::cancelled()), R"({"kind":"cancelled"})");
  EXPECT_EQ(to_compact(ImportPhase::refused("That is not a folder")),
            R"({"kind":"refused","problem":"That is not a folder"})");
  EXPECT_EQ(to_compact(std::vector<PermissionStatus>{}), "[]");
  // The enumerator action_needed has a text of its own, actionNeeded, so renaming the C++ name
  // must leave that text as it is.
  EXPECT_EQ(to_compact(std::vector<PermissionStatus>{
                {PermissionId::accessibility, ReviewState::action_needed}}),
            R"([{"id":"accessibility","status":"actionNeeded"}])");
}

TEST(CommandResults, PanelsAndTheOverlayStatus) {
  const double inf = std::numeric_limits<double>::infinity();
  // Coordinates are doubles, and a whole one keeps its fraction: 10 is written 10.0. JSON has no
  // infinity, so the infinite width becomes null and the text stays parseable.
  EXPECT_EQ(
      to_compact(std::vector<PanelRect>{{10, 20.5, 100, 40}, {0, 0, inf, 1}}),
      R"([{"left":10.0,"top":20.5,"width":100.0,"height":40.0},{"left":0.0,"top":0.0,"width":null,"height":1.0}])");
  // The description is a plain text apart from the JSON, with a type name, spaces and unquoted
  // names, but whole numbers get the same .0.
  EXPECT_EQ(describe_panel_rect({10, 20.5, 100, 40}),
            "PanelRect { left: 10.0, top: 20.5, width: 100.0, height: 40.0 }");

  EXPECT_EQ(
      to_compact(OverlaySource{}),
      R"({"tables":0,"canReadTitles":false,"simulated":false,"open":[],"winamaxPlayground":false})");
  // No tournament id, table, buy-in, level or hero stack is set here, so the expected text shows
  // those five as null, each in its place among the set ones.
  TournamentInfo cash;
  cash.site = SiteId::winamax;
  cash.name = "Kyoto";
  cash.small_blind = 5;
  cash.big_blind = 10;
  cash.currency = Currency::eur;
  cash.players = 255;
  cash.max_seats = 6;
  EXPECT_EQ(
      to_compact(OverlaySource{1, true, false, {cash}, true}),
      R"({"tables":1,"canReadTitles":true,"simulated":false,"open":[{"site":"winamax","name":"Kyoto",)"
      R"("tournamentId":null,"table":null,"buyIn":null,"level":null,"smallBlind":5,"bigBlind":10,)"
      R"("currency":"eur","players":255,"maxSeats":6,"heroStack":null}],"winamaxPlayground":true})");
}

TEST(CommandResults, IdeasBoard) {
  Idea idea;
  idea.id = "i1";
  idea.kind = Kind::bug;
  idea.title = "Crash";
  idea.description = "It crashed";
  idea.author = {"Ann", false};
  idea.created_ms = 1700000000000;
  // The idea's own status and the status inside an update are separate values: the idea stays
  // cantReproduce with fixedIn null although an update below says fixed in 0.8.0.
  idea.status = IdeaStatus::cantReproduce;
  Update status;
  status.kind = Update::Kind::status;
  status.author = {"Team", true};
  status.at_ms = 5;
  status.to = IdeaStatus::fixed;
  status.fixed_in = "0.8.0";
  // The kind is left at its default, which the expected text shows to be reply. The kind decides
  // the keys: a reply has text and emailed, a status change has to and fixedIn.
  Update reply;
  reply.author = {"Team", true};
  reply.at_ms = 6;
  reply.text = "Thanks";
  reply.emailed = 1;
  idea.updates = {status, reply};
  EXPECT_EQ(
      to_compact(idea),
      R"({"id":"i1","kind":"bug","title":"Crash","description":"It crashed","author":{"name":"Ann","team":false},)"
      R"("createdMs":1700000000000,"votes":0,"voted":false,"following":false,"status":"cantReproduce",)"
      R"("fixedIn":null,"attachments":[],"updates":[{"kind":"status","author":{"name":"Team","team":true},)"
      R"("atMs":5,"to":"fixed","fixedIn":"0.8.0"},{"kind":"reply","author":{"name":"Team","team":true},)"
      R"("atMs":6,"text":"Thanks","emailed":1}],"voters":[],"followers":0,"reportedWith":null,"seenOn":null})");
  EXPECT_EQ(to_compact(IdeasMe{std::nullopt, "a@b.invalid", false}),
            R"({"name":null,"email":"a@b.invalid","team":false})");
  EXPECT_EQ(to_compact(Vote{3, true, true}), R"({"votes":3,"voted":true,"following":true})");
  // An empty page still writes the ten counts as zeros, while the missing cursor is null.
  EXPECT_EQ(
      to_compact(IdeasPage{}),
      R"({"ideas":[],"counts":{"all":0,"review":0,"planned":0,"progress":0,"shipped":0,"declined":0,)"
      R"("confirmed":0,"fixed":0,"cantReproduce":0,"notBug":0},"nextCursor":null})");
  EXPECT_EQ(
      to_compact(Attachment{"a1", "shot.png", 2048, "image/png", "https://x.invalid/a1"}),
      R"({"id":"a1","name":"shot.png","bytes":2048,"contentType":"image/png","url":"https://x.invalid/a1"})");
  // What the writer writes reads back.
  auto back = json::from_text<Idea>(to_compact(idea));
  // The assertion has to stop the test here, since the next line dereferences the result.
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(*back, idea);
}

TEST(CommandResults, DataPageRecords) {
  // An unknown number of hands is null, which differs from a known count of zero, as the bytes
  // show.
  EXPECT_EQ(to_compact(BackupSize{std::nullopt, 0}), R"({"hands":null,"bytes":0})");
  EXPECT_EQ(to_compact(BackupSize{120, 4096}), R"({"hands":120,"bytes":4096})");
  EXPECT_EQ(to_compact(PlayerNote{"Calls too much", "2025-01-31T18:05:09Z"}),
            R"({"note":"Calls too much","updatedAt":"2025-01-31T18:05:09Z"})");
  EXPECT_EQ(to_compact(ImportRecord{7, "2025-01-31 18:05:09", {"/h/a.txt"}, 12}),
            R"({"id":7,"importedAt":"2025-01-31 18:05:09","files":["/h/a.txt"],"hands":12})");
  EXPECT_EQ(
      to_compact(std::vector<SiteHands>{
          {SiteId::pokerstars, 0}, {SiteId::winamax, 0}, {SiteId::partypoker, 0}}),
      R"([{"site":"pokerstars","hands":0},{"site":"winamax","hands":0},{"site":"partypoker","hands":0}])");
  EXPECT_EQ(to_compact(DoneTotal{500, 1200}), R"({"done":500,"total":1200})");
  // The second member is the problem of a refusal. For cancelled and restored it is left out of
  // the JSON altogether, not written as null.
  EXPECT_EQ(to_compact(RestoreOutcome{RestoreOutcome::Kind::cancelled, {}}),
            R"({"kind":"cancelled"})");
  EXPECT_EQ(to_compact(RestoreOutcome{RestoreOutcome::Kind::restored, {}}),
            R"({"kind":"restored"})");
  // The problem is an object with its own kind: for newer it carries the found number, 27, and the
  // supported one, 26.
  EXPECT_EQ(
      to_compact(RestoreOutcome{RestoreOutcome::Kind::refused, {BackupCheck::Kind::newer, 27, 26}}),
      R"({"kind":"refused","problem":{"kind":"newer","found":27,"supported":26}})");
}

}  // namespace
}  // namespace tarvo
