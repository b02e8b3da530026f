/*
 * Decides whether an event may leave and what remains of it, and prepares breadcrumbs for keeping.
 * For an event the switch comes first, then the key and the per-run count, and only then are tags
 * merged, JSON built, contexts cut and texts scrubbed. The seen keys and the count live in the
 * gate, so everything that uses the same gate shares them.
 */
#include "reporting/report_hooks.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/digit_mask.h"
#include "hands/hand_dispatch.h"
#include "reporting/report_gate.h"
#include "reporting/report_scrubbing.h"
#include "stats/made_up_stats.h"

namespace tarvo {
namespace {

// The bytes the key is the hash of.
class KeyBytes {
 public:
  // The end byte 0xFF does not occur in valid UTF-8, so "ab", "c" and "a", "bc" give different
  // bytes.
  void text(std::string_view value) {
    bytes_.append(value);
    bytes_.push_back(static_cast<char>(0xFF));
  }
  // Eight bytes, lowest first, whatever the machine's byte order: 258 becomes 02 01 and six zeros.
  void number(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
  // The leading 0 or 1 keeps an absent text apart from an empty one.
  void optional_text(const std::optional<std::string>& value) {
    number(value ? 1 : 0);
    if (value) text(*value);
  }
  std::uint64_t hash() const { return siphash13(bytes_, 0, 0); }

 private:
  std::string bytes_;
};

// An empty list, or one of default entries only, is not custom; a single other entry makes it so.
bool custom_fingerprint(const std::vector<std::string>& fingerprint) {
  return std::any_of(fingerprint.begin(), fingerprint.end(),
                     [](const std::string& entry) { return entry != "{{ default }}"; });
}

// Takes a place among the accepted events, or false when the event is dropped.
bool accept(ReportGate& gate, std::uint64_t key) {
  // Test, insertion and count happen under one lock, so two threads cannot both take the last
  // place or the same key.
  return gate.seen.with([&](SeenEvents& seen) {
    if (seen.accepted >= MAX_EVENTS_PER_RUN) return false;
    // A repeat costs no place: `accepted` stays equal to the number of keys.
    if (!seen.keys.insert(key).second) return false;
    ++seen.accepted;
    return true;
  });
}

void keep_only(nlohmann::json& object, std::initializer_list<std::string_view> keys) {
  // A value of another type cannot be filtered by key, so an empty object replaces it whole.
  if (!object.is_object()) {
    object = nlohmann::json::object();
    return;
  }
  for (auto it = object.begin(); it != object.end();) {
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) {
      // `erase` returns the next entry; advancing the erased iterator would be invalid.
      it = object.erase(it);
    } else {
      ++it;
    }
  }
}

void cut_contexts(nlohmann::json& contexts) {
  if (!contexts.is_object()) {
    contexts = nlohmann::json::object();
    return;
  }
  constexpr std::array<std::string_view, 5> REMOVED = {"app", "browser", "gpu", "otel", "response"};
  for (auto it = contexts.begin(); it != contexts.end();) {
    const std::string& kind = it.key();
    if (std::find(REMOVED.begin(), REMOVED.end(), kind) != REMOVED.end()) {
      it = contexts.erase(it);
      // `kind` refers into the erased entry and must not be read after this.
      continue;
    }
    if (kind == "device") keep_only(it.value(), {"arch"});
    if (kind == "os") keep_only(it.value(), {"name", "version", "build"});
    ++it;
  }
}

}  // namespace

// Works on the raw event, before tags and scrubbing, so neither affects the key. Two errors that
// differ only in tags, extra or frames share one key, and the second is dropped.
std::uint64_t event_key(const ReportEvent& event) {
  KeyBytes key;
  if (custom_fingerprint(event.fingerprint)) {
    key.number(event.fingerprint.size());
    for (const std::string& entry : event.fingerprint) key.text(entry);
    return key.hash();
  }
  key.text(report_level_name(event.level));
  key.optional_text(event.logger);
  key.optional_text(event.message);
  for (const ReportException& exception : event.exceptions) {
    key.text(exception.type);
    key.optional_text(exception.value);
  }
  return key.hash();
}

std::optional<nlohmann::json> run_event_hook(ReportGate& gate, ReportEvent event) {
  // Before `accept`, so events captured while the switch is off use up no places.
  if (!gate.switched_on()) return std::nullopt;
  if (!accept(gate, event_key(event))) return std::nullopt;
  // Copied out, so the tags' lock is not held during the work below.
  const ReportTagMap shared = gate.tags.with([](const ReportTagMap& tags) { return tags; });
  // A gate tag overwrites the event's own tag of the same name.
  for (const auto& [name, value] : shared) event.tags[name] = value;

  nlohmann::json body = event_json(event);
  body.erase("user");
  body.erase("request");
  body.erase("server_name");
  if (body.contains("contexts")) cut_contexts(body["contexts"]);
  // Last, so that the merged tags are scrubbed too.
  scrub_report_json(body, gate);
  return body;
}

std::optional<nlohmann::json> run_breadcrumb_hook(const ReportGate& gate, Breadcrumb crumb) {
  if (crumb.message == PARSER_REFUSED_A_HAND) {
    if (auto reason = crumb.data.find("reason"); reason != crumb.data.end())
      reason->second = mask_digits(reason->second);
  }
  nlohmann::json body = breadcrumb_json(crumb);
  scrub_report_json(body, gate);
  return body;
}

}  // namespace tarvo
