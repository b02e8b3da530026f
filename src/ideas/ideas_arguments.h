#pragma once
// What the ideas board page sends: one page of the list (`query` of
// `ideas_list`) and a new post (`idea` of `idea_post`), with the enumerations
// they use. Texts are neither trimmed nor limited here.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/fwd.h"

namespace tarvo {

// What a post is.
enum class Kind : std::uint8_t { idea, bug };
inline constexpr std::string_view KIND_NAMES[] = {"idea", "bug"};
constexpr std::span<const std::string_view> json_enum_names(Kind) {
  return KIND_NAMES;
}

// The order of the list.
enum class IdeasSort : std::uint8_t { top, new_, updated };
inline constexpr std::string_view IDEAS_SORT_NAMES[] = {"top", "new", "updated"};
constexpr std::span<const std::string_view> json_enum_names(IdeasSort) {
  return IDEAS_SORT_NAMES;
}

// Where a post stands; every value is read with either kind of post.
enum class IdeaStatus : std::uint8_t {
  review,
  planned,
  progress,
  shipped,
  declined,
  confirmed,
  fixed,
  cantReproduce,
  notBug,
};
inline constexpr std::string_view IDEA_STATUS_NAMES[] = {"review",  "planned",       "progress",
                                                         "shipped", "declined",      "confirmed",
                                                         "fixed",   "cantReproduce", "notBug"};
constexpr std::span<const std::string_view> json_enum_names(IdeaStatus) {
  return IDEA_STATUS_NAMES;
}

struct IdeasQuery {
  Kind kind = Kind::idea;
  std::optional<IdeaStatus> status;  // none: every status
  IdeasSort sort = IdeasSort::top;
  std::string query;                  // the search text; "" for none
  bool mine = false;                  // the user's own posts and those the user voted for
  std::optional<std::string> cursor;  // where the next page begins; none: the first page

  friend bool operator==(const IdeasQuery&, const IdeasQuery&) = default;
};

struct NewIdea {
  Kind kind = Kind::idea;
  std::string title;
  std::string description;
  std::vector<std::string> attachment_ids;  // files uploaded beforehand, in the order added
  bool follow = false;
  std::optional<std::uint32_t> scale;  // the screen's scale in percent, with bug reports

  friend bool operator==(const NewIdea&, const NewIdea&) = default;
};

TARVO_JSON_HOOKS(IdeasQuery);
TARVO_JSON_HOOKS(NewIdea);

}  // namespace tarvo
