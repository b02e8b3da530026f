// The ideas board's records read from the service's answers and written back for the pages:
// the default "kind" of ideas and rows, the counts that default to 0, updates in both forms
// with the tag anywhere, and the refusals that make a whole answer unreadable.

#include "ideas/ideas_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.h"

namespace tarvo {
namespace {

// The record read and written back, or "refused: " and the reader's message without its
// place.
template <class T>
std::string read_back(std::string_view text) {
  // A refusal carries only the reader's message, so the cases below need not know where in the
  // text reading stopped.
  const auto value = json::read_text<T>(text);
  if (!value) return "refused: " + value.error().message;
  // The answer is written from the record, not copied from the text, so unknown members vanish,
  // absent optional ones appear as null and members come out in the record's own order.
  return json::to_compact(*value);
}

// A JSON text and what read_back must give for it: the compact JSON, a full "refused: ..."
// message, or the bare word "refused".
struct Case {
  std::string text;
  std::string expected;
};

// An expected text of "refused" takes any refusal.
template <class T>
void check(const std::vector<Case>& cases) {
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the streamed text
  // tells which case failed.
  for (const Case& c : cases) {
    const std::string got = read_back<T>(c.text);
    // The bare word cannot clash with a real outcome, since read_back puts a colon and a message
    // after it.
    if (c.expected == "refused") {
      EXPECT_TRUE(got.starts_with("refused: ")) << c.text << ": " << got;
    } else {
      EXPECT_EQ(got, c.expected) << c.text;
    }
  }
}

// Members stand in the order they are written back, so the same text serves as input and as part
// of the expected output.
constexpr std::string_view AUTHOR = R"({"name":"Ann","team":false})";

// The argument is a whole member with its trailing comma, or empty to leave "kind" out. The votes
// are 2^64 - 1, the largest u64, which a detour through a double would round. "unknown" nests an
// array and an object that must be skipped whole, and "fixedIn", "reportedWith" and "seenOn" are
// left out to come back as null.
std::string idea_text(std::string_view kind_member) {
  return R"({"id":"i1",)" + std::string(kind_member) +
         R"("title":"T","description":"D","author":{"name":"Ann","team":false},"createdMs":1,)"
         R"("votes":18446744073709551615,"voted":false,"following":true,"status":"review",)"
         R"("attachments":[],"updates":[],"voters":[],"followers":2,"unknown":[1,{"a":2}]})";
}

// Takes the bare name of the kind, unlike idea_text, because a written record has the member even
// when the text lacked it.
std::string idea_written(std::string_view kind) {
  return R"({"id":"i1","kind":")" + std::string(kind) +
         R"(","title":"T","description":"D","author":{"name":"Ann","team":false},"createdMs":1,)"
         R"("votes":18446744073709551615,"voted":false,"following":true,"status":"review",)"
         R"("fixedIn":null,"attachments":[],"updates":[],"voters":[],"followers":2,)"
         R"("reportedWith":null,"seenOn":null})";
}

// The attachments are raw JSON put in unquoted, so a case can pass "[]" where a row wants a count;
// an idea holds a list there instead.
std::string summary_text(std::string_view kind_member, std::string_view attachments = "3") {
  return R"({"id":"s1",)" + std::string(kind_member) +
         R"("title":"T","excerpt":"E","author":{"name":"Ann","team":true},"createdMs":1,)"
         R"("votes":0,"voted":true,"following":false,"status":"notBug","attachments":)" +
         std::string(attachments) + R"(,"teamReplies":4})";
}

// The attachments are fixed at 3, so this matches only a summary_text that keeps its default.
std::string summary_written(std::string_view kind) {
  return R"({"id":"s1","kind":")" + std::string(kind) +
         R"(","title":"T","excerpt":"E","author":{"name":"Ann","team":true},"createdMs":1,)"
         R"("votes":0,"voted":true,"following":false,"status":"notBug","fixedIn":null,)"
         R"("attachments":3,"thumbnailUrl":null,"teamReplies":4,"lastTeamReplyMs":null})";
}

