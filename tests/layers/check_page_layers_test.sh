#!/usr/bin/env bash
# The page order passes on the real pages and names the file and the import of every planted
# fault: a back edge (static, type-only and dynamic), an import between peers, a group that
# imports a window's application, and a folder the order does not place; a test may import
# any group, and an application anything.
set -euo pipefail
check=$1
pages=$2
"$check" --pages "$pages" >/dev/null

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,kit,hud/customize,hud/geometry,overlay,shell,replay,stats,gadgets}
echo "import { HudPanel } from '../hud/HudPanel';" > "$tree/kit/back_edge.tsx"
printf "// from '../stats/x'\nimport type { Rect } from '../geometry/rects';\n" > "$tree/hud/customize/type_only.ts"
echo "const page = import('../customize/HudPage');" > "$tree/hud/geometry/dynamic.ts"
echo "export { restrictions } from '../shell/restrictions';" > "$tree/overlay/peer.ts"
echo "import { MainApp } from './MainApp';" > "$tree/shell/navigation.tsx"
echo "import { logFailure } from '../platform/logging';" > "$tree/gadgets/unplaced.ts"
echo "import { ReplayTable } from '../replay/ReplayTable';" > "$tree/kit/Button.test.ts"
echo "import { HudPage } from '../hud/customize/HudPage';" > "$tree/shell/MainApp.tsx"
echo "import { StatExplainer } from '../stats/StatExplainer';" > "$tree/replay/uses_stats.ts"

if out=$("$check" --pages "$tree"); then
  echo "the check passed a tree with planted faults"; exit 1
fi
for expected in \
  "web/src/kit/back_edge.tsx:1: imports \"../hud/HudPanel\": kit lies below hud" \
  "web/src/hud/geometry/dynamic.ts:1: imports \"../customize/HudPage\": hud/geometry lies below hud/customize" \
  "web/src/overlay/peer.ts:1: imports \"../shell/restrictions\": overlay and shell are peers of one layer" \
  "web/src/shell/navigation.tsx:1: imports \"./MainApp\": only the windows' applications import an application" \
  "web/src/replay/uses_stats.ts:1: imports \"../stats/StatExplainer\": replay lies below stats" \
  "web/src/gadgets/: the folder has no place in the page order"; do
  if ! grep -qF "$expected" <<<"$out"; then
    printf 'missing from the check'"'"'s answer: %s\nit answered:\n%s\n' "$expected" "$out"; exit 1
  fi
done
# Below its own group a subfolder's file imports freely, a comment imports nothing, and tests
# and applications are free.
for unexpected in hud/customize/type_only.ts kit/Button.test.ts shell/MainApp.tsx; do
  if grep -qF "web/src/$unexpected" <<<"$out"; then
    printf 'the check refused %s:\n%s\n' "$unexpected" "$out"; exit 1
  fi
done
count=$(grep -c ': imports \|no place' <<<"$out")
[ "$count" -eq 6 ] || { printf 'expected 6 findings, got %s:\n%s\n' "$count" "$out"; exit 1; }
