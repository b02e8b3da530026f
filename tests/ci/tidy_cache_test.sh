#!/usr/bin/env bash
# scripts/tidy-each passes over a source only while its translation unit is what it was at a
# clean check: a changed header has it checked again, a finding is never remembered and fails
# every run, and a copy of the same sources in another folder shares the remembered checks.
#   tests/ci/tidy_cache_test.sh ROOT
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TIDY_CACHE="$work/cache"
tidy=${TIDY:-clang-tidy-19}
command -v "$tidy" >/dev/null || { echo "skipped: $tidy is not installed"; exit 0; }

# make_tree DIR: two sources, one including a header, and their compile commands.
make_tree() {
  mkdir -p "$1/src"
  cp "$root/.clang-tidy" "$1/"
  printf 'inline int twice(int v) { return v * 2; }\n' >"$1/src/twice.h"
  printf '#include "twice.h"\nint four() { return twice(2); }\n' >"$1/src/four.cpp"
  printf 'int one() { return 1; }\n' >"$1/src/one.cpp"
  cat >"$1/compile_commands.json" <<EOF
[{"directory": "$1", "file": "src/four.cpp", "command": "clang++-19 -std=c++2b -c src/four.cpp -o four.o"},
 {"directory": "$1", "file": "src/one.cpp", "command": "clang++-19 -std=c++2b -c src/one.cpp -o one.o"}]
EOF
}

# expect DIR STATUS TEXT: a run in DIR ends with STATUS and prints TEXT.
expect() {
  local out status=0
  out=$(cd "$1" && "$root/scripts/tidy-each" . 2 src/four.cpp src/one.cpp 2>&1) || status=$?
  if [ "$status" -ne "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
    printf 'expected status %s and "%s"; the run ended with %s:\n%s\n' "$2" "$3" "$status" "$out"
    exit 1
  fi
}

make_tree "$work/a"
expect "$work/a" 0 "2 checked, 0 unchanged"
expect "$work/a" 0 "0 checked, 2 unchanged"

# The same sources in another folder: the same translation units.
make_tree "$work/b"
expect "$work/b" 0 "0 checked, 2 unchanged"

# A header change reaches the sources that include it, and only them.
printf 'inline int twice(int v) { return v + v; }\n' >"$work/a/src/twice.h"
expect "$work/a" 0 "1 checked, 1 unchanged"

# A finding fails the run, names itself, and is checked again the next time.
printf 'int one() { int* p = nullptr; return *p; }\n' >"$work/a/src/one.cpp"
expect "$work/a" 1 "clang-analyzer-core.NullDereference"
expect "$work/a" 1 "1 checked, 1 unchanged"
echo "tidy cache: passed"
