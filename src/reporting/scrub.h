#pragma once
// Removes personal data from texts that leave the machine in a report: the user's home
// folder, the user and account folders that poker clients and Wine put into paths, and the
// user's screen names. Pure text to text; never fails.

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

struct ScrubContext {
  // The user's home folder ("$HOME" on Linux); empty when unknown.
  std::string home;
  // Every screen name the settings hold (the user's, the removed ones, the restored
  // accounts'); each is replaced wherever no letter or digit stands beside it.
  std::vector<std::string> screen_names;
};

// `text` with the home folder as "~", user folders as "~", account and hand-history folders
// as "<player>" and the screen names as "<player>". Invalid UTF-8 becomes U+FFFD first, so the
// result is always valid UTF-8.
std::string scrub_text(std::string_view text, const ScrubContext& context);

// The same passes without the screen names: for the fields of a report that its protocol
// defines (level, platform, ids, times, release), where a screen name is only a look-alike.
std::string scrub_paths(std::string_view text, const ScrubContext& context);

// True for the top-level fields of an event or breadcrumb that the protocol defines
// ("level", "platform", "event_id", "timestamp", "release", ...): their texts get
// `scrub_paths`, every other text `scrub_text`.
bool is_protocol_field(std::string_view key);

// What a report client calls for each text of an event or breadcrumb: `key` is the name of
// the top-level field the text sits under.
inline std::string scrub_field(std::string_view key, std::string_view text,
                               const ScrubContext& context) {
  return is_protocol_field(key) ? scrub_paths(text, context) : scrub_text(text, context);
}

}  // namespace tarvo
