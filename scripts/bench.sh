#!/usr/bin/env bash
# Builds and runs every benchmark and prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build/game
status=0
for b in ../bench-bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
exit $status
