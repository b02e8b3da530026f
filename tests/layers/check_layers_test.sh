#!/usr/bin/env bash
# The layer check passes on the real tree and names the file and the include of every
# planted fault: a back edge, an include between peers, a site folder of the parsers reached
# from outside, and a folder the order does not place.
set -euo pipefail
check=$1
src=$2
"$check" "$src" >/dev/null

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{core,db,lib,sites,reporting,hands/pokerstars,gadgets}
echo '#include "lib/command_core.h"' > "$tree/db/back_edge.cpp"
echo '#include "sites/client_info.h"' > "$tree/reporting/peer.cpp"
echo '#include "hands/pokerstars/pokerstars_hands.h"' > "$tree/sites/around_the_door.cpp"
echo '#include "core/result.h"' > "$tree/gadgets/unplaced.cpp"
touch "$tree/lib/command_core.h" "$tree/sites/client_info.h" "$tree/hands/pokerstars/pokerstars_hands.h" "$tree/core/result.h"

if out=$("$check" "$tree"); then
  echo "the check passed a tree with planted faults"; exit 1
fi
for expected in \
  'src/db/back_edge.cpp:1: includes "lib/command_core.h": db lies below lib' \
  'src/reporting/peer.cpp:1: includes "sites/client_info.h"' \
  'src/sites/around_the_door.cpp:1: includes "hands/pokerstars/pokerstars_hands.h": outside src/hands/' \
  'src/gadgets/: the folder has no place in the layer order'; do
  if ! grep -qF "$expected" <<<"$out"; then
    printf 'missing from the check'"'"'s answer: %s\nit answered:\n%s\n' "$expected" "$out"; exit 1
  fi
done