// A kind may be absent, a plain string or an object whose one key is the name with null as its
// value. The default stands in for absence only, and names are matched by case.
TEST(IdeasRecords, AMissingKindReadsAsAnIdeaAndNullIsRefused) {
  check<Idea>({
      {idea_text(""), idea_written("idea")},
      {idea_text(R"("kind":"bug",)"), idea_written("bug")},
      {idea_text(R"("kind":{"bug":null},)"), idea_written("bug")},
      {idea_text(R"("kind":null,)"), "refused: expected value"},
      {idea_text(R"("kind":"Bug",)"), "refused: unknown variant `Bug`, expected `idea` or `bug`"},
      // The array form needs every element; only "kind" may be missing, so one holding only
      // the id ends at the title.
      {R"(["i1"])", "refused: invalid length 2, expected struct Idea with 17 elements"},
      {R"({"id":"i1"})", "refused: missing field `title`"},
  });
  // One unreadable row refuses the whole list instead of being dropped. In the inner array "s1"
  // fills element 0, the missing kind takes its default at 1, and the title is lacking at 2, hence
  // "invalid length 2".
  check<std::vector<IdeaSummary>>({
      {"[" + summary_text("") + "]", "[" + summary_written("idea") + "]"},
      {"[" + summary_text(R"("kind":"bug",)") + "]", "[" + summary_written("bug") + "]"},
      {"[" + summary_text(R"("kind":null,)") + "]", "refused: expected value"},
      {"[" + summary_text("", "[]") + "]", "refused: invalid type: sequence, expected u64"},
      {R"([["s1"]])", "refused: invalid length 2, expected struct IdeaSummary with 15 elements"},
      {"[]", "[]"},
  });
}

TEST(IdeasRecords, StatusCountsDefaultToZero) {
  // Expected both from members in any order and from the array [3,3], whose values fill "all" and
  // "review" by position.
  const std::string zeros_but_three =
      R"({"all":3,"review":3,"planned":0,"progress":0,"shipped":0,"declined":0,"confirmed":0,)"
      R"("fixed":0,"cantReproduce":0,"notBug":0})";
  // With every count defaulted, an empty array or object is a valid record. An array longer than
  // the ten counts is still refused, as are null, a negative number and a repeated member.
  const std::string zeros =
      R"({"all":0,"review":0,"planned":0,"progress":0,"shipped":0,"declined":0,"confirmed":0,)"
      R"("fixed":0,"cantReproduce":0,"notBug":0})";
  check<StatusCounts>({
      {R"({"all":3,"review":3})", zeros_but_three},
      {R"({"review":3,"all":3,"other":9})", zeros_but_three},
      {"[3,3]", zeros_but_three},
      {"[]", zeros},
      {"{}", zeros},
      {"[0,0,0,0,0,0,0,0,0,0,0]", "refused: trailing characters"},
      {R"({"review":null})", "refused: invalid type: null, expected u64"},
      {R"({"all":-1})", "refused: invalid value: integer `-1`, expected u64"},
      {R"({"all":1,"all":2})", "refused: duplicate field `all`"},
  });
}

