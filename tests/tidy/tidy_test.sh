#!/usr/bin/env bash
# scripts/tidy, called with sources as CI calls it, reports findings planted in a copy of the
# tree, each at its own file and line: one of the static analyser's and one of a matcher's in
# sources checked together with the rest of their unity batch, one in a header they include,
# one in a source checked alone, and two that the analyser finds only while the functions of
# the batch's other sources stay out of sight (a pointer checked against null, then read, in
# a function that another source calls with an address; a division after a check of a value
# that a function of another source gives). A second run reuses what it found clean before,
# and still reports every planted finding.
set -euo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The tree with the changes not committed yet, without the build folders.
git -C "$root" ls-files -z --cached --others --exclude-standard |
  tar -C "$root" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$copy" -xf -

cat >>"$copy/src/core/path_text.cpp" <<'CODE'

namespace tarvo {
int planted_null_read(bool pick) {
  int* where = nullptr;
  if (pick) return *where;
  return 0;
}
}  // namespace tarvo
CODE
cat >>"$copy/src/core/heap_slack.cpp" <<'CODE'

#include <string>
#include <utility>
namespace tarvo {
std::size_t planted_use_after_move(std::string text) {
  std::string taken = std::move(text);
  return text.size() + taken.size();
}
}  // namespace tarvo
CODE
sed -i 's|^namespace tarvo {$|namespace tarvo {\ninline bool planted_same_sides(int a) { return a == a; }|' "$copy/src/core/digit_mask.h"
cat >>"$copy/src/lib/report_dsn_config.cpp" <<'CODE'

#include <string>
namespace tarvo {
std::size_t planted_copy(const std::string& name) {
  const std::string copy = name;
  return copy.size();
}
}  // namespace tarvo
CODE
cat >>"$copy/src/core/path_text.cpp" <<'CODE'

namespace tarvo {
int planted_checked_read(const int* p) {
  if (p == nullptr) {
    (void)0;
  }
  return *p;
}
int planted_five() { return 5; }
}  // namespace tarvo
CODE
cat >>"$copy/src/core/quoted_text.cpp" <<'CODE'

namespace tarvo {
int planted_checked_read(const int* p);
int planted_five();
int planted_read_four() {
  const int x = 4;
  return planted_checked_read(&x);
}
int planted_divide() {
  const int x = planted_five();
  if (x == 0) {
    (void)0;
  }
  return 10 / x;
}
}  // namespace tarvo
CODE
line() { grep -n "$2" "$copy/$1" | head -1 | cut -d: -f1; }
expected=(
  "src/core/path_text.cpp:$(line src/core/path_text.cpp 'return \*where'):.*\[clang-analyzer-core.NullDereference"
  "src/core/heap_slack.cpp:$(line src/core/heap_slack.cpp 'return text.size'):.*\[bugprone-use-after-move"
  "src/core/digit_mask.h:$(line src/core/digit_mask.h planted_same_sides):.*\[misc-redundant-expression"
  "src/lib/report_dsn_config.cpp:$(line src/lib/report_dsn_config.cpp 'const std::string copy'):.*\[performance-unnecessary-copy-initialization"
  "src/core/path_text.cpp:$(line src/core/path_text.cpp 'return \*p;'):.*\[clang-analyzer-core.NullDereference"
  "src/core/quoted_text.cpp:$(line src/core/quoted_text.cpp 'return 10 / x'):.*\[clang-analyzer-core.DivideZero"
)
files=(src/core/digit_mask.cpp src/core/heap_slack.cpp src/core/path_text.cpp src/core/quoted_text.cpp
  src/lib/report_dsn_config.cpp src/json/number_text.cpp)

for pass in first second; do
  if out=$(cd "$copy" && TIDY_CACHE_DIR="$copy/tidy-cache" "$copy/scripts/tidy" "${files[@]}" 2>&1); then
    printf 'the %s run of scripts/tidy passed a tree with planted findings:\n%s\n' "$pass" "$out"; exit 1
  fi
  for wanted in "${expected[@]}"; do
    if ! grep -qE "^$copy/$wanted" <<<"$out"; then
      printf 'the %s run of scripts/tidy missed %s; it answered:\n%s\n' "$pass" "$wanted" "$out"; exit 1
    fi
  done
done
# The runs found clean were not made again.
if ! grep -qE "^tidy: [0-9]+ run\(s\) found clean before" <<<"$out"; then
  printf 'the second run made again the runs found clean:\n%s\n' "$out"; exit 1
fi
