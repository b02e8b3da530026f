#!/usr/bin/env bash
# The test run fails on a planted fault of each check that comes before the build, in a copy
# of the tree: scripts/test ends non-zero on an include against the layer order and on a C++
# file that clang-format writes otherwise, its phase times marking that phase failed. The
# pages' lint and layout, which CTest runs over web/ (web_lint, web_format), fail on a
# planted fault too: ESLint and Prettier with the pages' settings, on the planted file.
#   tests/ci/run_failures_test.sh ROOT
set -euo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

# A fresh copy of the tree with the changes not committed yet, committed in a repository of
# its own, the installed npm packages lent to it so that the run installs nothing.
fresh_copy() {
  rm -rf "$copy"/* "$copy"/.[!.]* 2>/dev/null || true
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    tar -C "$root" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$copy" -xf -
  ln -s "$root/web/node_modules" "$copy/web/node_modules"
  git -C "$copy" init -q -b main
  git -C "$copy" add -A
  git -C "$copy" -c user.name=test -c user.email=test@localhost commit -qm tree
  ln -s "$root/tests/e2e/node_modules" "$copy/tests/e2e/node_modules"
}

# expect_run_fails PHASE MESSAGE: scripts/test in the copy fails at PHASE, saying MESSAGE.
expect_run_fails() {
  local out
  if out=$(cd "$copy" && JOBS=1 BUILD_DIR="$copy/build" scripts/test 2>&1); then
    printf 'scripts/test passed a planted %s fault:\n%s\n' "$1" "$out"; exit 1
  fi
  if ! grep -qE "^  $1 +[0-9]+:[0-9]{2}  \(failed\)$" <<<"$out" || ! grep -qF "$2" <<<"$out"; then
    printf 'scripts/test did not fail at %s saying "%s"; it answered:\n%s\n' "$1" "$2" "$out"; exit 1
  fi
  if grep -qE '^  (tidy|build) ' <<<"$out"; then
    printf 'scripts/test went on after its %s phase failed:\n%s\n' "$1" "$out"; exit 1
  fi
}

# expect_web_fails WHAT FILE COMMAND...: a check of the pages, as their npm scripts call it
# but on the planted FILE alone, fails in the copy naming WHAT.
expect_web_fails() {
  local what=$1 file=$2 out
  shift 2
  if out=$(cd "$copy/web" && "$@" "$file" 2>&1); then
    printf '%s passed a planted fault in %s:\n%s\n' "$*" "$file" "$out"; exit 1
  fi
  if ! grep -qF "$what" <<<"$out"; then
    printf '%s did not say %s; it answered:\n%s\n' "$*" "$what" "$out"; exit 1
  fi
}

fresh_copy
echo '#include "lib/command_core.h"' >>"$copy/src/db/backups.cpp"
expect_run_fails layers 'src/db/backups.cpp'

fresh_copy
printf 'namespace tarvo {\nint   planted_spacing( ) {return 1;}\n}\n' >>"$copy/src/core/path_text.cpp"
expect_run_fails format 'not formatted: src/core/path_text.cpp'

fresh_copy
printf 'export function plantedUnused(): number {\n  const unused = 1;\n  return 2;\n}\n' >"$copy/web/src/format/plantedLint.ts"
expect_web_fails no-unused-vars src/format/plantedLint.ts npx eslint --max-warnings 0
printf 'export const plantedSpacing   =  { a:1 };\n' >"$copy/web/src/format/plantedFormat.ts"
expect_web_fails plantedFormat.ts src/format/plantedFormat.ts npx prettier --check