TEST(IdeasRecords, UpdatesInBothFormsWithTheTagAnywhere) {
  // The kind is written first wherever it stood in the text, so members met before it must be kept
  // until it is known.
  const std::string reply_written = R"({"kind":"reply","author":)" + std::string(AUTHOR) +
                                    R"(,"atMs":5,"text":"Hi","emailed":2})";
  // The object form may leave "fixedIn" out and gets null; the array form must spell it out.
  // Without it the message counts 3 of 4 elements, the tag itself not included.
  const std::string status_written = R"({"kind":"status","author":)" + std::string(AUTHOR) +
                                     R"(,"atMs":5,"to":"planned","fixedIn":null})";
  // A literal can be joined with + to a std::string but not to a std::string_view.
  const std::string author(AUTHOR);
  // "to" accepts the object form {"planned":null}, while the tag must be a plain string. Members
  // of the other variant count as unknown, so a status with a reply's "text" and "emailed" fails
  // only on its missing "to".
  check<Update>({
      {R"({"author":)" + author + R"(,"atMs":5,"text":"Hi","emailed":2,"kind":"reply"})",
       reply_written},
      {R"({"author":)" + author + R"(,"kind":"reply","id":"u1","atMs":5,"text":"Hi","emailed":2})",
       reply_written},
      {R"({"kind":"status","author":)" + author + R"(,"atMs":5,"to":"planned"})", status_written},
      {R"({"kind":"status","author":)" + author +
           R"(,"atMs":5,"to":{"planned":null},"fixedIn":null})",
       status_written},
      {R"(["status",)" + author + R"(,5,"planned",null])", status_written},
      {R"(["status",["Ann",false],5,"planned",null])", status_written},
      {R"(["status",)" + author + R"(,5,"planned"])",
       "refused: invalid length 3, expected struct variant Update::Status with 4 elements"},
      {R"({"kind":"Reply","author":)" + author + R"(,"atMs":5,"text":"Hi","emailed":2})",
       "refused: unknown variant `Reply`, expected `reply` or `status`"},
      {R"({"kind":"note"})", "refused: unknown variant `note`, expected `reply` or `status`"},
      {R"({"kind":{"reply":null},"author":)" + author + R"(,"atMs":5,"text":"Hi","emailed":2})",
       "refused: invalid type: map, expected variant identifier"},
      {R"({"kind":"reply","kind":"reply"})", "refused: duplicate field `kind`"},
      {R"({"author":)" + author + "}", "refused: missing field `kind`"},
      {"[]", "refused: missing field `kind`"},
      {"5", "refused: invalid type: integer `5`, expected internally tagged enum Update"},
      {R"({"kind":"reply","author":)" + author + R"(,"atMs":5,"text":"Hi"})",
       "refused: missing field `emailed`"},
      {R"({"kind":"reply","text":"Hi","emailed":2})", "refused: missing field `author`"},
      {R"({"kind":"status","author":)" + author + R"(,"atMs":5,"text":"Hi","emailed":2})",
       "refused: missing field `to`"},
      {R"({"kind":"reply","author":)" + author + R"(,"atMs":1.0,"text":"Hi","emailed":2})",
       "refused: invalid type: floating point `1.0`, expected u64"},
      {R"({"kind":"reply","author":)" + author + R"(,"atMs":-1,"text":"Hi","emailed":2})",
       "refused: invalid value: integer `-1`, expected u64"},
      {R"({"kind":"status","author":)" + author +
           R"(,"atMs":5,"to":{"planned":null,"fixed":null}})",
       "refused"},
      {R"({"kind":"reply","author":{"name":"Ann","team":"yes"},"atMs":5,"text":"Hi","emailed":2})",
       "refused: invalid type: string \"yes\", expected a boolean"},
  });
}

TEST(IdeasRecords, SmallRecords) {
  // Absent members become null in the object form only; an array must hold all three. The refused
  // scale is 2^32, one past the largest u32.
  check<System>({
      {"{}", R"({"version":null,"os":null,"scale":null})"},
      {R"({"version":"0.7.4","os":"Linux 6.1.0","scale":150})",
       R"({"version":"0.7.4","os":"Linux 6.1.0","scale":150})"},
      {"[null,null]", "refused: invalid length 2, expected struct System with 3 elements"},
      {R"({"scale":4294967296})", "refused: invalid value: integer `4294967296`, expected u32"},
  });
  check<Person>({
      {R"({"name":"x","team":false,"extra":1})", R"({"name":"x","team":false})"},
      {R"({"name":"x"})", "refused: missing field `team`"},
      {R"(["x"])", "refused: invalid length 1, expected struct Person with 2 elements"},
  });
  // A number written with a fraction is refused for a u64 even when whole, as 2.0 is.
  check<Attachment>({
      {R"({"id":"a","name":"n","bytes":18446744073709551615,"contentType":"t","url":"u"})",
       R"({"id":"a","name":"n","bytes":18446744073709551615,"contentType":"t","url":"u"})"},
      {R"({"id":"a","name":"n","bytes":2.0,"contentType":"t","url":"u"})",
       "refused: invalid type: floating point `2.0`, expected u64"},
  });
  // An empty list is fine, but null is not taken for one.
  check<SeenOn>({
      {R"({"os":[],"versions":[]})", R"({"os":[],"versions":[]})"},
      {R"({"os":null,"versions":[]})", "refused: invalid type: null, expected a sequence"},
  });
}

}  // namespace
}  // namespace tarvo
